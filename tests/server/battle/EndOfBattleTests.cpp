/*
 * Checks how a battle ends by surrender, what it pays, and which turns are refused. Match puts two
 * logins in one battle, and the tests then read each login's notifications. Next waits for one
 * type, while During returns all the names at once, which suits checks of order or absence.
 * Reading also removes, so a test has to take the older notifications of a type before it can see
 * the newer ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestSurrender.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "server/game/lobby/Economy.h"
#include "tests/server/battle/BattleFixture.h"

namespace {

using namespace std::chrono_literals;
using server::Economy;

class EndOfBattleTest : public BattleFixture {
protected:
    State Join(const std::string& login) {
        Send(login, RequestJoinGame{});
        return Next<NotificationJoinedGame>(login).State;
    }
};

TEST_F(EndOfBattleTest, SurrenderEndsTheBattleForBothAndPaysThemThroughTheLobby) {
    Start();
    const Pair pair = Match();
    // Takes the values, chests and battle id as they are before the end, so that the later reads
    // of these types find only what the surrender caused.
    Send(pair.B, RequestUserStatus{});
    const std::int32_t coinsBefore = Next<NotificationUserValuesChanged>(pair.B).Coins;
    Next<NotificationChestsChanged>(pair.B);
    EXPECT_EQ(Next<NotificationUserGameChanged>(pair.B).GameId, pair.GameId);

    Send(pair.A, RequestSurrender{});
    for (const std::string& login : {pair.A, pair.B}) {
        const auto changed = Next<NotificationStateChanged>(login);
        // Both players get the same single entry, listing the one who surrendered first and the
        // winner second. Only the winner has a chest in it.
        ASSERT_EQ(changed.TurnHistory.size(), 1u);
        ASSERT_EQ(changed.TurnHistory[0].T, "GameEnded");
        const auto& info = changed.TurnHistory[0].D.Info;
        ASSERT_EQ(info.size(), 2u);
        EXPECT_EQ(info[0].PlayerId, pair.A);
        EXPECT_EQ(info[0].Reason, GameEndReason::Surrender);
        EXPECT_TRUE(IsEmptyGuid(info[0].Chest.Id));
        EXPECT_EQ(info[1].Reason, GameEndReason::Won);
        EXPECT_EQ(info[1].CoinsAmount, Economy::BattleCoins[0]);
        EXPECT_EQ(info[1].FameDelta, Economy::BattleFame[0]);
        EXPECT_FALSE(IsEmptyGuid(info[1].Chest.Id));

        // A countdown of nobody stops the turn timers.
        auto clock = Next<NotificationTimeoutCountdown>(login);
        // Skips the countdowns sent during play. Next returns a default value after a timeout, so
        // without HasFailure a missing countdown would keep the loop going.
        while (clock.PlayerId != StringExtenstions::EmptyGuid && !HasFailure())
            clock = Next<NotificationTimeoutCountdown>(login);
        EXPECT_FALSE(clock.Panic);
        EXPECT_EQ(Next<NotificationUserGameChanged>(login).GameId, StringExtenstions::EmptyGuid);
        // Joining no longer finds the battle, so it is closed for both and not just reported as
        // ended.
        Send(login, RequestJoinGame{});
        EXPECT_EQ(Next<NotificationJoinedGame>(login).Status, NotificationStatus::GameNotFound);
    }
    // The coins in the lobby must have grown by the very amount announced in the battle's last
    // entry.
    EXPECT_EQ(Next<NotificationUserValuesChanged>(pair.B).Coins,
              coinsBefore + Economy::BattleCoins[0]);
    const auto chests = Next<NotificationChestsChanged>(pair.B).Chests;
    EXPECT_EQ(std::count_if(chests.begin(), chests.end(),
                            [](const Chest& chest) { return !IsEmptyGuid(chest.Id); }),
              1);
}

TEST_F(EndOfBattleTest, TheStateThatEndsTheBattleComesBeforeWhatThePayOutTells) {
    Start();
    const Pair pair = Match();
    Send(pair.A, RequestSurrender{});
    const std::vector<std::string> names = During(pair.B, 300ms);
    // The index of the name's first arrival, or names.size() when it never came, which the
    // ASSERT_LT checks catch before two positions are compared.
    const auto position = [&](std::string_view name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    const auto state = position(NotificationStateChanged::PacketName);
    ASSERT_LT(state, static_cast<std::ptrdiff_t>(names.size()));
    for (std::string_view news :
         {NotificationUserValuesChanged::PacketName, NotificationChestsChanged::PacketName}) {
        SCOPED_TRACE(news);
        const auto after = position(news);
        ASSERT_LT(after, static_cast<std::ptrdiff_t>(names.size()));
        EXPECT_LT(state, after);
    }
}

TEST_F(EndOfBattleTest, ALoginActsOnlyInItsOwnBattleAndOnlyOnItsTurn) {
    Start();
    const Pair pair = Match();
    const State state = Join(pair.A);
    const std::string mover = state.PlayerState.CurrentPlayerId;
    // Who moves first is read from the state instead of assumed.
    const std::string waiting = mover == pair.A ? pair.B : pair.A;
    const auto turns = static_cast<std::int32_t>(state.PlayerState.AvailableTurns.size());

    struct Case {
        std::string Login;
        RequestTurn Turn;
    };
    // An outsider, the player whose turn it is not, and then the mover with values just out of
    // range. With 3 available turns the valid indexes are 0 to 2, so 3 and -1 are refused; 4 and
    // -1 are refused as the second value.
    for (const Case& c : {Case{"carol", {0, 0}}, Case{waiting, {0, 0}}, Case{mover, {turns, 0}},
                          Case{mover, {-1, 0}}, Case{mover, {0, 4}}, Case{mover, {0, -1}}}) {
        Send(c.Login, c.Turn);
    }
    Send("carol", RequestSurrender{});
    for (const std::string& login : {pair.A, pair.B}) {
        // No wait is needed, as Send returns only after the service has handled the request. This
        // also empties the inboxes, so the next state change comes from the valid turn below.
        const auto seen = During(login, 0ms);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "NotificationStateChanged"), 0) << login;
    }

    // The highest valid index, one below the refused one. The same mover can still use it, so the
    // refused tries cost no turn, and the token placed is the last one on offer.
    Send(mover, RequestTurn{turns - 1, 0});
    const auto changed = Next<NotificationStateChanged>(waiting);
    EXPECT_EQ(changed.State.CurrentTurn, 1);
    EXPECT_EQ(changed.TurnHistory.front().T, "TokenPlaced");
    EXPECT_EQ(changed.TurnHistory.front().D.PlayerId, mover);
    EXPECT_EQ(changed.TurnHistory.front().D.TokenId,
              state.PlayerState.AvailableTurns.back().TokenId);
}

}  // namespace
