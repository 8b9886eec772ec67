#pragma once

#include <string_view>
#include <tuple>

// Stops the search for an opponent.
struct RequestCancelFindGame {
    static constexpr std::string_view PacketName = "RequestCancelFindGame";
    static constexpr auto Fields() { return std::tuple{}; }
};
