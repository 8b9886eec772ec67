/*
 * Tests that a recording, a header line followed by one line per state, can be parsed back, and
 * that a damaged one still yields the states before the damage. StateOfTurn builds a state,
 * Recorded joins the lines, and the tests pass that text to Replay::Parse whole, cut or altered. A
 * fault is reported in Error beside the states already read, so both are checked together.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/replay/Replay.h"

namespace {

StateWithHistory StateOfTurn(int turn) {
    StateWithHistory state;
    state.State.GameId = "g";
    state.State.CurrentTurn = turn;
    HistoryItem item;
    item.T = "TurnChanged";
    item.D.PlayerId = "p";
    item.D.TurnNumber = static_cast<std::uint32_t>(turn);
    state.TurnHistory.push_back(item);
    return state;
}

std::string Recorded(int states) {
    std::string text = Replay::HeaderLine({ReplayHeader::CurrentFormat, "p", "g"});
    for (int turn = 1; turn <= states; ++turn)
        text += Replay::StateLine(StateOfTurn(turn));
    return text;
}

}  // namespace

TEST(Replay, ReadsWhatItWrites) {
    const Replay replay = Replay::Parse(Recorded(3));
    EXPECT_EQ(replay.Error, "");
    EXPECT_EQ(replay.Header.PlayerId, "p");
    EXPECT_EQ(replay.Header.GameId, "g");
    ASSERT_EQ(replay.States.size(), 3u);
    EXPECT_EQ(replay.States[2].State.CurrentTurn, 3);
    ASSERT_EQ(replay.States[2].TurnHistory.size(), 1u);
    EXPECT_EQ(replay.States[2].TurnHistory[0].D.TurnNumber, 3u);
}

TEST(Replay, BadFilesKeepWhatCameBeforeTheFault) {
    const std::string good = Recorded(3);
    struct Case {
        const char* name;
        std::string text;
        std::size_t states;
        const char* errorStart;
    };
    const Case cases[] = {
        {"empty", "", 0, "line 1: no header"},
        {"not JSON", "this is not a recorded battle\n", 0, "line 1:"},
        {"cut in the header", good.substr(0, 10), 0, "line 1:"},
        {"cut in the last state", good.substr(0, good.size() - 20), 2, "line 4:"},
        {"a stray line", good + "}{\n" + Replay::StateLine(StateOfTurn(9)), 3, "line 5:"},
        {"another format", R"({"Format":7,"PlayerId":"p","GameId":"g"})", 0, "line 1: Format"},
        {"a state of the wrong shape", Replay::HeaderLine({}) + R"({"State":[]})" + "\n", 0,
         "line 2:"},
        {"blank lines and no newline at the end", "\n" + good + "\n\n" + "", 3, ""},
    };
    for (const Case& c : cases) {
        const Replay replay = Replay::Parse(c.text);
        EXPECT_EQ(replay.States.size(), c.states) << c.name;
        // Searching backwards from position 0 can match only at the very start, so the rest of the
        // message is left free.
        EXPECT_EQ(replay.Error.rfind(c.errorStart, 0), 0u) << c.name << ": " << replay.Error;
    }
}

TEST(Replay, AFileThatCannotBeReadSaysSo) {
    const Replay replay = Replay::Load("/nonexistent/battle.jsonl");
    EXPECT_TRUE(replay.States.empty());
    EXPECT_NE(replay.Error, "");
}
