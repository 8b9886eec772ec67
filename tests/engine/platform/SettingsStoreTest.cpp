/*
 * Tests SettingsStore by writing through one object and loading through another on the same
 * directory, or by planting damaged bytes before the load. The file is a header line, then entries
 * written as key length, value length and the raw bytes, then an end marker. The store also keeps
 * a previous copy, from which it recovers entries that a damaged file has lost. Log captures check
 * that each problem is reported once and that a healthy or absent file brings no message.
 */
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
        // Setting a key again replaces its value, so the later one must be found after the reload.
        EXPECT_TRUE(store.Set("Settings:Locale", "Russian"));
    }
    SettingsStore store(directory.Path());
    EXPECT_EQ(store.Get("Auth:Login"), "player-1");
    EXPECT_EQ(store.GetString("Settings:Locale", "English"), "Russian");
    // The fallback differs from the stored 0, so a lost value could not pass for a kept one.
    EXPECT_EQ(store.GetInt("Settings:Music", 1), 0);
    EXPECT_FALSE(store.Contains("Obsolete"));
    EXPECT_EQ(store.Get("Obsolete"), std::nullopt);
    EXPECT_EQ(store.GetString("Settings:Sound", "1"), "1");
    EXPECT_EQ(directory.FileNames(), (std::set<std::string>{"settings", "settings.previous"}));
}

TEST_F(SettingsStoreTest, AnyValueRoundTrips) {
    // The lengths in front of each entry are what let keys and values hold newlines, nuls or text
    // that imitates the format. "3 4\nabcdefg\n", for one, would read as key "abc" and value
    // "defg" if a reader searched for entries instead of counting bytes.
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
    // The whole text has to be a number that fits an int. A leading space, a plus sign, trailing
    // letters, a fraction or a value out of range gives the fallback 7.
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

TEST_F(SettingsStoreTest, EveryTruncationKeepsTheLoginAndEveryWholeEntryAndIsLoggedOnce) {
    {
        SettingsStore store(directory.Path());
        store.Set("Auth:Login", "player-1");
        store.Set("Settings:Locale", "Thai");
    }
    // The previous copy holds the login alone; the locale's entry ends just before the marker.
    const std::string whole = TemporaryDirectory::ReadBytes(File());
    const size_t localeEnd = whole.size() - std::string_view("end\n").size();
    // Stops one byte short of the full file, which is not damaged. For the last four lengths only
    // bytes of the marker are missing, so the locale must be kept.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // Only the main file is cut. The login therefore survives even a length of 0, by way of
        // the previous copy.
        TemporaryDirectory::WriteBytes(File(), whole.substr(0, length));
        // Captures before the store is built, because the warning comes from loading.
        LogCapture log;
        SettingsStore store(directory.Path());
        EXPECT_EQ(store.Get("Auth:Login"), "player-1");
        EXPECT_EQ(store.Contains("Settings:Locale"), length >= localeEnd);
        if (store.Contains("Settings:Locale")) EXPECT_EQ(store.Get("Settings:Locale"), "Thai");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_EQ(log.Count(File().string()), 1);
    }
}

TEST_F(SettingsStoreTest, ADamagedFileKeepsOnlyItsWholeEntries) {
    struct Case {
        std::string file;
        bool authKept;
    };
    // The first two have no valid header. In the third and fourth the lengths disagree with the
    // text: "4 4" over "Auth:Login" gives key "Auth" and value ":Log", and then "in" stands where
    // the newline must be. Next come a negative length and one too large to hold. The last two are
    // damaged only after the whole "Auth" entry, by bytes behind the marker and by an entry cut
    // before its value, so that entry is kept.
    const std::vector<Case> cases = {
        {.file = "Settings:Locale=Thai\n", .authKept = false},
        {.file = "vestrik-kv 2\nend\n", .authKept = false},
        {.file = "vestrik-kv 1\n4 4\nAuthLoginend\n", .authKept = false},
        {.file = "vestrik-kv 1\n4 4\nAuth:Login\nend\n", .authKept = false},
        {.file = "vestrik-kv 1\n-1 4\nAuth\nend\n", .authKept = false},
        {.file = "vestrik-kv 1\n4 99999999999999999999999\nAuthuser\nend\n", .authKept = false},
        {.file = "vestrik-kv 1\n4 4\nAuthuser\nend\nmore", .authKept = true},
        {.file = "vestrik-kv 1\n4 4\nAuthuser\n6 4\nLocale", .authKept = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TemporaryDirectory::WriteBytes(File(), c.file);
        LogCapture log;
        SettingsStore store(directory.Path());
        EXPECT_EQ(store.Contains("Auth"), c.authKept);
        if (c.authKept) EXPECT_EQ(store.Get("Auth"), "user");
        EXPECT_FALSE(store.Contains("Locale"));
        EXPECT_FALSE(store.Contains("Settings:Locale"));
        EXPECT_EQ(log.Count("truncated or damaged"), 1);
    }
}

TEST_F(SettingsStoreTest, WhatADamagedFileLostComesFromThePreviousCopyWhichItNeverReplaces) {
    {
        SettingsStore store(directory.Path());
        store.Set("Auth:Login", "player-1");
        // This write turns the file holding only the login into the previous copy.
        store.Set("Settings:Music", "0");
    }
    TemporaryDirectory::WriteBytes(File(), "garbage");
    {
        SettingsStore store(directory.Path());
        EXPECT_EQ(store.Get("Auth:Login"), "player-1");
        EXPECT_FALSE(store.Contains("Settings:Music")) << "written after the previous copy";
        // Writes the recovered login along with the locale. The garbage on disk must not become
        // the previous copy, or the second round of damage would lose the login.
        EXPECT_TRUE(store.Set("Settings:Locale", "Thai"));
    }
    // Damaged again right after that change: the previous copy is still the whole one.
    TemporaryDirectory::WriteBytes(File(), "garbage");
    LogCapture log;
    SettingsStore store(directory.Path());
    EXPECT_EQ(store.Get("Auth:Login"), "player-1");
    EXPECT_EQ(log.Count("previous copy's 1"), 1);
}

TEST_F(SettingsStoreTest, ADamagedFileIsReplacedByTheNextChange) {
    // The entry promises a key of 10 bytes and the file ends after 7, so there is nothing to keep.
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
    // With a directory under the file's name, both loading and writing fail.
    std::filesystem::create_directory(File());
    LogCapture log;
    SettingsStore store(directory.Path());
    EXPECT_EQ(log.Count(File().string()), 1);

    // Failing to load does not count as a failed write.
    EXPECT_FALSE(store.WriteFailed());
    EXPECT_FALSE(store.Set("Settings:Locale", "Thai"));
    EXPECT_FALSE(store.Set("Settings:Music", "0"));
    EXPECT_TRUE(store.WriteFailed());
    EXPECT_EQ(store.Get("Settings:Locale"), "Thai");
    // One line from loading and one from the first Set; the second Set fails silently.
    ASSERT_EQ(log.Lines().size(), 2u) << "the failed writes are logged once";
    EXPECT_EQ(log.Lines()[1].level, Log::Level::Error);
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"settings"});

    // Writable again: the next change is written, and a later failure is logged again.
    std::filesystem::remove(File());
    EXPECT_TRUE(store.Set("Settings:Sound", "0"));
    EXPECT_FALSE(store.WriteFailed());
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    EXPECT_FALSE(store.Set("Settings:Sound", "1"));
    // The successful write in between ended the first run of failures, so this one is logged
    // afresh.
    EXPECT_EQ(log.Count("Cannot write"), 2);
}

}  // namespace
