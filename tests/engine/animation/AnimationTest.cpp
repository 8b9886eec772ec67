/*
 * Plays keyframed clips on a small node tree and compares the resulting poses with values worked
 * out by hand. The fixture adds a one-second clip that ends and a half-second clip that loops;
 * each test starts one and steps the loop. The numbers rest on 60 frames to the second, so 15
 * frames are a quarter of a second.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "tests/engine/core/EngineFixture.h"

using engine::Animation;
using engine::AnimationClip;
using engine::Node;
using Property = engine::AnimationClip::Property;

namespace {

// A chest whose lid rises 2 units and turns 90 degrees over a second, and
// whose glow, below the lid, shows half way.
class AnimationTest : public EngineFixture {
protected:
    AnimationTest() {
        lid.AddChild("glow");
        animation.AddClip({"open",
                           1,
                           false,
                           {{"lid", Property::PositionY, {{0, 0}, {1, 2}}},
                            {"lid", Property::RotationZ, {{0, 0}, {1, 90}}},
                            {"lid/glow", Property::Active, {{0, 0}, {0.5f, 1}}}}});
        animation.AddClip({"wait", 0.5f, true, {{"lid", Property::ScaleX, {{0, 1}, {0.5f, 2}}}}});
    }

    Node& Glow() { return *lid.FindChild("glow"); }
    float LidY() { return lid.GetTransform().LocalPosition().y; }

    // Order matters: lid and animation are made from chest, and the constructor's body uses both.
    Node& chest = TestScene().AddRoot("chest");
    Node& lid = chest.AddChild("lid");
    Animation& animation = chest.AddComponent<Animation>();
};

TEST_F(AnimationTest, InterpolatesBetweenKeysAndStopsOnTheLastPose) {
    ASSERT_TRUE(animation.Play("open"));
    EXPECT_EQ(LidY(), 0);
    EXPECT_FALSE(Glow().ActiveSelf());

    // A quarter of the way: 2 * 0.25 = 0.5 up, 90 * 0.25 = 22.5 degrees; the glow's key at 0.5 is
    // still ahead.
    Loop().RunFrames(15);
    EXPECT_NEAR(LidY(), 0.5f, 1e-4);
    EXPECT_NEAR(lid.GetTransform().LocalRotation().ZDegrees(), 22.5f, 1e-3);
    EXPECT_FALSE(Glow().ActiveSelf());
    Loop().RunFrames(15);
    EXPECT_NEAR(LidY(), 1.0f, 1e-4);
    EXPECT_TRUE(Glow().ActiveSelf());
    EXPECT_TRUE(animation.IsPlaying());

    // 61 frames in all, just past the end, so the lid rests exactly on its last key.
    Loop().RunFrames(31);
    EXPECT_EQ(LidY(), 2);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, PlayAndStopAtOnceShowsTheFirstPose) {
    // Start away from the first pose, so that it shows only if the clip writes it.
    lid.GetTransform().SetLocalPosition({0, 5, 0});
    Glow().SetActive(true);
    animation.Play("open");
    animation.Stop();
    Loop().RunFrames(10);
    EXPECT_EQ(LidY(), 0);
    EXPECT_FALSE(Glow().ActiveSelf());
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ALoopingClipWrapsAndNeverEnds) {
    ASSERT_TRUE(animation.Play("wait"));
    Loop().RunFrames(40);  // a round and a third
    EXPECT_NEAR(lid.GetTransform().LocalScale().x, 4.0f / 3, 1e-3);
    EXPECT_TRUE(animation.IsPlaying());
    // 50 frames are 0.833 s, so 0.333 s into the second round: 1 + 0.333 / 0.5 = 5/3.
    Loop().RunFrames(10);
    EXPECT_NEAR(lid.GetTransform().LocalScale().x, 5.0f / 3, 1e-3);
}

TEST_F(AnimationTest, PlayWithoutNameStartsTheFirstClipAndAnUnknownNameNothing) {
    EXPECT_FALSE(animation.Play("missing"));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(animation.Play());
    Loop().RunFrames(30);
    EXPECT_NEAR(LidY(), 1.0f, 1e-4);
}

}  // namespace
