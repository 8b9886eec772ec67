#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"
#include "protocol/records/NotificationStatus.h"

// A new state of the running battle and the history items since the previous state.
struct NotificationStateChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    ::State State;
    std::vector<HistoryItem> TurnHistory;

    static constexpr std::string_view PacketName = "NotificationStateChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationStateChanged::Status},
                          Field{"State", &NotificationStateChanged::State},
                          Field{"TurnHistory", &NotificationStateChanged::TurnHistory}};
    }
};
