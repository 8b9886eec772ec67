#include "client/scenes/AppFlow.h"

#include <utility>

#include "client/scenes/AccountRecovery.h"
#include "client/scenes/MessageTemplates.h"
#include "client/scenes/WaitingScene.h"
#include "client/services/Services.h"

void AppFlow::ShowFatalError(NotificationStatus status) {
    MessageTemplates::FatalError(status);
}

void AppFlow::ShowChestOpening(ChestType chestType, std::vector<ChestReward> reward) {
    if (_showChestOpening) _showChestOpening(chestType, std::move(reward));
}

void AppFlow::ShowMatchmakingWait(int32_t estimatedSeconds) {
    WaitingScene::Show(estimatedSeconds);
}

void AppFlow::RestartClean() {
    MainScene::Show(true);
}

engine::Routine AppFlow::ShowNetworkError(bool wasConnected,
                                          std::function<bool()> invalidNetworkState) {
    return MessageTemplates::NetworkError(std::move(invalidNetworkState), wasConnected);
}

void AppFlow::ShowSignInRefused() {
    AccountRecovery::Start(Services::CloudSave());
}

void AppFlow::ShowAccountCannotBeKept() {
    MessageTemplates::AccountCannotBeKept();
}

void AppFlow::ShowSettingsNotSaved() {
    MessageTemplates::SettingsNotSaved();
}
