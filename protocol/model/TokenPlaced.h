#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/DirectionMask.h"
#include "protocol/model/IHistoryItem.h"

// A player put a token on a tile; the masks are the token's arrow and wall sets after
// its rotation.
struct TokenPlaced final : IHistoryItem {
    std::string PlayerId;
    std::int32_t TokenId = 0;
    std::int32_t TileId = 0;
    std::int32_t Rotation = 0;
    DirectionMask ArrowMask;
    DirectionMask WallMask;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"PlayerId", &TokenPlaced::PlayerId},   Field{"TokenId", &TokenPlaced::TokenId},
            Field{"TileId", &TokenPlaced::TileId},       Field{"Rotation", &TokenPlaced::Rotation},
            Field{"ArrowMask", &TokenPlaced::ArrowMask}, Field{"WallMask", &TokenPlaced::WallMask}};
    }
};
