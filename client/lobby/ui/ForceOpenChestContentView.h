#pragma once

#include <optional>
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
#include "protocol/model/Chest.h"

// The open-now dialog's content: the chest, how many shards it holds and the rarities it
// guarantees, the time its unlocking takes or has left, and the essence button that opens it
// at once. A chest product of the market shows it with no chest, to be bought and opened.
class ForceOpenChestContentView final : public engine::Component {
public:
    // Scene settings; the chest sprites are resource paths.
    struct Parts {
        engine::Handle<LootSprite> chestImage;
        engine::Handle<Localized> shardsInChest;
        engine::Handle<engine::Node> containsAtLeastPanel;
        engine::Handle<engine::Node> rarePanel;
        engine::Handle<engine::Node> epicPanel;
        engine::Handle<engine::Node> legendaryPanel;
        engine::Handle<Localized> counterLabel;
        engine::Handle<ButtonWithValue> button;
        engine::Handle<engine::Node> unlockPanel;
        engine::Handle<engine::Node> unlockImmediatelyPanel;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* popupShopTemplate = nullptr;
        std::string commonChest;
        std::string rareChest;
        std::string epicChest;
        std::string legendaryChest;
    };
    void SetParts(Parts parts);

    void Initialize(ChestType chestType, MessageView* messageView,
                    const std::optional<Chest>& chest);
    void OnButtonClick();

    Localized* CounterLabel() const { return _parts.counterLabel.Get(); }
    ::ButtonWithValue* ButtonWithValue() const { return _parts.button.Get(); }

    // The essence that opens the chest now: its countdown's price while it unlocks, else its
    // whole unlock time's (none for a chest with no unlock time).
    static int ForceOpenPrice(const Chest& chest);

protected:
    void Awake() override;

private:
    engine::Routine PayAndOpen(int price);

    Parts _parts;
    std::optional<Chest> _chest;
    engine::Handle<MessageView> _messageView;
    engine::Subscription _buttonClick;
};
