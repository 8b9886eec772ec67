#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/GameType.h"
#include "server/game/battle/StoredPlayer.h"
#include "server/game/rules/BattleSetup.h"

namespace server {

// What a battle is started from, as the server stores it: with the rules' determinism and
// the stored actions this is all it takes to rebuild a running battle after a restart.
struct StoredBattle {
    std::string GameId;
    GameType Type = GameType::Normal;
    // The board's name in Maps.
    std::string Map;
    std::uint64_t Seed = 0;
    // Two players, in the rules' order.
    std::vector<StoredPlayer> Players;

    // The rules' setup, without CompleteResults; throws std::invalid_argument when the map
    // does not exist or there are not two players.
    BattleSetup Setup() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"GameId", &StoredBattle::GameId},
                          Field{"Type", &StoredBattle::Type}, Field{"Map", &StoredBattle::Map},
                          Field{"Seed", &StoredBattle::Seed},
                          Field{"Players", &StoredBattle::Players}};
    }
};

}  // namespace server
