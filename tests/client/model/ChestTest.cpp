/*
 * Exercises a chest's countdown, unlock check and name key against fixed tables and against the
 * real clock. Table tests pass kNow as the device time, so their results don't depend on when they
 * run; the overloads without a time are compared with RealNow. DataBase supplies two shared
 * inputs, the essence price per minute and the correction that turns device time into server time,
 * and each must be set before the chest is asked.
 */
#include "client/model/Chest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "client/data/DataBase.h"
#include "tests/client/data/TestStorage.h"

namespace {

constexpr int64_t kNow = 1'700'000'000;

int64_t RealNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ChestTest : public ::testing::Test {
protected:
    // Installs a whole new Ldb in which just the price is set, so call it before
    // GetCountdownValues.
    void SetEssencePerMinute(float essence) {
        Ldb ldb;
        ldb.Consts.ChestUnlockEssencePerMinute = essence;
        DataBase::SetLdb(std::move(ldb));
    }

    TestStorage storage;
};

struct CountdownRow {
    int64_t left;
    float essencePerMinute;
    int essence;
    int hours;
    int minutes;
    int seconds;
};

TEST_F(ChestTest, CountdownSplitsTheTimeLeftAndPricesEveryBegunMinute) {
    // Essence is minutes times price, rounded up after the multiplication: 90 seconds at 2.0 give
    // 1.5 * 2 = 3, not 4. An overdue chest gives negative values cut toward zero: -3661 seconds
    // are -61.02 minutes, so -61 essence and -1, -1, -1. Hours don't roll over into days, so 86400
    // stays 24.
    const std::vector<CountdownRow> rows = {
        {3661, 1.0f, 62, 1, 1, 1},      {0, 1.0f, 0, 0, 0, 0},         {1, 0.5f, 1, 0, 0, 1},
        {90, 2.0f, 3, 0, 1, 30},        {86400, 1.0f, 1440, 24, 0, 0}, {59, 0.0f, 0, 0, 0, 59},
        {-3661, 1.0f, -61, -1, -1, -1}, {-30, 2.0f, -1, 0, 0, -30},
    };
    for (const CountdownRow& row : rows) {
        SCOPED_TRACE(row.left);
        SetEssencePerMinute(row.essencePerMinute);
        Chest chest;
        chest.UnlockTime = kNow + row.left;
        // No row expects -99, so an output left unwritten shows up.
        int essence = -99, hours = -99, minutes = -99, seconds = -99;
        chest.GetCountdownValues(kNow, essence, hours, minutes, seconds);
        EXPECT_EQ(essence, row.essence);
        EXPECT_EQ(hours, row.hours);
        EXPECT_EQ(minutes, row.minutes);
        EXPECT_EQ(seconds, row.seconds);
    }
}

TEST_F(ChestTest, CountdownRunsOnTheServerClock) {
    DataBase::SetTimeCorrection(3600);
    Chest chest;
    // Server time is kNow + 3600, which leaves 61 seconds.
    chest.UnlockTime = kNow + 3600 + 61;
    int essence = 0, hours = 0, minutes = 0, seconds = 0;
    chest.GetCountdownValues(kNow, essence, hours, minutes, seconds);
    EXPECT_EQ(hours, 0);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(seconds, 1);
}

TEST_F(ChestTest, CountdownWithoutAGivenTimeUsesTheDeviceClock) {
    Chest chest;
    chest.UnlockTime = RealNow() + 5400;
    int essence = 0, hours = 0, minutes = 0, seconds = 0;
    chest.GetCountdownValues(essence, hours, minutes, seconds);
    EXPECT_EQ(hours, 1);
    // A second may pass between the two clock reads, turning 1:30:00 into 1:29:59, so 29 is
    // accepted.
    EXPECT_GE(minutes, 29);
}

struct UnlockingRow {
    bool unlocking;
    int64_t unlockIn;
    int64_t timeCorrection;
    bool expected;
};

TEST_F(ChestTest, UnlockingCheckedUntilTheServerReachesTheUnlockTime) {
    // The end is exclusive: with 10 seconds to go, a correction of 9 still counts as unlocking and
    // 10 does not. A correction of -20 leaves a chest that is 5 seconds overdue another 15.
    const std::vector<UnlockingRow> rows = {
        {true, 10, 0, true}, {true, 0, 0, false},   {true, -10, 0, false}, {true, 10, 10, false},
        {true, 10, 9, true}, {true, -5, -20, true}, {false, 10, 0, false},
    };
    for (const UnlockingRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.unlocking << ", in " << row.unlockIn
                                        << ", correction " << row.timeCorrection);
        DataBase::SetTimeCorrection(row.timeCorrection);
        Chest chest;
        chest.Unlocking = row.unlocking;
        chest.UnlockTime = kNow + row.unlockIn;
        EXPECT_EQ(chest.UnlockingChecked(kNow), row.expected);
    }
}

TEST_F(ChestTest, UnlockingCheckedWithoutAGivenTimeUsesTheDeviceClock) {
    Chest chest;
    chest.Unlocking = true;
    chest.UnlockTime = RealNow() + 3600;
    EXPECT_TRUE(chest.UnlockingChecked());
    DataBase::SetTimeCorrection(7200);
    EXPECT_FALSE(chest.UnlockingChecked());
}

TEST_F(ChestTest, NameKeyOfEveryType) {
    // Tutorial shares the bronze key, and values outside the enum give an empty key.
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
