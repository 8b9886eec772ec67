/*
 * Lists a chest's rewards along with its kind and id for the JSON code. The member ChestType has
 * the name of its enum, so the enum is written ::ChestType; inside the struct the bare name would
 * find the member.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/ChestReward.h"
#include "protocol/model/ChestType.h"
#include "protocol/records/NotificationStatus.h"

// What an opened chest held.
struct NotificationChestOpened {
    NotificationStatus Status = NotificationStatus::Ok;
    ::ChestType ChestType = ::ChestType::Wooden;
    // Empty by default.
    std::vector<ChestReward> Reward;
    std::string Id;

    static constexpr std::string_view PacketName = "NotificationChestOpened";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationChestOpened::Status},
                          Field{"ChestType", &NotificationChestOpened::ChestType},
                          Field{"Reward", &NotificationChestOpened::Reward},
                          Field{"Id", &NotificationChestOpened::Id}};
    }
};
