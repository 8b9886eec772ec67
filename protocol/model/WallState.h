#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"

// A wall standing between two tiles; which tile is A and which is B carries no meaning.
struct WallState {
    std::int32_t TileA = 0;
    std::int32_t TileB = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TileA", &WallState::TileA}, Field{"TileB", &WallState::TileB}};
    }
};
