/*
 * Pairs the new name with a status, in a field list that drives the JSON body.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's display name.
struct NotificationNameChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::string Name;

    static constexpr std::string_view PacketName = "NotificationNameChanged";
    static constexpr auto Fields() {
        // Further fields go after Status, which INotificationPacket expects at index 0.
        return std::tuple{Field{"Status", &NotificationNameChanged::Status},
                          Field{"Name", &NotificationNameChanged::Name}};
    }
};
