#pragma once

#include <cstdint>

// The kind of a chest.
enum class ChestType : int32_t {
    Wooden = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Tutorial = 4,
};
