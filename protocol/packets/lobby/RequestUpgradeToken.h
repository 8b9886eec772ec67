#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Upgrades one of the user's tokens, paid with its shards and coins.
struct RequestUpgradeToken {
    std::string Id;

    static constexpr std::string_view PacketName = "RequestUpgradeToken";
    static constexpr auto Fields() { return std::tuple{Field{"Id", &RequestUpgradeToken::Id}}; }
};
