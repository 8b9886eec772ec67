#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A player spent mana on a tile (-1: on no tile); Mana is the player's total after.
struct ManaRemoved final : IHistoryItem {
    std::string PlayerId;
    std::int32_t Mana = 0;
    std::int32_t TileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"PlayerId", &ManaRemoved::PlayerId},
                          Field{"Mana", &ManaRemoved::Mana}, Field{"TileId", &ManaRemoved::TileId}};
    }
};
