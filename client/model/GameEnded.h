#pragma once

#include <tuple>
#include <vector>

#include "client/model/GameEndedInfo.h"
#include "client/model/IHistoryItem.h"
#include "client/net/json/Field.h"

// The battle is over; Info has one entry per player.
struct GameEnded final : IHistoryItem {
    std::vector<GameEndedInfo> Info;

    static constexpr auto Fields() { return std::tuple{Field{"Info", &GameEnded::Info}}; }
};
