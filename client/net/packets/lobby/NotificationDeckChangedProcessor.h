#pragma once

#include "client/net/INotificationProcessor.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"

// Applies the user's decks: the ids arrive as the three decks' slots one after the other, six
// per deck; a short list leaves the last decks short or empty.
class NotificationDeckChangedProcessor final
    : public INotificationProcessor<NotificationDeckChanged> {
public:
    void Process(NotificationDeckChanged packet) override;
};
