#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's current battle; the empty id, or the status NotFound, means none.
struct NotificationUserGameChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::string GameId;

    static constexpr std::string_view PacketName = "NotificationUserGameChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationUserGameChanged::Status},
                          Field{"GameId", &NotificationUserGameChanged::GameId}};
    }
};
