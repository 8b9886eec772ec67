#pragma once

#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/GameEndedInfo.h"
#include "protocol/model/IHistoryItem.h"

// The battle is over; Info has one entry per player.
struct GameEnded final : IHistoryItem {
    std::vector<GameEndedInfo> Info;

    static constexpr auto Fields() { return std::tuple{Field{"Info", &GameEnded::Info}}; }
};
