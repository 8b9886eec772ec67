/*
 * Checks the pauses between retries: 0.5 doubles up to 8, the next doubling is held at 15, and
 * Reset returns to 0.5.
 */
#include "client/net/RetryPause.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RetryPauseTest, DoublesFromHalfASecondUpToFifteenAndStartsOverAfterAGoodAnswer) {
    RetryPause pause;
    std::vector<float> pauses;
    for (int i = 0; i < 8; ++i)
        pauses.push_back(pause.Next());
    EXPECT_EQ(pauses, (std::vector<float>{0.5f, 1, 2, 4, 8, 15, 15, 15}));
    pause.Reset();
    EXPECT_EQ(pause.Next(), 0.5f);
}

}  // namespace
