#pragma once

#include <cstdint>

// The price or value currency of a shop product; Inap is real money paid through the store.
enum class Currency : int32_t {
    NA = 0,
    Coins = 1,
    Essence = 2,
    Inap = 3,
};
