/*
 * Carries one basement record between JSON and memory; LdbOrb is an alias of it, so a changed
 * field changes orbs as well.
 */
#pragma once

#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/FameLevel.h"
#include "protocol/model/Rarity.h"

// A cosmetic base drawn under tokens.
struct LdbBasement {
    std::string Id;
    bool Default = false;
    ::FameLevel FameLevel = ::FameLevel::FameLevel1;
    ::Rarity Rarity = ::Rarity::Common;
    bool Internal = false;

    // A new member needs an entry here, or it is neither read nor written.
    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &LdbBasement::Id}, Field{"Default", &LdbBasement::Default},
                          Field{"FameLevel", &LdbBasement::FameLevel},
                          Field{"Rarity", &LdbBasement::Rarity},
                          Field{"Internal", &LdbBasement::Internal}};
    }
};
