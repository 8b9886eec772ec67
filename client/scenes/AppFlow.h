#pragma once

#include <functional>

#include "client/net/IAppFlow.h"
#include "client/scenes/MainScene.h"

// The application flow the connection asks for its messages and scene switches: the
// server-error and network-error messages, a refused or unkeepable account, unsaved settings,
// the clean restart through the main scene and the matchmaking wait. Chest openings, the level-up
// and the turn timer are left to the screens that show them.
class AppFlow final : public IAppFlow {
public:
    static constexpr const char* MainSceneName = MainScene::SceneName;

    void ShowFatalError(NotificationStatus status) override;
    void ShowMatchmakingWait(int32_t estimatedSeconds) override;
    void RestartClean() override;
    engine::Routine ShowNetworkError(bool wasConnected,
                                     std::function<bool()> invalidNetworkState) override;
    void ShowSignInRefused() override;
    void ShowAccountCannotBeKept() override;
    void ShowSettingsNotSaved() override;
};
