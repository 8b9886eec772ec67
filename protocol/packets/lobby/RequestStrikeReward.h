#pragma once

#include <string_view>
#include <tuple>

// Claims the reward of the completed win-strike quest.
struct RequestStrikeReward {
    static constexpr std::string_view PacketName = "RequestStrikeReward";
    static constexpr auto Fields() { return std::tuple{}; }
};
