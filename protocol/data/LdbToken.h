#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/Ability.h"
#include "protocol/model/Camp.h"
#include "protocol/model/FameLevel.h"
#include "protocol/model/Rarity.h"

// The design values of one token kind, unit or spell; the arrays are indexed by token level.
struct LdbToken {
    std::string Id;
    // A unit's health, or the mana value shown for a spell.
    std::vector<std::int32_t> Health;
    // Direction masks of the attack arrows.
    std::vector<std::int32_t> Arrows;
    // Direction masks of the walls.
    std::vector<std::int32_t> Walls;
    ::Ability Ability = ::Ability::None;
    ::Camp Camp = ::Camp::Northerners;
    // The fame level needed to obtain it.
    ::FameLevel FameLevel = ::FameLevel::FameLevel1;
    ::Rarity Rarity = ::Rarity::Common;
    // Hidden from the deck screen's collection.
    bool Internal = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &LdbToken::Id},
                          Field{"Health", &LdbToken::Health},
                          Field{"Arrows", &LdbToken::Arrows},
                          Field{"Walls", &LdbToken::Walls},
                          Field{"Ability", &LdbToken::Ability},
                          Field{"Camp", &LdbToken::Camp},
                          Field{"FameLevel", &LdbToken::FameLevel},
                          Field{"Rarity", &LdbToken::Rarity},
                          Field{"Internal", &LdbToken::Internal}};
    }
};
