#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Starts the unlock countdown of a locked chest.
struct RequestUnlockChest {
    std::string Id;

    static constexpr std::string_view PacketName = "RequestUnlockChest";
    static constexpr auto Fields() { return std::tuple{Field{"Id", &RequestUnlockChest::Id}}; }
};
