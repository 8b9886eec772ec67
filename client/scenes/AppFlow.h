#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/net/IAppFlow.h"
#include "client/scenes/MainScene.h"

// The application flow the connection asks for its messages and scene switches: the
// server-error and network-error messages, a refused or unkeepable account, unsaved settings,
// the clean restart through the main scene, the matchmaking wait, the chest opening through
// the screen the game gives it, the level-up report and the battle's turn timer.
class AppFlow final : public IAppFlow {
public:
    using ChestOpening = std::function<void(ChestType, std::vector<ChestReward>)>;

    static constexpr const char* MainSceneName = MainScene::SceneName;
    using TurnTimerHandler = std::function<void(
        const std::string& playerId, int32_t secondsRemaining, int32_t totalSeconds, bool panic)>;

    // The battle's turn timer, set while a battle is shown (the scenes cannot reach the
    // battle); none clears it.
    static void SetTurnTimer(TurnTimerHandler handler);

    explicit AppFlow(ChestOpening showChestOpening = {})
        : _showChestOpening(std::move(showChestOpening)) {}

    void ShowChestOpening(ChestType chestType, std::vector<ChestReward> reward) override;
    void ShowFatalError(NotificationStatus status) override;
    void ShowMatchmakingWait(int32_t estimatedSeconds) override;
    void RestartClean() override;
    engine::Routine ShowNetworkError(bool wasConnected,
                                     std::function<bool()> invalidNetworkState) override;
    void LevelUp(int32_t fame) override;
    void ApplyTurnTimer(const std::string& playerId, int32_t secondsRemaining, int32_t totalSeconds,
                        bool panic) override;

    void ShowSignInRefused() override;
    void ShowAccountCannotBeKept() override;
    void ShowSettingsNotSaved() override;

private:
    struct TurnTimerState {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        TurnTimerHandler handler;
    };

    ChestOpening _showChestOpening;
};
