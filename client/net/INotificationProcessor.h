#pragma once

#include "protocol/records/INotificationPacket.h"

// Applies one kind of notification that no caller was waiting for.
template <INotificationPacket T>
class INotificationProcessor {
public:
    virtual ~INotificationProcessor() = default;

    virtual void Process(T packet) = 0;
};
