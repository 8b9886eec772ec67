#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// The turn passes to PlayerId; TurnNumber 0 is the battle's first turn, and TurnSkip
// tells that this player's turn is skipped.
struct TurnChanged final : IHistoryItem {
    std::string PlayerId;
    bool TurnSkip = false;
    std::uint32_t TurnNumber = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"PlayerId", &TurnChanged::PlayerId},
                          Field{"TurnSkip", &TurnChanged::TurnSkip},
                          Field{"TurnNumber", &TurnChanged::TurnNumber}};
    }
};
