#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/model/GameEndedInfo.h"
#include "server/game/rules/BattleMap.h"
#include "server/game/rules/BattlePlayer.h"

namespace server {

// Everything a battle is started from.
struct BattleSetup {
    std::string GameId;
    BattleMap Map;
    std::array<BattlePlayer, 2> Players;
    // Draws the first player; the same seed and turns replay the same battle.
    std::uint64_t Seed = 0;
    // Called once as the battle ends, before GameEnded is recorded, with one entry per player
    // (result, coins, fame change): the caller adds what the rules leave to it, such as the
    // chest a winner with a free slot gets.
    std::function<void(std::vector<GameEndedInfo>& results)> CompleteResults;
};

}  // namespace server
