#pragma once

#include <cstdint>
#include <optional>

#include "server/game/rules/SplitMix64.h"

namespace server {

class Battle;

// An opponent that plays through the rules engine: it tries every legal turn in every
// rotation that differs and takes the one with the best immediate outcome (score lead, then
// mana lead, then health on the board), drawing with its seed among near-equal choices.
class Bot {
public:
    struct Choice {
        int TurnIndex = 0;
        int Rotation = 0;
    };

    explicit Bot(std::uint64_t seed) : _random(seed) {}

    // The turn for the player on move; none when the battle is over.
    std::optional<Choice> Choose(const Battle& battle);

private:
    SplitMix64 _random;
};

}  // namespace server
