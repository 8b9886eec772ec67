/*
 * Record of a new wall, filled by HistoryItem::Parse under the names TileIdA and TileIdB, unlike
 * WallState's TileA and TileB.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "client/model/IHistoryItem.h"
#include "client/net/json/Field.h"

// A wall rises between two tiles.
struct WallAdded final : IHistoryItem {
    std::int32_t TileIdA = 0;
    std::int32_t TileIdB = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TileIdA", &WallAdded::TileIdA},
                          Field{"TileIdB", &WallAdded::TileIdB}};
    }
};
