/*
 * Exercises the process-wide Log through its two outputs: the file chosen with SetFile and the
 * sink that LogCapture takes over while it lives. The tests compare what reaches each one for the
 * level filter, the line format, a failed open and concurrent writers. Because the level and the
 * file are shared by the whole process, the fixture puts them back after each test.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

#include "engine/platform/LogCapture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::Log;
using engine::LogCapture;
using Level = engine::Log::Level;

class LogTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so logging to the file stops before its directory
    // goes away.
    ~LogTest() override {
        Log::SetMinimumLevel(_savedLevel);
        Log::SetFile({});
    }

    std::vector<std::string> FileLines() const {
        std::istringstream in(TemporaryDirectory::ReadBytes(file));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TemporaryDirectory directory;
    std::filesystem::path file = directory.Path() / "game.log";

private:
    Level _savedLevel = Log::MinimumLevel();
};

TEST_F(LogTest, LinesBelowTheMinimumLevelAreDropped) {
    const std::vector<Level> all = {Level::Debug, Level::Info, Level::Warning, Level::Error};
    for (Level minimum : all) {
        Log::SetMinimumLevel(minimum);
        ASSERT_TRUE(Log::SetFile(file));
        // SetFile keeps what a file already holds, so it is emptied to count this round's lines
        // alone.
        std::filesystem::resize_file(file, 0);
        LogCapture log;
        Log::Debug("d");
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");

        // With a minimum of Warning, for example, this becomes Warning and Error, and the file
        // must hold two lines.
        std::vector<Level> expected;
        for (Level level : all) {
            if (level >= minimum) expected.push_back(level);
        }
        std::vector<Level> captured;
        for (const auto& line : log.Lines())
            captured.push_back(line.level);
        EXPECT_EQ(captured, expected) << "minimum " << static_cast<int>(minimum);
        EXPECT_EQ(FileLines().size(), expected.size()) << "minimum " << static_cast<int>(minimum);
    }
}

TEST_F(LogTest, TheFileGetsTimeLevelAndTextAppendedLineByLine) {
    TemporaryDirectory::WriteBytes(file, "from an earlier run\n");
    ASSERT_TRUE(Log::SetFile(file));
    Log::Info("Connecting to http://127.0.0.1");
    Log::Error("Cannot log in");
    // An empty path ends logging to the file and counts as success.
    ASSERT_TRUE(Log::SetFile({}));
    Log::Info("not in the file");

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "from an earlier run");
    // Date, time and exactly three digits of milliseconds; a space and the bracketed level follow.
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})";
    EXPECT_TRUE(std::regex_match(
        lines[1], std::regex(stamp + R"( \[Info\] Connecting to http://127\.0\.0\.1)")))
        << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(stamp + R"( \[Error\] Cannot log in)")))
        << lines[2];
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReported) {
    LogCapture log;
    EXPECT_FALSE(Log::SetFile(directory.Path() / "missing" / "game.log"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Level::Error);
    EXPECT_EQ(log.Count("missing/game.log"), 1);
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    ASSERT_TRUE(Log::SetFile(file));
    constexpr int Threads = 4;
    constexpr int LinesPerThread = 50;
    const std::string padding(200, '.');
    {
        // Leaving this block joins the threads, so all 4 * 50 = 200 lines are written before the
        // file is read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < Threads; ++t) {
            // The thread number is copied because the loop goes on changing it; what is taken by
            // reference outlives the threads.
            threads.emplace_back([&, t] {
                for (int i = 0; i < LinesPerThread; ++i) {
                    Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i) +
                              padding);
                }
            });
        }
    }
    const std::vector<std::string> lines = FileLines();
    EXPECT_EQ(lines.size(), static_cast<size_t>(Threads * LinesPerThread));
    // Two lines run together would break the match, since exactly 200 dots must end the line after
    // one line number.
    const std::regex whole(R"(.* \[Info\] thread \d line \d+\.{200})");
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, whole)) << line;
}

TEST_F(LogTest, ACaptureGivesBackTheSinkBeforeIt) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("inner");
        EXPECT_EQ(inner.Count("inner"), 1);
    }
    Log::Info("outer");
    // A single line here means that the inner capture kept its own line from the outer one.
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}

}  // namespace
