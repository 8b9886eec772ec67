#pragma once

#include <cstdint>

// The camp of a map (it picks the battle music; Tutorial marks the tutorial battle) or of a
// token kind. _None is the lobby's "no camp chosen yet".
enum class Camp : int32_t {
    Northerners = 0,
    Forest = 1,
    Boneyard = 2,
    Arena = 3,
    Tutorial = 4,
    _None = 5,
};
