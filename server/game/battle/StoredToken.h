#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/data/LdbToken.h"
#include "protocol/json/Field.h"

namespace server {

// A token a stored battle was dealt: its whole design record, so that the battle replays
// the same after the design database changes, and the player's level of it.
struct StoredToken {
    LdbToken Token;
    std::int32_t Level = 1;

    static constexpr auto Fields() {
        return std::tuple{Field{"Token", &StoredToken::Token}, Field{"Level", &StoredToken::Level}};
    }
};

}  // namespace server
