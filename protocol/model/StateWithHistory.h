#pragma once

#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"

// A battle state together with the history items that led to it, as the game-state queue
// holds it.
struct StateWithHistory {
    ::State State;
    std::vector<HistoryItem> TurnHistory;

    static constexpr auto Fields() {
        return std::tuple{Field{"State", &StateWithHistory::State},
                          Field{"TurnHistory", &StateWithHistory::TurnHistory}};
    }
};
