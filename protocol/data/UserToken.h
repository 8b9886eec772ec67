#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// A token kind in the user's collection.
struct UserToken {
    std::string TokenId;
    std::int32_t Shards = 0;
    // 0 until the token is obtained.
    std::int32_t Level = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"TokenId", &UserToken::TokenId},
                          Field{"Shards", &UserToken::Shards}, Field{"Level", &UserToken::Level}};
    }
};
