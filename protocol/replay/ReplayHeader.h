#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"

// The first line of a recorded battle: which format the lines are in, whose side the battle
// was seen from and which battle it is.
struct ReplayHeader {
    static constexpr std::int32_t CurrentFormat = 1;

    std::int32_t Format = CurrentFormat;
    std::string PlayerId;
    std::string GameId;

    static constexpr auto Fields() {
        return std::tuple{Field{"Format", &ReplayHeader::Format},
                          Field{"PlayerId", &ReplayHeader::PlayerId},
                          Field{"GameId", &ReplayHeader::GameId}};
    }
};
