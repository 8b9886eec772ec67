/*
 * Carries the user's avatar id together with a status. The processor stores the id for Ok and
 * IncorrectInput alike, so it has to be filled in both cases.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/net/json/Field.h"
#include "client/net/records/NotificationStatus.h"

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
