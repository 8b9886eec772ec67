#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace server {

// The lobby's numbers that the design database does not carry: what a new user starts
// with, what battles, chests, offers and quests pay, and how long the quests recharge.
// Arrays are indexed by Rarity, ChestType or GameEndReason as named.
class Economy {
public:
    static constexpr std::int32_t StartingCoins = 100;
    static constexpr std::int32_t StartingEssence = 20;
    // Gathered from the start and put in every deck; the rest of deck 0 stays empty so the
    // lobby's hint can ask for the design database's IncompleteTokenId, which starts one
    // shard short of gathering.
    static constexpr std::array<std::string_view, 4> StartingDeck{
        "NRT_Spearman", "NRT_Shieldmaiden", "FRS_Boar", "BNY_Ghoul"};
    static constexpr std::array<std::string_view, 4> StartingAvatars{
        "AVA_Default", "AVA_Northerners", "AVA_Forest", "AVA_Boneyard"};

    // Tokens go from 0 (shards being collected) to 1 (gathered) to 2 (upgraded).
    static constexpr std::int32_t MaxTokenLevel = 2;

    static constexpr int ChestSlots = 4;
    // By ChestType: the coin line every chest pays besides its shards.
    static constexpr std::array<std::int32_t, 5> ChestCoins{15, 40, 80, 200, 30};
    // By Rarity: what a shard of a token already at its last level pays instead.
    static constexpr std::array<std::int32_t, 4> ShardCoins{5, 15, 40, 100};
    // By Rarity: the odds of a chest's shard lines beyond the guaranteed ones.
    static constexpr std::array<int, 4> ShardRarityWeights{70, 22, 7, 1};
    // By ChestType: the odds of the chest a won battle brings.
    static constexpr std::array<int, 4> WonChestWeights{60, 25, 12, 3};

    // By GameEndReason (Won, Draw, Defeat, Surrender).
    static constexpr std::array<std::int32_t, 4> BattleCoins{25, 10, 5, 0};
    static constexpr std::array<std::int32_t, 4> BattleFame{30, 0, -10, -15};

    static constexpr int SpecialOffers = 3;
    static constexpr std::int32_t OfferStock = 3;
    // By Rarity, in coins, for one shard.
    static constexpr std::array<std::int32_t, 4> OfferPrices{25, 60, 150, 400};

    // By Rarity: the wins in a row the strike quest asks for a reward of that rarity.
    static constexpr std::array<std::int32_t, 4> StrikeLengths{3, 4, 5, 6};
    static constexpr std::array<int, 4> StrikeRarityWeights{40, 35, 20, 5};
    static constexpr std::int64_t StrikeRechargeSeconds = 4 * 3600;

    static constexpr std::int32_t AdRewardEssence = 10;
    static constexpr std::int64_t AdCooldownSeconds = 2 * 3600;
};

}  // namespace server
