/*
 * Carries a countdown as whole seconds left out of a whole total, with the player it applies to,
 * and lists its fields for the JSON code.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The turn timer of the player on move. GameId and TurnNumber are not used by the client.
struct NotificationTimeoutCountdown {
    NotificationStatus Status = NotificationStatus::Ok;
    std::string PlayerId;
    std::int32_t SecondsRemaining = 0;
    // Starts at 0, so check it before dividing by it. Both values are integers: 15 of 60 seconds
    // gives 0 unless one is converted to floating point first.
    std::int32_t TotalSeconds = 0;
    bool Panic = false;
    std::string GameId;
    std::int32_t TurnNumber = 0;

    static constexpr std::string_view PacketName = "NotificationTimeoutCountdown";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"Status", &NotificationTimeoutCountdown::Status},
            Field{"PlayerId", &NotificationTimeoutCountdown::PlayerId},
            Field{"SecondsRemaining", &NotificationTimeoutCountdown::SecondsRemaining},
            Field{"TotalSeconds", &NotificationTimeoutCountdown::TotalSeconds},
            Field{"Panic", &NotificationTimeoutCountdown::Panic},
            Field{"GameId", &NotificationTimeoutCountdown::GameId},
            Field{"TurnNumber", &NotificationTimeoutCountdown::TurnNumber}};
    }
};
