#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"

// Applies the user's current game; NotFound comes with the empty id and means none.
class NotificationUserGameChangedProcessor final
    : public INotificationProcessor<NotificationUserGameChanged> {
public:
    void Process(NotificationUserGameChanged packet) override;
};
