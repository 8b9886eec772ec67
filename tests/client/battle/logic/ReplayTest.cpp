/*
 * Checks that a battle is written to disk state by state and can be read back, and that a replay
 * can be played, stepped, paused and sped up. The recorder tests point the static data directory
 * at a temporary one before they construct a BattleRecorder, then call Record and look at the
 * files. The viewer tests build a Replay in memory, pass it to the static ReplayViewer::Show and
 * run frames until Done. The fixture's sounds list tells them whether history was played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/battle/logic/BattleRecorder.h"
#include "client/battle/logic/ReplayViewer.h"
#include "client/battle/view/Tile.h"
#include "engine/core/Time.h"
#include "tests/client/battle/logic/BattleFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using BattleRecorderTest = BattleFixture;

TEST_F(BattleRecorderTest, KeepsTheLastBattlesAndAppendsEachState) {
    TemporaryDirectory data;
    BattleRecorder::DataDirectory() = data.Path();
    const auto folder = data.Path() / BattleRecorder::Folder;
    std::filesystem::create_directories(folder);
    const auto now = std::filesystem::file_time_type::clock::now();
    // With K kept battles this makes old-0 to old-(K+4), the lowest number being the oldest. The
    // new recording takes one of the K places, so K - 1 old files stay and six go: old-0 to old-5.
    for (int i = 0; i < BattleRecorder::KeptBattles + 5; ++i) {
        const auto file = folder / ("old-" + std::to_string(i) + ".jsonl");
        std::ofstream(file) << "{}\n";
        // Set once the temporary stream has closed the file, as a later write would replace this
        // time.
        std::filesystem::last_write_time(file, now - std::chrono::hours(100 - i));
    }
    BattleRecorder recorder(Me, "new-battle");
    recorder.Record(MakeState(1));
    recorder.Record(MakeState(2));

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().extension() == ".jsonl";
    EXPECT_EQ(files, BattleRecorder::KeptBattles);
    EXPECT_FALSE(std::filesystem::exists(folder / "old-5.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(folder / "old-6.jsonl"));
    const Replay recorded = Replay::Load(recorder.File());
    EXPECT_EQ(recorded.Error, "");
    EXPECT_EQ(recorded.Header.PlayerId, Me);
    EXPECT_EQ(recorded.Header.GameId, "new-battle");
    ASSERT_EQ(recorded.States.size(), 2u);
    EXPECT_EQ(recorded.States[1].State.CurrentTurn, 2);
}

TEST_F(BattleRecorderTest, AGameIdThatIsNoPlainNameRecordsNothing) {
    TemporaryDirectory data;
    BattleRecorder::DataDirectory() = data.Path();
    for (const char* id : {"../escape", "a/b", "", "name with spaces"}) {
        BattleRecorder recorder(Me, id);
        recorder.Record(MakeState(1));
        EXPECT_TRUE(recorder.File().empty()) << id;
    }
    // Even the folder is absent, so a refused id leaves no trace on disk after Record.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / BattleRecorder::Folder));
}

class ReplayViewerTest : public BattleFixture {
protected:
    // Three states: the first tile is nobody's, then the local player's, then the opponent's.
    static Replay ThreeStates() {
        Replay replay;
        replay.Header = {ReplayHeader::CurrentFormat, Me, GameId};
        for (int turn = 1; turn <= 3; ++turn) {
            StateWithHistory sh = MakeState(turn);
            sh.State.MapState.Tiles[0].PlayerId = turn == 1 ? "" : turn == 2 ? Me : Opponent;
            // One wall in each state's history gives one sound per state played forward, which the
            // sound counts in the tests rely on.
            HistoryItemData wall;
            wall.TileIdA = 1;
            wall.TileIdB = 2;
            sh.TurnHistory = {Item("WallAdded", wall)};
            replay.States.push_back(sh);
        }
        return replay;
    }

    // Reads the tile's view and not the state, so a step shows here only once the board has
    // changed.
    static std::string FirstTileOwner() {
        return Game::Instance()->Runtime().TileAt(0)->PlayerId();
    }
};

TEST_F(ReplayViewerTest, PlaysStepsBackWithoutHistoryAndForwardAgain) {
    ASSERT_TRUE(ReplayViewer::Show(ThreeStates()));
    ReplayViewer& viewer = *ReplayViewer::Instance();
    ASSERT_TRUE(Loop().RunUntil([&] { return viewer.Done(); }, 600));
    EXPECT_EQ(viewer.Shown(), 3u);
    EXPECT_EQ(FirstTileOwner(), Opponent);
    EXPECT_EQ(sounds.size(), 3u);

    viewer.Previous();
    EXPECT_EQ(Game::Instance()->CurrentState().CurrentTurn, 2);
    EXPECT_EQ(FirstTileOwner(), Me);
    // Gives any history time to sound before the count is checked.
    Loop().RunFrames(30);
    EXPECT_EQ(sounds.size(), 3u) << "going back plays no history";

    viewer.Next();
    ASSERT_TRUE(Loop().RunUntil([&] { return viewer.Done(); }, 600));
    EXPECT_EQ(FirstTileOwner(), Opponent);
    EXPECT_EQ(sounds.size(), 4u);
}

TEST_F(ReplayViewerTest, PausesAndPlaysFaster) {
    ASSERT_TRUE(ReplayViewer::Show(ThreeStates(), 1));
    ReplayViewer& viewer = *ReplayViewer::Instance();
    ASSERT_TRUE(Loop().RunUntil([&] { return viewer.Done(); }, 600));
    EXPECT_EQ(viewer.Shown(), 1u) << "it stops after the state asked for";
    // The argument is not the scale itself: 3 gives 4, while 1 gives 1.
    viewer.SetSpeed(3);
    EXPECT_EQ(engine::Time::TimeScale(), 4);
    viewer.TogglePause();
    EXPECT_TRUE(viewer.Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    viewer.TogglePause();
    EXPECT_EQ(engine::Time::TimeScale(), 4);
    // A speed of 9 leaves the scale where 3 had put it.
    viewer.SetSpeed(9);
    EXPECT_EQ(engine::Time::TimeScale(), 4);
    viewer.SetSpeed(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(ReplayViewerTest, ARecordingWithoutStatesIsRefused) {
    Replay empty = Replay::Parse("not a recording");
    EXPECT_FALSE(ReplayViewer::Show(std::move(empty)));
    EXPECT_EQ(ReplayViewer::Instance(), nullptr);
}

}  // namespace
