/*
 * A test double that lets tests check what the connection asked for without any screen being
 * opened. Each override appends its arguments to a public list or raises a counter and does
 * nothing else, so a test reads the fields directly after running its frames. Installation is tied
 * to lifetime, so nested recorders have to be destroyed in the reverse order of their creation.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/IAppFlow.h"

// Writes down every request the connection makes of the application flow, and is the flow
// while it lives; the one before comes back afterwards.
class RecordingAppFlow final : public IAppFlow {
public:
    // The player's id is held by value, because the call passes it by reference and the record is
    // read later.
    struct TurnTimer {
        std::string playerId;
        int32_t secondsRemaining;
        int32_t totalSeconds;
        bool panic;
    };

    // The initializer reads the current flow before the body replaces it; the other way round the
    // recorder would save itself as the previous one.
    RecordingAppFlow() : _previous(&IAppFlow::Current()) { IAppFlow::Use(this); }
    ~RecordingAppFlow() override { IAppFlow::Use(_previous); }
    RecordingAppFlow(const RecordingAppFlow&) = delete;
    RecordingAppFlow& operator=(const RecordingAppFlow&) = delete;

    void ShowFatalError(NotificationStatus status) override { fatalErrors.push_back(status); }
    void ShowChestOpening(ChestType chestType, std::vector<ChestReward> reward) override {
        chestOpenings.emplace_back(chestType, std::move(reward));
    }
    void ShowMatchmakingWait(int32_t estimatedSeconds) override {
        matchmakingWaits.push_back(estimatedSeconds);
    }
    void RestartClean() override { ++cleanRestarts; }
    // A coroutine that ends without waiting, so whoever runs it sees the message finish at once.
    // The records are made when its body runs.
    engine::Routine ShowNetworkError(bool wasConnected,
                                     std::function<bool()> invalidNetworkState) override {
        networkErrors.push_back(wasConnected);
        lastInvalidNetworkState = std::move(invalidNetworkState);
        co_return;
    }
    void LevelUp(int32_t fame) override { levelUps.push_back(fame); }
    void ApplyTurnTimer(const std::string& playerId, int32_t secondsRemaining, int32_t totalSeconds,
                        bool panic) override {
        turnTimers.push_back({playerId, secondsRemaining, totalSeconds, panic});
    }
    void ShowSignInRefused() override { ++signInRefusals; }
    void ShowAccountCannotBeKept() override { ++accountsNotKept; }
    void ShowSettingsNotSaved() override { ++settingsNotSaved; }

    std::vector<NotificationStatus> fatalErrors;
    std::vector<std::pair<ChestType, std::vector<ChestReward>>> chestOpenings;
    std::vector<int32_t> matchmakingWaits;
    int cleanRestarts = 0;
    // WasConnected at each network-error message.
    std::vector<bool> networkErrors;
    // Holds the latest condition, and is empty until the first network error; calling it then
    // throws std::bad_function_call.
    std::function<bool()> lastInvalidNetworkState;
    std::vector<int32_t> levelUps;
    std::vector<TurnTimer> turnTimers;
    int signInRefusals = 0;
    int accountsNotKept = 0;
    int settingsNotSaved = 0;

private:
    IAppFlow* _previous;
};
