/*
 * Draws a token's card from the player's data and the design constants, and carries out what its
 * buttons ask for. Initialize picks the bars, the buttons and the matching dialog actions from
 * level, shards, fame and deck; OnInfoClick later opens a dialog from the actions it stored. From
 * there a token is either written into the active deck or paid for in PayAndUpgrade, which runs as
 * a routine apart from the card. Enabled cards share a context-wide list, through which
 * HideSelection clears them all.
 */
#include "client/lobby/ui/DeckTokenView.h"

#include <algorithm>
#include <optional>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/listeners/DeckPanelEventListener.h"
#include "client/lobby/ui/ProductView.h"
#include "client/net/LPClient.h"
#include "client/scenes/Dummy.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "client/ui/UnitInfoContentView.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/C.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"

namespace {

// Returns a pointer into the owned list, not a copy, or null when there is no player data or no
// entry. Use it before the list is replaced with SetOwnedTokens.
const UserToken* OwnedToken(const std::string& id) {
    const Udb* udb = DataBase::Udb();
    if (!udb) return nullptr;
    const auto& owned = udb->OwnedTokens();
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&](const UserToken& token) { return token.TokenId == id; });
    return found == owned.end() ? nullptr : &*found;
}

// A rarity without an entry counts as 0, so callers that divide by the result must check it first.
int32_t At(const std::vector<int32_t>& values, Rarity rarity) {
    const auto index = static_cast<size_t>(rarity);
    return index < values.size() ? values[index] : 0;
}

// An active deck index outside the list, including a negative one that turns huge in the cast,
// means the token is not in the deck.
bool InActiveDeck(const std::string& id) {
    const Udb* udb = DataBase::Udb();
    if (!udb) return false;
    const auto active = static_cast<size_t>(udb->ActiveDeck());
    if (active >= udb->DeckTokenIds().size()) return false;
    const auto& deck = udb->DeckTokenIds()[active];
    return std::find(deck.begin(), deck.end(), id) != deck.end();
}

void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetProgress(const engine::Handle<engine::Image>& bar, float progress) {
    if (bar) bar->SetFillAmount(progress);
}

std::string FameName(FameLevel level) {
    const auto index = static_cast<size_t>(level);
    return index < C::FameNames.size() ? std::string(C::FameNames[index]) : std::string();
}

}  // namespace

void DeckTokenView::Awake() {
    // Takes a member function pointer so that one helper serves all three plain buttons; a button
    // not set in the scene is skipped.
    const auto bind = [this](const engine::Handle<engine::Button>& button,
                             void (DeckTokenView::*handler)()) {
        if (button)
            _clicks.push_back(button->OnClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(_parts.cardButton, &DeckTokenView::OnClick);
    bind(_parts.infoButton, &DeckTokenView::OnInfoClick);
    bind(_parts.useButton, &DeckTokenView::OnUseClick);
    // Gathering and upgrading are paid from the information dialog.
    if (_parts.upgradeButton && _parts.upgradeButton->Button()) {
        _clicks.push_back(
            _parts.upgradeButton->Button()->OnClick.Subscribe([this] { OnInfoClick(); }));
    }
}

void DeckTokenView::OnEnable() {
    ClientContext::Get<Cards>().views.emplace_back(this);
}

void DeckTokenView::OnDisable() {
    auto& views = ClientContext::Get<Cards>().views;
    // Dead handles are dropped along with this card, which keeps the shared list from filling up
    // with them.
    std::erase_if(views, [this](const engine::Handle<DeckTokenView>& view) {
        return !view || view.Get() == this;
    });
}

// Only the rarity is range checked; the type indexes an array of three paths and must stay within
// the enum's 0 to 2.
void DeckTokenView::SetBackground(Rarity rarity, BackgroundType type) {
    const auto r = static_cast<size_t>(rarity);
    const auto t = static_cast<size_t>(type);
    if (_parts.background && r < _parts.backgrounds.size())
        _parts.background->SetResourcePath(_parts.backgrounds[r][t]);
}

void DeckTokenView::SetTokenMaterial(bool disabled) {
    if (!_parts.tokenView) return;
    if (LootSprite* image = _parts.tokenView->Image()) {
        if (auto* renderer = image->SpriteRenderer())
            renderer->SetMaterial(disabled ? engine::Material::Disabled()
                                           : engine::Material::Normal());
    }
}

// Takes the title from the picture's loaded data, for one load only. Callers run this right before
// SetupFromLdbToken, so that the subscription is in place when the load it starts reports back.
void DeckTokenView::ShowTitleOfPicture() {
    if (!_parts.tokenView || !_parts.tokenView->Image()) return;
    LootSprite& image = *_parts.tokenView->Image();
    _pictureLoaded = image.DataLoaded.Subscribe([this](const LootSprite::LootDataPointer& data) {
        _pictureLoaded.Reset();
        if (data && _parts.title) _parts.title->SetKey(data->NameKey);
    });
}

// Sorts the card into one of four states: not owned, complete at level 2, still short of shards,
// or ready to gather or upgrade. The bars are set in each branch because the same card is
// initialized again as the data changes, and a bar left from an earlier state would stay visible.
void DeckTokenView::Initialize(const LdbToken& token, IShakeListener* listener) {
    _shakeListener = listener;
    const Udb* udb = DataBase::Udb();
    const UserToken* owned = OwnedToken(token.Id);
    const bool inDeck = InActiveDeck(token.Id);
    const LdbConsts& consts = DataBase::Ldb().Consts;
    const int32_t fame = udb ? udb->FameLevel() : 0;
    const bool fameTooLow = fame < static_cast<int32_t>(token.FameLevel);

    Show(_parts.oneShardBar, false);
    Show(_parts.coinsBar, false);
    if (_parts.cardButton) _parts.cardButton->SetInteractable(true);
    // An owned token may still be at level 0, with shards saved up but the card not yet gathered;
    // it is drawn disabled like one that is not owned.
    const bool usable = owned && owned->Level >= 1;
    SetTokenMaterial(!usable);
    if (_parts.tokenView) _parts.tokenView->SetManaDisabled(!usable);

    _useShown = false;
    _upgradeShown = false;
    // Low fame swaps the shards bar for the disabled one, which names the required fame level
    // instead of the shard count.
    const auto showFame = [&] {
        Show(_parts.disabledShardsBar, true);
        Show(_parts.shardsBar, false);
        if (_parts.disabledShardsFame)
            _parts.disabledShardsFame->SetParameters({FameName(token.FameLevel)});
    };
    if (!owned) {
        Show(_parts.completedBar, false);
        Show(_parts.upgradeBar, false);
        SetBackground(token.Rarity, BackgroundType::Disabled);
        if (fameTooLow) {
            showFame();
            SetProgress(_parts.disabledShardsProgress, 0);
        } else {
            Show(_parts.disabledShardsBar, false);
            Show(_parts.shardsBar, true);
            if (_parts.shardsValue)
                _parts.shardsValue->SetText(
                    "0/" + std::to_string(At(consts.ShardsToCollectToken, token.Rarity)));
            SetProgress(_parts.shardsProgress, 0);
        }
    } else {
        SetBackground(token.Rarity, owned->Level >= 1
                                        ? (inDeck ? BackgroundType::Used : BackgroundType::Normal)
                                        : BackgroundType::Disabled);
        // The goal depends on the next step: gathering at level 0, upgrading from level 1. If
        // gathering takes 10 shards, a level 0 token with 4 shows "4/10" and a bar filled to 0.4.
        const int32_t threshold = owned->Level >= 1 ? At(consts.ShardsToUpgradeToken, token.Rarity)
                                                    : At(consts.ShardsToCollectToken, token.Rarity);
        // Tested before the shards, since at level 2 and above the card is complete whatever the
        // shard count is.
        if (owned->Level >= 2) {
            Show(_parts.completedBar, true);
            Show(_parts.upgradeBar, false);
            Show(_parts.shardsBar, false);
            Show(_parts.disabledShardsBar, false);
            _useShown = !inDeck;
        } else if (owned->Shards < threshold) {
            Show(_parts.completedBar, false);
            Show(_parts.upgradeBar, false);
            // A missing constant gives a threshold of 0, hence the guard against dividing by it.
            const float progress =
                threshold > 0 ? static_cast<float>(owned->Shards) / static_cast<float>(threshold)
                              : 0;
            if (fameTooLow) {
                showFame();
                SetProgress(_parts.disabledShardsProgress, progress);
            } else {
                Show(_parts.disabledShardsBar, false);
                Show(_parts.shardsBar, true);
                if (_parts.shardsValue)
                    _parts.shardsValue->SetText(std::to_string(owned->Shards) + "/" +
                                                std::to_string(threshold));
                SetProgress(_parts.shardsProgress, progress);
            }
            // A token below level 1 cannot be put into a deck, and one already in the active deck
            // is not offered again.
            _useShown = owned->Level >= 1 && !inDeck;
        } else {
            Show(_parts.completedBar, false);
            Show(_parts.upgradeBar, true);
            Show(_parts.shardsBar, false);
            Show(_parts.disabledShardsBar, false);
            _upgradeShown = true;
            // Caption and price are kept in fields because OnInfoClick puts the same pair on the
            // dialog's upgrade button.
            _upgradeCaption = owned->Level == 0 ? "Gather" : "Upgrade";
            _upgradeValue = owned->Level == 0 ? At(consts.CoinsToCollectToken, token.Rarity)
                                              : At(consts.CoinsToUpgradeToken, token.Rarity);
            if (_parts.upgradeButton)
                _parts.upgradeButton->Initialize(_upgradeCaption, _upgradeValue);
            if (_parts.upgradeBarText) _parts.upgradeBarText->SetKey(_upgradeCaption);
            _useShown = owned->Level >= 1 && !inDeck;
        }
    }
    // The information and upgrade buttons take turns: exactly one of them is active, and both open
    // the same dialog.
    if (_parts.infoButton) _parts.infoButton->GetNode().SetActive(!_upgradeShown);
    if (_parts.upgradeButton) _parts.upgradeButton->GetNode().SetActive(_upgradeShown);
    if (_parts.useButton) _parts.useButton->GetNode().SetActive(_useShown);

    bool hint = false;
    // The hint is tied to deck 0 whichever deck is active, and shows only while exactly two of its
    // slots hold an empty id.
    if (udb && owned && owned->Level >= 1 && token.Id == consts.IncompleteTokenId &&
        !udb->DeckTokenIds()[0].empty()) {
        const auto& deck = udb->DeckTokenIds()[0];
        hint = std::count_if(deck.begin(), deck.end(),
                             [](const std::string& id) { return id.empty(); }) == 2;
    }
    Show(_parts.tutorialHint, hint);

    // The picture has two variants: 0 up to level 1, and 1 from level 2 on. It is set up again
    // only when the token or the variant changes; the initial _level of -1 makes the first call
    // always do so.
    const int level = owned && owned->Level >= 2 ? 1 : 0;
    if (token.Id != _id || level != _level) {
        _id = token.Id;
        _level = level;
        ShowTitleOfPicture();
        if (_parts.tokenView)
            _parts.tokenView->SetupFromLdbToken(token, static_cast<size_t>(level));
    }

    // Both lists are rebuilt together and grow in pairs, so that a button's index is also its
    // action's index. The dialog reports clicks by that index, so never add to one list without
    // the other.
    _messageViewButtons.clear();
    _messageViewActions.clear();
    if (_useShown && _parts.useButtonTemplate) {
        _messageViewButtons.push_back(_parts.useButtonTemplate);
        _messageViewActions.emplace_back(
            [this](MessageView::EventArgs& args) { OnUseMbClick(args); });
    }
    if (_upgradeShown && _parts.upgradeButtonTemplate) {
        _messageViewButtons.push_back(_parts.upgradeButtonTemplate);
        _messageViewActions.emplace_back(
            [this](MessageView::EventArgs& args) { OnUpgradeMbClick(args); });
    }
}

// Shows the token as a reward for display only: its buttons are hidden and the card itself does
// not react to clicks. Background and material are the normal ones even if the player does not own
// the token.
void DeckTokenView::InitializeAsShard(const LdbToken& token, bool convertToCoins, int coins) {
    Show(_parts.completedBar, false);
    Show(_parts.upgradeBar, false);
    Show(_parts.disabledShardsBar, false);
    Show(_parts.oneShardBar, !convertToCoins);
    Show(_parts.coinsBar, convertToCoins);
    if (convertToCoins && _parts.coinsValue) _parts.coinsValue->SetText(std::to_string(coins));
    const LdbConsts& consts = DataBase::Ldb().Consts;
    const UserToken* owned = OwnedToken(token.Id);
    const int32_t shards = owned ? owned->Shards : 0;
    const int32_t threshold = owned && owned->Level >= 1
                                  ? At(consts.ShardsToUpgradeToken, token.Rarity)
                                  : At(consts.ShardsToCollectToken, token.Rarity);
    // From level 2 on there is nothing left to collect towards, so the shards bar is hidden.
    const bool last = owned && owned->Level > 1;
    Show(_parts.shardsBar, !last);
    if (!last) {
        if (_parts.shardsValue)
            _parts.shardsValue->SetText(std::to_string(shards) + "/" + std::to_string(threshold));
        SetProgress(_parts.shardsProgress,
                    threshold > 0 ? static_cast<float>(shards) / static_cast<float>(threshold) : 0);
    }
    SetBackground(token.Rarity, BackgroundType::Normal);
    SetTokenMaterial(false);
    if (_parts.infoButton) _parts.infoButton->GetNode().SetActive(false);
    if (_parts.upgradeButton) _parts.upgradeButton->GetNode().SetActive(false);
    if (_parts.useButton) _parts.useButton->GetNode().SetActive(false);
    if (_parts.cardButton) _parts.cardButton->SetInteractable(false);
    Show(_parts.tutorialHint, false);
    ShowTitleOfPicture();
    if (_parts.tokenView) _parts.tokenView->SetupFromLdbToken(token, 0);
}

// Walks the enabled cards of the context, as any of them may hold the selection. The listener is
// told once after the loop, not once per card; it is the one from the last live card in the list.
void DeckTokenView::HideSelection() {
    IShakeListener* listener = nullptr;
    for (const auto& view : ClientContext::Get<Cards>().views) {
        if (!view) continue;
        Show(view->_parts.selectionBox, false);
        if (view->_parts.canvas) view->_parts.canvas->SetOverrideSorting(false);
        if (view->_parts.tokenView) view->_parts.tokenView->SetOnPopup(false);
        listener = view->_shakeListener;
    }
    if (listener) listener->StopShaking();
}

// Clears every card first, this one included, so at most one stays selected. The sorting override
// then lifts the chosen card into the front layer, and HideSelection takes it back.
void DeckTokenView::OnClick() {
    HideSelection();
    if (_parts.canvas) {
        _parts.canvas->SetOverrideSorting(true);
        _parts.canvas->SetSortingLayerName(std::string(C::SortingLayer_FrontUI));
    }
    Show(_parts.selectionBox, true);
    if (_parts.tokenView) _parts.tokenView->SetOnPopup(true);
}

void DeckTokenView::OnInfoClick() {
    const LdbToken* token = DataBase::Ldb().FindToken(_id);
    if (!token || !_parts.messageViewTemplate || !_parts.unitInfoContentTemplate) return;
    auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = _parts.unitInfoContentTemplate->Instantiate();
    auto* info = content.GetComponent<UnitInfoContentView>();
    if (info) info->Initialize(*token);
    if (!view) return;
    const std::string title =
        info && info->TokenView() ? info->TokenView()->NameKey() : std::string();
    // Without a name from the content view's token, the title falls back to the name key the
    // loader gives for the id.
    view->Initialize(title.empty() ? ResourceLoader<SimpleLootData>::NameKey(_id) : title, content,
                     true, _messageViewButtons, true);
    const auto& buttons = view->Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = buttons[i] ? buttons[i]->GetComponent<ButtonWithValue>() : nullptr;
        if (!button) continue;
        // Tells the buttons apart by template pointer, which relies on the dialog listing them in
        // the order the templates were passed.
        if (_messageViewButtons[i] == _parts.useButtonTemplate) {
            button->Initialize("Use", 0);
        } else {
            button->Initialize(_upgradeCaption, _upgradeValue);
        }
    }
    // The dialog gets its own copy, because Initialize clears and rebuilds the member list if the
    // card is refreshed while the dialog is open.
    const auto actions = _messageViewActions;
    _dialogClicked = view->ButtonClicked.Subscribe([this, actions](MessageView::EventArgs& args) {
        _dialogClicked.Reset();
        if (args.ButtonIndex >= 0 && static_cast<size_t>(args.ButtonIndex) < actions.size())
            actions[static_cast<size_t>(args.ButtonIndex)](args);
    });
    if (_shakeListener) _shakeListener->StopShaking();
    HideSelection();
}

void DeckTokenView::OnUseMbClick(MessageView::EventArgs&) {
    OnUseClick();
}

void DeckTokenView::OnUpgradeMbClick(MessageView::EventArgs& args) {
    // The dialog must stay open while payment is pending; PayAndUpgrade closes it when done.
    args.PreventClose = true;
    // The routine is started on Dummy rather than on this card and is given handles, so it can
    // notice when the card or the dialog has gone.
    Dummy::Instance().StartRoutine(PayAndUpgrade(this, args.MessageView));
}

// Puts the token into the first free slot of the active deck, a free slot being an empty id. With
// ids "a", "", "b" the token goes to index 1. In a full deck nothing is written; the listener is
// asked to shake the hand so that the player can choose a slot.
void DeckTokenView::OnUseClick() {
    Udb* udb = DataBase::Udb();
    if (!udb) return;
    const auto active = static_cast<size_t>(udb->ActiveDeck());
    if (active >= udb->DeckTokenIds().size()) return;
    const auto& deck = udb->DeckTokenIds()[active];
    const auto empty = std::find(deck.begin(), deck.end(), std::string());
    if (empty != deck.end()) {
        // The local write comes before SendDeckChange.
        udb->WriteDeckSlotLocally(active, static_cast<size_t>(empty - deck.begin()), _id);
        DeckPanelEventListener::SendDeckChange();
        HideSelection();
    } else if (_shakeListener) {
        _shakeListener->ShakeHand(_id);
    }
}

engine::Routine DeckTokenView::PayAndUpgrade(engine::Handle<DeckTokenView> view,
                                             engine::Handle<MessageView> dialog) {
    // The id is copied up front, as the card may be destroyed or show another token by the time
    // the await ends.
    const std::string id = view->_id;
    const LdbToken* token = DataBase::Ldb().FindToken(id);
    const UserToken* owned = OwnedToken(id);
    if (!token || !owned) {
        if (dialog) dialog->Close();
        co_return;
    }
    const LdbConsts& consts = DataBase::Ldb().Consts;
    const Rarity rarity = token->Rarity;
    // Price and shard cost are settled here, before the await, so that the token pointers need not
    // be used after it.
    const bool gather = owned->Level < 1;
    const int32_t price =
        gather ? At(consts.CoinsToCollectToken, rarity) : At(consts.CoinsToUpgradeToken, rarity);
    const int32_t shards =
        gather ? At(consts.ShardsToCollectToken, rarity) : At(consts.ShardsToUpgradeToken, rarity);
    co_await ProductView::CheckCurrency(price, Currency::Coins,
                                        view ? view->_parts.messageViewTemplate : nullptr,
                                        view ? view->_parts.popupShopTemplate : nullptr);
    // The player data is fetched again and the coins are compared with the price, since the
    // balance may have changed during the await and may still be too low. In that case nothing is
    // sent and the dialog just closes.
    Udb* udb = DataBase::Udb();
    if (udb && udb->Coins() >= price) {
        LPClient::SendPacket(RequestUpgradeToken{id});
        // The estimate the server's loot and values notifications replace.
        std::vector<UserToken> tokens = udb->OwnedTokens();
        // Works on a copy that is then set as a whole. If gathering costs 10 shards, a level 0
        // token with 12 becomes level 1 with 2 left.
        for (UserToken& t : tokens) {
            if (t.TokenId != id) continue;
            ++t.Level;
            t.Shards -= shards;
        }
        udb->SetOwnedTokens(std::move(tokens));
        udb->SetCoins(udb->Coins() - price);
    }
    if (dialog) dialog->Close();
}
