/*
 * Checks how coroutines run on components: when they start, in what order they resume, what stops
 * them and when timed waits fall due. StartRoutine runs the body up to its first unfinished wait
 * before it returns, and later steps come from the frame loop, so tests alternate between running
 * frames and comparing a journal. A routine may await another, and the chain then counts as one
 * routine that ends or stops as a whole. Journals, counters and flags are passed by reference and
 * must outlive the routines that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using engine::Node;
using engine::Routine;

namespace {

using RoutineTest = EngineFixture;
using Journal = std::vector<std::string>;

class Host : public engine::Component {};

// A wait condition that counts how often it is polled.
struct CountingWait {
    int polls = 0;
    int until = 3;
    // Counts before comparing: with `until` at 3, polls 1 and 2 keep waiting and poll 3 ends the
    // wait.
    bool keepWaiting() { return ++polls < until; }
};

// Writes one numbered entry before each wait, so `steps` entries need `steps` frames to reach the
// end entry. With 0 steps it finishes without waiting. The name is taken by value so that the
// coroutine frame owns its copy across waits.
Routine Steps(Journal& journal, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        journal.push_back(name + std::to_string(i));
        co_await engine::NextFrame();
    }
    journal.push_back(name + "-end");
}

Routine Nested(Journal& journal) {
    journal.push_back("outer-begin");
    co_await Steps(journal, "inner", 2);
    journal.push_back("outer-after-inner");
    co_await Steps(journal, "second", 0);
    journal.push_back("outer-end");
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    auto handle = host.StartRoutine(Steps(journal, "a", 2));
    EXPECT_EQ(journal, (Journal{"a0"}));
    EXPECT_TRUE(handle.IsRunning());
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"a0", "a1"}));
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"a0", "a1", "a-end"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ResumeOrderIsTheOrderOfStarting) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    host.StartRoutine(Steps(journal, "a", 3));
    host.StartRoutine(Steps(journal, "b", 3));
    Host& other = TestScene().AddRoot("other").AddComponent<Host>();
    other.StartRoutine(Steps(journal, "c", 3));
    // Start order holds across components and in every frame: c, on another node, keeps its place
    // behind a and b, and the third frame ends all three in that order.
    Loop().RunFrames(3);
    EXPECT_EQ(journal, (Journal{"a0", "b0", "c0", "a1", "b1", "c1", "a2", "b2", "c2", "a-end",
                                "b-end", "c-end"}));
}

TEST_F(RoutineTest, NestedRoutineRunsFirstAndResumesItsParent) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    host.StartRoutine(Nested(journal));
    EXPECT_EQ(journal, (Journal{"outer-begin", "inner0"}));
    // The first frame writes inner1. The second ends the inner routine and carries straight on
    // through the rest of the outer one.
    Loop().RunFrames(2);
    // A nested routine that finishes without waiting hands back in the same frame.
    EXPECT_EQ(journal, (Journal{"outer-begin", "inner0", "inner1", "inner-end", "outer-after-inner",
                                "second-end", "outer-end"}));
}

// Adds one per level and has no wait of its own, so depth 20000 reaches 20001 levels within the
// starting call.
Routine Chain(int depth, int& reached) {
    ++reached;
    if (depth > 0) co_await Chain(depth - 1, reached);
}

TEST_F(RoutineTest, LongChainsOfNestedRoutinesThatFinishAtOnceKeepTheStackFlat) {
    int reached = 0;
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    // If each finished level resumed its parent through an ordinary nested call, the native stack
    // would grow with the depth and overflow on chains like this.
    host.StartRoutine(Chain(20000, reached));
    EXPECT_EQ(reached, 20001);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineOfADestroyedComponentNeverResumes) {
    Node& node = TestScene().AddRoot("host");
    Host& host = node.AddComponent<Host>();
    host.StartRoutine(Steps(journal, "a", 10));
    Loop().RunFrame();
    // Destruction is queued, so the routine is still resumed in the next frame and writes a2. The
    // five frames after that must add nothing.
    Node::Destroy(node);
    Loop().RunFrame();  // the node goes at the end of this frame
    Loop().RunFrames(5);
    EXPECT_EQ(journal, (Journal{"a0", "a1", "a2"}));
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsItsRoutinesButDisablingTheComponentDoesNot) {
    Node& node = TestScene().AddRoot("host");
    Host& host = node.AddComponent<Host>();
    host.StartRoutine(Steps(journal, "a", 5));
    // Disabling stops the update hooks only; the routine goes on and writes a1.
    host.SetEnabled(false);
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"a0", "a1"}));
    // Deactivation removes the routine outright instead of pausing it, as the count of 0 below
    // shows.
    node.SetActive(false);
    Loop().RunFrames(3);
    EXPECT_EQ(journal, (Journal{"a0", "a1"}));
    EXPECT_EQ(host.RunningRoutineCount(), 0u);

    // Starting on an inactive node does nothing.
    EXPECT_FALSE(host.StartRoutine(Steps(journal, "b", 1)).IsRunning());
    EXPECT_EQ(journal.size(), 2u);
}

Routine StopsItself(Journal& journal, Host& host) {
    journal.push_back("before");
    // A coroutine may be destroyed only while suspended, so a stop from inside its own body can
    // take effect no sooner than the next co_await.
    host.StopAllRoutines();
    journal.push_back("after-stop");  // goes on until its next wait
    co_await engine::NextFrame();
    journal.push_back("never");
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutines) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    auto a = host.StartRoutine(Steps(journal, "a", 5));
    auto b = host.StartRoutine(Steps(journal, "b", 5));
    // Stopped before any frame ran: a0 was written at the start and a1 never comes, while b is
    // unaffected.
    host.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"a0", "b0", "b1"}));

    // The stop is issued within this call and covers the whole component, so b ends too and never
    // writes b2.
    host.StartRoutine(StopsItself(journal, host));
    EXPECT_FALSE(b.IsRunning());
    Loop().RunFrames(2);
    EXPECT_EQ(journal, (Journal{"a0", "b0", "b1", "before", "after-stop"}));
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// Counts its steps in a member routine: a step on a freed lender shows under ASan.
class Lender : public engine::Component {
public:
    int steps = 0;

    // The coroutine frame keeps `this` as a plain pointer, which does not keep the component
    // alive. The loop has no end, so the routine stops only from outside.
    Routine Count() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    }
};

// Count never returns, so "after" could appear only if ending the lender's routine wrongly resumed
// the one awaiting it.
Routine AwaitLender(Journal& journal, Lender* lender) {
    journal.push_back("before");
    co_await lender->Count();
    journal.push_back("after");
}

TEST_F(RoutineTest, AMemberRoutineDiesWithItsOwnComponentWhereverItRuns) {
    struct Case {
        const char* name;
        bool nested;  // awaited by a routine of the host, or started on the host itself
    };
    for (const Case& c : {Case{.name = "nested", .nested = true},
                          Case{.name = "started on another component", .nested = false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Host& host = TestScene().AddRoot("host").AddComponent<Host>();
        Node& lenderNode = TestScene().AddRoot("lender");
        Lender& lender = lenderNode.AddComponent<Lender>();
        auto handle = c.nested ? host.StartRoutine(AwaitLender(journal, &lender))
                               : host.StartRoutine(lender.Count());
        Loop().RunFrames(2);
        // One step at the start and one in each of the two frames.
        EXPECT_EQ(lender.steps, 3);

        // Only the lender goes; the host is still alive. Its routine must end all the same, and
        // when nested the outer routine goes too, without writing "after".
        Node::Destroy(lenderNode);
        Loop().RunFrames(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(host.RunningRoutineCount(), 0u);
        EXPECT_EQ(journal, c.nested ? Journal{"before"} : Journal{});
        // Clears the host away so that the next case starts without leftovers from this one.
        Node::Destroy(host.GetNode());
        Loop().RunFrame();
    }
}

TEST_F(RoutineTest, AMemberRoutineOfAnotherComponentStillDiesWithTheOneThatStartedIt) {
    Node& hostNode = TestScene().AddRoot("host");
    Host& host = hostNode.AddComponent<Host>();
    Lender& lender = TestScene().AddRoot("lender").AddComponent<Lender>();
    host.StartRoutine(AwaitLender(journal, &lender));
    Loop().RunFrame();
    Node::Destroy(hostNode);
    Loop().RunFrames(3);
    // Read some frames after the destruction, because the routine may still step in the frame in
    // which its host is queued.
    const int stepsAfter = lender.steps;
    Loop().RunFrames(3);
    EXPECT_EQ(lender.steps, stepsAfter);
    EXPECT_EQ(lender.RunningRoutineCount(), 0u);
    // The lender goes later with nothing of the stopped routine left to stop.
    Node::Destroy(lender.GetNode());
    Loop().RunFrame();
}

Routine StopsItsChain(Journal& journal, Host& host) {
    journal.push_back("inner");
    host.StopAllRoutines();
    co_await engine::NextFrame();
    journal.push_back("inner-never");
}

Routine AwaitsAStopper(Journal& journal, Host& host) {
    // The stop arrives while the nested routine is running and this one is suspended. At the
    // nested wait the whole chain goes, so neither of the "never" entries is written.
    co_await StopsItsChain(journal, host);
    journal.push_back("outer-never");
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideANestedOneGoesAtTheNestedOnesNextWait) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    auto handle = host.StartRoutine(AwaitsAStopper(journal, host));
    Loop().RunFrames(3);
    EXPECT_EQ(journal, (Journal{"inner"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// The awaiter is taken by value to live in the coroutine frame until it is moved into the wait.
// `frame` keeps its old value until the routine resumes.
Routine WaitThenNoteFrame(engine::routine_detail::SimpleAwaiter wait, int64_t& frame) {
    co_await std::move(wait);
    frame = engine::Time::FrameCount();
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsIgnoreTheScale) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    const int64_t start = engine::Time::FrameCount();
    int64_t scaledFrame = 0;
    int64_t realFrame = 0;
    engine::Time::SetTimeScale(0.5f);
    // Half a scaled second at half speed is one real second: 60 frames.
    host.StartRoutine(WaitThenNoteFrame(engine::Seconds(0.5f), scaledFrame));
    // Half a real second is 30 frames at 60 a second, whatever the time scale.
    host.StartRoutine(WaitThenNoteFrame(engine::RealSeconds(0.5f), realFrame));
    // Two frames more than the longer wait needs, which leaves room for the tolerance of one frame
    // below.
    Loop().RunFrames(62);
    EXPECT_NEAR(static_cast<double>(realFrame - start), 30, 1);
    EXPECT_NEAR(static_cast<double>(scaledFrame - start), 60, 1);
}

// What a still screen may sleep for: until the first routine waiting for time is due, in real
// seconds; routines waiting for a frame or a condition set no time.
TEST_F(RoutineTest, NextTimedWakeIsTheFirstRoutineDueInRealSeconds) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    Journal steps;
    int64_t never = 0;
    // With 100 steps it is still waiting for a frame at each check below, and must not affect any
    // of the answers.
    host.StartRoutine(Steps(steps, "steps", 100));
    host.StartRoutine(WaitThenNoteFrame(engine::WaitUntil([] { return false; }), never));
    EXPECT_EQ(runtime.Routines().NextTimedWake(), std::nullopt);

    int64_t frame = 0;
    host.StartRoutine(WaitThenNoteFrame(engine::RealSeconds(0.5f), frame));
    EXPECT_NEAR(*runtime.Routines().NextTimedWake(), 0.5, 1e-6);
    // A scaled second at four times the speed is a quarter of a real second: it comes first.
    engine::Time::SetTimeScale(4);
    host.StartRoutine(WaitThenNoteFrame(engine::Seconds(1), frame));
    EXPECT_NEAR(*runtime.Routines().NextTimedWake(), 0.25, 1e-6);
    Loop().RunFrames(6);
    // Six frames use up 6 / 60 = 0.1 real seconds, so 0.15 is left of the quarter second.
    EXPECT_NEAR(*runtime.Routines().NextTimedWake(), 0.25 - 6.0 / 60, 1e-3);
    // Frozen time never comes due; real time still does.
    engine::Time::SetTimeScale(0);
    // The scaled wait drops out and the real one is next: 0.5 - 0.1 = 0.4 seconds.
    EXPECT_NEAR(*runtime.Routines().NextTimedWake(), 0.5 - 6.0 / 60, 1e-3);
    engine::Time::SetTimeScale(1);
}

TEST_F(RoutineTest, WaitConditionsArePolledAtOnceThenEveryFrame) {
    CountingWait wait;
    bool flag = false;
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    // The lambda captures nothing and takes references as parameters. Captures would live in the
    // closure object, a temporary that is gone after this statement, while parameters are kept in
    // the coroutine frame.
    host.StartRoutine([](CountingWait& w, bool& f, Journal& j) -> Routine {
        co_await w;
        j.push_back("wait-done");
        co_await engine::WaitUntil([&f] { return f; });
        j.push_back("until-done");
        co_await engine::WaitWhile([&f] { return f; });
        j.push_back("while-done");
    }(wait, flag, journal));
    EXPECT_EQ(wait.polls, 1);
    Loop().RunFrame();
    EXPECT_EQ(wait.polls, 2);
    // The third poll ends the first wait, and WaitUntil is polled at once in the same frame. The
    // flag is still false, so the routine stops there.
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"wait-done"}));
    flag = true;
    // WaitUntil ends, and WaitWhile begins by polling the same true flag, so it holds through the
    // next frame until the flag is cleared.
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"wait-done", "until-done"}));
    Loop().RunFrame();
    flag = false;
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"wait-done", "until-done", "while-done"}));
}

TEST_F(RoutineTest, AFrameStartWaitEndsBeforeTheFixedStepsOfTheFirstFrameItNoLongerHolds) {
    Node& node = TestScene().AddRoot("host");
    // The routine runs on the recorder itself, so its entry and the hooks share one journal and
    // their order can be compared.
    Recorder& recorder = node.AddComponent<Recorder>(journal, "r");
    bool waiting = true;
    int polls = 0;
    recorder.StartRoutine([](bool& w, int& p, Journal& j) -> Routine {
        co_await engine::WaitWhileFromFrameStart([&] {
            ++p;
            return w;
        });
        j.push_back("taken");
    }(waiting, polls, journal));
    EXPECT_EQ(polls, 1);
    Loop().RunFrames(3);
    EXPECT_EQ(polls, 4) << "once as it starts waiting, then once a frame";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "taken"), 0);
    waiting = false;
    journal.clear();
    // Several frames, so that one of them has a fixed step.
    Loop().RunFrames(3);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "taken");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "taken"), 1);
    // Without a fixed step in these frames, the check on the front entry would say nothing about
    // fixed steps.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r.FixedUpdate"), journal.end());
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateInTheSameFrame) {
    Node& node = TestScene().AddRoot("host");
    Recorder& recorder = node.AddComponent<Recorder>(journal, "r");
    // Gets Start out of the way, so that the journal below holds only per-frame entries.
    Loop().RunFrame();
    journal.clear();
    recorder.StartRoutine([](Journal& j) -> Routine {
        co_await engine::EndOfFrame();
        j.push_back("end-of-frame");
        co_await engine::NextFrame();
        j.push_back("next-frame");
    }(journal));
    Loop().RunFrame();
    std::erase(journal, "r.FixedUpdate");
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "end-of-frame"}));
    journal.clear();
    // A NextFrame wait begun at the end of a frame resumes in the following one, between Update
    // and LateUpdate.
    Loop().RunFrame();
    std::erase(journal, "r.FixedUpdate");
    EXPECT_EQ(journal, (Journal{"r.Update", "next-frame", "r.LateUpdate"}));
}

Routine Throws() {
    // The wait moves the throw out of StartRoutine and into the frame loop.
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    host.StartRoutine(Throws());
    EXPECT_THROW(Loop().RunFrame(), std::runtime_error);
    // The failed routine is removed and no longer counts as running.
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

}  // namespace
