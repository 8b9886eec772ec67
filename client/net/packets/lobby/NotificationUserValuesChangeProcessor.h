#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"

// Applies the user's coins, essence and fame, and reports the fame as a level-up to the
// analytics, whether or not the fame level changed.
class NotificationUserValuesChangeProcessor final
    : public INotificationProcessor<NotificationUserValuesChanged> {
public:
    void Process(NotificationUserValuesChanged packet) override;
};
