#pragma once

#include <cstdint>

// A player's or a token kind's fame level, shown as the numerals of C::FameNames.
enum class FameLevel : int32_t {
    FameLevel1 = 0,
    FameLevel2 = 1,
    FameLevel3 = 2,
    FameLevel4 = 3,
    FameLevel5 = 4,
};
