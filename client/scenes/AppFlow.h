#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "client/net/IAppFlow.h"
#include "client/scenes/MainScene.h"

// The application flow the connection asks for its messages and scene switches: the
// server-error and network-error messages, a refused or unkeepable account, unsaved settings,
// the clean restart through the main scene, the matchmaking wait, and the chest opening through
// the screen the game gives it. The level-up
// and the turn timer are left to the screens that show them.
class AppFlow final : public IAppFlow {
public:
    using ChestOpening = std::function<void(ChestType, std::vector<ChestReward>)>;

    static constexpr const char* MainSceneName = MainScene::SceneName;

    explicit AppFlow(ChestOpening showChestOpening = {})
        : _showChestOpening(std::move(showChestOpening)) {}

    void ShowChestOpening(ChestType chestType, std::vector<ChestReward> reward) override;
    void ShowFatalError(NotificationStatus status) override;
    void ShowMatchmakingWait(int32_t estimatedSeconds) override;
    void RestartClean() override;
    engine::Routine ShowNetworkError(bool wasConnected,
                                     std::function<bool()> invalidNetworkState) override;
    void ShowSignInRefused() override;
    void ShowAccountCannotBeKept() override;
    void ShowSettingsNotSaved() override;

private:
    ChestOpening _showChestOpening;
};
