#pragma once

#include <optional>

#include "client/context/ClientContext.h"
#include "client/net/INotificationProcessor.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"

// Passes the turn timer of the player on move to the battle, and keeps the last one so that a
// battle which starts later can apply it.
class NotificationTimeoutCountdownProcessor final
    : public INotificationProcessor<NotificationTimeoutCountdown> {
public:
    // Hands the last countdown, if any, to the battle's turn timer.
    static void Apply();

    void Process(NotificationTimeoutCountdown packet) override;

private:
    // The last countdown of the running battle; a clean restart forgets it.
    struct Last {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        std::optional<NotificationTimeoutCountdown> countdown;
    };
};
