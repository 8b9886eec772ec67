#pragma once

#include <string>
#include <vector>

#include "server/game/rules/DeckToken.h"

namespace server {

// A player as a battle starts: who they are and the deck they bring.
struct BattlePlayer {
    std::string Id;
    std::string Name;
    std::string AvatarId;
    std::vector<DeckToken> Deck;
};

}  // namespace server
