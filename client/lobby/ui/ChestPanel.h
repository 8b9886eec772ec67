#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "client/ui/ButtonWithValue.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/model/Chest.h"

// One chest slot of the main page: the chest's look while locked, unlocking (with its
// countdown and open-now price) and unlocked, or the empty place; tapping it unlocks, opens or
// offers to open the chest now for essence.
class ChestPanel final : public engine::Component {
public:
    // Scene settings. The sprites are resource paths: the chest by ChestType, the backgrounds.
    struct Parts {
        engine::Handle<engine::Button> plateButton;
        engine::Handle<LootSprite> plateImage;
        engine::Handle<LootSprite> chestImage;
        engine::Handle<engine::Text> fameLevelText;
        engine::Handle<engine::Node> unlockButton;
        engine::Handle<engine::Node> unlockingButton;
        engine::Handle<Localized> unlockingCounterLabel;
        engine::Handle<engine::Text> unlockingPriceLabel;
        engine::Handle<Localized> unlockDurationLabel;
        engine::Handle<engine::Node> openButton;
        engine::Handle<engine::Node> emptyPlace;
        engine::Handle<engine::Node> tutorialPanel;
        std::array<std::string, 5> chestSprites;
        std::string normalBackground;
        std::string unlockingBackground;
        std::string unlockedBackground;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* forceOpenContentTemplate = nullptr;
        // The slot itself, for the copy that floats over it while its chest opens.
        const engine::Template* slotTemplate = nullptr;
    };
    void SetParts(Parts parts);

    // None, or a chest with the empty id, empties the slot.
    void SetChest(const std::optional<::Chest>& chest);
    const std::optional<::Chest>& Chest() const { return _chest; }

    void SetupAsEmpty();
    void SetupAsLocked(ChestType chestType);
    void SetupAsUnlocking(int64_t unlockTime);
    void SetupAsUnlocked(ChestType chestType);
    // True once the countdown has run out.
    bool UpdateUnlockingText();
    void OnClick();
    void ShowForceOpenDialog();
    void OpenChest(bool force);
    // Asks the server to open the chest; once it has, calls `opened` and shows the opening.
    // A refusal, or no answer, ends in the server-error message.
    static engine::Routine OpenOnServer(std::string id, bool force, std::function<void()> opened);

    bool Locked() const { return _locked; }
    bool Unlocking() const { return _unlocking; }

    // Seconds the chest just won takes to drop into its slot.
    static constexpr float DropSeconds = 3;
    static constexpr float DropHeight = 500;
    static constexpr float DropScale = 1.25f;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Look { Locked, Unlocking, Unlocked };
    // The chest image, its buttons and background for the look, and the slot's state.
    void ShowLook(Look look, bool tutorialPanel);
    void SetBackground(const std::string& path);
    void DropIn();
    engine::Routine OpenRoutine(bool force);
    engine::Routine ShakeRoutine();

    Parts _parts;
    std::optional<::Chest> _chest;
    bool _locked = false;
    bool _unlocking = false;
    engine::Handle<ButtonWithValue> _forceOpenButton;
    engine::Handle<Localized> _forceOpenUnlockingCounterLabel;
    engine::Subscription _plateClick;
};
