/*
 * Exercises the life of a lobby chest against a real service and database: it is put into a slot,
 * unlocked by waiting, opened for free or for essence, and paid out as shards and coins. Tests
 * plant chests straight into the stored user, send requests as the login "alice", and move the
 * fixture's clock instead of waiting. Each answer is checked twice where it matters: in the
 * notifications that were queued and in the user data that was saved. Contents are drawn at
 * random, so those tests check rules that must hold for any draw rather than fixed rewards.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "server/game/lobby/Economy.h"
#include "tests/server/lobby/LobbyFixture.h"

namespace {

using server::Economy;

class LobbyChestTest : public LobbyFixture {
protected:
    // Joining first creates the stored user; Edit and Stored throw for a login that has none.
    LobbyChestTest() { Join("alice"); }

    // Puts locked chests into the first slots; their ids are "chest-0", "chest-1", ...
    void GiveChests(std::vector<ChestType> types, FameLevel fame = FameLevel::FameLevel1,
                    std::int32_t essence = 0) {
        Edit("alice", [&](server::LobbyUser& user) {
            for (std::size_t i = 0; i < types.size(); ++i) {
                // Only the first types.size() slots are overwritten and later ones keep what they
                // held. The last three values mean not unlocking, no unlock time, and locked. A
                // repeated call reuses "chest-0", so it also replaces a chest left over from an
                // earlier round.
                user.Chests[i] =
                    Chest{"chest-" + std::to_string(i), types[i], fame, false, 0, true};
            }
            // Essence is set even when the caller leaves it out, so a plain GiveChests call also
            // empties that balance.
            user.Essence = essence;
        });
    }

    NotificationChestOpened Open(const std::string& id, bool force) {
        return Find<NotificationChestOpened>(Send("alice", RequestOpenChest{id, force}));
    }
};

TEST_F(LobbyChestTest, OneChestUnlocksAtATimeForItsHours) {
    GiveChests({ChestType::Wooden, ChestType::Gold});
    const auto first =
        Find<NotificationChestsChanged>(Send("alice", RequestUnlockChest{"chest-0"}));
    EXPECT_EQ(first.Time, Now);
    EXPECT_TRUE(first.Chests[0].Unlocking);
    // Times are in seconds: 3 hours give 3 * 3600 = 10800 after the request.
    EXPECT_EQ(first.Chests[0].UnlockTime, Now + 3 * 3600);

    const auto second =
        Find<NotificationChestsChanged>(Send("alice", RequestUnlockChest{"chest-1"}));
    EXPECT_FALSE(second.Chests[1].Unlocking) << "another chest is unlocking";

    // The clock lands exactly on the first chest's UnlockTime. That instant already counts as
    // finished, which frees the service to start the next chest.
    Now += 3 * 3600;
    const auto later =
        Find<NotificationChestsChanged>(Send("alice", RequestUnlockChest{"chest-1"}));
    EXPECT_TRUE(later.Chests[1].Unlocking);
    EXPECT_EQ(later.Chests[1].UnlockTime, Now + 24 * 3600);
    // Now has moved on by the same 3 hours, so this is still the time set by the first request.
    EXPECT_EQ(later.Chests[0].UnlockTime, Now) << "the first one is left as it was";
}

TEST_F(LobbyChestTest, EachKindOfChestUnlocksForItsHoursAndATutorialChestDoesNotUnlock) {
    struct Case {
        ChestType type;
        std::optional<int> hours;  // none: it stays locked
    };
    for (const Case& c :
         {Case{.type = ChestType::Wooden, .hours = 3}, Case{.type = ChestType::Bronze, .hours = 8},
          Case{.type = ChestType::Silver, .hours = 12}, Case{.type = ChestType::Gold, .hours = 24},
          Case{.type = ChestType::Tutorial, .hours = std::nullopt}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Replacing slot 0 in each round removes the chest that was unlocking in the round before;
        // otherwise it would block this one.
        GiveChests({c.type});
        const auto answer =
            Find<NotificationChestsChanged>(Send("alice", RequestUnlockChest{"chest-0"}));
        EXPECT_EQ(answer.Chests[0].Unlocking, c.hours.has_value());
        if (c.hours) EXPECT_EQ(answer.Chests[0].UnlockTime, Now + *c.hours * 3600);
    }
}

TEST_F(LobbyChestTest, UnlockingAnUnknownOrEmptySlotChangesNothing) {
    // Comparing the whole user as JSON catches a change in any serialized field, not just in the
    // chests.
    const std::string before = Json<server::LobbyUser>::Write(Stored("alice"));
    for (const std::string id : {"", "00000000-0000-0000-0000-000000000000", "chest-9"}) {
        const auto answer = Find<NotificationChestsChanged>(Send("alice", RequestUnlockChest{id}));
        EXPECT_EQ(answer.Status, NotificationStatus::Ok) << id;
        for (const Chest& chest : answer.Chests)
            EXPECT_FALSE(chest.Unlocking) << id;
    }
    EXPECT_EQ(Json<server::LobbyUser>::Write(Stored("alice")), before);
}

TEST_F(LobbyChestTest, AnUnlockedChestOpensForFree) {
    GiveChests({ChestType::Wooden});
    Send("alice", RequestUnlockChest{"chest-0"});
    // Without force, a chest that is still unlocking is refused and stays in its slot, which the
    // later opening relies on.
    EXPECT_EQ(Open("chest-0", false).Status, NotificationStatus::InvalidState);

    Now += 3 * 3600;
    // Send is used here rather than Open because the order of the whole set of notifications is
    // checked, not just the chest's own.
    const Notifications sent = Send("alice", RequestOpenChest{"chest-0", false});
    EXPECT_EQ(Names(sent), (std::vector<std::string>{
                               "NotificationChestOpened", "NotificationLootChanged",
                               "NotificationUserValuesChanged", "NotificationChestsChanged"}));
    const auto opened = Find<NotificationChestOpened>(sent);
    EXPECT_EQ(opened.Status, NotificationStatus::Ok);
    EXPECT_EQ(opened.Id, "chest-0");
    EXPECT_EQ(opened.ChestType, ChestType::Wooden);
    // An opened chest leaves its slot behind with an empty id, so a second request for the old id
    // finds nothing.
    EXPECT_TRUE(IsEmptyGuid(Find<NotificationChestsChanged>(sent).Chests[0].Id));
    EXPECT_EQ(Open("chest-0", false).Status, NotificationStatus::NotFound) << "opened once";
}

TEST_F(LobbyChestTest, ForceOpeningCostsTheMinutesLeft) {
    // 0.25 essence per minute; a wooden chest takes 3 hours.
    struct Case {
        const char* what;
        std::int64_t unlockingFor;  // -1: not unlocking
        std::int32_t essence;
        NotificationStatus status;
        std::int32_t essenceAfter;
    };
    // The price is 0.25 essence per minute left, rounded up to whole essence. Locked: 180 * 0.25 =
    // 45, so 50 leaves 5 and 44 is one short. With 90 minutes left: 22.5 becomes 23. A single
    // second still costs 1, and a finished chest costs 0.
    const Case cases[] = {
        {"locked: the whole 180 minutes", -1, 50, NotificationStatus::Ok, 5},
        {"locked, too poor", -1, 44, NotificationStatus::NotAcceptable, 44},
        {"90 minutes left", 90 * 60, 30, NotificationStatus::Ok, 30 - 23},
        {"1 second left", 1, 1, NotificationStatus::Ok, 0},
        {"1 second left, no essence", 1, 0, NotificationStatus::NotAcceptable, 0},
        {"unlocked: free", 0, 7, NotificationStatus::Ok, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveChests({ChestType::Wooden}, FameLevel::FameLevel1, c.essence);
        if (c.unlockingFor >= 0) {
            Send("alice", RequestUnlockChest{"chest-0"});
            // Leaves exactly unlockingFor seconds on the chest: for 90 * 60 the clock moves 10800
            // - 5400 = 5400 seconds. For 0 it lands on the unlock time itself.
            Now += 3 * 3600 - c.unlockingFor;
        }
        const Notifications sent = Send("alice", RequestOpenChest{"chest-0", true});
        EXPECT_EQ(Find<NotificationChestOpened>(sent).Status, c.status);
        EXPECT_EQ(Stored("alice").Essence, c.essenceAfter);
        // A refused opening must keep the chest; only a paid one empties the slot.
        EXPECT_EQ(IsEmptyGuid(Stored("alice").Chests[0].Id), c.status == NotificationStatus::Ok);
    }
}

TEST_F(LobbyChestTest, ChestsHoldShardsOfTheirFameLevelWithTheirGuaranteedRarities) {
    for (const FameLevel fame : {FameLevel::FameLevel1, FameLevel::FameLevel3}) {
        // Several rounds at each fame level make it likelier that a draw breaking a rule shows up.
        for (int round = 0; round < 10; ++round) {
            // Forcing a locked gold chest costs 24 * 60 * 0.25 = 360 essence, so 1000 is enough,
            // and it is topped up again in each round.
            GiveChests({ChestType::Gold}, fame, 1000);
            // Taken after the setup and before the opening, so the differences checked below come
            // from this one chest.
            const auto before = Stored("alice");
            const auto opened = Open("chest-0", true);
            ASSERT_EQ(opened.Status, NotificationStatus::Ok);
            // The reward list is the chest's shards followed by one entry for coins. Index 3 is
            // the gold chest's place in both ChestSize and ChestCoins.
            ASSERT_EQ(opened.Reward.size(),
                      static_cast<std::size_t>(Design().Consts.ChestSize[3] + 1));

            std::map<std::string, int> shards;
            std::map<Rarity, int> rarities;
            // Stops before the last entry, which holds the coins. Writing i + 1 < size avoids the
            // unsigned wrap that size - 1 would give on an empty list.
            for (std::size_t i = 0; i + 1 < opened.Reward.size(); ++i) {
                const ChestReward& reward = opened.Reward[i];
                const LdbToken& token = Token(reward.ShardForTokenId);
                EXPECT_FALSE(token.Internal);
                // Tokens below the chest's fame level are allowed too; only higher ones are ruled
                // out.
                EXPECT_LE(token.FameLevel, fame);
                EXPECT_FALSE(reward.ConvertToCoins);
                // The same token may be drawn more than once, so shards are summed per token
                // before they are compared with the stored amounts.
                ++shards[token.Id];
                ++rarities[token.Rarity];
            }
            EXPECT_GE(rarities[Rarity::Rare], 1);
            EXPECT_GE(rarities[Rarity::Epic], 1);
            EXPECT_GE(rarities[Rarity::Legendary], 1);

            const ChestReward& coins = opened.Reward.back();
            EXPECT_TRUE(IsEmptyGuid(coins.ShardForTokenId));
            EXPECT_EQ(coins.Coins, Economy::ChestCoins[3]);

            const auto after = Stored("alice");
            EXPECT_EQ(after.Coins, before.Coins + coins.Coins);
            for (const auto& [id, count] : shards) {
                // Null when the token was not owned before the opening; its shards then start from
                // 0.
                const UserToken* was = before.FindToken(id);
                ASSERT_NE(after.FindToken(id), nullptr);
                EXPECT_EQ(after.FindToken(id)->Shards, (was ? was->Shards : 0) + count) << id;
            }
        }
    }
}

TEST_F(LobbyChestTest, ShardsOfTokensAtTheirLastLevelArePaidAsCoins) {
    Edit("alice", [&](server::LobbyUser& user) {
        user.OwnedTokens.clear();
        for (const LdbToken& token : Design().Tokens) {
            // Level 2 is the last one, so a further shard has no use and must be turned into
            // coins. Starting with 0 shards lets the end of the test show that none were added.
            if (!token.Internal) user.OwnedTokens.push_back({token.Id, 0, 2});
        }
        // With no coins to start with, the final balance must equal the sum of the rewards.
        user.Coins = 0;
    });
    GiveChests({ChestType::Bronze});
    Send("alice", RequestUnlockChest{"chest-0"});
    Now += 8 * 3600;
    const auto opened = Open("chest-0", false);
    ASSERT_EQ(opened.Status, NotificationStatus::Ok);
    std::int32_t coins = 0;
    for (std::size_t i = 0; i + 1 < opened.Reward.size(); ++i) {
        const ChestReward& reward = opened.Reward[i];
        EXPECT_TRUE(reward.ConvertToCoins);
        // The price of a converted shard is looked up by the rarity of its token, so the enum's
        // order must match the table.
        EXPECT_EQ(reward.Coins,
                  Economy::ShardCoins[static_cast<int>(Token(reward.ShardForTokenId).Rarity)]);
        coins += reward.Coins;
    }
    coins += opened.Reward.back().Coins;
    EXPECT_EQ(Stored("alice").Coins, coins);
    for (const UserToken& token : Stored("alice").OwnedTokens)
        EXPECT_EQ(token.Shards, 0);
}

TEST_F(LobbyChestTest, TheTutorialBringsAChestThatCompletesTheHintedToken) {
    const std::string hinted = Design().Consts.IncompleteTokenId;
    // This is a direct call with no request behind it, so the notifications it queues have to be
    // collected with Take.
    const GameEndedInfo info = Service->CompleteTutorial("alice");
    const Notifications sent = Take("alice");
    EXPECT_EQ(Names(sent), (std::vector<std::string>{"NotificationOnboardingChanged",
                                                     "NotificationChestsChanged"}));
    EXPECT_EQ(Stored("alice").OnboardingProgress, OnboardingProgress::BattleTutorialCompleted);
    EXPECT_EQ(info.Chest.ChestType, ChestType::Tutorial);
    EXPECT_FALSE(info.Chest.Locked) << "ready to open";
    EXPECT_EQ(Find<NotificationChestsChanged>(sent).Chests[0].Id, info.Chest.Id);

    const auto opened = Open(info.Chest.Id, false);
    ASSERT_EQ(opened.Status, NotificationStatus::Ok);
    EXPECT_EQ(opened.ChestType, ChestType::Tutorial);
    EXPECT_EQ(opened.Reward.front().ShardForTokenId, hinted);
    // Kept in a local because FindToken returns a pointer into this user, which has to live as
    // long as the pointer is used.
    const server::LobbyUser user = Stored("alice");
    const UserToken* token = user.FindToken(hinted);
    ASSERT_NE(token, nullptr);
    // Element 0 is the number of shards needed to gather a token; the tutorial chest must bring
    // the total up to at least that.
    EXPECT_GE(token->Shards, Design().Consts.ShardsToCollectToken[0]) << "ready to gather";

    EXPECT_TRUE(IsEmptyGuid(Service->CompleteTutorial("alice").Chest.Id)) << "once only";
}

}  // namespace
