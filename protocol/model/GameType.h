#pragma once

#include <cstdint>

// The kind of battle asked for when searching for an opponent.
enum class GameType : int32_t {
    Tutorial = 0,
    Normal = 1,
};
