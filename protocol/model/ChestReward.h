#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// One reward line of an opened chest: shards of a token kind (or, with no token kind, plain
// coins), possibly paid out as coins, and the coins and essence won.
struct ChestReward {
    std::string ShardForTokenId;
    bool ConvertToCoins = false;
    int32_t Coins = 0;
    int32_t Essence = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"ShardForTokenId", &ChestReward::ShardForTokenId},
                          Field{"ConvertToCoins", &ChestReward::ConvertToCoins},
                          Field{"Coins", &ChestReward::Coins},
                          Field{"Essence", &ChestReward::Essence}};
    }
};
