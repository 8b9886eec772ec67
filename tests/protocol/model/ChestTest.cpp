/*
 * Checks a chest's countdown, its unlocking state and its name key. The current time is handed in
 * as seconds, so the tests set UnlockTime relative to the fixed kNow and need no clock.
 */
#include "protocol/model/Chest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t kNow = 1'700'000'000;

struct CountdownRow {
    int64_t left;
    float essencePerMinute;
    int essence;
    int hours;
    int minutes;
    int seconds;
};

// Essence is the minutes left times the price, rounded up: 3661 seconds are 61.02 minutes and cost
// 62. Past the unlock time rounding up goes towards zero, so -3661 gives -61. Hours do not wrap
// into days: 86400 seconds are 24.
TEST(ChestTest, CountdownSplitsTheTimeLeftAndPricesEveryBegunMinute) {
    const std::vector<CountdownRow> rows = {
        {3661, 1.0f, 62, 1, 1, 1},      {0, 1.0f, 0, 0, 0, 0},         {1, 0.5f, 1, 0, 0, 1},
        {90, 2.0f, 3, 0, 1, 30},        {86400, 1.0f, 1440, 24, 0, 0}, {59, 0.0f, 0, 0, 0, 59},
        {-3661, 1.0f, -61, -1, -1, -1}, {-30, 2.0f, -1, 0, 0, -30},
    };
    for (const CountdownRow& row : rows) {
        SCOPED_TRACE(row.left);
        Chest chest;
        chest.UnlockTime = kNow + row.left;
        // No row expects -99, so an output left unset is noticed.
        int essence = -99, hours = -99, minutes = -99, seconds = -99;
        chest.GetCountdownValues(kNow, row.essencePerMinute, essence, hours, minutes, seconds);
        EXPECT_EQ(essence, row.essence);
        EXPECT_EQ(hours, row.hours);
        EXPECT_EQ(minutes, row.minutes);
        EXPECT_EQ(seconds, row.seconds);
    }
}

struct UnlockingRow {
    bool unlocking;
    int64_t unlockIn;
    bool expected;
};

// The flag and the time must both hold; with 0 seconds left the answer is already false.
TEST(ChestTest, UnlockingCheckedUntilTheServerReachesTheUnlockTime) {
    const std::vector<UnlockingRow> rows = {
        {true, 10, true}, {true, 1, true}, {true, 0, false}, {true, -10, false}, {false, 10, false},
    };
    for (const UnlockingRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.unlocking << ", in " << row.unlockIn);
        Chest chest;
        chest.Unlocking = row.unlocking;
        chest.UnlockTime = kNow + row.unlockIn;
        EXPECT_EQ(chest.UnlockingChecked(kNow), row.expected);
    }
}

// Tutorial shares the key of Bronze, and the numbers 5 and -1 give an empty key.
TEST(ChestTest, NameKeyOfEveryType) {
    const std::vector<std::pair<ChestType, std::string>> rows = {
        {ChestType::Wooden, "WoodenChest"},   {ChestType::Bronze, "BronzeChest"},
        {ChestType::Silver, "SilverChest"},   {ChestType::Gold, "GoldChest"},
        {ChestType::Tutorial, "BronzeChest"}, {static_cast<ChestType>(5), ""},
        {static_cast<ChestType>(-1), ""},
    };
    for (const auto& [type, key] : rows) {
        Chest chest;
        chest.ChestType = type;
        EXPECT_EQ(chest.NameKey(), key) << static_cast<int>(type);
    }
}

}  // namespace
