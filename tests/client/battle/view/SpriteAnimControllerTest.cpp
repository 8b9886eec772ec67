/*
 * Runs controllers of each AnimType through a loop driven by hand and checks what starts them,
 * which frame is on show and when they stop. Build makes the node and ShownAfter advances the loop
 * and names the frame, so a test reads as a timeline of loop frames. The counts add up over a
 * test, since each call goes on from where the last one ended.
 */
#include "client/battle/view/SpriteAnimController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/HitArea.h"
#include "tests/engine/input/InputFixture.h"

namespace {

// A sprite renderer in the middle of the camera's view, clickable, with a controller of four
// frames at 10 frames a second: a frame lasts 6 frames of the loop.
class SpriteAnimControllerTest : public InputFixture {
protected:
    SpriteAnimControllerTest() {
        for (int i = 0; i < 4; ++i)
            frames.push_back(std::make_shared<engine::Sprite>());
    }

    // The node stays inactive until type, speed and frames are set, so the controller wakes fully
    // configured. Each call with a renderer points sprite at the new one, and ShownAfter then
    // follows that node; without a renderer sprite is left as it was.
    SpriteAnimController& Build(AnimType type, bool withRenderer = true) {
        engine::Node& node = TestScene().AddRoot("Animated");
        node.SetActive(false);
        if (withRenderer) sprite = &node.AddComponent<engine::SpriteRenderer>();
        node.AddComponent<engine::HitArea>();
        auto& controller = node.AddComponent<SpriteAnimController>();
        controller.SetType(type);
        controller.SetFramesPerSecond(10);
        controller.SetDefaultFrames(frames);
        node.SetActive(true);
        Loop().RunFrame();
        return controller;
    }

    // The frame on show after that many more frames of the loop.
    int ShownAfter(int loopFrames) {
        Loop().RunFrames(loopFrames);
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sprite->Sprite() == frames[i]) return static_cast<int>(i);
        }
        // The renderer shows none of the four frames.
        return -1;
    }

    void Click() { pointer.Click({100, 100}); }

    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace

TEST_F(SpriteAnimControllerTest, AnAutomaticControllerLoopsFromTheStart) {
    SpriteAnimController& controller = Build(AnimType::Automatic);
    EXPECT_TRUE(controller.Playing());
    EXPECT_EQ(ShownAfter(8), 1);
    // 8 + 18 = 26 loop frames are 4 whole steps, and 4 modulo 4 is frame 0.
    EXPECT_EQ(ShownAfter(18), 0) << "frame 4 of four wraps around";
    EXPECT_TRUE(controller.Playing());
}

TEST_F(SpriteAnimControllerTest, AClickedControllerRestartsOnlyOnceItHasStopped) {
    SpriteAnimController& controller = Build(AnimType::ByClick);
    EXPECT_FALSE(controller.Playing());
    Click();
    EXPECT_EQ(ShownAfter(8), 1);
    Click();
    // 8 + 6 = 14 loop frames since the first click give frame 2; had the second click restarted
    // it, 6 would give frame 1.
    EXPECT_EQ(ShownAfter(6), 2) << "still timed from the first click";
    EXPECT_EQ(ShownAfter(12), 3);
    EXPECT_FALSE(controller.Playing());
    EXPECT_EQ(ShownAfter(12), 3) << "the last frame stays on show";
    Click();
    // Once stopped, a click begins again at the first frame, which 2 loop frames do not yet get
    // past.
    EXPECT_EQ(ShownAfter(2), 0);
    EXPECT_TRUE(controller.Playing());
}

TEST_F(SpriteAnimControllerTest, PlayStartsOnlyACommandedControllerButStartAnimationAny) {
    SpriteAnimController& clicked = Build(AnimType::ByClick);
    clicked.Play();
    EXPECT_FALSE(clicked.Playing());
    clicked.StartAnimation();
    EXPECT_TRUE(clicked.Playing());

    SpriteAnimController& commanded = Build(AnimType::ByCommand);
    Click();
    EXPECT_FALSE(commanded.Playing()) << "a click does not start it";
    commanded.Play();
    EXPECT_TRUE(commanded.Playing());
    // ShownAfter reports the position in the fixture's list, not in the set given here. The second
    // frame of this set is frames[2], hence 2.
    commanded.SetFrames({frames[3], frames[2]});
    EXPECT_EQ(ShownAfter(8), 2) << "the second of the frames set";
    commanded.ResetFrames();
    // The time already played carries over: 8 + 6 = 14 loop frames make two steps, frame 2 of the
    // default set.
    EXPECT_EQ(ShownAfter(6), 2);
}

TEST_F(SpriteAnimControllerTest, PlayingStopsWithoutASpriteOrFrames) {
    // An automatic controller starts by itself, so with no renderer to draw on it has to stop by
    // itself too.
    SpriteAnimController& bare = Build(AnimType::Automatic, false);
    Loop().RunFrame();
    EXPECT_FALSE(bare.Playing());
    SpriteAnimController& empty = Build(AnimType::ByCommand);
    // The frames are taken away after waking, and Play is then asked for with nothing to show.
    empty.SetFrames({});
    empty.Play();
    Loop().RunFrame();
    EXPECT_FALSE(empty.Playing());
}
