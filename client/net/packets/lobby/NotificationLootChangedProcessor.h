#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"

// Applies the user's collection of tokens and avatars.
class NotificationLootChangedProcessor final
    : public INotificationProcessor<NotificationLootChanged> {
public:
    void Process(NotificationLootChanged packet) override;
};
