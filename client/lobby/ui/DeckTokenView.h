#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "client/ui/TokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/data/LdbToken.h"
#include "protocol/model/Rarity.h"

// A token's card on the deck page: the token, the shards collected towards gathering or
// upgrading it and the coins the next step costs, whether it is in the active deck; its
// information dialog puts it into the deck and pays for its next level. The chest-opening scene
// and the market show a single shard on the same card.
class DeckTokenView final : public engine::Component {
public:
    // Told to shake the hand while a slot of a full deck is chosen for the token.
    class IShakeListener {
    public:
        virtual void ShakeHand(const std::string& replacementTokenId) = 0;
        virtual void StopShaking() = 0;

    protected:
        ~IShakeListener() = default;
    };

    enum class BackgroundType { Normal = 0, Disabled = 1, Used = 2 };

    // Scene settings. The backgrounds are resource paths by rarity, then by BackgroundType.
    struct Parts {
        engine::Handle<Localized> title;
        engine::Handle<LootSprite> background;
        engine::Handle<engine::Button> cardButton;
        engine::Handle<engine::Node> completedBar;
        engine::Handle<engine::Node> upgradeBar;
        engine::Handle<engine::Node> shardsBar;
        engine::Handle<engine::Node> oneShardBar;
        engine::Handle<engine::Node> coinsBar;
        engine::Handle<engine::Node> disabledShardsBar;
        engine::Handle<engine::Text> shardsValue;
        engine::Handle<Localized> upgradeBarText;
        engine::Handle<engine::Image> shardsProgress;
        engine::Handle<engine::Image> disabledShardsProgress;
        engine::Handle<Localized> disabledShardsFame;
        engine::Handle<engine::Node> selectionBox;
        engine::Handle<engine::Button> infoButton;
        engine::Handle<ButtonWithValue> upgradeButton;
        engine::Handle<engine::Button> useButton;
        engine::Handle<engine::Canvas> canvas;
        engine::Handle<::TokenView> tokenView;
        engine::Handle<engine::Text> coinsValue;
        engine::Handle<engine::Node> tutorialHint;
        std::array<std::array<std::string, 3>, 4> backgrounds;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* unitInfoContentTemplate = nullptr;
        const engine::Template* popupShopTemplate = nullptr;
        const engine::Template* useButtonTemplate = nullptr;
        const engine::Template* upgradeButtonTemplate = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(const LdbToken& token, IShakeListener* listener);
    void InitializeAsShard(const LdbToken& token, bool convertToCoins, int coins);
    void SetBackground(Rarity rarity, BackgroundType type);
    // Hides every card's selection and stops the hand's shaking.
    static void HideSelection();

    void OnClick();
    void OnInfoClick();
    void OnUseClick();

    ::TokenView* TokenView() const { return _parts.tokenView.Get(); }
    const std::string& Id() const { return _id; }
    int Level() const { return _level; }
    // The information dialog's buttons, use first, then upgrade.
    const std::vector<const engine::Template*>& MessageViewButtons() const {
        return _messageViewButtons;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every enabled card, for HideSelection.
    struct Cards {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::vector<engine::Handle<DeckTokenView>> views;
    };
    using Action = std::function<void(MessageView::EventArgs&)>;

    void ShowTitleOfPicture();
    void SetTokenMaterial(bool disabled);
    void OnUseMbClick(MessageView::EventArgs& args);
    void OnUpgradeMbClick(MessageView::EventArgs& args);
    static engine::Routine PayAndUpgrade(engine::Handle<DeckTokenView> view,
                                         engine::Handle<MessageView> dialog);

    Parts _parts;
    std::string _id;
    int _level = -1;
    IShakeListener* _shakeListener = nullptr;
    bool _useShown = false;
    bool _upgradeShown = false;
    std::string _upgradeCaption;
    int _upgradeValue = 0;
    std::vector<const engine::Template*> _messageViewButtons;
    std::vector<Action> _messageViewActions;
    std::vector<engine::Subscription> _clicks;
    engine::Subscription _pictureLoaded;
    engine::Subscription _dialogClicked;
};
