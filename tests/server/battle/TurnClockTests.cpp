/*
 * Checks the turn clock: the countdown sent to players, the passing of a turn nobody plays, and
 * the loss of a player who stays away. Clocked shortens each second to 10 ms, so the numbers on
 * the wire stay those of a real turn while the test runs a hundred times faster. No turn is sent
 * by either test, so whatever alice or the pair is told comes from the clock or the bot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "server/game/battle/BattleService.h"
#include "tests/server/battle/BattleFixture.h"

namespace {

using namespace std::chrono_literals;

class TurnClockTest : public BattleFixture {
protected:
    // A turn of `seconds` that takes a hundredth of the time.
    static server::GameSettings Clocked(std::int32_t seconds) {
        server::GameSettings settings = FastSettings();
        // The count of seconds is what players are told, TurnSecond how long each lasts: a turn of
        // 12 takes 120 ms.
        settings.Battles.TurnSeconds = seconds;
        settings.Battles.TurnSecond = 10ms;
        return settings;
    }
};

TEST_F(TurnClockTest, CountsEveryFiveSecondsThenEverySecondInPanicAndPassesTheTurn) {
    Start(Clocked(12));
    const Pair pair = Match();

    std::string first;
    std::vector<std::int32_t> seconds;
    std::vector<bool> panic;
    while (seconds.size() < 7) {
        const auto countdown = Next<NotificationTimeoutCountdown>(pair.A);
        // Nobody plays, so all seven countdowns must belong to the player who was on move at the
        // first.
        if (first.empty()) first = countdown.PlayerId;
        EXPECT_EQ(countdown.PlayerId, first);
        EXPECT_EQ(countdown.TotalSeconds, 12);
        EXPECT_EQ(countdown.GameId, pair.GameId);
        seconds.push_back(countdown.SecondsRemaining);
        panic.push_back(countdown.Panic);
    }
    // From 12 a step of five gives 7; another would give 2, but panic begins at 5, and from there
    // each second is told: 5, 4, 3, 2, 1.
    EXPECT_EQ(seconds, (std::vector<std::int32_t>{12, 7, 5, 4, 3, 2, 1}));
    EXPECT_EQ(panic, (std::vector<bool>{false, false, true, true, true, true, true}));

    const auto passed = Next<NotificationStateChanged>(pair.A);
    EXPECT_EQ(passed.State.CurrentTurn, 1);
    // A turn that runs out places no token, so its history holds nothing but the change of player.
    ASSERT_EQ(passed.TurnHistory.size(), 1u);
    EXPECT_EQ(passed.TurnHistory[0].T, "TurnChanged");
    EXPECT_NE(passed.TurnHistory[0].D.PlayerId, first);
    EXPECT_FALSE(passed.TurnHistory[0].D.TurnSkip);
    // The other player's clock starts afresh with the full 12 seconds and without panic.
    const auto next = Next<NotificationTimeoutCountdown>(pair.A);
    EXPECT_EQ(next.PlayerId, passed.State.PlayerState.CurrentPlayerId);
    EXPECT_EQ(next.SecondsRemaining, 12);
    EXPECT_FALSE(next.Panic);
}

TEST_F(TurnClockTest, APlayerWhoDisappearsLosesAndTheBattleStillEnds) {
    server::GameSettings settings = Clocked(2);
    // The bot comes and plays almost at once, so the time goes into alice's own turns, which last
    // 2 * 10 = 20 ms.
    settings.Battles.Estimate = 0ms;
    settings.Battles.BotJoinDelay = 1ms;
    settings.Battles.BotThinkDelay = 1ms;
    Start(settings);
    Send("alice", RequestFindGame{GameType::Normal});
    const std::string gameId = Next<NotificationUserGameChanged>("alice").GameId;
    ASSERT_FALSE(IsEmptyGuid(gameId));

    // Alice never joins nor plays; the bot plays on.
    int timedOut = 0;
    // The limit of 20 states makes a battle that does not end fail the test instead of running on.
    for (int state = 0; state < 20; ++state) {
        const auto changed = Next<NotificationStateChanged>("alice");
        const auto& history = changed.TurnHistory;
        const auto ended =
            std::find_if(history.begin(), history.end(),
                         [](const HistoryItem& item) { return item.T == "GameEnded"; });
        if (ended == history.end()) {
            // A history that opens with TurnChanged is a turn that ran out, since a played one has
            // its move first; the comparison adds 1 or 0.
            timedOut += history.front().T == "TurnChanged";
            continue;
        }
        ASSERT_EQ(ended->D.Info.size(), 2u);
        EXPECT_EQ(ended->D.Info[0].PlayerId, "alice");
        EXPECT_EQ(ended->D.Info[0].Reason, GameEndReason::Surrender);
        EXPECT_EQ(ended->D.Info[1].Reason, GameEndReason::Won);
        // The last missed turn ends the battle and leaves the loop's count untouched, so one fewer
        // than the limit has been counted.
        EXPECT_EQ(timedOut, server::BattleService::MissedTurnsToLose - 1);
        EXPECT_EQ(Next<NotificationUserGameChanged>("alice").GameId, StringExtenstions::EmptyGuid);
        Send("alice", RequestJoinGame{});
        EXPECT_EQ(Next<NotificationJoinedGame>("alice").Status, NotificationStatus::GameNotFound);
        return;
    }
    ADD_FAILURE() << "the battle did not end";
}

}  // namespace
