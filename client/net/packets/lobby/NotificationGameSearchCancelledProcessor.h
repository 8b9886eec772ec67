#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationGameSearchCancelled.h"

// Leaves the matchmaking wait once the search has stopped, by a clean restart of the main
// scene.
class NotificationGameSearchCancelledProcessor final
    : public INotificationProcessor<NotificationGameSearchCancelled> {
public:
    void Process(NotificationGameSearchCancelled packet) override;
};
