/*
 * A plain record of one orb, with the table that pairs each field's JSON name with its member.
 */
#pragma once

#include <string>
#include <tuple>

#include "client/model/FameLevel.h"
#include "client/model/Rarity.h"
#include "client/net/json/Field.h"

// A cosmetic orb.
struct LdbOrb {
    std::string Id;
    bool Default = false;
    ::FameLevel FameLevel = ::FameLevel::FameLevel1;
    ::Rarity Rarity = ::Rarity::Common;
    bool Internal = false;

    // A member added above is listed only once it has an entry here too.
    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &LdbOrb::Id}, Field{"Default", &LdbOrb::Default},
                          Field{"FameLevel", &LdbOrb::FameLevel}, Field{"Rarity", &LdbOrb::Rarity},
                          Field{"Internal", &LdbOrb::Internal}};
    }
};
