#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::Log;
using engine::LogCapture;
using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return directory.Path() / SettingsStore::FileName; }

    TemporaryDirectory directory;
};

TEST_F(SettingsStoreTest, SettingsSurviveARestart) {
    {
        SettingsStore store(directory.Path());
        EXPECT_TRUE(store.Set("Auth:Login", "player-1"));
        EXPECT_TRUE(store.Set("Settings:Locale", "Thai"));
        EXPECT_TRUE(store.SetInt("Settings:Music", 0));
        EXPECT_TRUE(store.Set("Obsolete", "x"));
        EXPECT_TRUE(store.Remove("Obsolete"));
        EXPECT_TRUE(store.Set("Settings:Locale", "Russian"));
    }
    SettingsStore store(directory.Path());
    EXPECT_EQ(store.Get("Auth:Login"), "player-1");
    EXPECT_EQ(store.GetString("Settings:Locale", "English"), "Russian");
    EXPECT_EQ(store.GetInt("Settings:Music", 1), 0);
    EXPECT_FALSE(store.Contains("Obsolete"));
    EXPECT_EQ(store.Get("Obsolete"), std::nullopt);
    EXPECT_EQ(store.GetString("Settings:Sound", "1"), "1");
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"settings"});
}

TEST_F(SettingsStoreTest, AnyValueRoundTrips) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Empty", ""},
        {"Lines", "first\nsecond\r\nthird\n"},
        {"Quotes", R"({"Hash":"a\"b",'c'} \\ )"},
        {"Unicode", "Привет, สวัสดี, 🎲"},
        {"Nul", std::string("before\0after", 12)},
        {"LooksLikeTheEnd", "end\n"},
        {"LooksLikeAnEntry", "3 4\nabcdefg\n"},
        {"Key with\nnewline and 12 34\n", "value"},
        {"", "empty key"},
        {"LootDB", std::string(200 * 1024, '{')},
    };
    {
        SettingsStore store(directory.Path());
        for (const auto& [key, value] : entries)
            EXPECT_TRUE(store.Set(key, value));
    }
    SettingsStore store(directory.Path());
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.Get(key), value);
    }
}

TEST_F(SettingsStoreTest, GetIntFallsBackUnlessTheValueIsAWholeInt) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1", 1},  {"0", 0},   {"-17", -17},       {"2147483647", 2147483647},
        {"", 7},   {"abc", 7}, {"12abc", 7},       {" 12", 7},
        {"+3", 7}, {"1.5", 7}, {"99999999999", 7},
    };
    SettingsStore store(directory.Path());
    EXPECT_EQ(store.GetInt("Absent", 7), 7);
    for (const auto& [text, expected] : cases) {
        store.Set("Number", text);
        EXPECT_EQ(store.GetInt("Number", 7), expected) << '"' << text << '"';
    }
}

TEST_F(SettingsStoreTest, AMissingFileStartsEmptyWithoutComplaint) {
    LogCapture log;
    SettingsStore store(directory.Path());
    EXPECT_FALSE(store.Contains("Auth:Login"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, EveryTruncationReadsAsEmptyAndIsLoggedOnce) {
    {
        SettingsStore store(directory.Path());
        store.Set("Auth:Login", "player-1");
        store.Set("Settings:Locale", "Thai");
    }
    const std::string whole = TemporaryDirectory::ReadBytes(File());
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        TemporaryDirectory::WriteBytes(File(), whole.substr(0, length));
        LogCapture log;
        SettingsStore store(directory.Path());
        EXPECT_FALSE(store.Contains("Auth:Login"));
        EXPECT_FALSE(store.Contains("Settings:Locale"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_EQ(log.Count(File().string()), 1);
    }
}

TEST_F(SettingsStoreTest, DamagedFilesReadAsEmpty) {
    const std::vector<std::string> files = {
        "Settings:Locale=Thai\n",
        "vestrik-kv 2\nend\n",
        "vestrik-kv 1\n4 4\nAuthLoginend\n",
        "vestrik-kv 1\n4 4\nAuth:Login\nend\n",
        "vestrik-kv 1\n-1 4\nAuth\nend\n",
        "vestrik-kv 1\n4 99999999999999999999999\nAuthuser\nend\n",
        "vestrik-kv 1\n4 4\nAuthuser\nend\nmore",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TemporaryDirectory::WriteBytes(File(), file);
        LogCapture log;
        SettingsStore store(directory.Path());
        EXPECT_FALSE(store.Contains("Auth"));
        EXPECT_FALSE(store.Contains("Settings:Locale"));
        EXPECT_EQ(log.Count("truncated or damaged"), 1);
    }
}

TEST_F(SettingsStoreTest, ADamagedFileIsReplacedByTheNextChange) {
    TemporaryDirectory::WriteBytes(File(), "vestrik-kv 1\n10 4\nAuth:Lo");
    {
        LogCapture log;
        SettingsStore store(directory.Path());
        EXPECT_TRUE(store.Set("Settings:Locale", "Thai"));
        EXPECT_EQ(log.Lines().size(), 1u) << "logged once, not again on writing";
    }
    LogCapture log;
    SettingsStore store(directory.Path());
    EXPECT_EQ(store.Get("Settings:Locale"), "Thai");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, AnUnwritableFileKeepsValuesForTheRun) {
    std::filesystem::create_directory(File());
    LogCapture log;
    SettingsStore store(directory.Path());
    EXPECT_EQ(log.Count(File().string()), 1);

    EXPECT_FALSE(store.Set("Settings:Locale", "Thai"));
    EXPECT_EQ(store.Get("Settings:Locale"), "Thai");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].level, Log::Level::Error);
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"settings"});
}

}  // namespace
