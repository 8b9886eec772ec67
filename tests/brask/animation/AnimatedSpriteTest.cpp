/*
 * Checks which picture an animated sprite shows after a given number of engine frames, and when a
 * play counts as finished. The fixture runs the engine on a virtual clock: Make puts a sprite on
 * the node, the loop is stepped, and Shown turns the renderer's picture back into an index. Waits
 * are tested through AwaitFinish, a routine that notes the frame in which it went on. The last
 * test also depends on real time.
 */
#include "brask/animation/AnimatedSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualClock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using brask::AnimatedSprite;
using Mode = brask::AnimatedSprite::PlayMode;

namespace {

// An engine at 64 frames a second: frame times are powers of two, so Time
// times the frame rate is exact and the rounding of halves shows.
class AnimatedSpriteTest : public ::testing::Test {
protected:
    // Runs from a member initialiser, before the test body. The scene must be there after the two
    // frames, as the lookup is dereferenced without a check.
    engine::Scene& LoadScene() {
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::Load("Test");
        runtime.Loop().RunFrames(2);
        return *engine::SceneManager::GetSceneByName("Test");
    }

    // A node with a sprite renderer and an animated sprite over `count` frames.
    AnimatedSprite& Make(int count, float framesPerSecond) {
        return MakeOn(node, count, framesPerSecond);
    }
    // Replaces the fixture's frames and renderer, so Shown speaks only for the sprite made last.
    AnimatedSprite& MakeOn(engine::Node& on, int count, float framesPerSecond) {
        frames.clear();
        for (int i = 0; i < count; ++i) {
            auto frame = std::make_shared<engine::Sprite>();
            frame->name = "f" + std::to_string(i);
            frames.push_back(frame);
        }
        renderer = &on.AddComponent<engine::SpriteRenderer>();
        AnimatedSprite& sprite = on.AddComponent<AnimatedSprite>();
        sprite.SetFrames(frames);
        sprite.SetFramesPerSecond(framesPerSecond);
        return sprite;
    }

    // The index of the frame the renderer shows, -1 for none.
    int Shown() const {
        const auto found = std::find(frames.begin(), frames.end(), renderer->Sprite());
        return found == frames.end() ? -1 : static_cast<int>(found - frames.begin());
    }

    // Steps the engine before each look, so the first entry is the picture after 1/64 s, not the
    // starting one.
    std::vector<int> ShownOverFrames(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            runtime.Loop().RunFrame();
            shown.push_back(Shown());
        }
        return shown;
    }

    // Must stay above node, whose initialiser runs the loop through LoadScene: members are
    // initialised in the order of their declaration.
    engine::Runtime runtime{std::make_unique<engine::VirtualClock>(1.0 / 64.0)};
    engine::Node& node = LoadScene().AddRoot("sprite");
    AnimatedSprite::SpriteList frames;
    engine::SpriteRenderer* renderer = nullptr;
};

// Runs routines from a node of its own, which stays active whatever happens to the sprite's.
class RoutineHost : public engine::Component {};

// Both arguments are references used across the wait, so they must outlive the routine. Callers
// set resumedFrame to -1 first, which then means that the wait is still on.
engine::Routine AwaitFinish(AnimatedSprite& sprite, int64_t& resumedFrame) {
    co_await sprite.Play(Mode::Once);
    resumedFrame = engine::Time::FrameCount();
}

struct SequenceCase {
    const char* name;
    Mode mode;
    int frameCount;
    float framesPerSecond;
    std::optional<int> startFrame;
    std::optional<int> endFrame;
    std::vector<int> shown;
};

TEST_F(AnimatedSpriteTest, ShowsTheFramesOfEachMode) {
    // At 64 a second each engine frame is one step, so a loop over 4..7 shows 4 + 1 = 5 first, and
    // four frames reversed count down from 3 and show 2. In the last row the range 1..4 has four
    // steps for three frames: taken modulo 3 they are 1, 2, 0 and 1, so frame 1 shows twice in a
    // row as the loop starts over.
    const std::vector<SequenceCase> cases = {
        {"loop over 4..7", Mode::Loop, 10, 64, 4, 7, {5, 6, 7, 4, 5, 6, 7, 4}},
        {"loop over 7..4 is the same range", Mode::Loop, 10, 64, 7, 4, {5, 6, 7, 4, 5}},
        // Time x 32 = 0.5, 1, 1.5, 2, 2.5, ...: halves go to the even neighbour.
        {"halves round to even", Mode::Loop, 8, 32, {}, {}, {0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6}},
        {"loop reversed", Mode::LoopReversed, 4, 64, {}, {}, {2, 1, 0, 3, 2, 1, 0, 3}},
        {"once stays on its last frame", Mode::Once, 4, 64, {}, {}, {1, 2, 3, 3, 3}},
        {"an end frame past the frames wraps", Mode::Loop, 3, 64, 1, 4, {2, 0, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        node.SetName(c.name);
        AnimatedSprite& sprite = Make(c.frameCount, c.framesPerSecond);
        sprite.StartFrame = c.startFrame;
        sprite.EndFrame = c.endFrame;
        sprite.SetMode(c.mode);
        EXPECT_EQ(ShownOverFrames(static_cast<int>(c.shown.size())), c.shown) << c.name;
        // The cases share one node, so both components go, and a frame passes, before the next
        // case adds its own.
        engine::Node::Destroy(*renderer);
        engine::Node::Destroy(sprite);
        runtime.Loop().RunFrame();
    }
}

TEST_F(AnimatedSpriteTest, OnceOverSixteenFramesFinishesWhenTimeTimesTheRateRoundsToFifteen) {
    AnimatedSprite& sprite = Make(16, 30);
    sprite.SetPlayAutomatically(false);
    sprite.StartFrame = 0;
    sprite.EndFrame = 15;
    int64_t resumedFrame = -1;
    sprite.StartRoutine(AwaitFinish(sprite, resumedFrame));

    // After 30 frames Time x 30 = 14.06; after 31 it is 14.53, which rounds to 15.
    runtime.Loop().RunFrames(30);
    EXPECT_EQ(Shown(), 14);
    EXPECT_FALSE(sprite.Finished);
    EXPECT_EQ(resumedFrame, -1);
    runtime.Loop().RunFrame();
    EXPECT_EQ(Shown(), 15);
    EXPECT_TRUE(sprite.Finished);
    EXPECT_TRUE(sprite.Paused());
    // The routine goes on in the same frame that shows the last picture, not one later.
    EXPECT_EQ(resumedFrame, engine::Time::FrameCount());
    runtime.Loop().RunFrames(5);
    EXPECT_EQ(Shown(), 15);
}

TEST_F(AnimatedSpriteTest, OnceReversedOverSixteenToThirtyTwoStartsAtThirtyTwoAndEndsOnSixteen) {
    AnimatedSprite& sprite = Make(33, 30);
    sprite.StartFrame = 16;
    sprite.EndFrame = 32;
    sprite.SetMode(Mode::OnceReversed);

    // After one frame Time x 30 is 0.47, which rounds to 0 steps back from 32.
    runtime.Loop().RunFrame();
    EXPECT_EQ(Shown(), 32);
    // Time x 30 reaches 15.47 after 33 frames and 15.94, rounded 16, after 34.
    runtime.Loop().RunFrames(32);
    EXPECT_EQ(Shown(), 17);
    EXPECT_FALSE(sprite.Finished);
    runtime.Loop().RunFrame();
    EXPECT_EQ(Shown(), 16);
    EXPECT_TRUE(sprite.Finished);
    EXPECT_FALSE(sprite.IsPlaying());
}

TEST_F(AnimatedSpriteTest, PausingBeforeStartUpKeepsItFromPlaying) {
    AnimatedSprite& sprite = Make(4, 64);
    // Pausing before the first frame also switches off the automatic start, so it takes an
    // explicit Play to get going.
    sprite.SetPaused(true);
    EXPECT_FALSE(sprite.PlayAutomatically());
    runtime.Loop().RunFrames(3);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(sprite.Paused());

    sprite.Play();
    // Index 1 shows that time counts from Play; with the three paused frames included this would
    // be step 4.
    EXPECT_EQ(ShownOverFrames(1), (std::vector<int>{1}));
}

TEST_F(AnimatedSpriteTest, PlayReturnsTheOneWaitAndStopEndsIt) {
    AnimatedSprite& sprite = Make(4, 64);
    AnimatedSprite::WaitInstruction& wait = sprite.Play(Mode::Loop);
    // The second call names no mode, yet the loop goes on: a single pass over four frames would
    // end the wait within the ten frames below.
    EXPECT_EQ(&sprite.Play(), &wait);
    runtime.Loop().RunFrames(10);
    EXPECT_TRUE(wait.keepWaiting());
    sprite.Stop();
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_FALSE(sprite.PlayAutomatically());
}

TEST_F(AnimatedSpriteTest, DrivesTheImageWhenThereIsOne) {
    // Added before the sprite, which then drives it and leaves alone the renderer that Make also
    // adds.
    engine::Image& image = node.AddComponent<engine::Image>();
    AnimatedSprite& sprite = Make(4, 64);
    EXPECT_TRUE(sprite.UseImage());
    EXPECT_EQ(sprite.Image(), &image);
    EXPECT_EQ(sprite.SpriteRenderer(), nullptr);
    runtime.Loop().RunFrames(2);
    EXPECT_EQ(image.Sprite(), frames[2]);
    EXPECT_EQ(renderer->Sprite(), nullptr);
}

TEST_F(AnimatedSpriteTest, WithoutFramesTheSpriteIsCleared) {
    AnimatedSprite& sprite = Make(0, 64);
    // Something has to be set first, or the null below would prove nothing.
    renderer->SetSprite(std::make_shared<engine::Sprite>());
    runtime.Loop().RunFrame();
    EXPECT_EQ(renderer->Sprite(), nullptr);
    EXPECT_EQ(sprite.Sprite(), nullptr);
}

TEST_F(AnimatedSpriteTest, RewindShowsTheLowerOfStartAndEndFrame) {
    AnimatedSprite& sprite = Make(8, 64);
    sprite.StartFrame = 2;
    // The picture changes at once, without an engine frame in between.
    sprite.Rewind();
    EXPECT_EQ(Shown(), 2);
    sprite.EndFrame = 1;
    sprite.Rewind();
    EXPECT_EQ(Shown(), 1);
}

}  // namespace

// A routine waiting on a play goes on when the play cannot advance: its frames never come (the
// art is missing, or still loading on workers: a wait of real time), or its node is hidden.
// Frames that come late still play, to their end.
TEST_F(AnimatedSpriteTest, AWaitOnAPlayThatCannotAdvanceEndsAndLateFramesStillPlay) {
    using Clock = std::chrono::steady_clock;
    enum class Come { AtOnce, After20Frames, AfterTheWait, Never };
    struct Case {
        const char* name;
        Come frames;
        bool hiddenAt5;
        // Frames of the run after the play when the routine goes on; -1: when the wait is over.
        int resumesAt;
    };
    // 16 frames at 32 a second end half a second, 30 frames of the run, after they come.
    for (const Case c : {
             Case{"frames from the start", Come::AtOnce, false, 30},
             Case{"frames come late", Come::After20Frames, false, 20 + 30},
             Case{"frames come after the wait", Come::AfterTheWait, false, -1},
             Case{"frames never come", Come::Never, false, -1},
             Case{"the node is hidden", Come::AtOnce, true, 5},
         }) {
        SCOPED_TRACE(c.name);
        engine::Scene& scene = *engine::SceneManager::GetSceneByName("Test");
        engine::Node& own = scene.AddRoot(c.name);
        RoutineHost& host = scene.AddRoot("host").AddComponent<RoutineHost>();
        AnimatedSprite& sprite = MakeOn(own, 16, 32);
        // Keeps the pictures for later; they are the same objects that Shown looks for.
        const AnimatedSprite::SpriteList strip = frames;
        if (c.frames != Come::AtOnce) sprite.SetFrames({});
        runtime.Loop().RunFrame();
        const int64_t played = engine::Time::FrameCount();
        const Clock::time_point start = Clock::now();
        int64_t resumedFrame = -1;
        host.StartRoutine(AwaitFinish(sprite, resumedFrame));
        // The limit of ten seconds turns a wait that never ends into a failed assertion below. The
        // count starts at 1, so the changes at 5 and 20 are made just before that frame runs.
        for (int frame = 1; resumedFrame < 0 && Clock::now() - start < std::chrono::seconds(10);
             ++frame) {
            // This has to come before MissingFramesWait is up, or the routine would go on without
            // the pictures and miss the expected 50.
            if (frame == 20 && c.frames == Come::After20Frames) sprite.SetFrames(strip);
            if (frame == 5 && c.hiddenAt5) own.SetActive(false);
            runtime.Loop().RunFrame();
            // The wait for missing frames runs on real time, which the virtual clock does not
            // follow.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(resumedFrame, -1);
        // After 29 frames Time x 32 is 14.5, which rounds to the even 14; after 30 it is 15, the
        // last index.
        if (c.resumesAt >= 0) {
            EXPECT_NEAR(static_cast<double>(resumedFrame - played), c.resumesAt, 2);
        } else {
            EXPECT_GE(Clock::now() - start, AnimatedSprite::MissingFramesWait);
        }
        // The routine has already gone on, but the play is still pending and runs once it has
        // these.
        if (c.frames == Come::AfterTheWait) sprite.SetFrames(strip);
        runtime.Loop().RunFrames(40);
        // The 40 frames above are more than the 30 a full play takes. Without pictures, or on a
        // hidden node, there is no end to reach.
        if (c.frames != Come::Never && !c.hiddenAt5) {
            EXPECT_TRUE(sprite.Finished) << "the frames were played to the end";
            EXPECT_EQ(Shown(), 15);
        }
    }
}
