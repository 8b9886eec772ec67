/*
 * Delivers three 32-bit amounts together under one status, with a field list that maps them to
 * their JSON names.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's currencies and fame.
struct NotificationUserValuesChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    // The zeros here and below are starting values; with a Status other than Ok they say nothing
    // about the user.
    std::int32_t Coins = 0;
    std::int32_t Essence = 0;
    std::int32_t Fame = 0;

    static constexpr std::string_view PacketName = "NotificationUserValuesChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationUserValuesChanged::Status},
                          Field{"Coins", &NotificationUserValuesChanged::Coins},
                          Field{"Essence", &NotificationUserValuesChanged::Essence},
                          Field{"Fame", &NotificationUserValuesChanged::Fame}};
    }
};
