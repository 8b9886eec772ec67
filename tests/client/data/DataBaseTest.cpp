/*
 * Checks the client's stored design database, the player values derived from it, the change events
 * and the server clock. The design data goes through the test storage's settings, and a storage
 * restart makes DataBase read them again. The Udb setters schedule their events, which arrive when
 * the loop runs a frame.
 */
#include "client/data/DataBase.h"

#include <gtest/gtest.h>

#include "client/data/UdbMonitor.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

namespace {

class DataBaseTest : public EngineFixture {
protected:
    TestStorage storage;
};

TEST_F(DataBaseTest, DesignDatabaseIsEmptyWhenNothingOrSomethingUnreadableIsStored) {
    EXPECT_TRUE(DataBase::Ldb().Hash.empty());
    EXPECT_TRUE(DataBase::Ldb().Tokens.empty());

    // The JSON breaks off after a complete Hash, so the empty result shows that nothing is kept
    // from a partly readable text.
    storage.settings->Set(DataBase::LootDbKey, "{\"Hash\": \"abc\", \"Tokens\": [");
    storage.Restart();
    EXPECT_TRUE(DataBase::Ldb().Hash.empty());

    // This one is well-formed JSON, but Hash has the wrong type.
    storage.settings->Set(DataBase::LootDbKey, "{\"Hash\": 5}");
    storage.Restart();
    EXPECT_TRUE(DataBase::Ldb().Hash.empty());
}

TEST_F(DataBaseTest, DesignDatabaseIsStoredAtOnceAndReadAfterARestart) {
    Ldb ldb;
    ldb.Hash = "h-42";
    ldb.Consts.FameSteps = {100, 300};
    ldb.Tokens.push_back(LdbToken{});
    ldb.Tokens.back().Id = "viking";
    DataBase::SetLdb(ldb);
    // Without the restart the checks could be met from memory and would not show that SetLdb
    // stored anything.
    storage.Restart();
    EXPECT_EQ(DataBase::Ldb().Hash, "h-42");
    ASSERT_EQ(DataBase::Ldb().Tokens.size(), 1u);
    EXPECT_EQ(DataBase::Ldb().Tokens[0].Id, "viking");
    EXPECT_EQ(DataBase::Ldb().Consts.FameSteps, (std::vector<int32_t>{100, 300}));
}

TEST_F(DataBaseTest, FameGivesLevelAndProgressFromTheFameSteps) {
    Ldb ldb;
    ldb.Consts.FameSteps = {100, 300, 600, 1000};
    DataBase::SetLdb(ldb);
    Udb udb("player");
    struct Row {
        int fame;
        int level;
        float progress;
    };
    // The level is the number of steps strictly below the fame, so 100 is still level 0 with full
    // progress. Progress is the share of the way between the two steps around it: 150 gives (150 -
    // 100) / (300 - 100) = 0.25. Beyond the last step it stays at 1.
    for (const Row& row : std::vector<Row>{{0, 0, 0.0f},
                                           {100, 0, 1.0f},
                                           {150, 1, 0.25f},
                                           {600, 2, 1.0f},
                                           {800, 3, 0.5f},
                                           {1000, 3, 1.0f},
                                           {1001, 4, 1.0f}}) {
        SCOPED_TRACE(row.fame);
        udb.SetFame(row.fame);
        EXPECT_EQ(udb.Fame(), row.fame);
        EXPECT_EQ(udb.FameLevel(), row.level);
        EXPECT_FLOAT_EQ(udb.FameProgress(), row.progress);
    }
}

TEST_F(DataBaseTest, SettersScheduleOneEventPerKindAndFrame) {
    int values = 0, chests = 0, market = 0;
    auto a = UdbMonitor::ValuesChanged().Subscribe([&] { ++values; });
    auto b = UdbMonitor::ChestsChanged().Subscribe([&] { ++chests; });
    auto c = UdbMonitor::MarketChanged().Subscribe([&] { ++market; });
    Udb udb("player");
    udb.SetCoins(10);
    udb.SetEssence(5);
    udb.SetFame(3);
    udb.SetChests(std::nullopt);
    udb.SetSpecialProducts(std::nullopt);
    // Coins, essence and fame share one kind of event, so these four calls to their setters make a
    // single one in this frame.
    udb.SetCoins(10);
    Loop().RunFrame();
    EXPECT_EQ(values, 1);
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(market, 1);
    EXPECT_TRUE(udb.Chests().empty());
    EXPECT_TRUE(udb.SpecialProducts().empty());
    udb.SetCoins(10);  // the same value again still counts as a change
    Loop().RunFrame();
    EXPECT_EQ(values, 2);
}

TEST_F(DataBaseTest, ServerNowIsTheDeviceClockMovedByTheCorrection) {
    const int64_t device = DataBase::ServerNow();
    DataBase::SetTimeCorrection(7200);
    const int64_t server = DataBase::ServerNow();
    EXPECT_GE(server - device, 7200);
    // One second of slack, because the clock may tick over between the two readings.
    EXPECT_LE(server - device, 7201);
}

}  // namespace
