/*
 * Describes one player's total for the JSON code; ScoreChanged holds a list of these, told apart
 * by PlayerId, and carries the change itself in its own Delta.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// A player's total score after a score change.
struct PlayerScore {
    std::string PlayerId;
    std::int32_t Value = 0;
    bool AllCrownedTilesCaptured = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"PlayerId", &PlayerScore::PlayerId},
                          Field{"Value", &PlayerScore::Value},
                          Field{"AllCrownedTilesCaptured", &PlayerScore::AllCrownedTilesCaptured}};
    }
};
