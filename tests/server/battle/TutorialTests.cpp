/*
 * Plays the tutorial as a client would, by following the hints the server puts in its history, and
 * then checks what the finished battle leaves behind. Each state is kept with the history that led
 * to it, so the lessons can be checked during play and the order of messages afterwards. The map
 * helpers work out which sides of a tile the opponent holds, to show that the hinted move really
 * takes them. A second test ends the tutorial by surrender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "protocol/data/StringExtenstions.h"
#include "protocol/model/DirectionMask.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestSurrender.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "tests/server/battle/BattleFixture.h"

namespace {

using namespace std::chrono_literals;

// Single bits of a direction mask, as ToInt gives it, to be joined with |: S | W is 16 + 64 = 80.
constexpr std::int32_t E = 4, S = 16, W = 64;

// A state and the history that came with it. The battle starts at turn 0 and each new entry is one
// turn further, so the index in `played` is also the turn number.
struct Played {
    State State;
    std::vector<HistoryItem> History;
};

// Keeps order and length, so a position found here is valid in `history` too.
std::vector<std::string> Kinds(const std::vector<HistoryItem>& history) {
    std::vector<std::string> kinds;
    for (const HistoryItem& item : history)
        kinds.push_back(item.T);
    return kinds;
}

// Null when the map has no tile at that cell, as happens beyond its edge.
const TileState* TileAt(const State& state, int x, int y) {
    for (const TileState& tile : state.MapState.Tiles) {
        if (tile.CellIndex.X == x && tile.CellIndex.Y == y) return &tile;
    }
    return nullptr;
}

// The sides of `tile` on which `owner` holds the neighbouring tile, as a direction mask.
std::int32_t SidesHeldBy(const State& state, int tile, const std::string& owner) {
    // `tile` is an index into Tiles and must be in range; neighbours that do not exist add no
    // side.
    const Vector2IntSerializable cell = state.MapState.Tiles[tile].CellIndex;
    std::int32_t sides = 0;
    for (Direction side : Direction::All4) {
        const TileState* next = TileAt(state, cell.X + side.Delta().x, cell.Y + side.Delta().y);
        if (next && next->PlayerId == owner) sides |= DirectionMask(side).ToInt();
    }
    return sides;
}

// Turns the mask one quarter clockwise at a time; with zero turns it comes back unchanged.
std::int32_t Rotated(std::int32_t mask, int quarterTurns) {
    DirectionMask rotated(mask);
    for (int i = 0; i < quarterTurns; ++i)
        rotated = rotated.NextCW4();
    return rotated.ToInt();
}

// True when `owner` and the second player of the list each hold a tile, so `owner` has to be the
// first player, as the newcomer is.
bool HoldsBoth(const State& state, const std::string& owner) {
    const auto& tiles = state.MapState.Tiles;
    const auto held = [&](const std::string& id) {
        return std::any_of(tiles.begin(), tiles.end(),
                           [&](const TileState& tile) { return tile.PlayerId == id; });
    };
    return held(owner) && held(state.PlayerState.Players[1].Id);
}

class TutorialTest : public BattleFixture {
protected:
    const std::string Me = "newcomer";

    // Starts the tutorial for a new user and joins it.
    NotificationJoinedGame Begin() {
        Start();
        Send(Me, RequestUserStatus{});
        // Takes what the status request brought, because the next call compares the complete list
        // of names.
        During(Me, 0ms);
        Send(Me, RequestFindGame{GameType::Tutorial});
        // At once, with no search.
        EXPECT_EQ(During(Me, 0ms), std::vector<std::string>{"NotificationUserGameChanged"});
        Send(Me, RequestJoinGame{});
        return Next<NotificationJoinedGame>(Me);
    }
};

TEST_F(TutorialTest, TheScriptedBattleGivesEveryLessonTheClientExpects) {
    const NotificationJoinedGame joined = Begin();
    ASSERT_EQ(joined.Status, NotificationStatus::Ok);
    const State& start = joined.State;
    EXPECT_EQ(start.MapState.Camp, Camp::Tutorial);
    EXPECT_NE(TileAt(start, -1, 0), nullptr);
    ASSERT_EQ(start.PlayerState.Players.size(), 2u);
    ASSERT_EQ(start.PlayerState.Players[0].Id, Me);
    const std::string opponent = start.PlayerState.Players[1].Id;
    ASSERT_FALSE(joined.TurnHistory.empty());
    EXPECT_EQ(joined.TurnHistory.front().T, "TutorialWelcomeMessage");

    std::vector<Played> played{{start, joined.TurnHistory}};
    std::vector<std::int32_t> lessons;
    const auto ended = [](const Played& p) {
        const auto kinds = Kinds(p.History);
        return std::find(kinds.begin(), kinds.end(), "GameEnded") != kinds.end();
    };
    while (!ended(played.back()) && played.size() < 20) {
        // A copy, since push_back below may move the elements of `played` while `state` is still
        // needed for the check at the end of the round.
        const Played now = played.back();
        const State& state = now.State;
        if (state.PlayerState.CurrentPlayerId == Me) {
            lessons.push_back(state.CurrentTurn);
            // The hint comes last in the history and names the token, tile and rotation to play.
            ASSERT_EQ(now.History.back().T, "TutorialShowUnitDragging") << state.CurrentTurn;
            const HistoryItemData& shown = now.History.back().D;
            const auto& turns = state.PlayerState.AvailableTurns;
            // A turn is sent as an index into AvailableTurns, so the hinted token and tile have to
            // be looked up there first.
            const auto turn = std::find_if(turns.begin(), turns.end(), [&](const PlayersTurn& t) {
                return t.TokenId == shown.TokenId && t.TargetTileId == shown.TileId;
            });
            ASSERT_NE(turn, turns.end()) << state.CurrentTurn;
            const std::int32_t arrows =
                Rotated(state.TokensState.Tokens[shown.TokenId].Arrows, shown.Rotation);
            const std::int32_t taken = SidesHeldBy(state, shown.TileId, opponent);
            if (state.CurrentTurn == 2) {
                // The arrows of the turned token must point at exactly the sides the opponent
                // holds: one side in turn 2, two at once in turn 4.
                EXPECT_EQ(arrows, E);
                EXPECT_EQ(taken, E);
            }
            if (state.CurrentTurn == 4) {
                EXPECT_EQ(arrows, S | W);
                EXPECT_EQ(taken, S | W);
            }
            // Turn 6 is the one lesson that plays a spell.
            EXPECT_EQ(turn->Spell, state.CurrentTurn == 6);
            Send(Me, RequestTurn{static_cast<std::int32_t>(turn - turns.begin()), shown.Rotation});
            const auto changed = Next<NotificationStateChanged>(Me);
            // The lesson's tiles are the player's now.
            if (state.CurrentTurn == 2 || state.CurrentTurn == 4) {
                // The mask leaves out sides the player may have held already; only those that were
                // the opponent's must have changed hands.
                EXPECT_EQ(SidesHeldBy(changed.State, shown.TileId, Me) & taken, taken);
            }
            played.push_back({changed.State, changed.TurnHistory});
        } else {
            // Nothing is sent here: the opponent plays by itself.
            const auto changed = Next<NotificationStateChanged>(Me);
            played.push_back({changed.State, changed.TurnHistory});
        }
        EXPECT_EQ(played.back().State.CurrentTurn, state.CurrentTurn + 1);
    }
    // The newcomer begins and the turns alternate, so the lessons fall on the even numbers.
    EXPECT_EQ(lessons, (std::vector<std::int32_t>{0, 2, 4, 6}));

    int explanations = 0;
    for (const Played& p : played) {
        const auto kinds = Kinds(p.History);
        const bool lesson = std::count(lessons.begin(), lessons.end(), p.State.CurrentTurn) > 0;
        // Each lesson carries one hint and every other state none, the final one included.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "TutorialShowUnitDragging"),
                  lesson ? 1 : 0)
            << p.State.CurrentTurn;
        if (std::count(kinds.begin(), kinds.end(), "TutorialScoresExplanation") > 0) {
            ++explanations;
            // Both players have scores to show, and lessons are still to come.
            EXPECT_TRUE(HoldsBoth(p.State, Me));
            EXPECT_LT(p.State.CurrentTurn, 6);
        }
    }
    EXPECT_EQ(explanations, 1);

    ASSERT_GE(played.size(), 6u);
    // Entry 5 holds the history of the move made in turn 4, which is the newcomer's, so the mana
    // must be the newcomer's as well.
    const auto& manaTurn = played[5].History;
    const auto mana = std::find_if(manaTurn.begin(), manaTurn.end(),
                                   [](const HistoryItem& item) { return item.T == "ManaAdded"; });
    ASSERT_NE(mana, manaTurn.end());
    EXPECT_EQ(mana->D.PlayerId, Me);

    const auto& last = played.back().History;
    const auto kinds = Kinds(last);
    const auto end = std::find(kinds.begin(), kinds.end(), "GameEnded");
    // Must not be the first item, or there would be nothing before it to read on the next line.
    ASSERT_NE(end, kinds.begin());
    EXPECT_EQ(*(end - 1), "TutorialEndOfGameExplanation");
    const auto& info = last[end - kinds.begin()].D.Info;
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].Reason, GameEndReason::Won);
    EXPECT_EQ(info[0].Chest.ChestType, ChestType::Tutorial);
    // Only the winner's entry names a chest; the opponent's keeps the empty id.
    EXPECT_FALSE(IsEmptyGuid(info[0].Chest.Id));
    EXPECT_TRUE(IsEmptyGuid(info[1].Chest.Id));

    EXPECT_EQ(Next<NotificationOnboardingChanged>(Me).OnboardingProgress,
              OnboardingProgress::BattleTutorialCompleted);
    const auto chests = Next<NotificationChestsChanged>(Me).Chests;
    // The chest promised at the end of the battle must turn up in the lobby under the same id, and
    // unlocked.
    EXPECT_TRUE(std::any_of(chests.begin(), chests.end(), [&](const Chest& chest) {
        return chest.Id == info[0].Chest.Id && !chest.Locked;
    }));
    EXPECT_EQ(Next<NotificationUserGameChanged>(Me).GameId, StringExtenstions::EmptyGuid);
}

// Giving up at once still counts as having done the tutorial. The history holds GameEnded alone,
// without the closing explanation, and the newcomer is the first entry, with Surrender as the
// reason.
TEST_F(TutorialTest, SkippingItBySurrenderStillCompletesIt) {
    Begin();
    Send(Me, RequestSurrender{});
    const auto changed = Next<NotificationStateChanged>(Me);
    EXPECT_EQ(Kinds(changed.TurnHistory), std::vector<std::string>{"GameEnded"});
    EXPECT_EQ(changed.TurnHistory[0].D.Info[0].Reason, GameEndReason::Surrender);
    EXPECT_EQ(Next<NotificationOnboardingChanged>(Me).OnboardingProgress,
              OnboardingProgress::BattleTutorialCompleted);
    // The empty id frees the player from the battle, just as after a tutorial played to its end.
    EXPECT_EQ(Next<NotificationUserGameChanged>(Me).GameId, StringExtenstions::EmptyGuid);
}

}  // namespace
