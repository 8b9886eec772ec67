/*
 * Turns chest types, rarities and fame levels into concrete rewards and offers, using the design
 * data's tokens and the tables in Economy. Opening a chest settles a rarity for each shard, then a
 * token of that rarity, and GiveShard adds the shard or pays coins instead. Rewards change the
 * user in memory only, and storing it is left to the caller; making offers changes nothing on the
 * user. Tables are indexed by the enums' numeric values, so their order has to follow the enums.
 */
#include "server/game/lobby/LootTable.h"

#include <algorithm>
#include <string>

#include "protocol/data/StringExtenstions.h"
#include "server/game/lobby/Economy.h"

namespace server {

namespace {

std::vector<Rarity> GuaranteedRarities(ChestType type) {
    switch (type) {
        case ChestType::Bronze:
            return {Rarity::Rare};
        case ChestType::Silver:
            return {Rarity::Rare, Rarity::Epic};
        case ChestType::Gold:
            return {Rarity::Rare, Rarity::Epic, Rarity::Legendary};
        // Other types, Tutorial among them, promise no rarity, so their shards are drawn by
        // weight, apart from the tutorial chest's fixed first one.
        default:
            return {};
    }
}

bool Allowed(const LdbToken& token, FameLevel fame) {
    return !token.Internal && token.FameLevel <= fame;
}

// An index comes up with its weight's share of the sum: weights 3 and 1 give index 0 three times
// in four. Callers cast the index straight to an enum.
template <typename Weights>
int Draw(const Weights& weights, std::mt19937_64& random) {
    std::discrete_distribution<int> distribution(weights.begin(), weights.end());
    return distribution(random);
}

}  // namespace

std::vector<ChestReward> LootTable::OpenChest(LobbyUser& user, ChestType type, FameLevel fame,
                                              std::mt19937_64& random) const {
    const auto index = static_cast<std::size_t>(type);
    const std::size_t shards = static_cast<std::size_t>(_design.Data().Consts.ChestSize.at(index));
    const std::vector<Rarity> guaranteed = GuaranteedRarities(type);
    const LdbToken* incomplete = _design.FindToken(_design.Data().Consts.IncompleteTokenId);
    std::vector<ChestReward> rewards;
    for (std::size_t i = 0; i < shards; ++i) {
        // When the design data lacks this token, the first shard is a weighted draw like the rest.
        // This path skips Allowed, so the token's fame level and Internal flag do not matter here.
        if (i == 0 && type == ChestType::Tutorial && incomplete) {
            rewards.push_back(GiveShard(user, *incomplete));
            continue;
        }
        // Guarantees are filled by position, so ChestSize has to cover them: a Gold chest of 2
        // shards would give a rare and an epic but no legendary.
        const Rarity rarity = i < guaranteed.size()
                                  ? guaranteed[i]
                                  : static_cast<Rarity>(Draw(Economy::ShardRarityWeights, random));
        rewards.push_back(GiveRandomShard(user, rarity, fame, random));
    }
    const std::int32_t coins = Economy::ChestCoins.at(index);
    user.Coins += coins;
    rewards.push_back({std::string(StringExtenstions::EmptyGuid), false, coins, 0});
    return rewards;
}

ChestReward LootTable::GiveRandomShard(LobbyUser& user, Rarity rarity, FameLevel fame,
                                       std::mt19937_64& random) const {
    std::vector<const LdbToken*> candidates;
    for (const LdbToken& token : _design.Data().Tokens) {
        if (token.Rarity == rarity && Allowed(token, fame)) candidates.push_back(&token);
    }
    // Returning here also keeps size() - 1 below from wrapping around on an empty list.
    if (candidates.empty()) {
        const std::int32_t coins = Economy::ShardCoins.at(static_cast<std::size_t>(rarity));
        user.Coins += coins;
        return {std::string(StringExtenstions::EmptyGuid), false, coins, 0};
    }
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return GiveShard(user, *candidates[pick(random)]);
}

ChestReward LootTable::GiveShard(LobbyUser& user, const LdbToken& token) const {
    UserToken* owned = user.FindToken(token.Id);
    if (owned && owned->Level >= Economy::MaxTokenLevel) {
        const std::int32_t coins = Economy::ShardCoins.at(static_cast<std::size_t>(token.Rarity));
        user.Coins += coins;
        return {token.Id, true, coins, 0};
    }
    if (owned) {
        ++owned->Shards;
    } else {
        // The first shard of a kind creates its entry, which later shards find and count up.
        // Growing the vector can move its entries, so pointers from an earlier FindToken must not
        // be used after this.
        user.OwnedTokens.push_back({token.Id, 1, 0});
    }
    return {token.Id, false, 0, 0};
}

std::vector<LdbProduct> LootTable::MakeOffers(const LobbyUser& user, FameLevel fame,
                                              std::int64_t day, std::mt19937_64& random) const {
    std::vector<const LdbToken*> candidates;
    for (const LdbToken& token : _design.Data().Tokens) {
        const UserToken* owned = user.FindToken(token.Id);
        if (Allowed(token, fame) && !(owned && owned->Level >= Economy::MaxTokenLevel)) {
            candidates.push_back(&token);
        }
    }
    std::shuffle(candidates.begin(), candidates.end(), random);
    // The minimum keeps resize from padding a short list with null pointers, which the loop below
    // would dereference; fewer candidates simply give fewer offers.
    candidates.resize(std::min<std::size_t>(candidates.size(), Economy::SpecialOffers));
    std::vector<LdbProduct> offers;
    for (const LdbToken* token : candidates) {
        LdbProduct offer;
        // The size is read before the push, so numbering starts at 0: day 19000 gives OFR_19000_0,
        // then OFR_19000_1. A second batch for the same day repeats these ids.
        offer.Id = "OFR_" + std::to_string(day) + "_" + std::to_string(offers.size());
        offer.Price = Economy::OfferPrices.at(static_cast<std::size_t>(token->Rarity));
        offer.Currency = Currency::Coins;
        offer.Value = 1;
        offer.ShardId = token->Id;
        offer.Available = Economy::OfferStock;
        offers.push_back(std::move(offer));
    }
    return offers;
}

ChestType LootTable::WonChestType(std::mt19937_64& random) {
    return static_cast<ChestType>(Draw(Economy::WonChestWeights, random));
}

Rarity LootTable::StrikeRarity(std::mt19937_64& random) {
    return static_cast<Rarity>(Draw(Economy::StrikeRarityWeights, random));
}

}  // namespace server
