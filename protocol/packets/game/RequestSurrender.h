#pragma once

#include <string_view>
#include <tuple>

// Gives up the running battle.
struct RequestSurrender {
    static constexpr std::string_view PacketName = "RequestSurrender";
    static constexpr auto Fields() { return std::tuple{}; }
};
