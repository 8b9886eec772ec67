#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"

// Applies the user's display name; a refused change comes back as IncorrectInput with the name
// kept, and is applied the same way.
class NotificationNameChangedProcessor final
    : public INotificationProcessor<NotificationNameChanged> {
public:
    void Process(NotificationNameChanged packet) override;
};
