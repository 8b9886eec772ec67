#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/Ability.h"
#include "protocol/model/DirectionMask.h"

// One token of a battle, in its owner's hand or on the map. A token's id is its index in
// the state's token list.
struct TokenState {
    std::string LDBTokenId;
    std::int32_t Arrows = 0;
    std::int32_t Walls = 0;
    std::string PlayerId;
    std::int32_t MaxHealth = 0;
    // A unit's health now; a spell's mana cost.
    std::int32_t Health = 0;
    // Meaningful only while PlacedToField.
    std::int32_t TileId = 0;
    bool PlacedToField = false;
    ::Ability Ability = ::Ability::None;

    DirectionMask ArrowMask() const { return DirectionMask(Arrows); }
    DirectionMask WallMask() const { return DirectionMask(Walls); }

    static constexpr auto Fields() {
        return std::tuple{Field{"LDBTokenId", &TokenState::LDBTokenId},
                          Field{"Arrows", &TokenState::Arrows},
                          Field{"Walls", &TokenState::Walls},
                          Field{"PlayerId", &TokenState::PlayerId},
                          Field{"MaxHealth", &TokenState::MaxHealth},
                          Field{"Health", &TokenState::Health},
                          Field{"TileId", &TokenState::TileId},
                          Field{"PlacedToField", &TokenState::PlacedToField},
                          Field{"Ability", &TokenState::Ability}};
    }
};
