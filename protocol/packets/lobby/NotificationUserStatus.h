/*
 * Carries a status and no data, so its arrival is itself the signal; the one-element field list
 * still satisfies INotificationPacket.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// Closes the user data sent for RequestUserStatus.
struct NotificationUserStatus {
    NotificationStatus Status = NotificationStatus::Ok;

    static constexpr std::string_view PacketName = "NotificationUserStatus";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationUserStatus::Status}};
    }
};
