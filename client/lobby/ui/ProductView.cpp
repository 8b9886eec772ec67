/*
 * Shows one product and carries its sale from the click to the server request. Initialize keeps a
 * copy of the product and sets up its price and picture or token card; a click locks the button
 * and starts Buy on the persistent routine host. A store purchase goes on to DeliverStorePurchase,
 * which waits for the server before confirming. Coin and essence prices pass CheckCurrency and a
 * second look at the balance, then Deliver sends the request at once or has Confirm open a dialog
 * that sends it. The waiting routines hold the view by handle and test it again after a wait.
 */
#include "client/lobby/ui/ProductView.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/types/BSpline2.h"
#include "client/assets/ResourceNames.h"
#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "client/lobby/ui/ForceOpenChestContentView.h"
#include "client/lobby/ui/PopupShopContentView.h"
#include "client/net/LPClient.h"
#include "client/scenes/Dummy.h"
#include "client/scenes/MessageTemplates.h"
#include "client/services/Services.h"
#include "client/services/purchases/IProduct.h"
#include "client/services/purchases/IPurchases.h"
#include "client/sound/SoundController.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "client/ui/UnitInfoContentView.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"

namespace {

constexpr float MinFlight = 0.7f;
constexpr float MaxFlight = 1.1f;
// The curve's middle point strays from the halfway point by up to this share of the flight's
// length: over a distance of 500, by up to 200.
constexpr float CurveSpread = 0.4f;
constexpr float DeckFlightSeconds = 1;
constexpr float DeckFlightRise = 0.2f;
constexpr float DeckFlightEndScale = 0.1f;

std::mt19937& Random() {
    // One generator serves all the flights; it is seeded once, on the first call.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// A point of the unit disc in the x-y plane, every point as likely.
engine::Vector3 InsideUnitCircle() {
    std::uniform_real_distribution<float> unit(0, 1);
    // A disc's area grows with the square of its radius, so a plain draw would crowd the points at
    // the centre. With the root, a draw of 0.25 gives radius 0.5, and the disc within that radius
    // is a quarter of the area.
    const float radius = std::sqrt(unit(Random()));
    const float angle = 2 * std::numbers::pi_v<float> * unit(Random());
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Moves the node along the curve, scaling it from 1 to endScale, and destroys it at the end.
engine::Routine Fly(engine::Handle<engine::Node> node, brask::BSpline2 curve, float seconds,
                    float endScale) {
    co_await brask::Tweener(
        seconds,
        [node, curve, endScale](float p) {
            // The node can be destroyed from outside in mid-flight, with its canvas for one; the
            // remaining steps then do nothing.
            if (!node) return;
            node->GetTransform().SetPosition(curve.GetPoint(p));
            // With an endScale of 0.1, p = 0.5 gives 1 - 0.9 * 0.5 = 0.55; an endScale of 1 keeps
            // the size throughout.
            const float scale = 1 + (endScale - 1) * p;
            node->GetTransform().SetLocalScale({scale, scale, 1});
            if (p >= 1) engine::Node::Destroy(*node);
        },
        brask::Easing::QuadEaseIn);
}

engine::Node& CanvasNodeOf(engine::Node& node) {
    auto* canvas = node.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->GetNode() : node;
}

// Splits the products in three together with the shard test: a shard offer has a shard id, a pack
// has none but names the currency it gives, and whatever is left is handled as a chest.
bool IsCurrencyPack(const LdbProduct& product) {
    return IsEmptyGuid(product.ShardId) && product.ValueCurrency != Currency::NA;
}

}  // namespace

void ProductView::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void ProductView::Awake() {
    if (_parts.button) _click = _parts.button->OnClick.Subscribe([this] { OnClick(); });
}

void ProductView::Initialize(const LdbProduct& product, MessageView* messageView) {
    // Copied, because the click, the purchase and the picture's callback read the product long
    // after the caller's reference may have ended.
    _product = product;
    _messageView = messageView;
    // Each button is shown only for its own currency, so a view filled again with another product
    // drops its former price button.
    const auto showPrice = [&](const engine::Handle<ButtonWithValue>& button, Currency currency) {
        if (button) button->GetNode().SetActive(product.Currency == currency);
    };
    showPrice(_parts.inapButton, Currency::Inap);
    showPrice(_parts.coinsButton, Currency::Coins);
    showPrice(_parts.essenceButton, Currency::Essence);
    if (product.Currency == Currency::Inap) {
        // The store knows the pack by its price: a price of 5 gives the id "essence_5". Buy later
        // passes this same id to the store, so it must be set before a click.
        _inapId = Locale::Format(InapIdFormat, {product.Price});
        const auto& purchases = Services::Purchases();
        if (_parts.inapButton)
            _parts.inapButton->Initialize(std::nullopt,
                                          purchases ? purchases->GetPrice(_inapId) : "", false);
    } else if (product.Currency == Currency::Coins && _parts.coinsButton) {
        _parts.coinsButton->Initialize(std::nullopt, product.Price);
    } else if (product.Currency == Currency::Essence && _parts.essenceButton) {
        _parts.essenceButton->Initialize(std::nullopt, product.Price);
    }

    // The two looks exclude each other, and both sides are switched each time, since a reused view
    // may have shown the other kind before.
    const bool shard = !IsEmptyGuid(product.ShardId);
    if (_parts.stackCount) _parts.stackCount->SetActive(shard);
    if (_parts.caption) _parts.caption->GetNode().SetActive(!shard);
    if (_parts.lootSprite) _parts.lootSprite->GetNode().SetActive(!shard);
    if (_parts.deckTokenView) _parts.deckTokenView->GetNode().SetActive(shard);
    if (shard) {
        // Shows what is left, not the whole stock: 10 available with 3 purchased gives 7.
        if (_parts.stackCountValue)
            _parts.stackCountValue->SetKey("xN", {product.Available - product.Purchased});
        const LdbToken* token = DataBase::Ldb().FindToken(product.ShardId);
        if (token && _parts.deckTokenView)
            _parts.deckTokenView->InitializeAsShard(*token, false, 0);
    } else if (_parts.lootSprite) {
        // Subscribed before the path is set, so that a picture that loads within that call still
        // gives its caption. The callback drops the subscription on the first load, and a load
        // without data leaves the caption alone.
        _pictureLoaded = _parts.lootSprite->DataLoaded.Subscribe(
            [this](const LootSprite::LootDataPointer& data) {
                _pictureLoaded.Reset();
                if (!data || !_parts.caption) return;
                // A chest's picture names no chest: its name is the chest type's.
                const bool chest = !IsCurrencyPack(_product);
                // A pack takes the picture's own name key, falling back to NameKeyOf when that key
                // is empty.
                _parts.caption->SetKey(chest || data->NameKey.empty() ? NameKeyOf(_product)
                                                                      : data->NameKey);
            });
        _parts.lootSprite->SetResourcePath(
            ResourceNames::ScaledTo(product.ProductId, PictureArtScale));
    }

    const auto showValue = [&](const engine::Handle<engine::Text>& text, bool shown) {
        if (!text) return;
        text->GetNode().SetActive(shown);
        text->SetText(std::to_string(product.Value));
    };
    showValue(_parts.essenceValue, product.ValueCurrency == Currency::Essence);
    showValue(_parts.coinsValue, product.ValueCurrency == Currency::Coins);
    // A plain number is shown only when the value has no currency and is not zero. The text is set
    // on hidden labels too, which does no more than keep them current.
    showValue(_parts.otherValue, product.ValueCurrency == Currency::NA && product.Value != 0);
}

std::string ProductView::NameKeyOf(const LdbProduct& product) {
    // Shards are tested first, as in Deliver. A token that is not in the data yields the shard id
    // itself as the key.
    if (!IsEmptyGuid(product.ShardId)) {
        const LdbToken* token = DataBase::Ldb().FindToken(product.ShardId);
        return token ? ResourceLoader<SimpleLootData>::NameKey(token->Id) : product.ShardId;
    }
    if (!IsCurrencyPack(product)) {
        // A chest's name depends on a Chest object, so a temporary one is made with just its type
        // filled in.
        Chest chest;
        chest.ChestType = product.ChestType;
        return chest.NameKey();
    }
    constexpr std::string_view Prefix = "PRD_";
    return product.ProductId.starts_with(Prefix) ? product.ProductId.substr(Prefix.size())
                                                 : product.ProductId;
}

void ProductView::OnClick() {
    // Locked before the routine starts, so that a second click cannot start a second purchase
    // while this one waits. Each way out of Buy unlocks it again if the view still exists; a new
    // early return must do the same.
    SetInteractable(false);
    Dummy::Instance().StartRoutine(Buy(this));
}

void ProductView::SetInteractable(bool interactable) {
    if (_parts.button) _parts.button->SetInteractable(interactable);
}

void ProductView::CloseMessageView() {
    if (_messageView) _messageView->Close();
}

engine::Routine ProductView::Buy(engine::Handle<ProductView> view) {
    std::string receipt;
    std::string transactionId;
    const Currency currency = view->_product.Currency;
    if (currency == Currency::Inap) {
        struct Outcome {
            bool done = false;
            bool success = false;
            std::shared_ptr<IProduct> product;
        };
        // Shared with the store's callback, which may come late: the outcome then still exists
        // even if the routine has ended.
        const auto outcome = std::make_shared<Outcome>();
        const auto& purchases = Services::Purchases();
        if (purchases) {
            purchases->Purchase(view->_inapId,
                                [outcome](bool success, std::shared_ptr<IProduct> product) {
                                    // A store that could not be asked gives no product: nothing
                                    // was bought.
                                    outcome->success = success && product;
                                    outcome->product = std::move(product);
                                    outcome->done = true;
                                });
        }
        // Without a store service the wait ends at once and success is still false, so the button
        // is simply unlocked.
        co_await engine::WaitUntil([outcome, purchases] { return !purchases || outcome->done; });
        if (!view) co_return;
        if (!outcome->success) {
            view->SetInteractable(true);
            co_return;
        }
        co_await DeliverStorePurchase(view, purchases, outcome->product);
        co_return;
    } else if (currency == Currency::Coins || currency == Currency::Essence) {
        // Kept in a local, as the shop dialog may stay open for long. With a price of 100 and a
        // balance of 60 the shop opens; if the user closes it without buying, the balance is still
        // below 100 and the purchase stops here.
        const int price = view->_product.Price;
        co_await CheckCurrency(price, currency, view->_parts.messageViewTemplate,
                               view->_parts.popupShopTemplate);
        if (!view) co_return;
        const Udb* udb = DataBase::Udb();
        // Without user data the balance counts as 0, so nothing with a price above 0 goes on.
        const int balance =
            !udb ? 0 : (currency == Currency::Coins ? udb->Coins() : udb->Essence());
        if (balance < price) {
            view->CloseMessageView();
            view->SetInteractable(true);
            co_return;
        }
    }
    // Copied before Deliver, which may close the dialog that the view sits in; the test below must
    // not need the view.
    const LdbProduct product = view->_product;
    view->Deliver(receipt, transactionId);
    // Packs of anything but coins or essence give the server a moment.
    if (IsCurrencyPack(product) && product.ValueCurrency != Currency::Coins &&
        product.ValueCurrency != Currency::Essence && product.ValueCurrency != Currency::Inap)
        co_await engine::Seconds(1);
    if (view) view->SetInteractable(true);
}

// The store keeps a paid purchase open until it is confirmed, so it is confirmed only once the
// server has granted it: the values the server answers the request with must hold the pack.
// A refused receipt leaves the purchase open and says so; the balance is the server's as ever.
engine::Routine ProductView::DeliverStorePurchase(engine::Handle<ProductView> view,
                                                  std::shared_ptr<IPurchases> purchases,
                                                  std::shared_ptr<IProduct> product) {
    // The pack and the essence held before it are noted ahead of the request, since the dialog
    // closes below and the view may go with it during the wait.
    const LdbProduct bought = view->_product;
    const Udb* udb = DataBase::Udb();
    const int essenceBefore = udb ? udb->Essence() : 0;
    const auto answered = std::make_shared<bool>(false);
    // Subscribed before the request is sent, so that a quick answer is not missed. It is a local
    // of the routine and so lasts through the wait.
    const engine::Subscription valuesChanged =
        UdbMonitor::ValuesChanged().Subscribe([answered] { *answered = true; });
    SoundController::Instance().Play(SoundKey::Payment, 0);
    view->SendBuy(product->Receipt(), product->TransactionId());
    view->CloseMessageView();
    co_await engine::WaitUntil([answered] { return *answered; });
    udb = DataBase::Udb();
    // With 40 essence before and a pack of 100, at least 140 must be there now. Below that the
    // purchase stays unconfirmed.
    if (udb && udb->Essence() >= essenceBefore + bought.Value) {
        purchases->Confirm(product);
        if (view)
            ShowValueIncomeAnimation(Currency::Essence, view->GetNode(),
                                     view->_parts.coinProjectileTemplate,
                                     view->_parts.essenceProjectileTemplate);
    } else {
        MessageTemplates::PurchaseNotAccepted();
    }
    if (view) view->SetInteractable(true);
}

void ProductView::SendBuy(const std::string& receipt, const std::string& transactionId) const {
    // This only asks: nothing here takes the price off the local balance or adds the goods.
    LPClient::SendPacket(RequestBuyProduct{_product.Id, receipt, transactionId});
}

void ProductView::Deliver(const std::string& receipt, const std::string& transactionId) {
    // Only packs are requested straight away. Shard offers and chests open a confirmation dialog,
    // and Buy unlocks the product's button while that dialog is still open, as nothing has been
    // sent yet.
    if (IsCurrencyPack(_product)) {
        SoundController::Instance().Play(SoundKey::Payment, 0);
        SendBuy(receipt, transactionId);
        CloseMessageView();
        SetInteractable(true);
        if (_product.ValueCurrency == Currency::Coins ||
            _product.ValueCurrency == Currency::Essence)
            ShowValueIncomeAnimation(_product.ValueCurrency, GetNode(),
                                     _parts.coinProjectileTemplate,
                                     _parts.essenceProjectileTemplate);
        return;
    }
    if (!IsEmptyGuid(_product.ShardId)) {
        const LdbToken* token = DataBase::Ldb().FindToken(_product.ShardId);
        // A token missing from the data, or no template for the content, means no dialog and so no
        // request.
        if (!token || !_parts.unitInfoContentTemplate) return;
        engine::Node& content = _parts.unitInfoContentTemplate->Instantiate();
        if (auto* info = content.GetComponent<UnitInfoContentView>()) info->Initialize(*token);
        // Titled with the token's name: the caption of a shard offer holds no key of its own.
        Confirm(NameKeyOf(_product), content, _product.Currency, true);
        return;
    }
    if (!_parts.forceOpenContentTemplate) return;
    engine::Node& content = _parts.forceOpenContentTemplate->Instantiate();
    if (auto* open = content.GetComponent<ForceOpenChestContentView>())
        open->Initialize(_product.ChestType, nullptr, std::nullopt);
    Confirm(NameKeyOf(_product), content, Currency::Essence, false);
}

void ProductView::Confirm(const std::string& titleKey, engine::Node& content, Currency currency,
                          bool flyToDeck) {
    const engine::Template* buttonTemplate =
        currency == Currency::Coins ? _parts.coinsButtonTemplate : _parts.essenceButtonTemplate;
    // The caller has already made the content, so it is destroyed here; with no dialog to hold it,
    // it would stay in the scene.
    if (!_parts.messageViewTemplate || !buttonTemplate) {
        engine::Node::Destroy(content);
        return;
    }
    auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
    if (!view) return;
    view->Initialize(titleKey, content, true, {buttonTemplate}, true);
    if (!view->Buttons().empty() && view->Buttons()[0]) {
        if (auto* button = view->Buttons()[0]->GetComponent<ButtonWithValue>())
            button->Initialize(std::nullopt, _product.Price);
    }
    engine::Handle<ProductView> self = this;
    // Shared with the callback so that the subscription outlives this method and can be dropped
    // from within. The first button event ends it, whichever button it was, so one dialog sends at
    // most one request.
    const auto clicked = std::make_shared<engine::Subscription>();
    *clicked =
        view->ButtonClicked.Subscribe([self, flyToDeck, clicked](MessageView::EventArgs& args) {
            clicked->Reset();
            // Index 0 is the priced button, the only one passed to the dialog. The product view is
            // held by handle, as it may be gone before the user decides.
            if (args.ButtonIndex != 0 || !self) return;
            SoundController::Instance().Play(SoundKey::Payment, 0);
            self->SendBuy("", "");
            if (flyToDeck) self->FlyToDeckTab();
        });
}

void ProductView::FlyToDeckTab() {
    engine::Node* deckTab = engine::SceneManager::FindWithTag(DeckTabButtonTag);
    const engine::Template* copyTemplate = _parts.copyTemplate;
    if (!deckTab || !copyTemplate) return;
    engine::Node& canvas = CanvasNodeOf(GetNode());
    engine::Node& copy = copyTemplate->Instantiate(&canvas);
    const engine::Vector3 from = GetNode().GetTransform().Position();
    copy.GetTransform().SetPosition(from);
    if (auto* view = copy.GetComponent<ProductView>()) {
        view->SetParts(_parts);
        view->Initialize(_product, nullptr);
        if (view->_parts.stackCount) view->_parts.stackCount->SetActive(false);
        if (view->_parts.button) view->_parts.button->SetInteractable(false);
    }
    const engine::Vector3 to = deckTab->GetTransform().Position();
    // The control point lies above the halfway point by a fifth of the distance: for a flight of
    // 500 it is raised by 100, which bends the path into an arc.
    const engine::Vector3 control =
        (from + to) * 0.5f + engine::Vector3::Up() * (DeckFlightRise * Distance(from, to));
    Dummy::Instance().StartRoutine(
        Fly(&copy, brask::BSpline2(from, control, to), DeckFlightSeconds, DeckFlightEndScale));
}

engine::Routine ProductView::CheckCurrency(int required, Currency currency,
                                           const engine::Template* messageViewTemplate,
                                           const engine::Template* popupShopTemplate) {
    const Udb* udb = DataBase::Udb();
    // Without user data nobody counts as short, so the routine ends at once and the balance test
    // in Buy decides.
    const bool shortOf = udb && ((currency == Currency::Coins && udb->Coins() < required) ||
                                 (currency == Currency::Essence && udb->Essence() < required));
    if (!shortOf || !messageViewTemplate || !popupShopTemplate) co_return;
    auto* view = messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = popupShopTemplate->Instantiate();
    if (!view) co_return;
    // The packs get the dialog itself, so that buying one closes it and thereby ends the wait
    // below.
    if (auto* shop = content.GetComponent<PopupShopContentView>()) shop->Initialize(currency, view);
    view->Initialize(currency == Currency::Coins ? "CoinsShop" : "EssenceShop", content, true, {},
                     true);
    engine::Handle<MessageView> open = view;
    // The handle turns empty once the dialog is destroyed, whether a pack was bought or the user
    // just closed it; no result tells the caller which.
    co_await engine::WaitWhile([open] { return static_cast<bool>(open); });
}

void ProductView::ShowValueIncomeAnimation(Currency currency, engine::Node& source,
                                           const engine::Template* coinProjectileTemplate,
                                           const engine::Template* essenceProjectileTemplate) {
    const bool coins = currency == Currency::Coins;
    engine::Node* counter =
        engine::SceneManager::FindWithTag(coins ? CoinsValueTag : EssenceValueTag);
    const engine::Template* projectile = coins ? coinProjectileTemplate : essenceProjectileTemplate;
    if (!counter || !projectile) return;
    // Under the counter's canvas: the source's may be a popup that closes as they fly.
    engine::Node& canvas = CanvasNodeOf(*counter);
    const engine::Vector3 from = source.GetTransform().Position();
    const engine::Vector3 to = counter->GetTransform().Position();
    std::uniform_real_distribution<float> seconds(MinFlight, MaxFlight);
    // Each drop draws its own curve and its own time between 0.7 and 1.1 seconds, so they spread
    // out and arrive one after another rather than as one clump.
    for (int i = 0; i < Projectiles; ++i) {
        engine::Node& node = projectile->Instantiate(&canvas);
        node.GetTransform().SetPosition(from);
        const engine::Vector3 control =
            (from + to) * 0.5f + InsideUnitCircle() * (Distance(from, to) * CurveSpread);
        Dummy::Instance().StartRoutine(
            Fly(&node, brask::BSpline2(from, control, to), seconds(Random()), 1));
    }
}
