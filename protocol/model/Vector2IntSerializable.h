#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/math/Vector2Int.h"
#include "protocol/json/Field.h"

// A tile's cell on the battle grid, as the server sends it.
struct Vector2IntSerializable {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    // The cell index (x, y).
    constexpr operator engine::Vector2Int() const { return {X, Y}; }

    static constexpr auto Fields() {
        return std::tuple{Field{"X", &Vector2IntSerializable::X},
                          Field{"Y", &Vector2IntSerializable::Y}};
    }
};
