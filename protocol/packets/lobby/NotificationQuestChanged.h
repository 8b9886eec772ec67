/*
 * Reports two independent quests in a single packet, the strike fields for one and the ad fields
 * for the other, under a shared status. The member AdReason has the same name as its enum, so the
 * type is written with a leading `::` to reach the global name.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/AdReason.h"
#include "protocol/model/Rarity.h"
#include "protocol/records/NotificationStatus.h"

// The state of the win-strike quest and of the advertisement quest; the times are Unix
// seconds.
struct NotificationQuestChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::int32_t CurrentStrike = 0;
    std::int32_t StrikeLength = 0;
    Rarity StrikeRarity = ::Rarity::Common;
    // Unix seconds eventually pass 2147483647, the limit of a 32-bit integer, so narrowing this
    // type would break them.
    std::int64_t StrikeTime = 0;
    ::AdReason AdReason = ::AdReason::QuestEssence;
    std::int32_t AdRewardAmount = 0;
    std::int64_t AdTime = 0;

    static constexpr std::string_view PacketName = "NotificationQuestChanged";
    static constexpr auto Fields() {
        // Status leads the list because INotificationPacket checks the name of element 0.
        return std::tuple{Field{"Status", &NotificationQuestChanged::Status},
                          Field{"CurrentStrike", &NotificationQuestChanged::CurrentStrike},
                          Field{"StrikeLength", &NotificationQuestChanged::StrikeLength},
                          Field{"StrikeRarity", &NotificationQuestChanged::StrikeRarity},
                          Field{"StrikeTime", &NotificationQuestChanged::StrikeTime},
                          Field{"AdReason", &NotificationQuestChanged::AdReason},
                          Field{"AdRewardAmount", &NotificationQuestChanged::AdRewardAmount},
                          Field{"AdTime", &NotificationQuestChanged::AdTime}};
    }
};
