/*
 * Indexes the players by id on demand, so Players must be complete before the first call.
 */
#include "protocol/model/PlayerStatePart.h"

const std::unordered_map<std::string, PlayerState>& PlayerStatePart::PlayerMap() const {
    if (!_playerMap) {
        _playerMap.emplace();
        for (const PlayerState& player : Players)
            (*_playerMap)[player.Id] = player;
    }
    return *_playerMap;
}
