#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/json/Field.h"

// One legal turn of the player to move: which token may go onto which tile.
struct PlayersTurn {
    std::int32_t TokenId = 0;
    std::int32_t TargetTileId = 0;
    bool Spell = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &PlayersTurn::TokenId},
                          Field{"TargetTileId", &PlayersTurn::TargetTileId},
                          Field{"Spell", &PlayersTurn::Spell}};
    }
};
