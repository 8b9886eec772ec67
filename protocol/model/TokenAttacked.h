/*
 * Names the attacker and the tile struck, not the unit standing there; both ids are list indexes,
 * so 0 is a real token or tile.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A token strikes the neighbouring tile.
struct TokenAttacked final : IHistoryItem {
    std::int32_t TokenId = 0;
    std::int32_t TargetTileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &TokenAttacked::TokenId},
                          Field{"TargetTileId", &TokenAttacked::TargetTileId}};
    }
};
