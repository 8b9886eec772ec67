#pragma once

#include <memory>
#include <string>

#include "client/ui/ButtonWithValue.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/data/LdbProduct.h"
#include "protocol/model/Currency.h"

class DeckTokenView;
class IProduct;
class IPurchases;

// One product of the market or of a popup shop: its picture (or, for a shard offer, the
// token's card and the stock left), its price button and what it delivers; a click pays (with
// coins, essence or through the store) and asks the server for the product.
class ProductView final : public engine::Component {
public:
    // Scene settings.
    struct Parts {
        engine::Handle<Localized> caption;
        engine::Handle<LootSprite> lootSprite;
        engine::Handle<DeckTokenView> deckTokenView;
        engine::Handle<ButtonWithValue> inapButton;
        engine::Handle<ButtonWithValue> coinsButton;
        engine::Handle<ButtonWithValue> essenceButton;
        engine::Handle<engine::Text> essenceValue;
        engine::Handle<engine::Text> coinsValue;
        engine::Handle<engine::Text> otherValue;
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Node> stackCount;
        engine::Handle<Localized> stackCountValue;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* coinProjectileTemplate = nullptr;
        const engine::Template* essenceProjectileTemplate = nullptr;
        const engine::Template* popupShopTemplate = nullptr;
        const engine::Template* forceOpenContentTemplate = nullptr;
        const engine::Template* unitInfoContentTemplate = nullptr;
        // The confirmation dialogs' buttons (ButtonWithValue) priced in coins and in essence,
        // made like the product's own price buttons.
        // The product's own template, for the copy that flies to the deck tab.
        const engine::Template* copyTemplate = nullptr;
        const engine::Template* coinsButtonTemplate = nullptr;
        const engine::Template* essenceButtonTemplate = nullptr;
    };
    void SetParts(Parts parts);

    // The view sits in that dialog, or in none (the market page).
    void Initialize(const LdbProduct& product, MessageView* messageView);
    void OnClick();

    const LdbProduct& Product() const { return _product; }
    // The key of the product's name when its picture names nothing: a chest's name, a token's
    // name for a shard offer, else the picture's name without its "PRD_" prefix ("Coins2").
    static std::string NameKeyOf(const LdbProduct& product);

    // When the user has less of the currency than required, opens its shop and waits until
    // that dialog is gone; the caller reads the balance again.
    static engine::Routine CheckCurrency(int required, Currency currency,
                                         const engine::Template* messageViewTemplate,
                                         const engine::Template* popupShopTemplate);
    // Ten coins or essence drops fly from the source to the header's counter of the currency,
    // drawn on the counter's canvas.
    static void ShowValueIncomeAnimation(Currency currency, engine::Node& source,
                                         const engine::Template* coinProjectileTemplate,
                                         const engine::Template* essenceProjectileTemplate);

    static constexpr int Projectiles = 10;
    // The picture's place is less than half its art's size: the art is drawn at half size.
    static constexpr float PictureArtScale = 0.5f;
    static constexpr const char* CoinsValueTag = "CoinsValue";
    static constexpr const char* EssenceValueTag = "EssenceValue";
    static constexpr const char* DeckTabButtonTag = "DeckTabButton";
    static constexpr const char* InapIdFormat = "essence_{0}";

protected:
    void Awake() override;

private:
    // Runs on the persistent routine host, so that it outlives the dialog the view is in; it
    // reads the view's product at each step and ends once the view is gone.
    static engine::Routine Buy(engine::Handle<ProductView> view);
    static engine::Routine DeliverStorePurchase(engine::Handle<ProductView> view,
                                                std::shared_ptr<IPurchases> purchases,
                                                std::shared_ptr<IProduct> product);
    void Deliver(const std::string& receipt, const std::string& transactionId);
    void SendBuy(const std::string& receipt, const std::string& transactionId) const;
    void CloseMessageView();
    void SetInteractable(bool interactable);
    void FlyToDeckTab();
    // The confirmation dialog with one button priced in that currency; its button sends the
    // purchase.
    void Confirm(const std::string& titleKey, engine::Node& content, Currency currency,
                 bool flyToDeck);

    Parts _parts;
    LdbProduct _product;
    engine::Handle<MessageView> _messageView;
    std::string _inapId;
    engine::Subscription _click;
    engine::Subscription _pictureLoaded;
};
