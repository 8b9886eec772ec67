#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"

// Applies the user's chest slots and takes the server's clock as the reference for the unlock
// countdowns.
class NotificationChestsChangedProcessor final
    : public INotificationProcessor<NotificationChestsChanged> {
public:
    void Process(NotificationChestsChanged packet) override;
};
