#pragma once

#include <string_view>
#include <tuple>

// Asks for all of the user's data: the data notifications come first and
// NotificationUserStatus closes them.
struct RequestUserStatus {
    static constexpr std::string_view PacketName = "RequestUserStatus";
    static constexpr auto Fields() { return std::tuple{}; }
};
