#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "protocol/data/LdbProduct.h"
#include "protocol/data/LdbToken.h"
#include "protocol/model/ChestReward.h"
#include "protocol/model/ChestType.h"
#include "protocol/model/FameLevel.h"
#include "protocol/model/Rarity.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/lobby/LobbyUser.h"

namespace server {

// What chests, the strike quest and the special offers hand out: shards of the token kinds
// a fame level allows (no internal ones), drawn from the lobby's random source. Every
// reward is paid into the user at once.
class LootTable {
public:
    explicit LootTable(const DesignDatabase& design) : _design(design) {}

    // ChestSize shard lines, the guaranteed rarities first (Bronze a rare; Silver a rare and
    // an epic; Gold a rare, an epic and a legendary), the others drawn by rarity weight,
    // then one coin line. A tutorial chest's first shard is of IncompleteTokenId.
    std::vector<ChestReward> OpenChest(LobbyUser& user, ChestType type, FameLevel fame,
                                       std::mt19937_64& random) const;
    // A shard of a token of `rarity` allowed at `fame`; coins when there is none.
    ChestReward GiveRandomShard(LobbyUser& user, Rarity rarity, FameLevel fame,
                                std::mt19937_64& random) const;
    // A shard of `token`, converted to coins when the token is at its last level.
    ChestReward GiveShard(LobbyUser& user, const LdbToken& token) const;
    // Shard offers of distinct tokens the user can still level, priced by rarity.
    std::vector<LdbProduct> MakeOffers(const LobbyUser& user, FameLevel fame, std::int64_t day,
                                       std::mt19937_64& random) const;

    static ChestType WonChestType(std::mt19937_64& random);
    static Rarity StrikeRarity(std::mt19937_64& random);

private:
    const DesignDatabase& _design;
};

}  // namespace server
