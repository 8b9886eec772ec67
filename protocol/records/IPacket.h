#pragma once

#include <concepts>
#include <string_view>

#include "protocol/json/Field.h"

// A record sent to or received from the packet endpoint: its field list gives the JSON body,
// and PacketName, its type name, travels in the "Request" or "Notification" header.
template <typename T>
concept IPacket = HasFields<T> && requires {
    { T::PacketName } -> std::convertible_to<std::string_view>;
};
