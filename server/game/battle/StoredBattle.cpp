/*
 * Turns a stored battle into the setup the rules start from: the map is looked up by name, and
 * both players are copied with their decks in stored order.
 */
#include "server/game/battle/StoredBattle.h"

#include <stdexcept>

#include "server/game/rules/Maps.h"

namespace server {

BattleSetup StoredBattle::Setup() const {
    const BattleMap* map = Maps::Find(Map);
    if (!map) throw std::invalid_argument("no map " + Map);
    // Checked before the loop, which indexes exactly Players[0] and Players[1].
    if (Players.size() != 2) throw std::invalid_argument("a battle needs two players");
    BattleSetup setup;
    setup.GameId = GameId;
    setup.Map = *map;
    setup.Seed = Seed;
    for (std::size_t i = 0; i < 2; ++i) {
        const StoredPlayer& stored = Players[i];
        BattlePlayer& player = setup.Players[i];
        player.Id = stored.Id;
        player.Name = stored.Name;
        player.AvatarId = stored.AvatarId;
        for (const StoredToken& token : stored.Deck)
            player.Deck.push_back({token.Token, token.Level});
    }
    return setup;
}

}  // namespace server
