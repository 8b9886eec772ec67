/*
 * Fills the deck page from the token table and the user's decks. The list shows the tokens grouped
 * by camp, and the hand shows the active deck. A loot change rebuilds the list alone, a deck
 * change rebuilds both, and enabling does the same as a deck change. This object also starts and
 * stops the shaking of the hand, passing itself to the views so that they can refer back to it.
 */
#include "client/lobby/monitors/DeckPanelUdbMonitor.h"

#include <algorithm>
#include <map>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/ui/DeckTokenCampView.h"
#include "client/lobby/ui/TokenHandView.h"
#include "engine/core/Node.h"

void DeckPanelUdbMonitor::OnEnable() {
    _lootChanged = UdbMonitor::LootChanged().Subscribe([this] { RebuildList(); });
    _deckChanged = UdbMonitor::DeckChanged().Subscribe([this] {
        RebuildList();
        RebuildDeck();
    });
    RebuildList();
    RebuildDeck();
}

void DeckPanelUdbMonitor::OnDisable() {
    _lootChanged.Reset();
    _deckChanged.Reset();
}

void DeckPanelUdbMonitor::RebuildList() {
    std::vector<const LdbToken*> tokens;
    for (const LdbToken& token : DataBase::Ldb().Tokens) {
        if (!token.Internal) tokens.push_back(&token);
    }
    // Lower fame levels come first, then lower rarities, and equal tokens keep the table's order.
    // A level 1 token of high rarity therefore precedes a level 2 token of low rarity.
    std::stable_sort(tokens.begin(), tokens.end(), [](const LdbToken* a, const LdbToken* b) {
        if (a->FameLevel != b->FameLevel) return a->FameLevel < b->FameLevel;
        return a->Rarity < b->Rarity;
    });
    std::map<Camp, std::vector<const LdbToken*>> groups;
    // Tokens are added in sorted order, so each group stays sorted; the map itself orders the
    // camps by their enum value.
    for (const LdbToken* token : tokens)
        groups[token->Camp].push_back(token);

    // Views destroyed elsewhere are dropped first, so the rest can be reused by position. With two
    // views left and three camps, two are initialized again and one is created.
    std::erase_if(_campViews, [](const engine::Handle<DeckTokenCampView>& view) { return !view; });
    size_t i = 0;
    for (const auto& [camp, campTokens] : groups) {
        if (i == _campViews.size()) {
            if (!_parts.campViewTemplate || !_parts.tokensListTransform) break;
            engine::Node& node =
                _parts.campViewTemplate->Instantiate(_parts.tokensListTransform.Get());
            _campViews.emplace_back(node.GetComponent<DeckTokenCampView>());
        }
        if (_campViews[i]) _campViews[i]->Initialize(camp, campTokens, this);
        ++i;
    }
    while (_campViews.size() > groups.size()) {
        if (_campViews.back()) engine::Node::Destroy(_campViews.back()->GetNode());
        _campViews.pop_back();
    }
    // A rebuild ends any shaking in progress.
    StopShaking();
}

void DeckPanelUdbMonitor::RebuildDeck() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    const auto active = static_cast<size_t>(udb->ActiveDeck());
    // A named local, because the reference below may bind to it. A negative active index turns
    // into a huge size_t and so ends up here as well.
    const Udb::Deck empty;
    const Udb::Deck& deck =
        active < udb->DeckTokenIds().size() ? udb->DeckTokenIds()[active] : empty;
    for (size_t i = 0; i < _parts.tokenHandViews.size(); ++i) {
        // Slots beyond the deck's end get an empty id, which replaces whatever token the previous
        // deck had there.
        if (_parts.tokenHandViews[i])
            _parts.tokenHandViews[i]->SetTokenId(i < deck.size() ? deck[i] : std::string());
    }
    for (size_t j = 0; j < _parts.deckSelectors.size(); ++j) {
        if (_parts.deckSelectors[j]) _parts.deckSelectors[j]->SetInteractable(j != active);
    }
}

void DeckPanelUdbMonitor::ShakeHand(const std::string& replacementTokenId) {
    for (size_t i = 0; i < _parts.tokenHandViews.size(); ++i) {
        // Each view receives its own slot index along with the replacement token.
        if (_parts.tokenHandViews[i])
            _parts.tokenHandViews[i]->BeginShake(replacementTokenId, static_cast<int>(i), this);
    }
}

void DeckPanelUdbMonitor::StopShaking() {
    for (const auto& hand : _parts.tokenHandViews) {
        if (hand) hand->EndShake();
    }
}
