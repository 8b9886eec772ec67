/*
 * Sends requests to the lobby service under the logins alice and bob, then checks the
 * notifications that come back and the user record left in storage. Send returns the answers to
 * one request and Find picks one out by type, while Take fetches what is queued for a login
 * outside such an exchange. Battle rewards and raw JSON go straight to Service. Many expected
 * amounts are read from Economy and Design(), so retuning those values does not break the tests.
 */
#include <gtest/gtest.h>

#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"
#include "server/game/lobby/Economy.h"
#include "tests/server/lobby/LobbyFixture.h"

namespace {

using server::Economy;

class LobbyStatusTest : public LobbyFixture {};

TEST_F(LobbyStatusTest, UserStatusSendsEveryPartOfTheUserDataThenClosesIt) {
    const Notifications sent = Send("alice", RequestUserStatus{});
    // The list is compared whole, so a part that is added, dropped or reordered fails here;
    // NotificationUserStatus has to stay last, as it marks the end of the data.
    EXPECT_EQ(Names(sent),
              (std::vector<std::string>{
                  "NotificationNameChanged", "NotificationAvatarChanged", "NotificationDeckChanged",
                  "NotificationLootChanged", "NotificationUserValuesChanged",
                  "NotificationOnboardingChanged", "NotificationChestsChanged",
                  "NotificationMarketChanged", "NotificationQuestChanged",
                  "NotificationUserGameChanged", "NotificationUserStatus"}));
    for (const auto& notification : sent) {
        // rfind with position 0 is a starts-with test: the raw JSON must open with the Status
        // field, and its value must begin with 0.
        EXPECT_EQ(notification.Body.rfind("{\"Status\":0", 0), 0u) << notification.Body;
    }
    EXPECT_EQ(Find<NotificationUserGameChanged>(sent).GameId, StringExtenstions::EmptyGuid);

    // The same request is sent again once a game is running, so the id must be looked up for each
    // status answer.
    RunningGame = "6f1c2a77-0000-4000-8000-000000000001";
    EXPECT_EQ(Find<NotificationUserGameChanged>(Send("alice", RequestUserStatus{})).GameId,
              RunningGame);
}

TEST_F(LobbyStatusTest, ANewUserStartsWithCommonTokensCoinsEssenceAndNoProgress) {
    const Notifications sent = Send("alice", RequestUserStatus{});

    EXPECT_EQ(Find<NotificationNameChanged>(sent).Name, "");
    const auto values = Find<NotificationUserValuesChanged>(sent);
    EXPECT_EQ(values.Coins, Economy::StartingCoins);
    EXPECT_EQ(values.Essence, Economy::StartingEssence);
    EXPECT_EQ(values.Fame, 0);
    EXPECT_EQ(Find<NotificationOnboardingChanged>(sent).OnboardingProgress,
              OnboardingProgress::NewUser);

    const auto decks = Find<NotificationDeckChanged>(sent);
    EXPECT_EQ(decks.ActiveDeck, 0);
    // The ids of all decks lie in one flat list, six to a deck, so 18 ids make three decks and the
    // first six belong to deck 0. The assert guards the slice below.
    ASSERT_EQ(decks.DeckTokenIds.size(), 18u);
    const std::vector<std::string> firstDeck(decks.DeckTokenIds.begin(),
                                             decks.DeckTokenIds.begin() + 6);
    EXPECT_EQ(firstDeck, (std::vector<std::string>{"NRT_Spearman", "NRT_Shieldmaiden", "FRS_Boar",
                                                   "BNY_Ghoul", "", ""}));

    const auto loot = Find<NotificationLootChanged>(sent);
    for (const std::string& id : firstDeck) {
        // An empty id is an unfilled slot, which has no owned token to look up; here the last two
        // of the six are skipped.
        if (id.empty()) continue;
        const auto owned = std::find_if(loot.OwnedTokens.begin(), loot.OwnedTokens.end(),
                                        [&](const UserToken& t) { return t.TokenId == id; });
        // Asserted rather than expected, because the next lines dereference the iterator.
        ASSERT_NE(owned, loot.OwnedTokens.end()) << id;
        EXPECT_EQ(owned->Level, 1) << id;
        EXPECT_EQ(Token(id).Rarity, Rarity::Common) << id;
    }
    // One shard short of gathering the token the lobby's hints are about.
    const std::string incomplete = Design().Consts.IncompleteTokenId;
    const auto hinted = std::find_if(loot.OwnedTokens.begin(), loot.OwnedTokens.end(),
                                     [&](const UserToken& t) { return t.TokenId == incomplete; });
    ASSERT_NE(hinted, loot.OwnedTokens.end());
    // A token still being gathered is already listed in OwnedTokens, at level 0, so being in that
    // list does not by itself mean the user has it.
    EXPECT_EQ(hinted->Level, 0);
    EXPECT_EQ(hinted->Shards, Design().Consts.ShardsToCollectToken[0] - 1);
    EXPECT_FALSE(loot.OwnedAvatars.empty());

    const auto chests = Find<NotificationChestsChanged>(sent);
    EXPECT_EQ(chests.Time, Now);
    // Free slots are sent too, as chests with an empty id, so the list has ChestSlots entries even
    // for a user without a chest.
    ASSERT_EQ(chests.Chests.size(), static_cast<std::size_t>(Economy::ChestSlots));
    for (const Chest& chest : chests.Chests)
        EXPECT_TRUE(IsEmptyGuid(chest.Id));

    const auto quests = Find<NotificationQuestChanged>(sent);
    EXPECT_EQ(quests.CurrentStrike, 0);
    EXPECT_GT(quests.StrikeLength, 0);
    EXPECT_LE(quests.StrikeTime, Now) << "the strike quest runs from the start";
    EXPECT_LE(quests.AdTime, Now) << "so does the ad quest";
    EXPECT_EQ(quests.AdRewardAmount, Economy::AdRewardEssence);

    const auto market = Find<NotificationMarketChanged>(sent);
    EXPECT_EQ(market.Products.size(), static_cast<std::size_t>(Economy::SpecialOffers));
    EXPECT_GT(market.ExpirationTime, Now);
}

// The API version is judged before the hash: a client at 14 is refused even when its database is
// current. At 15 the hash alone decides whether the database travels with the answer.
TEST_F(LobbyStatusTest, VersionCheckRefusesOldClientsAndSendsTheDatabaseOnlyWhenStale) {
    const std::string current = Design().Hash;
    struct Case {
        int apiVersion;
        std::string hash;
        NotificationStatus status;
        bool sendsDatabase;
    };
    const Case cases[] = {
        {14, "", NotificationStatus::NotSupported, false},
        {14, current, NotificationStatus::NotSupported, false},
        {15, "", NotificationStatus::Ok, true},
        {15, "an older hash", NotificationStatus::Ok, true},
        {15, current, NotificationStatus::Ok, false},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all five run through the same checks.
        SCOPED_TRACE(std::to_string(c.apiVersion) + " " + c.hash);
        const Notifications sent = Send("alice", RequestVersion{c.apiVersion, c.hash});
        ASSERT_EQ(Names(sent), std::vector<std::string>{"NotificationVersion"});
        const auto answer = Find<NotificationVersion>(sent);
        EXPECT_EQ(answer.Status, c.status);
        // A refused client is also told 15, the version the server speaks.
        EXPECT_EQ(answer.ApiVersion, 15);
        if (c.sendsDatabase) {
            EXPECT_EQ(answer.LDB.Hash, current);
            EXPECT_EQ(answer.LDB.Tokens.size(), Design().Tokens.size());
            // Comparing the JSON text covers each field the writer emits, without an equality
            // operator on Ldb.
            EXPECT_EQ(Json<Ldb>::Write(answer.LDB), Json<Ldb>::Write(Design()));
        } else {
            // With nothing to send, the field must equal a default Ldb rather than hold a partial
            // database.
            EXPECT_EQ(Json<Ldb>::Write(answer.LDB), Json<Ldb>::Write(Ldb{}));
        }
    }
}

TEST_F(LobbyStatusTest, ALoginReachesOnlyItsOwnData) {
    Join("alice");
    Join("bob");
    EXPECT_EQ(Find<NotificationNameChanged>(Send("alice", RequestChangeName{"Alice"})).Name,
              "Alice");
    EXPECT_TRUE(Take("bob").empty()) << "nothing is queued for another login";
    EXPECT_EQ(Find<NotificationNameChanged>(Send("bob", RequestUserStatus{})).Name, "");
    EXPECT_EQ(Stored("alice").Name, "Alice");
    EXPECT_EQ(Stored("bob").Name, "");

    const std::string chest = Service->GrantBattleRewards("alice", GameEndReason::Won).Chest.Id;
    // Clears whatever the reward queued for alice, so that the emptiness check further down sees
    // only what bob's requests cause.
    Take("alice");
    // Plenty of essence rules out a refusal for lack of funds, and the exact balance checked at
    // the end shows that the failed attempts cost bob nothing.
    Edit("bob", [](server::LobbyUser& user) { user.Essence = 10000; });
    // A forced opening must not get round the ownership check, so both forms are tried with
    // alice's chest id.
    for (const bool force : {false, true}) {
        EXPECT_EQ(Find<NotificationChestOpened>(Send("bob", RequestOpenChest{chest, force})).Status,
                  NotificationStatus::NotFound);
        Send("bob", RequestUnlockChest{chest});
    }
    EXPECT_TRUE(Take("alice").empty());
    EXPECT_EQ(Stored("alice").Chests[0].Id, chest);
    EXPECT_FALSE(Stored("alice").Chests[0].Unlocking);
    EXPECT_EQ(Stored("bob").Essence, 10000);
}

TEST_F(LobbyStatusTest, DataSurvivesARestart) {
    Send("alice", RequestChangeName{"Alice"});
    const std::string chest = Service->GrantBattleRewards("alice", GameEndReason::Won).Chest.Id;
    Send("alice", RequestUnlockChest{chest});
    // Copied before the restart, after the name change, the reward and the unlock, so it holds all
    // the state that has to come back.
    const server::LobbyUser before = Stored("alice");
    Restart();
    EXPECT_EQ(Find<NotificationNameChanged>(Send("alice", RequestUserStatus{})).Name, "Alice");
    const server::LobbyUser after = Stored("alice");
    // Equal sizes are asserted first because the loop indexes both lists with one counter, which
    // also requires the token order to survive.
    ASSERT_EQ(after.OwnedTokens.size(), before.OwnedTokens.size());
    for (size_t i = 0; i < after.OwnedTokens.size(); ++i) {
        EXPECT_EQ(after.OwnedTokens[i].TokenId, before.OwnedTokens[i].TokenId);
        EXPECT_EQ(after.OwnedTokens[i].Level, before.OwnedTokens[i].Level);
    }
    EXPECT_EQ(after.DeckTokenIds, before.DeckTokenIds);
    ASSERT_EQ(after.Chests.size(), before.Chests.size());
    EXPECT_EQ(after.Chests[0].Id, chest);
    EXPECT_TRUE(after.Chests[0].Unlocking);
    // The unlock time must come back unchanged; a restart may not begin the wait anew.
    EXPECT_EQ(after.Chests[0].UnlockTime, before.Chests[0].UnlockTime);
}

TEST_F(LobbyStatusTest, OtherRequestsAreLeftToOthers) {
    // Handle returns false for a request name that is not the lobby's, which leaves the caller
    // free to offer it elsewhere, and it queues no answer.
    EXPECT_FALSE(Service->Handle("alice", "RequestFindGame", "{\"Type\":1}"));
    EXPECT_FALSE(Service->Handle("alice", "RequestTurn", "{}"));
    EXPECT_TRUE(Take("alice").empty());
}

TEST_F(LobbyStatusTest, AnUnreadableRequestChangesNothingAndAnswersNothing) {
    // Stores a name that differs from the empty default, so that a bad request resetting it would
    // be noticed.
    Send("alice", RequestChangeName{"Alice"});
    // Handle still returns true, since it goes by the request's name and claims it even if the
    // body is unusable. The first body is valid JSON with a number where a string belongs, the
    // second is no JSON at all.
    EXPECT_TRUE(Service->Handle("alice", "RequestChangeName", "{\"Name\":17}"));
    EXPECT_TRUE(Service->Handle("alice", "RequestChangeName", "not json"));
    EXPECT_TRUE(Take("alice").empty());
    EXPECT_EQ(Stored("alice").Name, "Alice");
}

}  // namespace
