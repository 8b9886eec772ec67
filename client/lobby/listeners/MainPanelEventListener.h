#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The main page's input: editing and accepting the player's name, and the fight button that
// starts the search for an opponent.
class MainPanelEventListener final : public engine::Component {
public:
    // Scene settings: the widgets shown only while the name is edited, the name field, and the
    // buttons this listener answers.
    struct Parts {
        std::vector<engine::Handle<engine::Node>> nameEditingObjects;
        engine::Handle<engine::InputField> nameField;
        engine::Handle<engine::Button> acceptNameButton;
        engine::Handle<engine::Button> fightButton;
    };
    void SetParts(const Parts& parts);

    void OnNameFieldSelect();
    void OnNameFieldDeselect();
    // Accepts the name when the editing ended with Return or the keypad's Enter.
    void OnNameFieldEndEdit();
    void OnAcceptNameClick();
    // The button stays disabled: the matchmaking takes over.
    void OnFightButtonClick(engine::Button& button);

protected:
    void Awake() override;

private:
    void ShowNameEditing(bool shown);

    Parts _parts;
    std::vector<engine::Subscription> _subscriptions;
};
