/*
 * Moves the pointer onto and off a sprite with a hit area and follows which of four frames it
 * shows. Frames are advanced by running the loop by hand; at 10 frames a second each one lasts 6
 * loop frames.
 */
#include "client/battle/view/AnimatedHover.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/HitArea.h"
#include "tests/engine/input/InputFixture.h"

namespace {

class AnimatedHoverTest : public InputFixture {
protected:
    AnimatedHoverTest() {
        for (int i = 0; i < 4; ++i)
            frames.push_back(std::make_shared<engine::Sprite>());
        engine::Node& node = TestScene().AddRoot("Hover");
        sprite = &node.AddComponent<engine::SpriteRenderer>();
        node.AddComponent<engine::HitArea>();
        hover = &node.AddComponent<AnimatedHover>();
        hover->SetFrames(frames);
        hover->SetFramesPerSecond(10);
        hover->SetPlayAutomatically(false);
        Loop().RunFrame();
    }

    // Frames are told apart by which object the renderer holds, as they have no content. -1 means
    // it shows none of them.
    int Shown() const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sprite->Sprite() == frames[i]) return static_cast<int>(i);
        }
        return -1;
    }

    brask::AnimatedSprite::SpriteList frames;
    engine::SpriteRenderer* sprite = nullptr;
    AnimatedHover* hover = nullptr;
};

}  // namespace

TEST_F(AnimatedHoverTest, PlaysForwardsOnEnterAndBackToTheFirstFrameOnExit) {
    pointer.Move({100, 100});
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(hover->Mode(), brask::AnimatedSprite::PlayMode::Once);
    // 12 loop frames are two steps, so frame 2. The next 30 would lead past the end, and the last
    // frame, 3, stays.
    Loop().RunFrames(12);
    EXPECT_EQ(Shown(), 2);
    Loop().RunFrames(30);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(hover->IsPlaying());

    pointer.Move({1, 1});
    EXPECT_EQ(hover->Mode(), brask::AnimatedSprite::PlayMode::OnceReversed);
    // Two steps back from frame 3 give frame 1.
    Loop().RunFrames(12);
    EXPECT_EQ(Shown(), 1);
    Loop().RunFrames(30);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(hover->IsPlaying());
}
