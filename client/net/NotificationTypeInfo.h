#pragma once

#include <any>
#include <string_view>

#include "protocol/json/Json.h"
#include "protocol/json/JsonStatus.h"
#include "protocol/records/INotificationPacket.h"

// The packet layer's handle on one kind of notification: its name and how to read its body.
// There is one per record type, so its address tells the types apart.
struct NotificationTypeInfo {
    std::string_view Name;
    // On success `packet` holds the new record.
    JsonStatus (*Read)(std::string_view text, std::any& packet);

    template <INotificationPacket T>
    static const NotificationTypeInfo& Of() {
        static const NotificationTypeInfo info{T::PacketName,
                                               [](std::string_view text, std::any& packet) {
                                                   T record;
                                                   JsonStatus status = Json<T>::Read(text, record);
                                                   if (status.Ok()) packet = std::move(record);
                                                   return status;
                                               }};
        return info;
    }
};
