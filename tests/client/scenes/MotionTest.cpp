/*
 * Checks two motion components by running the test loop a known number of frames and reading back
 * their node's local transform. At 60 frames a second, frame counts stand for time, so 15 frames
 * are a quarter of a second. One fixture moves a node to and fro about its resting place, also
 * across hiding and showing; the other turns a node and pulses its scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/scenes/ShakeMe.h"
#include "client/scenes/TransformMe.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/EngineFixture.h"

class ShakeMeTest : public EngineFixture {
protected:
    // The resting x is 1 and the delta 0.5, so the sway runs from 0.5 to 1.5. The position is set
    // before the first frame, since the tests expect the sway to centre on it.
    ShakeMeTest() {
        node.GetTransform().SetLocalPosition(start);
        shake.SetDelta({0.5f, 0, 0});
        // Half a second each way: 30 frames at 60 a second.
        shake.SetTime(1);
    }

    float X() const { return node.GetTransform().LocalPosition().x; }

    const engine::Vector3 start{1, 2, 3};
    // Must stay declared above the component, whose initialiser uses it.
    engine::Node& node = TestScene().AddRoot("Shaken");
    ShakeMe& shake = node.AddComponent<ShakeMe>();
};

TEST_F(ShakeMeTest, SwaysBetweenBothEndsWithCircularEaseOut) {
    EXPECT_EQ(node.GetTransform().LocalPosition(), start) << "it waits one frame first";
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(X(), 0.5f) << "the first leg starts at p - delta";
    // Fifteen of a leg's 30 frames make t = 0.5. Circular ease-out, sqrt(1 - (1 - t)²), is then
    // 0.866, and over the leg's length of 1 x reaches about 1.366.
    Loop().RunFrames(15);
    // A quarter of the way through a leg in time, circular ease-out is at sqrt(1 - 0.5²).
    EXPECT_NEAR(X(), 0.5f + std::sqrt(0.75f), 1e-3);

    // 120 frames are two full sways, enough to meet both ends wherever the sampling begins.
    float low = X(), high = X();
    for (int frame = 0; frame < 120; ++frame) {
        Loop().RunFrame();
        low = std::min(low, X());
        high = std::max(high, X());
        EXPECT_FLOAT_EQ(node.GetTransform().LocalPosition().y, 2);
        EXPECT_FLOAT_EQ(node.GetTransform().LocalPosition().z, 3);
    }
    EXPECT_FLOAT_EQ(low, 0.5f);
    EXPECT_FLOAT_EQ(high, 1.5f);
}

TEST_F(ShakeMeTest, HidingPutsItBackAndShowingShakesAboutWhereItIsThen) {
    Loop().RunFrames(10);
    node.SetActive(false);
    EXPECT_EQ(node.GetTransform().LocalPosition(), start);

    // Moved while hidden, the node has a new centre: the first leg then starts at 5 - 0.5 = 4.5,
    // not at an end of the old sway.
    node.GetTransform().SetLocalPosition({5, 0, 0});
    node.SetActive(true);
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(X(), 4.5f);
}

TEST_F(ShakeMeTest, HiddenBeforeItStartedItStaysWhereItWas) {
    Loop().RunFrames(10);
    node.SetActive(false);
    node.GetTransform().SetLocalPosition({5, 0, 0});
    // No frame runs between showing and hiding, so there is no new centre yet. Putting back the
    // one from the first run would move the node to {1, 2, 3}.
    node.SetActive(true);
    node.SetActive(false);
    EXPECT_EQ(node.GetTransform().LocalPosition(), (engine::Vector3{5, 0, 0}));
}

class TransformMeTest : public EngineFixture {
protected:
    float Angle() const { return node.GetTransform().LocalRotation().ZDegrees(); }
    float Scale() const { return node.GetTransform().LocalScale().x; }

    engine::Node& node = TestScene().AddRoot("Spun");
    TransformMe& spin = node.AddComponent<TransformMe>();
};

struct SpinCase {
    bool cw;
    float degreesAfterHalfASecond;
};

TEST_F(TransformMeTest, TurnsAboutItsAxisAtItsSpeed) {
    const SpinCase cases[] = {{false, 45}, {true, -45}};
    spin.SetRotationSpeed(90);
    // An axis of length 2 must not double the turn: 90 degrees a second for half a second is 45.
    spin.SetAxis({0, 0, 2});
    for (const SpinCase& c : cases) {
        // Without this reset the second case would turn back from 45 and end at 0 instead of -45.
        node.GetTransform().SetLocalRotation({});
        spin.SetCw(c.cw);
        Loop().RunFrames(30);
        EXPECT_NEAR(Angle(), c.degreesAfterHalfASecond, 1e-3) << c.cw;
    }
    EXPECT_EQ(Scale(), 1) << "no pulse at a peak of 1";
}

TEST_F(TransformMeTest, PulsesUpToItsPeakAndBack) {
    spin.SetScale(2);
    spin.SetScaleTime(0.5f);
    // Half of the 0.5 seconds to the peak, so the scale is halfway from 1 to 2.
    Loop().RunFrames(15);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3);
    float peak = Scale(), previous = Scale();
    bool fell = false;
    for (int frame = 0; frame < 30; ++frame) {
        Loop().RunFrame();
        peak = std::max(peak, Scale());
        fell = fell || Scale() < previous;
        previous = Scale();
        EXPECT_EQ(node.GetTransform().LocalScale(), (engine::Vector3{Scale(), Scale(), Scale()}));
    }
    // The scale changes by 1/30 a frame, so the highest sample may miss the peak by that much.
    EXPECT_NEAR(peak, 2, 1.f / 30 + 1e-3);
    EXPECT_TRUE(fell);
    // After 45 frames in all, the pulse is 15 frames past its peak and back near 1.5.
    EXPECT_LT(Scale(), 1.6f);
}
