#pragma once

#include <cstdint>

namespace server {

// One change a battle went through, as it is stored: a turn played, a turn that ran out of
// time, or a surrender. Replayed in order from the battle's setup, the actions rebuild it.
struct BattleAction {
    enum class Kind : std::int32_t { Turn = 0, Timeout = 1, Surrender = 2 };

    Kind What = Kind::Turn;
    // The acting player's index in the setup: the one on move, or the one who gives up.
    std::int32_t Player = 0;
    std::int32_t TurnIndex = 0;
    std::int32_t Rotation = 0;
};

}  // namespace server
