#pragma once

#include <chrono>

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"

// Applies the win-strike quest and the advertisement quest, turning their Unix times into
// points in time.
class NotificationQuestChangedProcessor final
    : public INotificationProcessor<NotificationQuestChanged> {
public:
    static constexpr std::chrono::system_clock::time_point UnixStart{};

    void Process(NotificationQuestChanged packet) override;
};
