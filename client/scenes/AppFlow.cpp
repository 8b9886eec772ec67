/*
 * Turns the connection's requests into calls on scenes, message templates and services. Chest
 * openings go to the function given to the constructor, while the turn timer's handler lives in
 * the client context. Static SetTurnTimer can therefore register a handler without holding the
 * AppFlow object.
 */
#include "client/scenes/AppFlow.h"

#include <utility>

#include "client/scenes/AccountRecovery.h"
#include "client/scenes/MessageTemplates.h"
#include "client/scenes/WaitingScene.h"
#include "client/services/Services.h"
#include "client/services/analytics/IAnalytics.h"

void AppFlow::ShowFatalError(NotificationStatus status) {
    MessageTemplates::FatalError(status);
}

void AppFlow::ShowChestOpening(ChestType chestType, std::vector<ChestReward> reward) {
    // Without a function the chest is dropped, since calling an empty std::function throws.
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

void AppFlow::LevelUp(int32_t fame) {
    if (const auto& analytics = Services::Analytics()) analytics->SendLevelUp(fame);
}

void AppFlow::SetTurnTimer(TurnTimerHandler handler) {
    ClientContext::Get<TurnTimerState>().handler = std::move(handler);
}

void AppFlow::ApplyTurnTimer(const std::string& playerId, int32_t secondsRemaining,
                             int32_t totalSeconds, bool panic) {
    // With no handler set the update is dropped here; NotificationTimeoutCountdownProcessor keeps
    // the last countdown and can hand it over again.
    if (const auto& handler = ClientContext::Get<TurnTimerState>().handler)
        handler(playerId, secondsRemaining, totalSeconds, panic);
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
