#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/game/NotificationStateChanged.h"

// Queues a new battle state with the history that led to it, for the battle to play back.
class NotificationStateChangedProcessor final
    : public INotificationProcessor<NotificationStateChanged> {
public:
    void Process(NotificationStateChanged packet) override;
};
