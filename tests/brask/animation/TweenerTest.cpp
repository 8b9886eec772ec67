/*
 * Runs tweens inside routines and checks the progress they report and the frame in which the
 * waiting routine resumes. A test hands a Tweener to Await, which the host component runs as a
 * routine. The update callback notes values and frames in a TweenRun, and Await adds the frame of
 * resumption. Time moves only with the frame loop, so results are read after enough frames have
 * run.
 */
#include "brask/animation/Tweener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "brask/animation/Easing.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using brask::Easing;
using brask::Tweener;
using engine::Routine;

namespace {

class Host : public engine::Component {};

// Records what a routine waiting on a tween saw, and in which frames.
struct TweenRun {
    std::vector<float> progress;
    std::vector<int64_t> updateFrames;
    // Stays -1 while the routine still waits.
    int64_t resumedFrame = -1;

    void Note(float p) {
        progress.push_back(p);
        updateFrames.push_back(engine::Time::FrameCount());
    }
};

// The tweener is taken by value so that it lives in the routine across frames. The run is only
// referred to and must outlive the wait.
Routine Await(Tweener tweener, TweenRun& run) {
    co_await tweener;
    run.resumedFrame = engine::Time::FrameCount();
}

class TweenerTest : public EngineFixture {
protected:
    void Start(Tweener tweener) {
        host.StartRoutine(Await(std::move(tweener), run));
        // About two seconds, which is enough even for the tween of 100 updates below.
        Loop().RunFrames(120);
    }

    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    TweenRun run;
};

TEST_F(TweenerTest, UpdateSeesZeroFirstAndExactlyOneLastAndTheRoutineResumesThen) {
    Start(Tweener(0.15f, [this](float p) { run.Note(p); }));

    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.front(), 0.0f);
    EXPECT_EQ(run.progress.back(), 1.0f);
    // 0.15 s at 60 frames a second: nine steps of a frame, then the clamped end.
    EXPECT_NEAR(static_cast<double>(run.progress.size()), 10, 1);
    for (size_t i = 1; i < run.progress.size(); ++i) {
        EXPECT_GT(run.progress[i], run.progress[i - 1]);
        EXPECT_EQ(run.updateFrames[i], run.updateFrames[i - 1] + 1);
    }
    // The routine goes on in the frame of the last update, not in the one after.
    EXPECT_EQ(run.resumedFrame, run.updateFrames.back());
}

TEST_F(TweenerTest, EvenATweenShorterThanAFrameUpdatesTwice) {
    // The first frame step already passes the end, yet 0 is still reported before 1.
    Start(Tweener(0.001f, [this](float p) { run.Note(p); }));
    EXPECT_EQ(run.progress, (std::vector<float>{0, 1}));
}

TEST_F(TweenerTest, ProgressFollowsTheEasingAndANullEasingIsLinear) {
    TweenRun linear;
    // This only starts the tween. Start below runs the frames for both, so they see the same time
    // steps and can be compared exactly.
    host.StartRoutine(Await(Tweener(0.1f, [&](float p) { linear.Note(p); }), linear));
    Start(Tweener(
        0.1f, [this](float p) { run.Note(p); }, nullptr));
    EXPECT_EQ(run.progress, linear.progress);

    TweenRun quad;
    host.StartRoutine(Await(Tweener(
                                0.1f, [&](float p) { quad.Note(p); }, Easing::QuadEaseIn),
                            quad));
    Loop().RunFrames(20);
    ASSERT_EQ(quad.progress.size(), linear.progress.size());
    EXPECT_EQ(quad.progress.back(), 1.0f);
    // The third value is about a third of the way: 0.33 for linear, 0.11 squared.
    EXPECT_LT(quad.progress[2], linear.progress[2]);
}

TEST(TweenerConstruction, ADurationOfZeroOrLessIsOutOfRange) {
    for (float duration : {0.0f, -0.5f}) {
        try {
            Tweener tweener(duration, [](float) {});
            ADD_FAILURE() << "no error for " << duration;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "duration");
        }
        // The constructors with an interruptable update and with no update check the duration too.
        EXPECT_THROW(Tweener(duration, [](float) { return true; }), std::out_of_range);
        EXPECT_THROW(Tweener{duration}, std::out_of_range);
    }
}

TEST_F(TweenerTest, AnInterruptableUpdateThatReturnsFalseEndsTheWaitOnThatFrame) {
    for (size_t stopAt : {1u, 4u}) {
        TweenRun interrupted;
        host.StartRoutine(Await(Tweener(1.0f,
                                        [&](float p) {
                                            interrupted.Note(p);
                                            // The value has been noted already, so with stopAt 1
                                            // the very first update returns false. Ten frames are
                                            // far short of the 1 s duration, so nothing else can
                                            // end the wait.
                                            return interrupted.progress.size() < stopAt;
                                        }),
                                interrupted));
        Loop().RunFrames(10);
        EXPECT_EQ(interrupted.progress.size(), stopAt);
        EXPECT_EQ(interrupted.resumedFrame, interrupted.updateFrames.back());
    }
}

TEST_F(TweenerTest, AnInfinityTweenLastsWhileItsUpdateReturnsTrue) {
    int calls = 0;
    Start(Tweener([&] {
        run.Note(0);
        return ++calls < 100;
    }));
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(run.resumedFrame, run.updateFrames.back());
}

TEST_F(TweenerTest, ARealtimeTweenIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(0);
    Loop().RunFrame();
    TweenRun scaled;
    host.StartRoutine(Await(Tweener(0.1f, [&](float p) { scaled.Note(p); }), scaled));
    Start(Tweener(
        0.1f, [this](float p) { run.Note(p); }, Easing::Linear, true));

    EXPECT_EQ(run.progress.back(), 1.0f);
    // The first update at zero and then six frames for 0.1 s.
    EXPECT_NEAR(static_cast<double>(run.progress.size()), 7, 1);
    // With the time scale at 0 the other tween got its first update but made no progress, so its
    // routine still waits.
    EXPECT_EQ(scaled.resumedFrame, -1);
    EXPECT_EQ(scaled.progress.back(), 0.0f);
}

}  // namespace
