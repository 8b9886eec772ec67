/*
 * Runs 150 exchanges through a fault-injecting proxy with a fixed seed and demands that none is
 * lost, doubled or reordered.
 */
#include <gtest/gtest.h>

#include "tests/support/fault/FaultExchangeRun.h"

namespace {

TEST(FaultToleranceTest, EveryExchangeHappensOnceAndInOrderThroughAFaultyNetwork) {
    FaultExchangeRun run({.exchanges = 150, .proxy = FaultExchangeRun::Mix(7)});
    const FaultExchangeRun::Result result = run.Run();

    // The full count matters as much as the zeros below, since a run that ended early could also
    // report no losses.
    EXPECT_EQ(result.exchanges, 150);
    EXPECT_EQ(result.lostRequests, 0);
    EXPECT_EQ(result.lostNotifications, 0);
    EXPECT_EQ(result.doubledRequests, 0);
    EXPECT_EQ(result.doubledNotifications, 0);
    EXPECT_EQ(result.outOfOrder, 0);
    // The proxy's choices follow the seed, and with this one every fault strikes.
    const FaultyProxy::Counts& injected = result.injected;
    // Without these checks the test could pass on a run where no fault occurred.
    EXPECT_GT(injected.droppedAnswers, 0);
    EXPECT_GT(injected.closedConnections, 0);
    EXPECT_GT(injected.forbidden, 0);
    EXPECT_GT(injected.serverErrors, 0);
    EXPECT_GT(injected.repeated, 0);
    EXPECT_GT(injected.longDelays, 0);
}

}  // namespace
