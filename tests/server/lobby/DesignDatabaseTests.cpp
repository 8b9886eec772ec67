/*
 * Checks that the embedded design data is complete and consistent enough for the server and client
 * code that indexes into it. The fixture loads the database anew for each test and gives the tests
 * both the database, for lookups by id or fame, and its raw data, for walking the tables. The
 * tests cover tokens, cosmetics, constants, fame levels, products and finally the content hash.
 * Several expect exact sets or sizes, so a change to the design data can call for a change here.
 */
#include <gtest/gtest.h>

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "protocol/json/Json.h"
#include "protocol/model/C.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/lobby/Economy.h"

namespace {

using server::DesignDatabase;

// The four direction bits in one mask, 85 in all; the bits between them are not used by arrows or
// walls.
constexpr int NESW = 1 | 4 | 16 | 64;

class DesignDatabaseTest : public ::testing::Test {
protected:
    // Must stay declared before ldb, which refers into it: members are initialised in order of
    // declaration.
    const DesignDatabase design = DesignDatabase::Embedded();
    const Ldb& ldb = design.Data();
};

TEST_F(DesignDatabaseTest, PlayableTokensCoverEveryAbilityRarityAndFameLevel) {
    std::set<int> abilities, rarities, fameLevels, raritiesAtFirstFame;
    std::set<std::string> ids;
    for (const LdbToken& token : ldb.Tokens) {
        SCOPED_TRACE(token.Id);
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(token.Id).second) << "the id is used twice";
        // These size checks are fatal because the loop below reads entries 0 and 1 of all three
        // lists.
        ASSERT_EQ(token.Health.size(), 2u);
        ASSERT_EQ(token.Arrows.size(), 2u);
        ASSERT_EQ(token.Walls.size(), 2u);
        for (int level = 0; level < 2; ++level) {
            EXPECT_GT(token.Health[level], 0);
            // Clears the four permitted bits and expects nothing to be left: 5 (N and E) gives 0,
            // while 2 stays 2 and fails.
            EXPECT_EQ(token.Arrows[level] & ~NESW, 0) << "arrows only on N, E, S and W";
            EXPECT_EQ(token.Walls[level] & ~NESW, 0) << "walls only on N, E, S and W";
            if (IsSpell(token.Ability)) {
                // The OR of both masks is 0 only when each of them is 0.
                EXPECT_EQ(token.Arrows[level] | token.Walls[level], 0) << "a spell has none";
            } else {
                EXPECT_NE(token.Arrows[level], 0) << "a unit attacks somewhere";
            }
        }
        // Internal tokens have passed the checks above but do not count towards coverage, so an
        // ability or rarity found on them alone would be reported as missing.
        if (token.Internal) {
            EXPECT_EQ(token.Camp, Camp::Tutorial);
            continue;
        }
        EXPECT_TRUE(token.Camp == Camp::Northerners || token.Camp == Camp::Forest ||
                    token.Camp == Camp::Boneyard);
        abilities.insert(static_cast<int>(token.Ability));
        rarities.insert(static_cast<int>(token.Rarity));
        fameLevels.insert(static_cast<int>(token.FameLevel));
        if (token.FameLevel == FameLevel::FameLevel1) {
            raritiesAtFirstFame.insert(static_cast<int>(token.Rarity));
        }
    }
    // Together with the two checks below this proves there are no gaps: 22 different whole numbers
    // from 0 to 21 must be every one of them.
    EXPECT_EQ(abilities.size(), 22u) << "the 21 abilities and plain units";
    EXPECT_EQ(*abilities.begin(), 0);
    EXPECT_EQ(*abilities.rbegin(), 21);
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(fameLevels, (std::set<int>{0, 1, 2, 3, 4}));
    // Chests won at the first fame level still hold the rarities they promise.
    EXPECT_EQ(raritiesAtFirstFame, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(DesignDatabaseTest, HasTutorialTokensAndTheDefaultCosmetics) {
    EXPECT_TRUE(std::any_of(ldb.Tokens.begin(), ldb.Tokens.end(), [](const LdbToken& token) {
        return token.Internal && IsSpell(token.Ability);
    }));
    EXPECT_GE(std::count_if(ldb.Tokens.begin(), ldb.Tokens.end(),
                            [](const LdbToken& token) { return token.Internal; }),
              4);
    // The inner lambda takes any type with Default and Id, so basements and orbs share it. It
    // copies the string_view, not the text, so the id must outlive the predicate.
    const auto isDefault = [](std::string_view id) {
        return [id](const auto& item) { return item.Default && item.Id == id; };
    };
    // Exactly one default here, and a default with the constant's id in the next check, mean that
    // the single default is the one the constant names. The orbs are checked in the same way.
    EXPECT_EQ(std::count_if(ldb.Basements.begin(), ldb.Basements.end(),
                            [](const LdbBasement& b) { return b.Default; }),
              1);
    EXPECT_TRUE(
        std::any_of(ldb.Basements.begin(), ldb.Basements.end(), isDefault(C::DefaultBasementPath)));
    EXPECT_EQ(
        std::count_if(ldb.Orbs.begin(), ldb.Orbs.end(), [](const LdbOrb& o) { return o.Default; }),
        1);
    EXPECT_TRUE(std::any_of(ldb.Orbs.begin(), ldb.Orbs.end(), isDefault(C::DefaultOrbPath)));
}

TEST_F(DesignDatabaseTest, ConstantsAreIndexedAsTheClientReadsThem) {
    const LdbConsts& consts = ldb.Consts;
    for (const auto* byRarity : {&consts.ShardsToCollectToken, &consts.ShardsToUpgradeToken,
                                 &consts.CoinsToCollectToken, &consts.CoinsToUpgradeToken}) {
        // One entry per rarity, 0 to 3. A positive first entry and ascending order make the whole
        // list positive; equal neighbours are allowed.
        ASSERT_EQ(byRarity->size(), 4u);
        EXPECT_GT(byRarity->front(), 0);
        EXPECT_TRUE(std::is_sorted(byRarity->begin(), byRarity->end()));
    }
    ASSERT_EQ(consts.ChestSize.size(), 5u) << "one per ChestType, the tutorial chest too";
    // The table is read by the numeric value of ChestType, so its order must follow that enum.
    EXPECT_GE(consts.ChestSize[static_cast<int>(ChestType::Gold)], 3) << "its guaranteed shards";
    ASSERT_EQ(consts.FameSteps.size(), 4u);
    EXPECT_GT(consts.FameSteps.front(), 0);
    // Looks for a neighbour that is not larger than the one before it; finding none means the
    // steps rise strictly. 100, 300, 300 would fail, where the is_sorted check above would let it
    // pass.
    EXPECT_TRUE(std::adjacent_find(consts.FameSteps.begin(), consts.FameSteps.end(),
                                   std::greater_equal<>()) == consts.FameSteps.end());
    EXPECT_GT(consts.ChestUnlockEssencePerMinute, 0);

    const LdbToken* incomplete = design.FindToken(consts.IncompleteTokenId);
    // Fatal, since the pointer is used right below and again for each token of the starting deck.
    ASSERT_NE(incomplete, nullptr);
    EXPECT_FALSE(incomplete->Internal);
    for (const std::string_view id : server::Economy::StartingDeck) {
        const LdbToken* token = design.FindToken(id);
        ASSERT_NE(token, nullptr) << id;
        EXPECT_EQ(token->Rarity, Rarity::Common) << id;
        EXPECT_EQ(token->FameLevel, FameLevel::FameLevel1) << id;
        EXPECT_FALSE(token->Internal) << id;
        // The token named by IncompleteTokenId must not be part of the starting deck.
        EXPECT_NE(token->Id, incomplete->Id);
    }
    EXPECT_GE(server::Economy::StartingDeck.size(), static_cast<std::size_t>(C::DeckSizeMin));
}

// A step is the last fame value of its level: 100 is still level 1 and 101 is level 2. Four steps
// therefore make five levels, the fifth starting at 1001 with no upper end.
TEST_F(DesignDatabaseTest, FameLevelsFollowTheFameSteps) {
    // FameSteps 100, 300, 600, 1000.
    const std::array<std::pair<int, FameLevel>, 6> cases{{{0, FameLevel::FameLevel1},
                                                          {100, FameLevel::FameLevel1},
                                                          {101, FameLevel::FameLevel2},
                                                          {600, FameLevel::FameLevel3},
                                                          {1000, FameLevel::FameLevel4},
                                                          {1001, FameLevel::FameLevel5}}};
    // The cases are worked out from these steps, so the test stops here if the design changes
    // them.
    ASSERT_EQ(ldb.Consts.FameSteps, (std::vector<std::int32_t>{100, 300, 600, 1000}));
    for (const auto& [fame, level] : cases)
        EXPECT_EQ(design.FameLevelOf(fame), level) << fame;
}

TEST_F(DesignDatabaseTest, ProductsCoverTheStoreAndBothCurrencies) {
    std::set<std::string> ids;
    std::set<std::string> storeIds;
    for (const LdbProduct& product : ldb.EssenceProducts) {
        EXPECT_EQ(product.Currency, Currency::Inap);
        EXPECT_EQ(product.ValueCurrency, Currency::Essence);
        EXPECT_GT(product.Value, 0);
        // Builds the store id from the price, so the comparison below asks for prices 1 to 5 with
        // none missing and none beyond.
        storeIds.insert("essence_" + std::to_string(product.Price));
        ids.insert(product.Id);
    }
    EXPECT_EQ(storeIds, (std::set<std::string>{"essence_1", "essence_2", "essence_3", "essence_4",
                                               "essence_5"}));
    EXPECT_FALSE(ldb.CoinProducts.empty());
    for (const LdbProduct& product : ldb.CoinProducts) {
        EXPECT_EQ(product.Currency, Currency::Essence);
        EXPECT_EQ(product.ValueCurrency, Currency::Coins);
        EXPECT_GT(product.Value, 0);
        ids.insert(product.Id);
    }
    std::set<ChestType> chestTypes;
    for (const LdbProduct& product : ldb.ChestProducts) {
        EXPECT_EQ(product.Currency, Currency::Essence) << "the shop pays chests in essence";
        EXPECT_EQ(product.ValueCurrency, Currency::NA);
        EXPECT_TRUE(product.ShardId.empty());
        chestTypes.insert(product.ChestType);
        ids.insert(product.Id);
    }
    // One fewer than the entries in ChestSize, which also counts the tutorial chest.
    EXPECT_EQ(chestTypes.size(), 4u);
    // The set drops repeats, so the sizes match only if no id occurs twice, within a list or
    // across the three of them.
    EXPECT_EQ(ids.size(),
              ldb.EssenceProducts.size() + ldb.CoinProducts.size() + ldb.ChestProducts.size());
    for (const std::string& id : ids)
        EXPECT_NE(design.FindProduct(id), nullptr) << id;
}

TEST_F(DesignDatabaseTest, HashIsTheDigestOfTheContent) {
    Ldb unhashed = ldb;
    // The digest is stored in the content it covers, so the field has to be emptied before the
    // text is written and hashed.
    unhashed.Hash.clear();
    const std::string text = Json<Ldb>::Write(unhashed);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string expected;
    for (const unsigned char byte : digest) {
        // Two hex digits and the terminating zero. The 02 in the format keeps a leading zero, so
        // byte 10 becomes "0a" and the 32 bytes give 64 characters.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        expected += pair;
    }
    EXPECT_EQ(ldb.Hash, expected);
    EXPECT_EQ(DesignDatabase::HashOf(ldb), ldb.Hash) << "the Hash field itself does not count";

    // A copy, as the fixture's data is const. Raising one health value by 1 must already change
    // the hash.
    Ldb changed = ldb;
    changed.Tokens.front().Health.front() += 1;
    EXPECT_NE(DesignDatabase::HashOf(changed), ldb.Hash);
}

}  // namespace
