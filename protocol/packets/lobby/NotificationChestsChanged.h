#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/Chest.h"
#include "protocol/records/NotificationStatus.h"

// The user's chest slots, with the server's present time as the reference for the unlock
// countdowns.
struct NotificationChestsChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::vector<Chest> Chests;
    // Unix seconds.
    std::int64_t Time = 0;

    static constexpr std::string_view PacketName = "NotificationChestsChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationChestsChanged::Status},
                          Field{"Chests", &NotificationChestsChanged::Chests},
                          Field{"Time", &NotificationChestsChanged::Time}};
    }
};
