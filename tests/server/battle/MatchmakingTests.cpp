/*
 * Covers the ways a search for a battle can end: with another player, with the bot, by cancelling,
 * or back in a battle already running. The first test drives two clients over real HTTP and
 * follows their battle through two turns. The others run on BattleFixture, name users by login and
 * shorten the search times, so the delays they set and the time they listen have to fit together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/data/StringExtenstions.h"
#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationGameSearchCancelled.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "tests/server/battle/BattleFixture.h"
#include "tests/server/battle/GameServerFixture.h"
#include "tests/server/battle/HttpPlayer.h"

namespace {

using namespace std::chrono_literals;

// Gives the first item of that kind, or null if there is none. The pointer leads into `history`
// and must not outlive it.
const HistoryItem* FindItem(const std::vector<HistoryItem>& history, std::string_view kind) {
    const auto found = std::find_if(history.begin(), history.end(),
                                    [&](const HistoryItem& item) { return item.T == kind; });
    return found == history.end() ? nullptr : &*found;
}

class MatchmakingOverHttpTest : public GameServerFixture {};

TEST_F(MatchmakingOverHttpTest, TwoSearchingPlayersMeetAndEveryTurnReachesBoth) {
    server::GameSettings settings;
    // Long enough that `b` is found before the bot would step in; it is also the 60 seconds
    // announced to the player below.
    settings.Battles.Estimate = 60s;
    StartServer(settings);
    HttpPlayer a(BaseUrl());
    HttpPlayer b(BaseUrl());

    a.Send(RequestFindGame{GameType::Normal});
    // Waiting for this answer makes sure `a` is searching before `b` starts, and the players are
    // expected in that order in the state.
    EXPECT_EQ(a.Next<NotificationLookingForGame>().EstimatedSeconds, 60);
    b.Send(RequestFindGame{GameType::Normal});
    EXPECT_EQ(b.Next<NotificationLookingForGame>().Status, NotificationStatus::Ok);
    const std::string gameId = a.Next<NotificationUserGameChanged>().GameId;
    EXPECT_FALSE(IsEmptyGuid(gameId));
    EXPECT_EQ(b.Next<NotificationUserGameChanged>().GameId, gameId);

    a.Send(RequestJoinGame{});
    b.Send(RequestJoinGame{});
    const NotificationJoinedGame joined = a.Next<NotificationJoinedGame>();
    const NotificationJoinedGame joinedB = b.Next<NotificationJoinedGame>();
    const State& state = joined.State;
    ASSERT_EQ(joined.Status, NotificationStatus::Ok);
    // Both clients must get the same state, whichever of them asked.
    EXPECT_EQ(Json<State>::Write(state), Json<State>::Write(joinedB.State));
    EXPECT_EQ(state.GameId, gameId);
    EXPECT_EQ(state.CurrentTurn, 0);
    EXPECT_NE(state.MapState.Camp, Camp::Tutorial);
    EXPECT_FALSE(state.MapState.Tiles.empty());
    ASSERT_EQ(state.PlayerState.Players.size(), 2u);
    EXPECT_EQ(state.PlayerState.Players[0].Id, a.Login());
    EXPECT_EQ(state.PlayerState.Players[1].Id, b.Login());
    EXPECT_EQ(state.TokensState.Tokens.size(), 8u);
    ASSERT_FALSE(state.PlayerState.AvailableTurns.empty());
    const HistoryItem* first = FindItem(joined.TurnHistory, "TurnChanged");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->D.PlayerId, state.PlayerState.CurrentPlayerId);
    EXPECT_EQ(first->D.TurnNumber, 0u);

    // Who begins does not follow from the order of searching, so the roles are read from the
    // state.
    const bool aMoves = state.PlayerState.CurrentPlayerId == a.Login();
    HttpPlayer& mover = aMoves ? a : b;
    HttpPlayer& other = aMoves ? b : a;
    // The settings leave the turn length alone, so 30 is the default, and the first countdown
    // shows the whole of it.
    const auto clock = mover.Next<NotificationTimeoutCountdown>();
    EXPECT_EQ(clock.PlayerId, mover.Login());
    EXPECT_EQ(clock.SecondsRemaining, 30);
    EXPECT_EQ(clock.TotalSeconds, 30);
    EXPECT_FALSE(clock.Panic);

    // Out of turn: dropped, so the first state to come is the mover's.
    other.Send(RequestTurn{0, 0});
    // The first number is an index into AvailableTurns and the second the rotation: the checks
    // below find the token and tile of entry 0, placed with rotation 1.
    mover.Send(RequestTurn{0, 1});
    const NotificationStateChanged moved = mover.Next<NotificationStateChanged>();
    const NotificationStateChanged seen = other.Next<NotificationStateChanged>();
    // The one who moved and the one who watched must be sent the same text, history included.
    EXPECT_EQ(Json<NotificationStateChanged>::Write(moved),
              Json<NotificationStateChanged>::Write(seen));
    EXPECT_EQ(moved.State.CurrentTurn, 1);
    const HistoryItem* placed = FindItem(moved.TurnHistory, "TokenPlaced");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->D.PlayerId, mover.Login());
    EXPECT_EQ(placed->D.TokenId, state.PlayerState.AvailableTurns[0].TokenId);
    EXPECT_EQ(placed->D.TileId, state.PlayerState.AvailableTurns[0].TargetTileId);
    EXPECT_EQ(placed->D.Rotation, 1);
    EXPECT_EQ(moved.State.PlayerState.CurrentPlayerId, other.Login());

    // The same request that was dropped before is accepted now that the turn has passed to this
    // player, and takes the battle from turn 1 to 2.
    other.Send(RequestTurn{0, 0});
    const NotificationStateChanged answered = mover.Next<NotificationStateChanged>();
    EXPECT_EQ(answered.State.CurrentTurn, 2);
    EXPECT_EQ(FindItem(answered.TurnHistory, "TokenPlaced")->D.PlayerId, other.Login());
}

class MatchmakingTest : public BattleFixture {};

TEST_F(MatchmakingTest, ALoneSeekerMeetsTheBotOnceTheEstimateHasRunOut) {
    server::GameSettings settings = FastSettings();
    // The estimate is told in whole seconds, rounded up: 300 ms is announced as 1, while the 0 ms
    // of the next test stays 0.
    settings.Battles.Estimate = 300ms;
    settings.Battles.BotJoinDelay = 100ms;
    Start(settings);

    Send("alice", RequestFindGame{GameType::Normal});
    EXPECT_EQ(Next<NotificationLookingForGame>("alice").EstimatedSeconds, 1);
    // 150 ms lies past the join delay of 100 ms but short of the 300 ms estimate, so a bot that
    // ignored the estimate would show up here.
    const auto early = During("alice", 150ms);
    EXPECT_EQ(std::count(early.begin(), early.end(), "NotificationUserGameChanged"), 0);
    const std::string gameId = Next<NotificationUserGameChanged>("alice").GameId;
    EXPECT_FALSE(IsEmptyGuid(gameId));

    Send("alice", RequestJoinGame{});
    const State state = Next<NotificationJoinedGame>("alice").State;
    EXPECT_EQ(state.GameId, gameId);
    ASSERT_EQ(state.PlayerState.Players.size(), 2u);
    const std::string bot = state.PlayerState.Players[1].Id;
    EXPECT_NE(bot, "alice");
    EXPECT_EQ(state.TokensState.Tokens.size(), 8u);
    // If alice begins she has to play, or the bot would not get its turn until her clock ran out.
    if (state.PlayerState.CurrentPlayerId == "alice") Send("alice", RequestTurn{0, 0});

    // The bot moves on its own.
    for (int i = 0; i < 2; ++i) {
        // Two states are enough: when alice began, the first shows her token and the second the
        // bot's; when the bot began, the first is already its own.
        const auto changed = Next<NotificationStateChanged>("alice");
        const HistoryItem* placed = FindItem(changed.TurnHistory, "TokenPlaced");
        ASSERT_NE(placed, nullptr);
        if (placed->D.PlayerId == bot) {
            EXPECT_EQ(changed.State.PlayerState.CurrentPlayerId, "alice");
            return;
        }
    }
    ADD_FAILURE() << "the bot did not move";
}

TEST_F(MatchmakingTest, CancellingStopsTheSearchBeforeTheBotComes) {
    server::GameSettings settings = FastSettings();
    // With no estimate, the join delay of 250 ms is the time left to cancel in. Listening for 400
    // ms afterwards goes well past the moment the bot would have come.
    settings.Battles.Estimate = 0ms;
    settings.Battles.BotJoinDelay = 250ms;
    Start(settings);

    Send("alice", RequestFindGame{GameType::Normal});
    EXPECT_EQ(Next<NotificationLookingForGame>("alice").EstimatedSeconds, 0);
    Send("alice", RequestCancelFindGame{});
    EXPECT_EQ(Next<NotificationGameSearchCancelled>("alice").Status, NotificationStatus::Ok);
    const auto later = During("alice", 400ms);
    EXPECT_EQ(std::count(later.begin(), later.end(), "NotificationUserGameChanged"), 0);

    // Asking to join confirms it from the other side: the server knows of no battle for alice.
    Send("alice", RequestJoinGame{});
    EXPECT_EQ(Next<NotificationJoinedGame>("alice").Status, NotificationStatus::GameNotFound);

    // A search after the cancelled one pairs as usual.
    Send("alice", RequestFindGame{GameType::Normal});
    // Bob has to search before the 250 ms are over, or alice would get the bot. Equal ids show
    // that the two met each other.
    Send("bob", RequestFindGame{GameType::Normal});
    EXPECT_EQ(Next<NotificationUserGameChanged>("alice").GameId,
              Next<NotificationUserGameChanged>("bob").GameId);
}

TEST_F(MatchmakingTest, ALoginWithABattleIsSentBackToIt) {
    Start();
    const Pair pair = Match();
    // Searching again starts no second battle, and the type asked for makes no difference: even a
    // request for the tutorial leads back to the running one.
    Send(pair.A, RequestFindGame{GameType::Normal});
    EXPECT_EQ(Next<NotificationUserGameChanged>(pair.A).GameId, pair.GameId);
    Send(pair.A, RequestFindGame{GameType::Tutorial});
    EXPECT_EQ(Next<NotificationUserGameChanged>(pair.A).GameId, pair.GameId);
}

}  // namespace
