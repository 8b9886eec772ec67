#include <gtest/gtest.h>

#include <vector>

#include "server/core/Backoff.h"

namespace {

using namespace std::chrono_literals;

// The accept loop's pauses at the descriptor limit: 10 ms doubling up to 1 s, and from 10 ms
// again after a connection was taken.
TEST(BackoffTest, PausesDoubleUpToTheLongestAndStartOverAfterASuccess) {
    server::Backoff backoff(10ms, 1s);
    std::vector<std::chrono::milliseconds> pauses;
    for (int i = 0; i < 9; ++i)
        pauses.push_back(backoff.Next());
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{10ms, 20ms, 40ms, 80ms, 160ms, 320ms,
                                                              640ms, 1000ms, 1000ms}));
    backoff.Reset();
    EXPECT_EQ(backoff.Next(), 10ms);
}

}  // namespace
