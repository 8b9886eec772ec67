#pragma once

#include <string_view>
#include <tuple>

// Joins the user's current battle; the answer holds its full state.
struct RequestJoinGame {
    static constexpr std::string_view PacketName = "RequestJoinGame";
    static constexpr auto Fields() { return std::tuple{}; }
};
