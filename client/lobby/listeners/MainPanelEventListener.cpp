/*
 * Handles the player's input on the main page and passes it to the server. Selecting the name
 * field reveals the editing widgets, and accepting by button or Enter hides them and sends the
 * text. The fight button clears the last battle's results and asks for a normal game. SetParts has
 * to come before Awake, which subscribes to the widgets it finds then.
 */
#include "client/lobby/listeners/MainPanelEventListener.h"

#include "client/data/DataBase.h"
#include "client/net/LPClient.h"
#include "client/sound/SoundController.h"
#include "engine/input/InputSystem.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestFindGame.h"

void MainPanelEventListener::SetParts(const Parts& parts) {
    _parts = parts;
}

void MainPanelEventListener::Awake() {
    if (engine::InputField* field = _parts.nameField.Get()) {
        _subscriptions.push_back(field->OnSelect.Subscribe([this] { OnNameFieldSelect(); }));
        _subscriptions.push_back(field->OnDeselect.Subscribe([this] { OnNameFieldDeselect(); }));
        _subscriptions.push_back(
            field->OnEndEdit.Subscribe([this](const std::string&) { OnNameFieldEndEdit(); }));
    }
    if (engine::Button* accept = _parts.acceptNameButton.Get()) {
        _subscriptions.push_back(accept->OnClick.Subscribe([this] { OnAcceptNameClick(); }));
    }
    if (engine::Button* fight = _parts.fightButton.Get()) {
        _subscriptions.push_back(
            fight->OnClick.Subscribe([this, fight] { OnFightButtonClick(*fight); }));
    }
}

void MainPanelEventListener::ShowNameEditing(bool shown) {
    for (const auto& node : _parts.nameEditingObjects) {
        if (node) node->SetActive(shown);
    }
}

void MainPanelEventListener::OnNameFieldSelect() {
    ShowNameEditing(true);
    if (!_parts.nameField) return;
    engine::Node* placeholder = _parts.nameField->Placeholder();
    if (placeholder && _parts.nameField->Text().empty()) placeholder->SetActive(false);
}

void MainPanelEventListener::OnNameFieldDeselect() {
    const Udb* udb = DataBase::Udb();
    // The editing widgets are hidden only if the text still equals the stored name. With "Ann"
    // stored and "Anna" typed they stay, so the accept button can still be clicked after the field
    // loses focus.
    if (_parts.nameField && udb && _parts.nameField->Text() == udb->DisplayName())
        ShowNameEditing(false);
}

void MainPanelEventListener::OnNameFieldEndEdit() {
    if (!engine::InputSystem::Exists()) return;
    const engine::InputSystem& input = engine::InputSystem::Current();
    // Editing can end without Enter too, and then nothing is sent from here.
    if (input.KeyWentDown(engine::Key::Return) || input.KeyWentDown(engine::Key::KeypadEnter)) {
        OnAcceptNameClick();
    }
}

void MainPanelEventListener::OnAcceptNameClick() {
    // The stored name isn't touched here; only the request carries the new text.
    ShowNameEditing(false);
    if (_parts.nameField) LPClient::SendPacket(RequestChangeName{_parts.nameField->Text()});
}

void MainPanelEventListener::OnFightButtonClick(engine::Button& button) {
    // Disabled before anything is sent, so a second click can't ask for a second game.
    button.SetInteractable(false);
    DataBase::LastGameResults() = {};
    LPClient::SendPacket(RequestFindGame{GameType::Normal});
    SoundController::Instance().Play(SoundKey::FightButtonClick, 0);
}
