/*
 * Reports the start of a search with an estimate in whole seconds.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The search for an opponent has started.
struct NotificationLookingForGame {
    NotificationStatus Status = NotificationStatus::Ok;
    // Starts at 0, so a default-made packet looks the same as one that estimates no wait.
    std::int32_t EstimatedSeconds = 0;

    static constexpr std::string_view PacketName = "NotificationLookingForGame";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationLookingForGame::Status},
                          Field{"EstimatedSeconds", &NotificationLookingForGame::EstimatedSeconds}};
    }
};
