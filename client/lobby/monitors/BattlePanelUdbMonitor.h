#pragma once

#include <string>

#include "client/lobby/ui/ChestsPanel.h"
#include "client/lobby/ui/FameMainDisplay.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/InputField.h"

// Keeps the main page in line with the user data: the avatar, the name (choosing one for a
// user who has none), the fame with the last battle's change, the chest slots, and leaves the lobby
// for the battle as soon as the user has a current game.
class BattlePanelUdbMonitor final : public engine::Component {
public:
    static constexpr const char* DefaultNamePrefix = "Player#";

    // Scene settings.
    struct Parts {
        engine::Handle<LootSprite> avatarLootSprite;
        engine::Handle<engine::InputField> nameInputField;
        engine::Handle<FameMainDisplay> fameDisplay;
        engine::Handle<ChestsPanel> chestsPanel;
    };
    void SetParts(const Parts& parts);

    // The cloud save's name of the platform user, else "Player#" and four hexadecimal digits.
    static std::string DefaultName();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAvatarChanged();
    void OnNameChanged();
    void OnValuesChanged();
    void OnGameChanged();
    void OnChestsChanged();
    engine::Routine LeaveForGame();

    Parts _parts;
    engine::Subscription _avatarChanged;
    engine::Subscription _nameChanged;
    engine::Subscription _valuesChanged;
    engine::Subscription _gameChanged;
    engine::Subscription _chestsChanged;
};
