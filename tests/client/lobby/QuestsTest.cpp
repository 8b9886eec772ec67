// The lobby's win-strike and advertisement quests against the fake server: their states, the
// recharge countdown and its one status request, and claiming their rewards.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/lobby/ui/AdQuestView.h"
#include "client/lobby/ui/QuestCountdown.h"
#include "client/lobby/ui/WinStrikeQuestView.h"
#include "client/services/Services.h"
#include "client/services/ads/IAd.h"
#include "client/services/ads/RewardedVideoOverlay.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/RequestAdCompleted.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// One token and an ad quest that is already due are set before a test runs; LoadLobby() then
// builds the lobby on them. Later changes to the quests go through udb() and are checked after the
// next frame.
class QuestsTest : public LobbyFixture {
protected:
    QuestsTest() {
        LdbToken boar;
        boar.Id = "FRS_Boar";
        boar.Camp = Camp::Forest;
        boar.Ability = Ability::None;
        boar.Health = {3, 4};
        boar.Arrows = {1, 3};
        boar.Walls = {0, 0};
        // Starts from a copy of the current data and replaces just the tokens, so whatever else is
        // already there stays.
        Ldb ldb = DataBase::Ldb();
        ldb.Tokens = {boar};
        DataBase::SetLdb(ldb);
        // A time in the past means the quest is not recharging; the tests of the ready ad quest
        // rely on it.
        udb().SetAdQuest({AdReason::QuestEssence, 10, Clock::now() - 1h});
    }
    // With the default time, an hour ago, the strike is not recharging; a time ahead puts it into
    // its recharge state.
    void SetStrike(int current, int length, Clock::time_point until = Clock::now() - 1h) {
        udb().SetStrikeQuest({current, length, Rarity::Epic, until});
    }
    // Counts the visible markers numbered 0 to 5 behind the prefix, or the named child of each.
    // Hidden parents count too, so a strip hidden as a whole gives 0. For a strike of 2 out of 5,
    // "Off " gives 5 and its "On" child gives 2.
    static int Active(std::string_view prefix, std::string_view child = "") {
        int shown = 0;
        engine::Node& bar = Find("Strike Quest");
        for (int i = 0; i < 6; ++i) {
            engine::Node* marker = bar.FindInChildren(std::string(prefix) + std::to_string(i));
            if (!child.empty()) marker = marker->FindChild(child);
            shown += marker->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    static std::string TextIn(std::string_view quest, std::string_view name) {
        return Find(quest).FindInChildren(name)->GetComponent<engine::Text>()->GetText();
    }
    static bool ShownIn(std::string_view quest, std::string_view name) {
        return Find(quest).FindInChildren(name)->ActiveSelf();
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }
};

TEST_F(QuestsTest, TheStrikeShowsItsProgressItsRewardOrItsRecharge) {
    LoadLobby();
    SetStrike(2, 5);
    Loop().RunFrame();
    EXPECT_EQ(Active("Off "), 5);
    EXPECT_EQ(Active("Off ", "On"), 2);
    EXPECT_NE(TextIn("Strike Quest", "Caption").find("2/5"), std::string::npos);
    EXPECT_TRUE(ShownIn("Strike Quest", "Progress"));
    EXPECT_FALSE(ShownIn("Strike Quest", "Get Reward"));
    EXPECT_FALSE(ShownIn("Strike Quest", "Countdown"));

    SetStrike(5, 5);
    Loop().RunFrame();
    EXPECT_FALSE(ShownIn("Strike Quest", "Progress"));
    EXPECT_TRUE(ShownIn("Strike Quest", "Get Reward"));

    // Whole days are not shown: 30 hours ahead reads 6 hours.
    SetStrike(0, 4, Clock::now() + 30h + 30s);
    Loop().RunFrame();
    EXPECT_EQ(TextIn("Strike Quest", "Caption"), "Recharging...");
    EXPECT_TRUE(ShownIn("Strike Quest", "Countdown"));
    EXPECT_FALSE(ShownIn("Strike Quest", "Get Reward"));
    EXPECT_EQ(Active("Off "), 0);
    // The extra 30 seconds in the recharge time keep this from reading 5:59 once a moment has
    // passed; the seconds are cut off because they depend on how fast the test runs.
    EXPECT_EQ(TextIn("Strike Quest", "Text").substr(0, 5), "6:00:");
}

TEST_F(QuestsTest, TheCountdownsClockLeavesOutWholeDays) {
    const auto clock = [](Clock::duration left) { return QuestCountdown::Clock(left); };
    // The order is hours, minutes, seconds: 30 hours less one whole day leaves 6, so the result is
    // {6, 5, 7}. A time already past gives zeros, not negative numbers.
    EXPECT_EQ(clock(30h + 5min + 7s), (Locale::Parameters{6, 5, 7}));
    EXPECT_EQ(clock(59s), (Locale::Parameters{0, 0, 59}));
    EXPECT_EQ(clock(-3s), (Locale::Parameters{0, 0, 0}));
}

TEST_F(QuestsTest, ARunOutCountdownAsksForTheUserStatusOnce) {
    LoadLobby();
    SetStrike(0, 4, Clock::now() + 1500ms);
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestUserStatus>().size() == 1; }));
    // Two more settling rounds leave room for a second request, which would show that the
    // countdown keeps asking while it stands at zero.
    Settle();
    Settle();
    EXPECT_EQ(Sent<RequestUserStatus>().size(), 1u);
}

TEST_F(QuestsTest, AStrikeRewardShowsItsTokenAndOneWithoutAShardShowsNothing) {
    LoadLobby();
    SetStrike(4, 4);
    RunUntilDrawn();
    engine::Node& reward = *Find("Strike Quest").FindInChildren("Get Reward");
    Click(reward);
    // The button stays off from the click until the server's answer, which keeps one reward from
    // being requested twice; after the answer the same button is clicked again.
    EXPECT_FALSE(reward.GetComponent<engine::Button>()->Interactable());
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestStrikeReward>().size() == 1; }));
    server.Push(std::string(NotificationStrikeRewardAcquired::PacketName),
                R"({"Status":0,"ShardId":"00000000-0000-0000-0000-000000000000"})");
    ASSERT_TRUE(RunUntil([&] { return reward.GetComponent<engine::Button>()->Interactable(); }));
    EXPECT_EQ(OpenDialog(), nullptr);

    Click(reward);
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestStrikeReward>().size() == 2; }));
    server.Push(std::string(NotificationStrikeRewardAcquired::PacketName),
                R"({"Status":0,"ShardId":"FRS_Boar"})");
    // The dialog may exist before its buttons do, and Buttons()[0] is read below, so both are
    // awaited.
    ASSERT_TRUE(
        RunUntil([&] { return OpenDialog() != nullptr && !OpenDialog()->Buttons().empty(); }));
    EXPECT_EQ(OpenDialog()->TitleText()->Text()->GetText(), "Boar");
    EXPECT_EQ(OpenDialog()->CloseButton()->GetNode().ActiveSelf(), false);
    EXPECT_EQ(OpenDialog()->Buttons()[0]->GetComponent<ButtonWithValue>()->Value()->GetText(),
              "Get Reward");
}

TEST_F(QuestsTest, WithNoVideoToShowTheReadyAdQuestHides) {
    LoadLobby();
    Loop().RunFrame();
    // Checks the test's premise: the quest itself is due, so the lack of a video is what has to
    // hide it.
    ASSERT_FALSE(Services::Ad()->RewardedAvailable());
    EXPECT_FALSE(Find("Ad Quest").ActiveSelf());
}

TEST_F(QuestsTest, TheAdQuestOffersItsEssenceAndASkippedVideoSendsNothing) {
    Services::Ad()->Initialize(false, true, false);
    LoadLobby();
    RunUntilDrawn();
    ASSERT_TRUE(Find("Ad Quest").ActiveSelf());
    EXPECT_EQ(TextIn("Ad Quest", "Value"), "10");
    EXPECT_TRUE(ShownIn("Ad Quest", "Watch"));
    EXPECT_FALSE(ShownIn("Ad Quest", "Countdown"));

    engine::Node& watch = *Find("Ad Quest").FindInChildren("Watch");
    Click(watch);
    EXPECT_FALSE(watch.GetComponent<engine::Button>()->Interactable());
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::FindObjectOfType<RewardedVideoOverlay>(); }));
    // Closing the overlay here counts as skipping: the Watch button comes back, and after settling
    // no completion has been sent.
    engine::SceneManager::FindObjectOfType<RewardedVideoOverlay>()->Close();
    ASSERT_TRUE(RunUntil([&] { return watch.GetComponent<engine::Button>()->Interactable(); }));
    Settle();
    EXPECT_TRUE(Sent<RequestAdCompleted>().empty());

    // Recharging: the countdown instead of the button.
    udb().SetAdQuest({AdReason::QuestEssence, 10, Clock::now() + 2h});
    Loop().RunFrame();
    EXPECT_FALSE(ShownIn("Ad Quest", "Watch"));
    EXPECT_TRUE(ShownIn("Ad Quest", "Countdown"));
    // A moment after being set two hours ahead, the countdown has already dropped below 2:00:00.
    EXPECT_EQ(TextIn("Ad Quest", "Text").substr(0, 5), "1:59:");
}

}  // namespace
