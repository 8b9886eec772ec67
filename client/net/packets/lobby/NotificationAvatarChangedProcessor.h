#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationAvatarChanged.h"

// Applies the user's avatar; a refused change comes back as IncorrectInput with the avatar
// kept, and is applied the same way.
class NotificationAvatarChangedProcessor final
    : public INotificationProcessor<NotificationAvatarChanged> {
public:
    void Process(NotificationAvatarChanged packet) override;
};
