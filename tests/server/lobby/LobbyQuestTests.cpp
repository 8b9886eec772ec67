/*
 * Tests the rewards that come from playing: the ad quest, the pay for a finished battle, and the
 * win strike. Battle results are handed straight to the service, as they do not come from a client
 * request, while ads and claims are sent as packets. Both quests recharge over time, so the tests
 * move the clock to just before and exactly onto the moment they are ready again. Expected amounts
 * are taken from the Economy constants, so the tests follow a change of those values.
 */
#include <gtest/gtest.h>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/RequestAdCompleted.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"
#include "server/game/lobby/Economy.h"
#include "tests/server/lobby/LobbyFixture.h"

namespace {

using server::Economy;

class LobbyQuestTest : public LobbyFixture {
protected:
    LobbyQuestTest() { Join("alice"); }

    // Takes away the notifications of the wins, so that a later Send returns only the answer to
    // its own request.
    void Win(int times) {
        for (int i = 0; i < times; ++i)
            Service->GrantBattleRewards("alice", GameEndReason::Won);
        Take("alice");
    }
    // An empty id marks a slot as free; the other fields of the chest may keep their old values.
    void FreeChestSlots() {
        Edit("alice", [](server::LobbyUser& user) {
            for (Chest& chest : user.Chests)
                chest.Id.clear();
        });
    }
};

TEST_F(LobbyQuestTest, TheAdQuestPaysOnceThenRecharges) {
    const auto first = Send("alice", RequestAdCompleted{AdReason::QuestEssence});
    EXPECT_EQ(Names(first), (std::vector<std::string>{"NotificationQuestChanged",
                                                      "NotificationUserValuesChanged"}));
    EXPECT_EQ(Find<NotificationUserValuesChanged>(first).Essence,
              Economy::StartingEssence + Economy::AdRewardEssence);
    // AdTime is the moment from which the quest pays again, not the moment it was paid.
    EXPECT_EQ(Find<NotificationQuestChanged>(first).AdTime, Now + Economy::AdCooldownSeconds);

    // One second too early: nothing is paid, and AdTime still names the old moment, which is now 1
    // second away. A refused try does not restart the wait.
    Now += Economy::AdCooldownSeconds - 1;
    const auto early = Send("alice", RequestAdCompleted{AdReason::QuestEssence});
    EXPECT_EQ(Find<NotificationUserValuesChanged>(early).Essence,
              Economy::StartingEssence + Economy::AdRewardEssence);
    EXPECT_EQ(Find<NotificationQuestChanged>(early).AdTime, Now + 1) << "still recharging";

    // Now equals AdTime exactly, and that is enough for the second payment.
    Now += 1;
    const auto again = Send("alice", RequestAdCompleted{AdReason::QuestEssence});
    EXPECT_EQ(Find<NotificationUserValuesChanged>(again).Essence,
              Economy::StartingEssence + 2 * Economy::AdRewardEssence);

    Now += Economy::AdCooldownSeconds;
    // The clock has been moved past the recharge first, so the unknown reason is the only thing
    // that can stop the payment.
    Send("alice", RequestAdCompleted{static_cast<AdReason>(5)});
    EXPECT_EQ(Stored("alice").Essence, Economy::StartingEssence + 2 * Economy::AdRewardEssence)
        << "an unknown reason pays nothing";
}

TEST_F(LobbyQuestTest, BattlesPayCoinsFameAndAChestForAWin) {
    const GameEndedInfo won = Service->GrantBattleRewards("alice", GameEndReason::Won);
    const Notifications sent = Take("alice");
    EXPECT_EQ(Names(sent),
              (std::vector<std::string>{"NotificationUserValuesChanged",
                                        "NotificationChestsChanged", "NotificationQuestChanged"}));
    EXPECT_EQ(won.PlayerId, "alice");
    EXPECT_EQ(won.Reason, GameEndReason::Won);
    // The reward tables are indexed by how the battle ended: 0 for a win, 2 for a defeat and 3 for
    // a surrender in this test.
    EXPECT_EQ(won.CoinsAmount, Economy::BattleCoins[0]);
    EXPECT_EQ(won.FameDelta, Economy::BattleFame[0]);
    EXPECT_FALSE(IsEmptyGuid(won.Chest.Id));
    EXPECT_TRUE(won.Chest.Locked);
    EXPECT_FALSE(won.Chest.Unlocking);
    EXPECT_EQ(Find<NotificationChestsChanged>(sent).Chests[0].Id, won.Chest.Id);
    const auto values = Find<NotificationUserValuesChanged>(sent);
    EXPECT_EQ(values.Coins, Economy::StartingCoins + Economy::BattleCoins[0]);
    EXPECT_EQ(values.Fame, Economy::BattleFame[0]);

    // Fame never drops below zero; only a win brings a chest.
    const GameEndedInfo surrendered =
        Service->GrantBattleRewards("alice", GameEndReason::Surrender);
    // The fame from the win covers this loss in full, so the delta is the table's value. The
    // second surrender brings fame down to zero.
    EXPECT_EQ(surrendered.FameDelta, Economy::BattleFame[3]);
    EXPECT_TRUE(IsEmptyGuid(surrendered.Chest.Id));
    Service->GrantBattleRewards("alice", GameEndReason::Surrender);
    const GameEndedInfo lost = Service->GrantBattleRewards("alice", GameEndReason::Defeat);
    // FameDelta reports the real change and not the table's value: with no fame left to lose, it
    // is 0. Coins are still paid for a defeat.
    EXPECT_EQ(lost.FameDelta, 0);
    EXPECT_EQ(lost.CoinsAmount, Economy::BattleCoins[2]);
    EXPECT_TRUE(IsEmptyGuid(lost.Chest.Id));
    EXPECT_EQ(Stored("alice").Fame, 0);
}

TEST_F(LobbyQuestTest, AWinWithEveryChestSlotTakenBringsNoChest) {
    // Each win fills one slot, so after ChestSlots wins none is free.
    for (int i = 0; i < Economy::ChestSlots; ++i) {
        EXPECT_FALSE(
            IsEmptyGuid(Service->GrantBattleRewards("alice", GameEndReason::Won).Chest.Id));
    }
    const GameEndedInfo full = Service->GrantBattleRewards("alice", GameEndReason::Won);
    EXPECT_EQ(full.Chest.Id, StringExtenstions::EmptyGuid);
    // Only the chest is lost when the slots are full; the coins are paid as usual.
    EXPECT_EQ(full.CoinsAmount, Economy::BattleCoins[0]);
}

TEST_F(LobbyQuestTest, TheWinStrikeCountsWinsInARowAndPaysAShardOfItsRarity) {
    // Kept from before the claim, because the reward must have the rarity that was on offer while
    // the strike was being won.
    const server::LobbyUser start = Stored("alice");
    const int length = start.StrikeLength;
    // With a length of 1, the run of length - 1 wins below would be empty and the draw would have
    // nothing to break.
    ASSERT_GT(length, 1);
    EXPECT_EQ(Find<NotificationStrikeRewardAcquired>(Send("alice", RequestStrikeReward{})).Status,
              NotificationStatus::InvalidState);

    // One win short of complete, so the draw still resets the count to 0.
    Win(length - 1);
    Service->GrantBattleRewards("alice", GameEndReason::Draw);
    EXPECT_EQ(Stored("alice").CurrentStrike, 0) << "a win strike is broken by anything else";

    FreeChestSlots();
    // Two wins more than needed, to show that the count is capped at the length.
    Win(length + 2);
    EXPECT_EQ(Stored("alice").CurrentStrike, length) << "the strike stops at its length";
    // The same kind of result that breaks an unfinished strike leaves a completed one alone.
    Service->GrantBattleRewards("alice", GameEndReason::Defeat);
    Take("alice");
    EXPECT_EQ(Stored("alice").CurrentStrike, length) << "a completed strike waits for its claim";

    const Notifications sent = Send("alice", RequestStrikeReward{});
    EXPECT_EQ(Names(sent), (std::vector<std::string>{
                               "NotificationStrikeRewardAcquired", "NotificationLootChanged",
                               "NotificationUserValuesChanged", "NotificationQuestChanged"}));
    const auto reward = Find<NotificationStrikeRewardAcquired>(sent);
    EXPECT_EQ(reward.Status, NotificationStatus::Ok);
    const LdbToken& token = Token(reward.ShardId);
    EXPECT_EQ(token.Rarity, start.StrikeRarity);
    EXPECT_FALSE(token.Internal);
    const auto quest = Find<NotificationQuestChanged>(sent);
    EXPECT_EQ(quest.CurrentStrike, 0);
    // Claiming starts the recharge, and StrikeTime is when wins begin to count again.
    EXPECT_EQ(quest.StrikeTime, Now + Economy::StrikeRechargeSeconds);

    EXPECT_EQ(Find<NotificationStrikeRewardAcquired>(Send("alice", RequestStrikeReward{})).Status,
              NotificationStatus::InvalidState)
        << "claimed once";
    FreeChestSlots();
    Win(1);
    EXPECT_EQ(Stored("alice").CurrentStrike, 0) << "wins do not count while it recharges";
    // Ends exactly at StrikeTime. The win made during the recharge was not kept, so counting
    // starts from 1.
    Now += Economy::StrikeRechargeSeconds;
    Win(1);
    EXPECT_EQ(Stored("alice").CurrentStrike, 1);
}

}  // namespace
