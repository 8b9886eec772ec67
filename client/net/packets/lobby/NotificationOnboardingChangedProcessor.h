#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"

// Applies how far the user has come through the tutorial.
class NotificationOnboardingChangedProcessor final
    : public INotificationProcessor<NotificationOnboardingChanged> {
public:
    void Process(NotificationOnboardingChanged packet) override;
};
