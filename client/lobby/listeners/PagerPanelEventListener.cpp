/*
 * Shows one lobby page at a time and keeps the page buttons, the title, the loaded pictures and
 * the tutorial hint in step with it. Start opens page 0, and later clicks reach ShowPage through
 * the position of the pressed button. The hint is worked out again on each page switch, on
 * enabling and whenever the loot changes. Buttons, pages and titles are matched by index alone, so
 * their lists must keep the same order.
 */
#include "client/lobby/listeners/PagerPanelEventListener.h"

#include <algorithm>

#include "client/assets/ResourcesCache.h"
#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/ui/LootSprite.h"
#include "protocol/model/Rarity.h"

void PagerPanelEventListener::SetParts(const Parts& parts) {
    _parts = parts;
}

void PagerPanelEventListener::Awake() {
    for (const auto& button : _parts.pageButtons) {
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

// An index outside the lists is tolerated: ShowPage(-1) hides every page, leaves every button
// enabled and keeps the old title.
void PagerPanelEventListener::ShowPage(int index) {
    // A hidden page lets its pictures go, and the shown one takes its own back: only the
    // pictures of the page in sight stay in memory.
    for (size_t i = 0; i < _parts.pages.size(); ++i) {
        engine::Node* page = _parts.pages[i].Get();
        if (!page) continue;
        const bool shown = static_cast<int>(i) == index;
        page->SetActive(shown);
        for (LootSprite* picture : page->GetComponentsInChildren<LootSprite>(true)) {
            if (shown)
                picture->RestorePicture();
            else
                picture->ReleasePicture();
        }
    }
    // Runs after the loop, once the hidden pages have released their pictures and the shown page
    // has taken its own back; any earlier, a picture about to be restored could count as unused.
    ResourcesCache::ForgetUnused();
    for (size_t i = 0; i < _parts.pageButtons.size(); ++i) {
        if (_parts.pageButtons[i])
            _parts.pageButtons[i]->SetInteractable(static_cast<int>(i) != index);
    }
    if (_parts.pageTitle && index >= 0 && index < static_cast<int>(_parts.pageTitles.size()))
        _parts.pageTitle->SetKey(_parts.pageTitles[index]);
    // Comes after the pages are switched, because the hint depends on whether the deck page is
    // active.
    RefreshTutorialHint();
}

void PagerPanelEventListener::OnPageClick(engine::Button& button) {
    const auto found = std::find(_parts.pageButtons.begin(), _parts.pageButtons.end(), &button);
    if (found != _parts.pageButtons.end())
        ShowPage(static_cast<int>(found - _parts.pageButtons.begin()));
}

void PagerPanelEventListener::RefreshTutorialHint() {
    if (!_parts.tutorialHint) return;
    const bool deckShown = DeckPage < static_cast<int>(_parts.pages.size()) &&
                           _parts.pages[DeckPage] && _parts.pages[DeckPage]->ActiveSelf();
    bool hint = false;
    const Udb* udb = DataBase::Udb();
    if (!deckShown && udb) {
        const LdbConsts& consts = DataBase::Ldb().Consts;
        const auto& owned = udb->OwnedTokens();
        const auto token = std::find_if(owned.begin(), owned.end(), [&](const UserToken& t) {
            return t.TokenId == consts.IncompleteTokenId;
        });
        const auto rare = static_cast<size_t>(Rarity::Rare);
        // The order matters: the token must be found before it is read, and the table must reach
        // Rare's entry before it is indexed. If that entry were 10, a level 0 token with 10 shards
        // would show the hint and one with 9 would not.
        hint = token != owned.end() && token->Level == 0 &&
               rare < consts.ShardsToCollectToken.size() &&
               token->Shards >= consts.ShardsToCollectToken[rare];
    }
    _parts.tutorialHint->SetActive(hint);
}
