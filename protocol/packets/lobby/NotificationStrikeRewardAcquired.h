#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The answer to RequestStrikeReward.
struct NotificationStrikeRewardAcquired {
    NotificationStatus Status = NotificationStatus::Ok;
    // The token whose shard was won, or the empty id.
    std::string ShardId;

    static constexpr std::string_view PacketName = "NotificationStrikeRewardAcquired";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationStrikeRewardAcquired::Status},
                          Field{"ShardId", &NotificationStrikeRewardAcquired::ShardId}};
    }
};
