/*
 * Tests the battle rules directly on Battle, without server or notifications. Most tests build a
 * small setup with the test kit, play a few moves and compare the history of the last one, turned
 * into short text lines, with the lines expected; some also look at the resulting state. Scenario
 * tables hold the cases for general rules and for single abilities, and separate tests cover
 * rotation, the start, the listing and refusal of turns, the results at the end and setups that
 * must be refused. Token and tile ids are indexes into the state's lists, so the numbers in moves,
 * texts and checks mean the same things.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "server/game/rules/Battle.h"
#include "tests/server/game/BattleTestKit.h"

using server::Battle;
using server::BattleSetup;
using K = BattleTestKit;

namespace {

// One step of a scenario. Token, Tile and Rotation matter only for Turn, and Player only for
// Surrender. The helpers below fill the struct by position, so a change in the order of its fields
// has to be made in them too.
struct Move {
    enum Kind { Turn, Timeout, Surrender };
    Kind What = Turn;
    int Token = 0;
    int Tile = 0;
    int Rotation = 0;
    std::string Player;
};

Move Put(int token, int tile, int rotation = 0) {
    return {Move::Turn, token, tile, rotation, {}};
}
Move TimeOut() {
    return {Move::Timeout, 0, 0, 0, {}};
}
Move GiveUp(std::string player) {
    return {Move::Surrender, 0, 0, 0, std::move(player)};
}

// Plays the moves in the given order. A Turn doesn't say who makes it: the token belongs to one
// deck, so a list has to alternate between tokens of A and B the way the turns do. A failed
// expectation doesn't stop the list, so the moves after it still run.
void RunMoves(Battle& battle, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        switch (move.What) {
            case Move::Turn:
                K::Play(battle, move.Token, move.Tile, move.Rotation);
                break;
            case Move::Timeout:
                EXPECT_TRUE(battle.Timeout());
                break;
            case Move::Surrender:
                EXPECT_TRUE(battle.Surrender(move.Player));
                break;
        }
    }
}

// A battle on the test board with A moving first, a few moves, and the history of the last
// one as the rules must tell it.
struct Scenario {
    // Also becomes part of the test's name, so it must be unique within its table and made of
    // letters, digits or underscores.
    const char* Name;
    // Cards given here take the first ids of the player's deck and the kit fills the rest: with
    // one unit listed, A can still play token 1, and B's first token is still 4.
    std::vector<LdbToken> DeckA;
    std::vector<LdbToken> DeckB;
    std::vector<Move> Moves;
    // Only the last move's lines. What earlier moves did shows up merely in the running totals of
    // score and mana.
    std::vector<std::string> LastHistory;
    // An extra look at the final state, for what the history doesn't tell. It may be left empty.
    std::function<void(const State&)> Check;
};

// GoogleTest finds this by argument type and prints the name when a case fails; otherwise it would
// dump the bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.Name;
}

// A wrong id throws from at() and fails the test, instead of reading past the list. The reference
// leads into `state` and is valid only as long as that is.
const TileState& Tile(const State& state, int id) {
    return state.MapState.Tiles.at(static_cast<std::size_t>(id));
}
const TokenState& Token(const State& state, int id) {
    return state.TokensState.Tokens.at(static_cast<std::size_t>(id));
}

// The board has two rows, tiles 0 to 3 above 4 to 7, so tile 5 borders 1 to the north, 6 to the
// east, 4 to the west and the edge to the south. Tile 3 is decoration; 0, 2 and 7 carry crowns. In
// a score line the first number is the bonus, the one after = the tile's new score, then both
// totals. B starts with 1 point, so seven captures without bonuses give A 4 and B 3 + 1, a draw.
// An asterisk marks a player holding all three crowns.
const std::vector<Scenario> RuleScenarios{
    {"CaptureOfAFreeTile",
     {},
     {},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1", "Mana+ A=1 @5",
      "Turn B #1"},
     [](const State& state) {
         // A playable tile is worth 1 from the start, so taking a free one gives the bonus +0, a
         // tile score of 1 and one mana.
         EXPECT_EQ(Tile(state, 5).PlayerId, "A");
         EXPECT_TRUE(Tile(state, 5).Captured);
         EXPECT_EQ(Tile(state, 5).Score, 1);
         EXPECT_EQ(state.PlayerState.Players[0].Mana, 1);
         EXPECT_EQ(state.PlayerState.CurrentPlayerId, "B");
         EXPECT_EQ(state.CurrentTurn, 1);
         // B's four tokens on the six free playable tiles; never the decoration tile 3.
         ASSERT_EQ(state.PlayerState.AvailableTurns.size(), 24u);
         for (const PlayersTurn& turn : state.PlayerState.AvailableTurns) {
             EXPECT_GE(turn.TokenId, 4);
             EXPECT_NE(turn.TargetTileId, 3);
             EXPECT_NE(turn.TargetTileId, 5);
         }
     }},
    {"AttackOnADefendedTile",
     {K::Unit(Ability::None, 1, K::E)},
     {K::Unit(Ability::None, 2)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Health t4 =1 from W", "Turn B #3"},
     [](const State& state) {
         // An arrow hit takes one health: t4 goes from 2 to 1 and, still alive, keeps its tile for
         // B. The hit is reported from W because the attacker stands west of it.
         EXPECT_EQ(Tile(state, 6).PlayerId, "B");
         EXPECT_EQ(Token(state, 4).Health, 1);
     }},
    {"KillAndCapture",
     {K::Unit(Ability::None, 1, K::E)},
     {},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Health t4 =0 from W", "Killed t4 @6", "Captured @6 by A",
      "Score @6 +1 enemy =2 A4 B1", "Mana+ A=3 @6", "Turn B #3"},
     [](const State& state) {
         // Taking an enemy tile raises it by one and moves its points: B loses the old 1 and goes
         // from 2 to 1, A gains the new 2 and goes from 2 to 4.
         EXPECT_EQ(Tile(state, 6).PlayerId, "A");
         EXPECT_EQ(Tile(state, 6).Score, 2);
         EXPECT_EQ(Token(state, 4).Health, 0);
         // A killed unit stays on its tile in the state, with health 0, although the tile has
         // changed hands.
         EXPECT_TRUE(Token(state, 4).PlacedToField);
         EXPECT_EQ(Token(state, 4).TileId, 6);
     }},
    {"AUnitOnADeadUnitsTileTakesItsPlace",
     {K::Unit(Ability::None, 1, K::E)},
     {},
     {Put(1, 0), Put(4, 6), Put(0, 5), Put(5, 6)},
     {"Placed t5 @6 r0 a= w= by B", "Captured @6 by B", "Score @6 +1 enemy =3 A2 B4",
      "Mana+ B=3 @6", "Turn A #4"},
     [](const State& state) {
         // The dead unit leaves the field only now, when another is put on its tile. The tile,
         // worth 2 for A, rises to 3 for B, so the totals go from A4 B1 to A2 B4.
         EXPECT_FALSE(Token(state, 4).PlacedToField);
         EXPECT_TRUE(Token(state, 5).PlacedToField);
     }},
    {"WallsRiseTowardsEveryNeighbour",
     {K::Unit(Ability::None, 1, 0, K::N | K::E | K::S | K::W)},
     {},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a= w=N+E+S+W by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1",
      "Mana+ A=1 @5", "Wall+ 5|1", "Wall+ 5|6", "Wall+ 5|4", "Turn B #1"},
     [](const State& state) { EXPECT_EQ(state.MapState.Walls.size(), 3u); }},
    {"AWallFacesADecorationTileButNotTheEdge",
     {K::Unit(Ability::None, 1, 0, K::N | K::E)},
     {},
     {Put(0, 7)},
     {"Placed t0 @7 r0 a= w=N+E by A", "Captured @7 by A", "Score @7 +0 =1 A1 B1", "Mana+ A=1 @7",
      "Wall+ 7|3", "Turn B #1"},
     {}},
    {"AWallTakesTheAttack",
     {K::Unit(Ability::None, 1, K::E)},
     {K::Unit(Ability::None, 2, 0, K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Wall- 6|5", "Turn B #3"},
     [](const State& state) {
         // The wall on the attacked side absorbs the whole hit: it is gone afterwards, while the
         // unit behind it keeps both health points and its tile.
         EXPECT_TRUE(state.MapState.Walls.empty());
         EXPECT_EQ(Token(state, 4).Health, 2);
         EXPECT_EQ(Tile(state, 6).PlayerId, "B");
     }},
    {"ArrowsOnFreeAndOwnTilesDoNothing",
     {K::Unit(Ability::None, 1, K::N | K::W)},
     {},
     {Put(1, 4), Put(4, 7), Put(0, 5)},
     {"Placed t0 @5 r0 a=N+W w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Turn B #3"},
     {}},
    {"APlayerWithoutALegalTurnIsSkipped",
     {},
     {K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9),
      K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9)},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1", "Mana+ A=1 @5",
      "Skip B #1", "Turn A #2"},
     [](const State& state) {
         // B holds one mana and only spells that cost 9, so no turn can be listed. The skipped
         // turn still counts, which is why A continues on turn 2 and not on 1.
         EXPECT_EQ(state.PlayerState.CurrentPlayerId, "A");
         // Token 0 is already on the board, so A's list starts with token 1.
         EXPECT_EQ(state.PlayerState.AvailableTurns.front().TokenId, 1);
     }},
    {"ATimeOutPassesTheTurn",
     {},
     {},
     {TimeOut()},
     {"Turn B #1"},
     [](const State& state) {
         // A timeout plays nothing on the player's behalf; it only hands the turn over and adds
         // one to the turn number.
         EXPECT_FALSE(Token(state, 0).PlacedToField);
         EXPECT_EQ(state.PlayerState.CurrentPlayerId, "B");
         EXPECT_EQ(state.CurrentTurn, 1);
     }},
    {"ATimeOutBeforeAPlayerWhoCannotMove",
     {},
     {K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9),
      K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9)},
     {TimeOut()},
     {"Skip B #1", "Turn A #2"},
     {}},
    {"SurrenderEndsTheBattleAtOnce",
     {},
     {},
     {Put(0, 5), GiveUp("A")},
     {"Ended A:Surrender 0c -15f B:Won 20c +25f"},
     [](const State& state) {
         // A has just moved, so it is B's turn when A gives up: surrender is allowed out of turn.
         // It counts as a turn itself, taking the number from 1 to 2, and no turns are listed once
         // the battle is over.
         EXPECT_TRUE(state.PlayerState.AvailableTurns.empty());
         EXPECT_EQ(state.CurrentTurn, 2);
     }},
    {"TheLastFreeTileEndsTheBattleInADraw",
     {},
     {},
     {Put(0, 0), Put(4, 2), Put(1, 1), Put(5, 6), Put(2, 4), Put(6, 7), Put(3, 5)},
     {"Placed t3 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A4 B4", "Mana+ A=4 @5",
      "Ended A:Draw 10c +0f B:Draw 10c +0f"},
     [](const State& state) { EXPECT_TRUE(state.PlayerState.AvailableTurns.empty()); }},
    {"AllThreeCrownsAtTheEndAddTheirBonus",
     {},
     {},
     {Put(0, 0), Put(4, 4), Put(1, 2), Put(5, 5), Put(2, 7), Put(6, 6), Put(3, 1)},
     {"Placed t3 @1 r0 a= w= by A", "Captured @1 by A", "Score @1 +0 =1 A4* B4", "Mana+ A=4 @1",
      "Score @0 +1 =2 A5* B4", "Score @2 +1 =2 A6* B4", "Score @7 +1 =2 A7* B4",
      "Ended A:Won 20c +25f B:Defeat 5c -10f"},
     [](const State& state) { EXPECT_EQ(Tile(state, 7).Score, 2); }},
    {"NeitherPlayerAbleToMoveEndsTheBattle",
     {K::Pawn(), K::Spell(Ability::Curse, 9), K::Spell(Ability::Curse, 9),
      K::Spell(Ability::Curse, 9)},
     {K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9),
      K::Spell(Ability::Lightning, 9), K::Spell(Ability::Lightning, 9)},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1", "Mana+ A=1 @5",
      "Ended A:Draw 10c +0f B:Draw 10c +0f"},
     {}},
};

// The early moves set the stage and the last one sets the ability off. For spells, A's first
// capture also earns the one mana they cost. Viking hits for 2, taking t4 from 3 to 1; against
// Bear the same hit takes only 1, leaving 2. In Chieftain, B's arrow first brings t1 on tile 6
// from 3 to 2, and placing t0 above it restores 3. Yeti and Wasp harm the unit behind a wall and
// leave the wall standing, while Berserker breaks the wall and still lands the hit.
const std::vector<Scenario> AbilityScenarios{
    {"Viking",
     {K::Unit(Ability::Viking, 1, K::E)},
     {K::Unit(Ability::None, 3)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Ability Viking t0", "Health t4 =1 from W", "Turn B #3"},
     {}},
    {"Chieftain",
     {K::Unit(Ability::Chieftain, 1), K::Unit(Ability::None, 3)},
     {K::Unit(Ability::None, 1, K::E)},
     {Put(1, 6), Put(4, 5), Put(0, 2)},
     {"Placed t0 @2 r0 a= w= by A", "Captured @2 by A", "Score @2 +0 =1 A2 B2", "Mana+ A=2 @2",
      "Ability Chieftain t0", "Health t1 =3 from None", "Turn B #3"},
     {}},
    {"Berserker",
     {K::Unit(Ability::Berserker, 1, K::E)},
     {K::Unit(Ability::None, 2, 0, K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Wall- 6|5", "Ability Berserker t0", "Health t4 =1 from W", "Turn B #3"},
     {}},
    {"Yeti",
     {K::Unit(Ability::Yeti, 2)},
     {K::Unit(Ability::None, 2, 0, K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Ability Yeti t0", "Health t4 =1 from W", "Turn B #3"},
     [](const State& state) { EXPECT_EQ(state.MapState.Walls.size(), 1u); }},
    {"SnowWolf",
     {K::Unit(Ability::SnowWolf, 1, K::N | K::E)},
     {},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a=N+E w= by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1", "Mana+ A=1 @5",
      "Ability SnowWolf t0", "Captured @1 by A", "Score @1 +0 =1 A2 B1", "Mana+ A=2 @1",
      "Ability SnowWolf t0", "Captured @6 by A", "Score @6 +0 =1 A3 B1", "Mana+ A=3 @6",
      "Turn B #1"},
     {}},
    {"Bear",
     {K::Unit(Ability::Viking, 1, K::E)},
     {K::Unit(Ability::Bear, 3)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Ability Viking t0", "Ability Bear t4", "Health t4 =2 from W", "Turn B #3"},
     {}},
    {"Crab",
     {K::Unit(Ability::Crab, 1)},
     {},
     {Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A1 B1", "Mana+ A=1 @5",
      "Ability Crab t0", "Score @5 +1 =2 A2 B1", "Turn B #1"},
     {}},
    {"Larva",
     {K::Unit(Ability::None, 1, K::E)},
     {K::Unit(Ability::Larva, 1)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Health t4 =0 from W", "Killed t4 @6", "Ability Larva t4", "Mana+ B=4 @6",
      "Captured @6 by A", "Score @6 +1 enemy =2 A4 B1", "Mana+ A=3 @6", "Turn B #3"},
     {}},
    {"Spider",
     {K::Unit(Ability::Spider, 1, K::E)},
     {K::Unit(Ability::None, 2, K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Health t4 =1 from W", "Ability Spider t0", "Arrows- t4 W", "Turn B #3"},
     [](const State& state) { EXPECT_EQ(Token(state, 4).Arrows, 0); }},
    {"Wasp",
     {K::Unit(Ability::Wasp, 1, K::E)},
     {K::Unit(Ability::None, 2, 0, K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Ability Wasp t0", "Health t4 =1 from W", "Turn B #3"},
     [](const State& state) { EXPECT_EQ(state.MapState.Walls.size(), 1u); }},
    {"DarkWolf",
     {K::Unit(Ability::DarkWolf, 1)},
     {},
     {Put(1, 0), Put(4, 7), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Ability DarkWolf t0", "Mana- B=1 @5", "Mana+ A=3 @5", "Turn B #3"},
     {}},
    {"Necromash",
     {K::Unit(Ability::Necromash, 2, K::E)},
     {},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Health t4 =0 from W", "Killed t4 @6", "Ability Necromash t0",
      "Health t0 =3 from None", "Captured @6 by A", "Score @6 +1 enemy =2 A4 B1", "Mana+ A=3 @6",
      "Turn B #3"},
     [](const State& state) { EXPECT_EQ(Token(state, 0).MaxHealth, 3); }},
    {"Skeleton",
     {K::Unit(Ability::None, 1, K::E)},
     {K::Unit(Ability::Skeleton, 1)},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a=E w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Attack t0 >6", "Ability Skeleton t4", "Health t4 =1 from W", "Turn B #3"},
     [](const State& state) { EXPECT_EQ(Tile(state, 6).PlayerId, "B"); }},
    {"SkeletonEscapesOnlyOnce",
     {K::Unit(Ability::None, 1, K::E), K::Unit(Ability::None, 1, K::S)},
     {K::Unit(Ability::Skeleton, 1)},
     {Put(2, 0), Put(4, 6), Put(0, 5), Put(5, 4), Put(1, 2)},
     {"Placed t1 @2 r0 a=S w= by A", "Captured @2 by A", "Score @2 +0 =1 A3 B3", "Mana+ A=3 @2",
      "Attack t1 >6", "Health t4 =0 from N", "Killed t4 @6", "Captured @6 by A",
      "Score @6 +1 enemy =2 A5 B2", "Mana+ A=4 @6", "Turn B #5"},
     {}},
    {"Necromancer",
     {K::Unit(Ability::Necromancer, 1)},
     {K::Unit(Ability::SnowWolf, 1, K::W)},
     {Put(1, 0), Put(4, 7), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B3", "Mana+ A=2 @5",
      "Ability Necromancer t0", "Captured @6 by A", "Score @6 +1 enemy =2 A4 B2", "Mana+ A=3 @6",
      "Turn B #3"},
     {}},
    {"Lich",
     {K::Unit(Ability::Lich, 1)},
     {},
     {Put(1, 0), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Captured @5 by A", "Score @5 +0 =1 A2 B2", "Mana+ A=2 @5",
      "Ability Lich t0", "Score @6 -1 =0 A2 B1", "Turn B #3"},
     {}},
    {"BattleTrance",
     {K::Spell(Ability::BattleTrance, 1), K::Unit(Ability::None, 1, K::E)},
     {K::Unit(Ability::None, 2)},
     {Put(1, 5), Put(4, 6), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Mana- A=0 @5", "Ability BattleTrance t0", "Attack t1 >6",
      "Health t4 =1 from W", "Turn B #3"},
     [](const State& state) {
         // A spell is recorded as placed on the tile it was cast on, although the unit t1 stands
         // there too. So two placed tokens can share a TileId, and the tile alone doesn't identify
         // the unit.
         EXPECT_TRUE(Token(state, 0).PlacedToField);
         EXPECT_EQ(Token(state, 0).TileId, 5);
         EXPECT_EQ(Token(state, 0).Health, 1);
     }},
    {"TacticalPlans",
     {K::Spell(Ability::TacticalPlans, 1)},
     {},
     {Put(1, 5), Put(4, 0), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Mana- A=0 @5", "Ability TacticalPlans t0", "Wall+ 5|1",
      "Wall+ 5|6", "Wall+ 5|4", "Turn B #3"},
     {}},
    {"Lightning",
     {K::Spell(Ability::Lightning, 1)},
     {K::Unit(Ability::None, 3)},
     {Put(1, 0), Put(4, 6), Put(0, 6)},
     {"Placed t0 @6 r0 a= w= by A", "Mana- A=0 @6", "Ability Lightning t0",
      "Health t4 =1 from None", "Turn B #3"},
     {}},
    {"LightningKillsButTakesNoTile",
     {K::Spell(Ability::Lightning, 1)},
     {K::Unit(Ability::None, 2)},
     {Put(1, 0), Put(4, 6), Put(0, 6)},
     {"Placed t0 @6 r0 a= w= by A", "Mana- A=0 @6", "Ability Lightning t0",
      "Health t4 =0 from None", "Killed t4 @6", "Turn B #3"},
     [](const State& state) { EXPECT_EQ(Tile(state, 6).PlayerId, "B"); }},
    {"Curse",
     {K::Spell(Ability::Curse, 1)},
     {K::Unit(Ability::None, 1, K::N | K::W)},
     {Put(1, 0), Put(4, 6), Put(0, 6)},
     {"Placed t0 @6 r0 a= w= by A", "Mana- A=0 @6", "Ability Curse t0", "Arrows- t4 N+W",
      "Turn B #3"},
     [](const State& state) { EXPECT_EQ(Token(state, 4).Arrows, 0); }},
    {"Disembodiment",
     {K::Spell(Ability::Disembodiment, 1)},
     {K::Unit(Ability::None, 2, K::N, K::W)},
     {Put(1, 0), Put(4, 6, 0), Put(0, 6)},
     {"Placed t0 @6 r0 a= w= by A", "Mana- A=0 @6", "Ability Disembodiment t0", "Wall- 6|5",
      "Removed t4 @6 w=W", "Turn B #3"},
     [](const State& state) {
         // The unit goes back to its owner alive, with its 2 health, while its wall is torn down.
         // The tile remains B's although nobody stands on it.
         EXPECT_FALSE(Token(state, 4).PlacedToField);
         EXPECT_EQ(Token(state, 4).Health, 2);
         EXPECT_EQ(Tile(state, 6).PlayerId, "B");
         EXPECT_TRUE(state.MapState.Walls.empty());
         bool canReturn = false;
         // Tile 6 belongs to B but is empty, so the returned unit must be able to go straight back
         // there.
         for (const PlayersTurn& turn : state.PlayerState.AvailableTurns)
             canReturn = canReturn || (turn.TokenId == 4 && turn.TargetTileId == 6);
         EXPECT_TRUE(canReturn);
     }},
    {"Sacrifice",
     {K::Spell(Ability::Sacrifice, 1), K::Unit(Ability::None, 3)},
     {},
     {Put(1, 5), Put(4, 0), Put(0, 5)},
     {"Placed t0 @5 r0 a= w= by A", "Mana- A=0 @5", "Ability Sacrifice t0",
      "Health t1 =0 from None", "Killed t1 @5", "Mana+ A=3 @5", "Turn B #3"},
     {}},
};

// One fixture for both tables; each instantiation below adds its own prefix, so a rule and an
// ability may use the same name.
class BattleScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(BattleScenarioTest, TellsTheLastMoveAsTheRulesSay) {
    const Scenario& scenario = GetParam();
    Battle battle(K::Setup(scenario.DeckA, scenario.DeckB));
    RunMoves(battle, scenario.Moves);
    // The whole list is compared, so a missing, additional or reordered line fails the case. The
    // order matters because it tells in which sequence the effects took place.
    EXPECT_EQ(K::Describe(battle.TurnHistory()), scenario.LastHistory);
    // Calling an empty std::function throws, so scenarios without a check must be skipped here.
    if (scenario.Check) scenario.Check(battle.BuildState());
}

std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Rules, BattleScenarioTest, testing::ValuesIn(RuleScenarios), ScenarioName);
INSTANTIATE_TEST_SUITE_P(Abilities, BattleScenarioTest, testing::ValuesIn(AbilityScenarios),
                         ScenarioName);

// One rotation, in clockwise quarter turns, with the opening history line, the walls that rise and
// the arrows the token ends up with.
struct RotationCase {
    int Rotation;
    const char* Placed;
    std::vector<std::string> Walls;
    std::int32_t Arrows;
};

class RotationTest : public testing::TestWithParam<RotationCase> {};

// A unit with an arrow N and a wall E, put on tile 5, whose south side is the board's edge.
TEST_P(RotationTest, TurnsArrowsAndWallsClockwiseBeforeTheyAct) {
    Battle battle(K::Setup({K::Unit(Ability::None, 1, K::N, K::E)}, {}));
    K::Play(battle, 0, 5, GetParam().Rotation);
    const std::vector<std::string> history = K::Describe(battle.TurnHistory());
    EXPECT_EQ(history.front(), GetParam().Placed);
    std::vector<std::string> walls;
    // Keeps just the wall lines, since the captures, scores and mana of the move have nothing to
    // do with the rotation.
    for (const std::string& line : history) {
        if (line.starts_with("Wall+")) walls.push_back(line);
    }
    EXPECT_EQ(walls, GetParam().Walls);
    const State state = battle.BuildState();
    // The state holds the arrows as already turned, so whoever reads it must not apply the
    // rotation a second time.
    EXPECT_EQ(Token(state, 0).Arrows, GetParam().Arrows);
}

// With rotation 1 the arrow N becomes E and the wall E becomes S. South of tile 5 is the edge, so
// no wall rises and the list is empty; rotation 2 turns the wall to W, towards tile 4, and
// rotation 3 to N, towards tile 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, RotationTest,
    testing::Values(RotationCase{0, "Placed t0 @5 r0 a=N w=E by A", {"Wall+ 5|6"}, K::N},
                    RotationCase{1, "Placed t0 @5 r1 a=E w=S by A", {}, K::E},
                    RotationCase{2, "Placed t0 @5 r2 a=S w=W by A", {"Wall+ 5|4"}, K::S},
                    RotationCase{3, "Placed t0 @5 r3 a=W w=N by A", {"Wall+ 5|1"}, K::W}));

TEST(BattleStartTest, TheSecondPlayerGetsTheFirstTurnCompensation) {
    // Runs with each player starting, to show that the compensation follows the turn order and not
    // the seat.
    for (int first : {0, 1}) {
        Battle battle(K::Setup({}, {}, first));
        const int second = 1 - first;
        const State state = battle.BuildState();
        EXPECT_EQ(state.CurrentTurn, 0);
        EXPECT_EQ(state.PlayerState.FirstPlayerId, battle.PlayerId(first));
        EXPECT_EQ(state.PlayerState.CurrentPlayerId, battle.PlayerId(first));
        EXPECT_EQ(state.PlayerState.Players[first].Mana, 0);
        // Whoever moves second starts with one mana and one point. This is why B's totals in the
        // scenarios begin at 1 before B has taken a tile.
        EXPECT_EQ(state.PlayerState.Players[second].Mana, 1);
        EXPECT_EQ(battle.Score(first), 0);
        EXPECT_EQ(battle.Score(second), 1);
        // A new battle already has a history: the single line that opens turn 0.
        EXPECT_EQ(K::Describe(battle.TurnHistory()),
                  std::vector<std::string>{"Turn " + battle.PlayerId(first) + " #0"});
        for (const TileState& tile : state.MapState.Tiles) {
            // Playable tiles start with a score of 1 and no owner, decoration with 0, so a first
            // capture has its point waiting on the tile.
            EXPECT_EQ(tile.Score, tile.Playable ? 1 : 0);
            EXPECT_TRUE(tile.PlayerId.empty());
        }
    }
}

TEST(BattleStartTest, TheSeedDrawsTheFirstPlayer) {
    BattleSetup setup = K::Setup({}, {});
    std::set<int> firsts;
    // The same seed must give the same first player each time, and sixteen seeds are enough here
    // for both players to come up.
    for (setup.Seed = 0; setup.Seed < 16; ++setup.Seed) {
        const int first = Battle(setup).FirstPlayer();
        EXPECT_EQ(Battle(setup).FirstPlayer(), first);
        firsts.insert(first);
    }
    EXPECT_EQ(firsts.size(), 2u);
}

TEST(BattleTurnsTest, SpellsAreListedOnlyOnTheirTargetsAndWhenAffordable) {
    // A deck of five shifts the ids: A has tokens 0 to 4, the first three of them spells, and B's
    // tokens start at 5.
    Battle battle(K::Setup({K::Spell(Ability::Lightning, 1), K::Spell(Ability::Sacrifice, 1),
                            K::Spell(Ability::Curse, 5), K::Pawn(), K::Pawn()},
                           {}));
    // This capture gives A the one mana that makes the two cheap spells affordable, and a unit of
    // its own on tile 0.
    K::Play(battle, 3, 0);
    K::Play(battle, 5, 6);
    std::set<std::pair<int, int>> turns;
    for (const PlayersTurn& turn : battle.AvailableTurns()) {
        EXPECT_EQ(turn.Spell, turn.TokenId < 3);
        turns.insert({turn.TokenId, turn.TargetTileId});
    }
    // Lightning is offered only on the enemy unit at 6 and Sacrifice only on A's own at 0. Curse
    // would cost 5 and is missing. The remaining pawn, token 4, gets the five free playable tiles.
    const std::set<std::pair<int, int>> expected{{0, 6}, {1, 0}, {4, 1}, {4, 2},
                                                 {4, 4}, {4, 5}, {4, 7}};
    EXPECT_EQ(turns, expected);
}

TEST(BattleTurnsTest, RefusesWhatIsNotALegalTurnAndChangesNothing) {
    Battle battle(K::Setup({}, {}));
    // Valid indexes run from 0 to count - 1 and valid rotations from 0 to 3, so the pairs below
    // lie just outside each end.
    const int count = static_cast<int>(battle.AvailableTurns().size());
    for (const auto& [index, rotation] :
         std::vector<std::pair<int, int>>{{-1, 0}, {count, 0}, {0, -1}, {0, 4}}) {
        EXPECT_FALSE(battle.ApplyTurn(index, rotation)) << index << ' ' << rotation;
    }
    // Only the two players of the battle can surrender; an unknown id is refused without ending
    // anything.
    EXPECT_FALSE(battle.Surrender("C"));
    EXPECT_EQ(battle.CurrentTurn(), 0);
    EXPECT_EQ(K::Describe(battle.TurnHistory()), std::vector<std::string>{"Turn A #0"});

    // B gives up on A's turn. After that each kind of move is refused, and the turn number stays
    // at 1, where the surrender itself put it.
    ASSERT_TRUE(battle.Surrender("B"));
    EXPECT_FALSE(battle.ApplyTurn(0, 0));
    EXPECT_FALSE(battle.Timeout());
    EXPECT_FALSE(battle.Surrender("A"));
    EXPECT_EQ(battle.CurrentTurn(), 1);
}

TEST(BattleEndTest, TheCallerCompletesTheResultsBeforeTheyAreSent) {
    BattleSetup setup = K::Setup({}, {});
    int calls = 0;
    // Battle calls this with the results when it ends, and changes made to them here go into what
    // it reports. The lambda refers to `calls`, which therefore has to live as long as the battle.
    setup.CompleteResults = [&](std::vector<GameEndedInfo>& results) {
        ++calls;
        for (GameEndedInfo& info : results) {
            if (info.Reason == GameEndReason::Won) info.Chest.Id = "chest-1";
        }
    };
    Battle battle(setup);
    // Six of the seven playable tiles are taken, which leaves A one token and one tile, so index 0
    // is the move that ends the battle.
    RunMoves(battle, {Put(0, 0), Put(4, 4), Put(1, 2), Put(5, 5), Put(2, 7), Put(6, 6)});
    ASSERT_EQ(battle.AvailableTurns().size(), 1u);
    // Try works out a move without making it: the callback isn't run and the battle goes on, so
    // the same index can be applied afterwards.
    const Battle::Outcome outcome = battle.Try(0, 0);
    // A ends with four tiles worth 1 each, and holding all three crowns adds 1 for each of them: 4
    // + 3 = 7. B has three tiles and the starting point: 4.
    EXPECT_EQ(outcome.Score[0], 7);
    EXPECT_EQ(outcome.Score[1], 4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(battle.Ended());

    ASSERT_TRUE(battle.ApplyTurn(0, 0));
    EXPECT_EQ(calls, 1);
    const std::vector<GameEndedInfo>& info = battle.TurnHistory().back().D.Info;
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].Chest.Id, "chest-1");
    EXPECT_EQ(info[1].Chest.Id, "");
    // The completed results must be the same in the closing history item and in Results(), so the
    // id is looked up in both.
    EXPECT_EQ(battle.Results()[0].Chest.Id, "chest-1");
}

// A valid setup with one thing broken by Spoil, so that a refusal can only come from that one
// change.
struct BadSetup {
    const char* Name;
    std::function<void(BattleSetup&)> Spoil;
};

class BattleSetupTest : public testing::TestWithParam<BadSetup> {};

TEST_P(BattleSetupTest, IsRefused) {
    BattleSetup setup = K::Setup({}, {});
    GetParam().Spoil(setup);
    // The braces matter: as a statement, Battle(setup) would declare a new variable called setup
    // instead of constructing a battle from the existing one.
    EXPECT_THROW(Battle{setup}, std::invalid_argument);
}

// Together the cases state what a setup needs: exactly three crowns, all on playable tiles; a cell
// of its own for each tile; two different, non-empty player ids; decks larger than three and
// smaller than seven; units with health; and arrows that are not diagonal. Arrow mask 2 is such a
// diagonal bit.
INSTANTIATE_TEST_SUITE_P(
    Rules, BattleSetupTest,
    testing::Values(
        BadSetup{"TwoCrowns", [](BattleSetup& s) { s.Map.Tiles[0].Crown = false; }},
        BadSetup{"FourCrowns", [](BattleSetup& s) { s.Map.Tiles[1].Crown = true; }},
        BadSetup{"AnUnplayableCrown", [](BattleSetup& s) { s.Map.Tiles[7].Playable = false; }},
        BadSetup{"TwoTilesOnOneCell",
                 [](BattleSetup& s) { s.Map.Tiles[5].CellIndex = s.Map.Tiles[4].CellIndex; }},
        BadSetup{"OnePlayerTwice", [](BattleSetup& s) { s.Players[1].Id = "A"; }},
        BadSetup{"AnEmptyPlayerId",
                 [](BattleSetup& s) { s.Players[0].Id = "00000000-0000-0000-0000-000000000000"; }},
        BadSetup{"ADeckOfThree", [](BattleSetup& s) { s.Players[0].Deck.pop_back(); }},
        BadSetup{"ADeckOfSeven",
                 [](BattleSetup& s) { s.Players[1].Deck.resize(7, s.Players[1].Deck.front()); }},
        BadSetup{"AUnitWithoutHealth",
                 [](BattleSetup& s) { s.Players[0].Deck[0].Token.Health = {0}; }},
        BadSetup{"ADiagonalArrow",
                 [](BattleSetup& s) { s.Players[0].Deck[0].Token.Arrows = {2}; }}),
    [](const testing::TestParamInfo<BadSetup>& info) { return std::string(info.param.Name); });

TEST(BattleSetupTest, TakesTheStatsOfTheTokensLevel) {
    BattleSetup setup = K::Setup({}, {});
    LdbToken& token = setup.Players[0].Deck[0].Token;
    // The lists hold one value per level and may differ in length: three levels of health here,
    // but only two of arrows.
    token.Health = {1, 2, 3};
    token.Arrows = {K::N, K::E};
    // Levels count from 1 and are limited to each list on its own. Level 0 takes the first values,
    // level 3 takes health 3 but the second and last arrow E, and level 9 takes the last value of
    // both.
    for (const auto& [level, health, arrows] : std::vector<std::tuple<int, int, int>>{
             {0, 1, K::N}, {1, 1, K::N}, {2, 2, K::E}, {3, 3, K::E}, {9, 3, K::E}}) {
        setup.Players[0].Deck[0].Level = level;
        const State state = Battle(setup).BuildState();
        EXPECT_EQ(Token(state, 0).Health, health) << level;
        EXPECT_EQ(Token(state, 0).MaxHealth, health) << level;
        EXPECT_EQ(Token(state, 0).Arrows, arrows) << level;
    }
}

}  // namespace
