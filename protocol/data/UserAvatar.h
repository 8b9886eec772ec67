/*
 * Holds the user's progress with one avatar as a plain record that JSON reads and writes in the
 * order AvatarId, Shards, Level.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// An avatar in the user's collection.
struct UserAvatar {
    std::string AvatarId;
    std::int32_t Shards = 0;
    std::int32_t Level = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"AvatarId", &UserAvatar::AvatarId},
                          Field{"Shards", &UserAvatar::Shards}, Field{"Level", &UserAvatar::Level}};
    }
};
