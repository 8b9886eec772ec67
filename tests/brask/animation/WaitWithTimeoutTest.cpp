/*
 * Puts two waits with a time limit, one until a predicate holds and one while it holds, through
 * the same scenarios. Start launches a routine that writes the real time of its resumption to
 * resumedAt. The tests compare that time with the deadline, or with the frame in which the
 * predicate turned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "brask/animation/WaitUntilWithTimeout.h"
#include "brask/animation/WaitWhileWithTimeout.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using brask::WaitUntilWithTimeout;
using brask::WaitWhileWithTimeout;
using engine::Routine;

namespace {

class Host : public engine::Component {};

template <typename Wait>
Routine Await(std::function<bool()> predicate, float timeout, double& resumedAt) {
    co_await Wait(std::move(predicate), timeout);
    resumedAt = engine::Time::RealtimeSinceStartup();
}

class WaitWithTimeoutTest : public EngineFixture {
protected:
    // Starts a routine that waits until the predicate holds (until) or while it
    // does not (!until), for at most `timeout` seconds; it notes the real time
    // at which it resumes.
    void Start(bool until, float timeout, std::function<bool()> predicate) {
        // Clears the result of an earlier wait, so that -1 means this one has not ended.
        resumedAt = -1;
        if (until) {
            host.StartRoutine(
                Await<WaitUntilWithTimeout>(std::move(predicate), timeout, resumedAt));
        } else {
            // Negated, so that for both classes the wait ends when the test's predicate turns
            // true.
            host.StartRoutine(Await<WaitWhileWithTimeout>(
                [p = std::move(predicate)] { return !p(); }, timeout, resumedAt));
        }
    }

    double Wait(bool until, float timeout, std::function<bool()> predicate) {
        Start(until, timeout, std::move(predicate));
        // One second at 60 frames a second, well past the 0.255 s timeouts.
        Loop().RunFrames(60);
        return resumedAt;
    }

    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    double resumedAt = -1;
};

TEST_F(WaitWithTimeoutTest, StopsInTheFirstFrameAtTheDeadlineWhateverThePredicateSays) {
    for (bool until : {true, false}) {
        const double start = engine::Time::RealtimeSinceStartup();
        // 0.255 s lies between 15 frames (0.25 s) and 16 frames (about 0.267 s), so a small
        // rounding error can't move the deadline into another frame.
        const double resumed = Wait(until, 0.255f, [] { return false; });
        EXPECT_GE(resumed, start + 0.255) << until;
        EXPECT_LT(resumed, start + 0.255 + 1.0 / 60) << until;
    }
}

TEST_F(WaitWithTimeoutTest, TheDeadlineIsInRealTime) {
    engine::Time::SetTimeScale(0);
    for (bool until : {true, false}) {
        const double start = engine::Time::RealtimeSinceStartup();
        EXPECT_NEAR(Wait(until, 0.255f, [] { return false; }), start + 0.255, 1.0 / 60) << until;
    }
}

TEST_F(WaitWithTimeoutTest, EndsInTheFrameThePredicateTurns) {
    for (bool until : {true, false}) {
        bool turned = false;
        // Ten seconds is far more than the frames run here, so only the predicate can end the
        // wait.
        Start(until, 10, [&turned] { return turned; });
        Loop().RunFrames(5);
        EXPECT_EQ(resumedAt, -1) << until;
        turned = true;
        Loop().RunFrame();
        EXPECT_EQ(resumedAt, engine::Time::RealtimeSinceStartup()) << until;
    }
}

TEST_F(WaitWithTimeoutTest, APredicateThatHoldsAtOnceDoesNotWait) {
    for (bool until : {true, false}) {
        Start(until, 1, [] { return true; });
        // No frame has run since Start, so the routine must have passed the wait while it was
        // being started.
        EXPECT_EQ(resumedAt, engine::Time::RealtimeSinceStartup()) << until;
    }
}

}  // namespace
