#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"

// A player gained mana from a tile; Mana is the player's total after the gain.
struct ManaAdded final : IHistoryItem {
    std::int32_t Mana = 0;
    std::string PlayerId;
    std::int32_t TileId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Mana", &ManaAdded::Mana}, Field{"PlayerId", &ManaAdded::PlayerId},
                          Field{"TileId", &ManaAdded::TileId}};
    }
};
