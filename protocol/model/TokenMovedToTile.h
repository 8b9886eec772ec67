#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A token moved to another tile; nothing plays it back.
struct TokenMovedToTile final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t TileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TokenMovedToTile::TokenId},
                          Field{"TileId", &TokenMovedToTile::TileId}};
    }
};
