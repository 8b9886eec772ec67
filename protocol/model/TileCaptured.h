/*
 * Reports a tile's new holder by id; TileId is an index into the map's tile list, so its default 0
 * names the first tile, not none.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A tile now belongs to PlayerId.
struct TileCaptured final : IHistoryItem {
    std::string PlayerId;
    std::int32_t TileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"PlayerId", &TileCaptured::PlayerId},
                          Field{"TileId", &TileCaptured::TileId}};
    }
};
