#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/DirectionMask.h"
#include "protocol/model/IHistoryItem.h"

// A token left its tile and goes back to its owner's hand with the wall set given.
struct TokenRemoved final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t TileId = 0;
    DirectionMask WallMask;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TokenRemoved::TokenId},
                          Field{"TileId", &TokenRemoved::TileId},
                          Field{"WallMask", &TokenRemoved::WallMask}};
    }
};
