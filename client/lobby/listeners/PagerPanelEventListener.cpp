#include "client/lobby/listeners/PagerPanelEventListener.h"

#include <algorithm>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "protocol/model/Rarity.h"

void PagerPanelEventListener::SetParts(const Parts& parts) {
    _pageTitle = parts.pageTitle;
    _pageButtons.assign(parts.pageButtons.begin(), parts.pageButtons.end());
    _pages.assign(parts.pages.begin(), parts.pages.end());
    _tutorialHint = parts.tutorialHint;
    _pageTitles = parts.pageTitles;
}

void PagerPanelEventListener::Awake() {
    for (const auto& button : _pageButtons) {
        if (!button) continue;
        engine::Button* pressed = button.Get();
        _pageClicks.push_back(
            button->OnClick.Subscribe([this, pressed] { OnPageClick(*pressed); }));
    }
}

void PagerPanelEventListener::OnEnable() {
    _lootChanged = UdbMonitor::LootChanged().Subscribe([this] { RefreshTutorialHint(); });
    RefreshTutorialHint();
}

void PagerPanelEventListener::ShowPage(int index) {
    for (size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i]) _pages[i]->SetActive(static_cast<int>(i) == index);
    }
    for (size_t i = 0; i < _pageButtons.size(); ++i) {
        if (_pageButtons[i]) _pageButtons[i]->SetInteractable(static_cast<int>(i) != index);
    }
    if (_pageTitle && index >= 0 && index < static_cast<int>(_pageTitles.size()))
        _pageTitle->SetKey(_pageTitles[index]);
    RefreshTutorialHint();
}

void PagerPanelEventListener::OnPageClick(engine::Button& button) {
    const auto found = std::find(_pageButtons.begin(), _pageButtons.end(), &button);
    if (found != _pageButtons.end()) ShowPage(static_cast<int>(found - _pageButtons.begin()));
}

void PagerPanelEventListener::RefreshTutorialHint() {
    if (!_tutorialHint) return;
    const bool deckShown = DeckPage < static_cast<int>(_pages.size()) && _pages[DeckPage] &&
                           _pages[DeckPage]->ActiveSelf();
    bool hint = false;
    const Udb* udb = DataBase::Udb();
    if (!deckShown && udb) {
        const LdbConsts& consts = DataBase::Ldb().Consts;
        const auto& owned = udb->OwnedTokens();
        const auto token = std::find_if(owned.begin(), owned.end(), [&](const UserToken& t) {
            return t.TokenId == consts.IncompleteTokenId;
        });
        const auto rare = static_cast<size_t>(Rarity::Rare);
        hint = token != owned.end() && token->Level == 0 &&
               rare < consts.ShardsToCollectToken.size() &&
               token->Shards >= consts.ShardsToCollectToken[rare];
    }
    _tutorialHint->SetActive(hint);
}
