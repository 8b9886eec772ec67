/*
 * Checks two duties of the real application flow: reporting level-ups to analytics and passing on
 * the turn timer. Level-ups enter through the notification processor, which reaches the flow
 * installed by the fixture, and are read back from the event log. The turn timer goes to a
 * callback held statically by AppFlow, so a test that sets one has to clear it.
 */
#include "client/scenes/AppFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "client/net/IAppFlow.h"
#include "client/net/packets/lobby/NotificationUserValuesChangeProcessor.h"
#include "tests/client/services/DataHome.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

using ::testing::ElementsAre;

namespace {

// The game's own application flow, installed as the connection's, with a data directory of the
// test's own for the analytics' event log.
class AppFlowTest : public EngineFixture {
protected:
    AppFlowTest() {
        DataBase::SetUdb(std::make_unique<Udb>("player"));
        IAppFlow::Use(&flow);
    }
    // Both settings outlive the test: one points at the flow member, the other may hold a callback
    // that refers to a test's local variables.
    ~AppFlowTest() override {
        IAppFlow::Use(nullptr);
        AppFlow::SetTurnTimer(nullptr);
    }

    // Keeps the log's order and its repeats, which the exact comparison in the test depends on.
    std::vector<std::string> LevelUps() const {
        std::vector<std::string> found;
        for (const std::string& event : home.Events())
            if (event.find("LevelUp") != std::string::npos) found.push_back(event);
        return found;
    }

    TestStorage storage;
    DataHome home;
    AppFlow flow;
};

TEST_F(AppFlowTest, EveryValueNotificationReportsALevelUpWithTheFame) {
    NotificationUserValuesChangeProcessor().Process({NotificationStatus::Ok, 1, 2, 300});
    // The same values again: a second event shows that nothing is compared with the previous
    // notification.
    NotificationUserValuesChangeProcessor().Process({NotificationStatus::Ok, 1, 2, 300});
    NotificationUserValuesChangeProcessor().Process({NotificationStatus::Ok, 5, 2, 340});
    EXPECT_THAT(LevelUps(),
                ElementsAre("analytics\tLevelUp\tLevel=300", "analytics\tLevelUp\tLevel=300",
                            "analytics\tLevelUp\tLevel=340"));
}

// Three calls, made before, while and after a timer is set; just the middle one may arrive, and
// the other two must do no harm.
TEST_F(AppFlowTest, TheTurnTimerGoesToTheBattlesTimerOnlyWhileOneIsSet) {
    struct Seen {
        std::string player;
        int remaining, total;
        bool panic;
    };
    std::vector<Seen> seen;
    flow.ApplyTurnTimer("nobody listens", 1, 2, false);
    AppFlow::SetTurnTimer(
        [&](const std::string& player, int32_t remaining, int32_t total, bool panic) {
            seen.push_back({player, remaining, total, panic});
        });
    // Sent through the installed flow rather than the member, as the connection would send it.
    IAppFlow::Current().ApplyTurnTimer("p", 4, 30, true);
    AppFlow::SetTurnTimer(nullptr);
    flow.ApplyTurnTimer("gone", 1, 2, false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].player, "p");
    EXPECT_EQ(seen[0].remaining, 4);
    EXPECT_EQ(seen[0].total, 30);
    EXPECT_TRUE(seen[0].panic);
}

}  // namespace
