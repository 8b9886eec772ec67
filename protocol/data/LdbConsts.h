#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"

// The game's design constants.
struct LdbConsts {
    // Indexed by Rarity.
    std::vector<std::int32_t> ShardsToCollectToken;
    // Indexed by Rarity.
    std::vector<std::int32_t> ShardsToUpgradeToken;
    // The fame that completes each fame level, ascending.
    std::vector<std::int32_t> FameSteps;
    // Rewards in a chest, indexed by ChestType.
    std::vector<std::int32_t> ChestSize;
    // Essence per remaining minute, rounded up, to open a chest at once.
    float ChestUnlockEssencePerMinute = 0;
    // Indexed by Rarity.
    std::vector<std::int32_t> CoinsToCollectToken;
    // Indexed by Rarity.
    std::vector<std::int32_t> CoinsToUpgradeToken;
    // The token the lobby's onboarding hints are about.
    std::string IncompleteTokenId;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"ShardsToCollectToken", &LdbConsts::ShardsToCollectToken},
            Field{"ShardsToUpgradeToken", &LdbConsts::ShardsToUpgradeToken},
            Field{"FameSteps", &LdbConsts::FameSteps},
            Field{"ChestSize", &LdbConsts::ChestSize},
            Field{"ChestUnlockEssencePerMinute", &LdbConsts::ChestUnlockEssencePerMinute},
            Field{"CoinsToCollectToken", &LdbConsts::CoinsToCollectToken},
            Field{"CoinsToUpgradeToken", &LdbConsts::CoinsToUpgradeToken},
            Field{"IncompleteTokenId", &LdbConsts::IncompleteTokenId}};
    }
};
