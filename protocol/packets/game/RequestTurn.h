#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"

// Plays one of the turns the present state lists as available to the player.
struct RequestTurn {
    // Index into the state's available turns of the player.
    std::int32_t TurnIndex = 0;
    // Clockwise quarter turns of the placed token.
    std::int32_t Rotation = 0;

    static constexpr std::string_view PacketName = "RequestTurn";
    static constexpr auto Fields() {
        return std::tuple{Field{"TurnIndex", &RequestTurn::TurnIndex},
                          Field{"Rotation", &RequestTurn::Rotation}};
    }
};
