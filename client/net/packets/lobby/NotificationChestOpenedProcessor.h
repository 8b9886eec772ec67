#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"

// Shows the chest-opening scene for a chest that was opened while no chest screen waited for
// it.
class NotificationChestOpenedProcessor final
    : public INotificationProcessor<NotificationChestOpened> {
public:
    void Process(NotificationChestOpened packet) override;
};
