/*
 * Checks the ready-made bot battles that are recorded as states with their histories. Record plays
 * one from a seed and the embedded design tokens; the tests then look at the kinds of items in it,
 * its repeatability, and its trip through a replay file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/replay/Replay.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/BotBattle.h"

namespace {

// The seed the game's playback tests and benchmark use: its battle has every kind of item.
constexpr std::uint64_t EveryKindSeed = 83;

server::BotBattle Record(std::uint64_t seed) {
    return server::BotBattle::Play(seed, server::DesignDatabase::Embedded().Data().Tokens);
}

}  // namespace

TEST(RecordedBotBattle, HasEveryKindOfItemTheRulesMakeAndEndsOnce) {
    const server::BotBattle battle = Record(EveryKindSeed);
    std::set<std::string> kinds;
    int ends = 0;
    bool skipped = false;
    for (std::size_t i = 0; i < battle.States.size(); ++i) {
        const StateWithHistory& state = battle.States[i];
        EXPECT_EQ(state.State.GameId, battle.Header.GameId);
        // Turn numbers must rise strictly from state to state, but a gap is allowed.
        if (i > 0) EXPECT_GT(state.State.CurrentTurn, battle.States[i - 1].State.CurrentTurn);
        for (const HistoryItem& item : state.TurnHistory) {
            kinds.insert(item.T);
            ends += item.T == "GameEnded";
            skipped = skipped || (item.T == "TurnChanged" && item.D.TurnSkip);
            EXPECT_NE(item.Parse(), nullptr) << item.T;
        }
    }
    // Compares whole sets, so a missing kind fails and so does a new one; a rule that adds an item
    // kind needs an entry here.
    EXPECT_EQ(kinds,
              (std::set<std::string>{"AbilityTriggered", "ArrowsRemoved", "GameEnded", "ManaAdded",
                                     "ManaRemoved", "ScoreChanged", "TileCaptured", "TokenAttacked",
                                     "TokenHealthChanged", "TokenKilled", "TokenPlaced",
                                     "TokenRemoved", "TurnChanged", "WallAdded", "WallBroken"}));
    EXPECT_TRUE(skipped);
    // Counted over the whole battle, so together with the next check the single GameEnded is also
    // the very last item.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(battle.States.back().TurnHistory.back().T, "GameEnded");
    EXPECT_EQ(battle.Header.PlayerId, battle.States[0].State.PlayerState.Players[0].Id);
}

TEST(RecordedBotBattle, SameSeedSameBattleAndSeedsWalkTheMaps) {
    const server::BotBattle a = Record(EveryKindSeed);
    const server::BotBattle b = Record(EveryKindSeed);
    // Fatal on purpose, as the loop indexes both lists by the length of the first.
    ASSERT_EQ(a.States.size(), b.States.size());
    for (std::size_t i = 0; i < a.States.size(); ++i)
        EXPECT_EQ(Replay::StateLine(a.States[i]), Replay::StateLine(b.States[i]));
    std::set<Camp> camps;
    // Plays seeds 0, 3 and 6, whose opening states must show three different camps.
    for (std::uint64_t seed = 0; seed < 3; ++seed)
        camps.insert(Record(seed * 3).States[0].State.MapState.Camp);
    EXPECT_EQ(camps.size(), 3u);
}

TEST(RecordedBotBattle, ReadsBackFromItsFile) {
    const server::BotBattle battle = Record(EveryKindSeed);
    Replay replay;
    replay.Header = battle.Header;
    replay.States = battle.States;
    const auto file = std::filesystem::path(::testing::TempDir()) / "bot-battle.jsonl";
    ASSERT_TRUE(replay.Save(file));
    const Replay read = Replay::Load(file);
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Header.GameId, battle.Header.GameId);
    ASSERT_EQ(read.States.size(), battle.States.size());
    // Header id, number of states and the last state's line stand for the whole file; the states
    // between are not compared.
    EXPECT_EQ(Replay::StateLine(read.States.back()), Replay::StateLine(battle.States.back()));
}
