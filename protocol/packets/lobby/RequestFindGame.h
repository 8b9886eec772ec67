#pragma once

#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/GameType.h"

// Starts the search for an opponent for a battle of the given kind.
struct RequestFindGame {
    GameType Type = ::GameType::Tutorial;

    static constexpr std::string_view PacketName = "RequestFindGame";
    static constexpr auto Fields() { return std::tuple{Field{"Type", &RequestFindGame::Type}}; }
};
