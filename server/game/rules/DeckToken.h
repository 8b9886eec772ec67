#pragma once

#include <cstdint>

#include "protocol/data/LdbToken.h"

namespace server {

// One token a player brings into a battle: its design record and the player's level of it.
struct DeckToken {
    LdbToken Token;
    // The stats are taken at index max(0, Level - 1) of the record's arrays.
    std::int32_t Level = 1;
};

}  // namespace server
