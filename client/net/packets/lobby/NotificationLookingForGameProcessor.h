#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"

// Shows the matchmaking wait with the server's estimate once the search has started.
class NotificationLookingForGameProcessor final
    : public INotificationProcessor<NotificationLookingForGame> {
public:
    void Process(NotificationLookingForGame packet) override;
};
