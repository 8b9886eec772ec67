#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/PlayerState.h"
#include "protocol/model/PlayersTurn.h"

// The players' side of a battle state: both players, whose turn it is and the turns the
// player to move may make.
class PlayerStatePart {
public:
    std::vector<PlayerState> Players;
    std::string FirstPlayerId;
    std::string CurrentPlayerId;
    std::vector<PlayersTurn> AvailableTurns;

    // The players by id, built from Players the first time it is asked for and kept from
    // then on; of two players with the same id the later one is kept.
    const std::unordered_map<std::string, PlayerState>& PlayerMap() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"Players", &PlayerStatePart::Players},
                          Field{"FirstPlayerId", &PlayerStatePart::FirstPlayerId},
                          Field{"CurrentPlayerId", &PlayerStatePart::CurrentPlayerId},
                          Field{"AvailableTurns", &PlayerStatePart::AvailableTurns}};
    }

private:
    mutable std::optional<std::unordered_map<std::string, PlayerState>> _playerMap;
};
