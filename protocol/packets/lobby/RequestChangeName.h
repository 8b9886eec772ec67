/*
 * A one-field request: PacketName identifies it in the header, and Fields shapes its JSON body.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Sets the user's display name.
struct RequestChangeName {
    std::string Name;

    static constexpr std::string_view PacketName = "RequestChangeName";
    static constexpr auto Fields() { return std::tuple{Field{"Name", &RequestChangeName::Name}}; }
};
