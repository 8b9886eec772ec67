/*
 * Steps SmoothDamp from 1 towards 0.6 for ten seconds at 60 frames a second, checking that it
 * never rises or undershoots.
 */
#include "engine/core/math/SmoothDamp.h"

#include <gtest/gtest.h>

namespace {

TEST(SmoothDampTest, TheSpringGlidesWithoutPassingItsTarget) {
    float velocity = 0;
    float value = 1;
    float last = value;
    for (int frame = 0; frame < 600; ++frame) {
        value = engine::SmoothDamp(value, 0.6f, velocity, 0.5f, 1 / 60.0f);
        ASSERT_LE(value, last);
        ASSERT_GE(value, 0.6f);
        last = value;
    }
    EXPECT_NEAR(value, 0.6f, 1e-3f);
}

}  // namespace
