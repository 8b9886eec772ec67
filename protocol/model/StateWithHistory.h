#pragma once

#include <vector>

#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"

// A battle state together with the history items that led to it, as the game-state queue
// holds it.
struct StateWithHistory {
    ::State State;
    std::vector<HistoryItem> TurnHistory;
};
