/*
 * Fills one camp's section by reusing the cards it already has: the heading changes only with the
 * camp, missing cards are instantiated into a grid, and surplus ones are destroyed. Afterwards
 * card i shows token i, so the order of the token list is the order on screen.
 */
#include "client/lobby/ui/DeckTokenCampView.h"

#include <algorithm>
#include "client/ui/ValueNames.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void DeckTokenCampView::Initialize(Camp camp, const std::vector<const LdbToken*>& tokens,
                                   DeckTokenView::IShakeListener* listener) {
    if (camp != _currentCamp) {
        _currentCamp = camp;
        if (_parts.title) _parts.title->SetKey(std::string(ValueNames::Of(camp)));
        const auto index = static_cast<size_t>(camp);
        if (_parts.icon && index < _parts.icons.size())
            _parts.icon->SetResourcePath(_parts.icons[index]);
    }
    // Cards destroyed elsewhere go first, because the loop takes the list's size as the place
    // where new cards begin.
    std::erase_if(_tokenViews, [](const engine::Handle<DeckTokenView>& view) { return !view; });
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i == _tokenViews.size()) {
            if (!_parts.cardTemplate || !_parts.cardsRoot) return;
            engine::Node& card = _parts.cardTemplate->Instantiate(_parts.cardsRoot.Get());
            if (auto* rect = card.GetComponent<engine::RectTransform>()) {
                // With 3 columns, index 4 lands in column 1, row 1; y is negated because the
                // anchor is the top left corner.
                const int column = static_cast<int>(i) % std::max(1, _parts.columns);
                const int row = static_cast<int>(i) / std::max(1, _parts.columns);
                rect->SetAnchors({0, 1}, {0, 1});
                rect->SetPivot({0, 1});
                rect->SetAnchoredPosition({static_cast<float>(column) * _parts.cell.x,
                                           -static_cast<float>(row) * _parts.cell.y});
            }
            _tokenViews.emplace_back(card.GetComponent<DeckTokenView>());
        }
        if (_tokenViews[i]) _tokenViews[i]->Initialize(*tokens[i], listener);
    }
    while (_tokenViews.size() > tokens.size()) {
        if (_tokenViews.back()) engine::Node::Destroy(_tokenViews.back()->GetNode());
        _tokenViews.pop_back();
    }
}
