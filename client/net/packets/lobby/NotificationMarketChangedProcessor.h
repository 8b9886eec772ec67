/*
 * Declares a handler that owns its market packet, so the implementation may move the contents out.
 */
#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"

// Applies the user's special offers.
class NotificationMarketChangedProcessor final
    : public INotificationProcessor<NotificationMarketChanged> {
public:
    void Process(NotificationMarketChanged packet) override;
};
