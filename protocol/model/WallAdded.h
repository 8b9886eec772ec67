/*
 * Identifies a new wall by the two tiles it parts; the field names are TileIdA and TileIdB,
 * whereas WallState uses TileA and TileB.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A wall rises between two tiles.
struct WallAdded final : IHistoryItem {
    std::int32_t TileIdA = 0;
    std::int32_t TileIdB = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TileIdA", &WallAdded::TileIdA},
                          Field{"TileIdB", &WallAdded::TileIdB}};
    }
};
