#pragma once

#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/FameLevel.h"
#include "protocol/model/Rarity.h"

// The design values of an avatar. The design database holds none: avatars reach the client
// only as the user's UserAvatar entries.
struct LdbAvatar {
    std::string Id;
    ::FameLevel FameLevel = ::FameLevel::FameLevel1;
    ::Rarity Rarity = ::Rarity::Common;
    bool Internal = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &LdbAvatar::Id}, Field{"FameLevel", &LdbAvatar::FameLevel},
                          Field{"Rarity", &LdbAvatar::Rarity},
                          Field{"Internal", &LdbAvatar::Internal}};
    }
};
