#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "engine/core/Routine.h"
#include "protocol/model/ChestReward.h"
#include "protocol/model/ChestType.h"
#include "protocol/records/NotificationStatus.h"

// What the connection and the notification processors ask of the application flow: messages,
// scene switches, the turn timer and the level-up report. Until the game installs its own
// (tests install a recording one), every request does nothing.
class IAppFlow {
public:
    virtual ~IAppFlow() = default;

    static IAppFlow& Current() {
        static IAppFlow nothing;
        IAppFlow* current = ClientContext::Get<InUse>().flow;
        return current ? *current : nothing;
    }
    // Nullptr puts back the flow that does nothing. The flow must outlive its use.
    static void Use(IAppFlow* flow) { ClientContext::Get<InUse>().flow = flow; }

    virtual void ShowFatalError(NotificationStatus /*status*/) {}
    virtual void ShowChestOpening(ChestType /*chestType*/, std::vector<ChestReward> /*reward*/) {}
    virtual void ShowMatchmakingWait(int32_t /*estimatedSeconds*/) {}
    // Reloads the main scene alone, without the user data.
    virtual void RestartClean() {}
    // The network-error message, run by the caller; it ends once invalidNetworkState() no longer
    // holds.
    virtual engine::Routine ShowNetworkError(bool /*wasConnected*/,
                                             std::function<bool()> /*invalidNetworkState*/) {
        co_return;
    }
    virtual void LevelUp(int32_t /*fame*/) {}
    // The server refused the account saved on this device.
    virtual void ShowSignInRefused() {}
    // Nothing can be stored on this device, so no account is made that would be lost.
    virtual void ShowAccountCannotBeKept() {}
    // The settings could not be written; told once a run.
    virtual void ShowSettingsNotSaved() {}
    // Ignored while no battle is shown.
    virtual void ApplyTurnTimer(const std::string& /*playerId*/, int32_t /*secondsRemaining*/,
                                int32_t /*totalSeconds*/, bool /*panic*/) {}

private:
    struct InUse {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        IAppFlow* flow = nullptr;
    };
};
