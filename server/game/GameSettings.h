#pragma once

#include <string>
#include <vector>

#include "server/game/battle/BattleSettings.h"
#include "server/game/lobby/LobbySettings.h"

namespace server {

// How the game behind the server runs. Its random choices follow the server's seed.
struct GameSettings {
    BattleSettings Battles;
    // The key of the test store whose receipts pay for real-money products; by default the
    // lobby's, "vestrik-test-store".
    std::string ReceiptKey = LobbySettings{}.ReceiptKey;
    // New users start with the battle tutorial completed, as returning users do.
    bool TutorialCompleted = false;
    // Chests a new user finds in the first slots, locked (for trying the chests out).
    std::vector<ChestType> StartingChests;
    // Tokens a new user has besides (or instead of, by id) the usual ones.
    std::vector<UserToken> StartingTokens;
};

}  // namespace server
