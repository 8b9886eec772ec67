/*
 * Reports an avatar by its id beside a status. PacketName views a string literal, which lives as
 * long as the program, so copies of the view stay valid.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's avatar.
struct NotificationAvatarChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::string AvatarId;

    static constexpr std::string_view PacketName = "NotificationAvatarChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationAvatarChanged::Status},
                          Field{"AvatarId", &NotificationAvatarChanged::AvatarId}};
    }
};
