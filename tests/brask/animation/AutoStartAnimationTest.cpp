/*
 * Checks that an effect from the pool starts its animation and sound when shown, and hides and
 * goes back to the pool when the clip ends. The template builds the node, Pool::Instantiate shows
 * it, and the frame loop carries the clip past its end. A second test turns hiding off and finds
 * the finished effect still shown.
 */
#include "brask/animation/AutoStartAnimation.h"

#include <gtest/gtest.h>

#include "brask/pooling/Pool.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "tests/engine/core/EngineFixture.h"

using brask::AutoStartAnimation;
using brask::Pool;
using engine::AnimationClip;

namespace {

// A pooled effect whose 0.1 s "pop" clip grows it from nothing, with a sound.
class AutoStartAnimationTest : public EngineFixture {
protected:
    // Read by the template's builder when it makes a node, so a test must set it before its first
    // Instantiate.
    bool hideAutomatically = true;
    engine::Template effect{
        "Pop", [this](engine::Node& root) {
            auto& animation = root.AddComponent<engine::Animation>();
            animation.AddClip(AnimationClip{
                "pop", 0.1f, false, {{"", AnimationClip::Property::ScaleX, {{0, 0}, {0.1f, 1}}}}});
            root.AddComponent<engine::AudioSource>().SetClip("pop");
            root.AddComponent<AutoStartAnimation>().HideAutomatically = hideAutomatically;
        }};
};

TEST_F(AutoStartAnimationTest, PlaysWhenShownAndGoesBackToThePoolWhenDone) {
    engine::Node& node = Pool::Instantiate(effect);
    auto* animation = node.GetComponent<engine::Animation>();
    auto* audio = node.GetComponent<engine::AudioSource>();
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(audio->IsPlaying());

    // At 60 frames a second five frames are about 0.083 s, short of the clip's 0.1 s; two more
    // make about 0.117 s.
    Loop().RunFrames(5);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_TRUE(Pool::GetPool(effect).empty());
    Loop().RunFrames(2);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(Pool::GetPool(effect).size(), 1u);

    // Shown again, it starts over from the beginning, sound included.
    audio->SetTime(0.4f);
    // The clip stays between 0 and 1, so the zero read below, before another frame runs, must come
    // from the restart.
    node.GetTransform().SetLocalScale({9, 9, 1});
    EXPECT_EQ(&Pool::Instantiate(effect), &node);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(node.GetTransform().LocalScale().x, 0);
    EXPECT_EQ(audio->Time(), 0);
    EXPECT_TRUE(node.ActiveSelf());
}

TEST_F(AutoStartAnimationTest, WithoutHideAutomaticallyTheObjectStaysShown) {
    hideAutomatically = false;
    engine::Node& node = Pool::Instantiate(effect);
    Loop().RunFrames(20);
    EXPECT_FALSE(node.GetComponent<engine::Animation>()->IsPlaying());
    EXPECT_EQ(node.GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(node.ActiveSelf());
}

}  // namespace
