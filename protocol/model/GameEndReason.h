#pragma once

#include <cstdint>

// A player's result of a finished battle.
enum class GameEndReason : int32_t {
    Won = 0,
    Draw = 1,
    Defeat = 2,
    Surrender = 3,
};
