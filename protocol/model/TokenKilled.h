/*
 * Ties a death to the token and its tile; unlike TokenRemoved it carries no wall set, as no return
 * to the hand follows.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A unit standing on a tile died.
struct TokenKilled final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t TileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TokenKilled::TokenId},
                          Field{"TileId", &TokenKilled::TileId}};
    }
};
