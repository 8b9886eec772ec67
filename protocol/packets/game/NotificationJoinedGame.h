/*
 * Bundles a battle state with its history for the JSON code. The member State has the name of its
 * type, so the type is written ::State; the bare name would find the member inside the struct.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"
#include "protocol/records/NotificationStatus.h"

// The full state of the joined battle and the history that led to it.
struct NotificationJoinedGame {
    NotificationStatus Status = NotificationStatus::Ok;
    ::State State;
    // Empty by default.
    std::vector<HistoryItem> TurnHistory;

    static constexpr std::string_view PacketName = "NotificationJoinedGame";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationJoinedGame::Status},
                          Field{"State", &NotificationJoinedGame::State},
                          Field{"TurnHistory", &NotificationJoinedGame::TurnHistory}};
    }
};
