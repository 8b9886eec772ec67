#pragma once

#include <cstdint>

// How rare a token kind, basement, orb or avatar is, or the reward of a win-strike quest.
enum class Rarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};
