#pragma once

#include <any>

#include "client/net/NotificationTypeInfo.h"

// A caller waiting for the next notification of one type.
class IResponse {
public:
    virtual ~IResponse() = default;

    virtual const NotificationTypeInfo& NotificationType() const = 0;
    // Ends the wait with the notification, read as NotificationType().
    virtual void Done(std::any& packet) = 0;
    // Ends the wait without a notification.
    virtual void Abort() = 0;
};
