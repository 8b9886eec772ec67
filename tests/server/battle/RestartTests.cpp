/*
 * Plays two turns of a battle over HTTP, restarts the server on the same data and checks that both
 * players find the battle as they left it and can play on. The state taken before the stop is the
 * measure for everything after it. Both clients live through the restart and only sign in again.
 */
#include <gtest/gtest.h>

#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "tests/server/battle/GameServerFixture.h"
#include "tests/server/battle/HttpPlayer.h"

namespace {

using namespace std::chrono_literals;

class RestartTest : public GameServerFixture {};

TEST_F(RestartTest, ARunningBattleCarriesOnAfterARestartOnTheSameData) {
    server::GameSettings settings;
    settings.Battles.Estimate = 60s;
    StartServer(settings);
    HttpPlayer a(BaseUrl());
    HttpPlayer b(BaseUrl());
    a.Send(RequestFindGame{GameType::Normal});
    b.Send(RequestFindGame{GameType::Normal});
    const std::string gameId = a.Next<NotificationUserGameChanged>().GameId;
    // Taking this notification from both inboxes leaves the later check to see only what the
    // restarted server sends.
    EXPECT_EQ(b.Next<NotificationUserGameChanged>().GameId, gameId);
    a.Send(RequestJoinGame{});
    const State start = a.Next<NotificationJoinedGame>().State;
    HttpPlayer& first = start.PlayerState.CurrentPlayerId == a.Login() ? a : b;
    HttpPlayer& second = &first == &a ? b : a;
    first.Send(RequestTurn{0, 1});
    // Both take the state of the first turn, so that `before` below is the state after the second.
    first.Next<NotificationStateChanged>();
    second.Next<NotificationStateChanged>();
    // Another entry and another rotation than the first turn, so a restored battle must have kept
    // both numbers of each action.
    second.Send(RequestTurn{1, 2});
    second.Next<NotificationStateChanged>();
    const NotificationStateChanged before = first.Next<NotificationStateChanged>();
    ASSERT_EQ(before.State.CurrentTurn, 2);

    StopServer();
    StartServer(settings);
    a.SignIn(BaseUrl());
    b.SignIn(BaseUrl());

    for (HttpPlayer* player : {&a, &b}) {
        player->Send(RequestUserStatus{});
        EXPECT_EQ(player->Next<NotificationUserGameChanged>().GameId, gameId);
        player->Next<NotificationUserStatus>();
        player->Send(RequestJoinGame{});
        const NotificationJoinedGame rejoined = player->Next<NotificationJoinedGame>();
        // The JSON text compares the whole state; for the history only the length is compared.
        EXPECT_EQ(Json<State>::Write(rejoined.State), Json<State>::Write(before.State));
        EXPECT_EQ(rejoined.TurnHistory.size(), before.TurnHistory.size());
    }

    // Two turns have been played, so the player who began is on move again, and turn 2 becomes 3.
    first.Send(RequestTurn{0, 0});
    const NotificationStateChanged after = second.Next<NotificationStateChanged>();
    EXPECT_EQ(after.State.CurrentTurn, 3);
    EXPECT_EQ(after.State.GameId, gameId);
}

}  // namespace
