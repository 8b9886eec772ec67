#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Opens a chest: an unlocked one, or with Force any chest at once for essence.
struct RequestOpenChest {
    std::string Id;
    bool Force = false;

    static constexpr std::string_view PacketName = "RequestOpenChest";
    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &RequestOpenChest::Id},
                          Field{"Force", &RequestOpenChest::Force}};
    }
};
