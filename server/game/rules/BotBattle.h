#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/data/LdbToken.h"
#include "protocol/model/StateWithHistory.h"
#include "protocol/replay/ReplayHeader.h"

namespace server {

// A whole battle between two bots, the same for the same seed and tokens: the map is the
// seed's place in the list of normal maps (so seeds 0 to 8 go through every map in turn), the
// decks are drawn from the tokens open to players, and every state is kept with its history,
// from the first one on, as a player of the first seat would have received them.
class BotBattle {
public:
    ReplayHeader Header;
    std::vector<StateWithHistory> States;

    // Throws std::invalid_argument when fewer than two decks' worth of tokens are open.
    static BotBattle Play(std::uint64_t seed, std::span<const LdbToken> tokens);
};

}  // namespace server
