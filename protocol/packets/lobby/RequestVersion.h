#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Asks whether this client's protocol is still supported, and for the design database unless
// the stored one, named by its hash, is current.
struct RequestVersion {
    std::int32_t ApiVersion = 0;
    // Empty when no design database is stored.
    std::string LDBHash;

    static constexpr std::string_view PacketName = "RequestVersion";
    static constexpr auto Fields() {
        return std::tuple{Field{"ApiVersion", &RequestVersion::ApiVersion},
                          Field{"LDBHash", &RequestVersion::LDBHash}};
    }
};
