/*
 * Copies the user data onto the main page, one handler for each kind of change. Enabling
 * subscribes the handlers and then runs each of them once; disabling drops the subscriptions. Two
 * handlers do more than display: an empty name sends the server a default one, and a current game
 * starts the routine that leaves the lobby. The fame change of the last battle is shared through
 * DataBase and used up here.
 */
#include "client/lobby/monitors/BattlePanelUdbMonitor.h"

#include <cstdio>
#include <random>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/net/LPClient.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/services/Services.h"
#include "client/services/cloudsave/ICloudSave.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/RequestChangeName.h"

void BattlePanelUdbMonitor::SetParts(const Parts& parts) {
    _parts = parts;
}

std::string BattlePanelUdbMonitor::DefaultName() {
    if (const auto& cloudSave = Services::CloudSave()) {
        std::string name = cloudSave->DefaultName();
        if (!name.empty()) return name;
    }
    // The second group of a fresh random identifier.
    static std::mt19937 random{std::random_device{}()};
    // Room for four digits and the terminating zero. The value is at most 0xFFFF and padded with
    // zeros, so 10 gives "000a" and the text always fits.
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04x",
                  std::uniform_int_distribution<unsigned>(0, 0xFFFF)(random));
    return DefaultNamePrefix + std::string(digits);
}

void BattlePanelUdbMonitor::OnEnable() {
    _avatarChanged = UdbMonitor::AvatarChanged().Subscribe([this] { OnAvatarChanged(); });
    _nameChanged = UdbMonitor::NameChanged().Subscribe([this] { OnNameChanged(); });
    _valuesChanged = UdbMonitor::ValuesChanged().Subscribe([this] { OnValuesChanged(); });
    _gameChanged = UdbMonitor::GameChanged().Subscribe([this] { OnGameChanged(); });
    _chestsChanged = UdbMonitor::ChestsChanged().Subscribe([this] { OnChestsChanged(); });
    // Changes made while the component was disabled reached no handler, so everything is read
    // afresh. This also means that a game already under way takes the user out of the lobby at
    // once.
    OnAvatarChanged();
    OnNameChanged();
    OnValuesChanged();
    OnGameChanged();
    OnChestsChanged();
}

void BattlePanelUdbMonitor::OnDisable() {
    _avatarChanged.Reset();
    _nameChanged.Reset();
    _valuesChanged.Reset();
    _gameChanged.Reset();
    _chestsChanged.Reset();
}

void BattlePanelUdbMonitor::OnAvatarChanged() {
    const Udb* udb = DataBase::Udb();
    if (udb && _parts.avatarLootSprite) _parts.avatarLootSprite->SetResourcePath(udb->AvatarId());
}

void BattlePanelUdbMonitor::OnNameChanged() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    if (_parts.nameInputField) _parts.nameInputField->SetText(udb->DisplayName());
    // The field was just filled with the empty name; the default is only requested here, not
    // written to the local data.
    if (udb->DisplayName().empty()) LPClient::SendPacket(RequestChangeName{DefaultName()});
}

void BattlePanelUdbMonitor::OnValuesChanged() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    GameEndedInfo& lastGame = DataBase::LastGameResults();
    if (_parts.fameDisplay) {
        _parts.fameDisplay->SetValue(udb->Fame(), udb->FameProgress(), udb->FameLevel(),
                                     lastGame.FameDelta);
    }
    // The change is shown once: after a battle worth 30 the first call passes 30 and the next
    // passes 0. It is cleared even without a display, but kept while there is no user data.
    lastGame.FameDelta = 0;
}

void BattlePanelUdbMonitor::OnChestsChanged() {
    const Udb* udb = DataBase::Udb();
    if (udb && _parts.chestsPanel) _parts.chestsPanel->SetChests(udb->Chests());
}

void BattlePanelUdbMonitor::OnGameChanged() {
    const Udb* udb = DataBase::Udb();
    if (udb && !IsEmptyGuid(udb->GameId())) StartRoutine(LeaveForGame());
}

engine::Routine BattlePanelUdbMonitor::LeaveForGame() {
    // The loading screen has to be up before the lobby goes. Unloading comes last because it takes
    // away the scene this component belongs to.
    co_await GameLoadingScreen::Show();
    co_await engine::SceneManager::Unload(*GetScene());
}
