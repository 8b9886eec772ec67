/*
 * Identifies a broken wall by its two tiles, with the same fields as WallAdded, so just the
 * record's type tells breaking from rising.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// The wall between two tiles breaks.
struct WallBroken final : IHistoryItem {
    std::int32_t TileIdA = 0;
    std::int32_t TileIdB = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TileIdA", &WallBroken::TileIdA},
                          Field{"TileIdB", &WallBroken::TileIdB}};
    }
};
