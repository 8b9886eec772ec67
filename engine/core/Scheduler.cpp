/*
 * Moves coroutine routines between three wait lists and a ready queue, and runs them. The free
 * functions pass a routine's requests to the current Runtime's scheduler, where Wait files the
 * routine under the phase that will look at it again. Each phase takes its list and hands what may
 * continue to Resume, which also drains the queue that StartChild and Finish fill. A chain of
 * nested routines is stopped as a whole through its root, and only while none of it executes.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace routine_detail {

void Suspend(RoutineState& state, RoutineState::WaitKind kind) {
    Runtime::Current().Routines().Wait(state, kind);
}

void StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
    Runtime::Current().Routines().StartChild(parent, child);
}

void Bind(RoutineState& state, const Component& self) {
    state.self = Handle<Component>(const_cast<Component*>(&self));
    state.bound = true;
}

void Finish(RoutineState& state) {
    Runtime::Current().Routines().Finish(state);
}

// Gives the clock that IsReady compares waitUntil with for the same kind; every kind but RealTime
// gets scaled time.
double Now(RoutineState::WaitKind kind) {
    return kind == RoutineState::WaitKind::RealTime ? Time::RealtimeSinceStartup()
                                                    : Time::TimeSinceStart();
}

}  // namespace routine_detail

namespace {

RoutineState& RootOf(RoutineState& state) {
    if (const auto root = state.root.lock()) return *root;
    return state;
}

}  // namespace

void Scheduler::Wait(RoutineState& state, RoutineState::WaitKind kind) {
    state.wait = kind;
    // IsReady needs a later frame than this one: a wait begun in frame 10 can end in frame 11 at
    // the earliest, even if its time or condition is already met.
    state.waitFrame = _time._frameCount;
    auto& list = kind == RoutineState::WaitKind::EndOfFrame            ? _endOfFrameWaits
                 : kind == RoutineState::WaitKind::FrameStartCondition ? _frameStartWaits
                                                                       : _frameWaits;
    // The running routine's reference moves into the list. It is null after that, so a state
    // without one here falls back to shared_from_this.
    if (!_executing.empty() && _executing.back().state == &state && _executing.back().reference) {
        list.push_back(std::move(_executing.back().reference));
    } else {
        list.push_back(state.shared_from_this());
    }
}

void Scheduler::StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
    parent.wait = RoutineState::WaitKind::Child;
    child->owner = parent.owner;
    child->parent = parent.weak_from_this();
    // If A awaits B and B awaits C, both B and C get A as root, so any depth reaches it in one
    // step.
    child->root = parent.root.expired() ? parent.weak_from_this() : parent.root;
    if (!TieToSelf(child)) {
        // The nested routine's own component is gone: the chain stops as it waits.
        RootOf(parent).stopRequested = true;
        return;
    }
    // Queued, not resumed: the parent is still inside its own resume() and must suspend first.
    _ready.push_back(child);
}

bool Scheduler::TieToSelf(const std::shared_ptr<RoutineState>& state) {
    if (!state->bound) return true;
    Component* self = state->self.Get();
    if (!self) return false;
    if (self != state->owner) {
        // Drops entries of routines that no longer exist, so the list doesn't grow with each one
        // lent.
        std::erase_if(self->_lentRoutines, [](const auto& lent) { return lent.expired(); });
        self->_lentRoutines.push_back(state);
    }
    return true;
}

// Stopping a nested routine stops its whole chain. A chain with a frame still on the call stack
// can't be released, so it only gets the flag that AfterResume checks.
void Scheduler::Stop(RoutineState& state) {
    RoutineState& root = RootOf(state);
    if (root.dead) return;
    if (IsExecuting(root)) {
        root.stopRequested = true;  // it goes as soon as it waits again
    } else if (root.owner) {
        root.owner->ReleaseRoutine(root);
    }
}

bool Scheduler::ReleaseIfStopped(RoutineState& state) {
    RoutineState& root = RootOf(state);
    if (!root.stopRequested || root.dead || IsExecuting(root)) return false;
    if (root.owner) root.owner->ReleaseRoutine(root);
    return true;
}

void Scheduler::Finish(RoutineState& state) {
    state.done = true;
    state.wait = RoutineState::WaitKind::None;
    if (auto parent = state.parent.lock()) _ready.push_back(parent);
}

// Expects a root: a running nested routine counts for its root, not for itself.
bool Scheduler::IsExecuting(const RoutineState& root) const {
    return std::any_of(_executing.begin(), _executing.end(),
                       [&](const Executing& running) { return &RootOf(*running.state) == &root; });
}

void Scheduler::Resume(std::shared_ptr<RoutineState> state) {
    RunOne(std::move(state));
    while (!_ready.empty()) {
        std::shared_ptr<RoutineState> next = std::move(_ready.front());
        _ready.pop_front();
        RunOne(std::move(next));
    }
}

void Scheduler::RunOne(std::shared_ptr<RoutineState> state) {
    if (state->dead || state->done || ReleaseIfStopped(*state)) return;
    RoutineState& running = *state;
    // Numbered on the first run, so 0 marks a routine that has not run yet.
    if (running.id == 0) running.id = _nextId++;
    running.wait = RoutineState::WaitKind::None;
    _executing.push_back({&running, std::move(state)});
    running.frame.resume();
    // Keeps the state alive until AfterResume is through with it.
    const std::shared_ptr<RoutineState> reference = std::move(_executing.back().reference);
    // Popped before AfterResume, since IsExecuting would otherwise still find the chain and
    // ReleaseIfStopped would refuse to release it.
    _executing.pop_back();
    AfterResume(running);
}

void Scheduler::AfterResume(RoutineState& state) {
    if (state.dead) return;
    if (!state.parent.expired()) {
        // A nested routine waits again: the chain goes if its first routine was stopped.
        ReleaseIfStopped(state);
        return;
    }
    // A root routine that ended, failed or was stopped while it ran goes now.
    if (state.done || state.stopRequested) {
        // Copied first, so the owner releases the routine before the error travels out through
        // Resume to its caller.
        const std::exception_ptr error = state.error;
        if (state.owner) state.owner->ReleaseRoutine(state);
        if (error) std::rethrow_exception(error);
    }
}

bool Scheduler::IsReady(const RoutineState& state, int64_t frame) const {
    using K = RoutineState::WaitKind;
    if (state.waitFrame >= frame) return false;
    switch (state.wait) {
        case K::NextFrame:
            return true;
        case K::ScaledTime:
            return _time._time >= state.waitUntil;
        case K::RealTime:
            return _time._realtime >= state.waitUntil;
        case K::Condition:
        case K::FrameStartCondition:
            return !state.keepWaiting();
        // Child waits end through Finish, and end-of-frame waits are resumed without asking here.
        default:
            return false;
    }
}

std::optional<double> Scheduler::NextTimedWake() const {
    using K = RoutineState::WaitKind;
    std::optional<double> first;
    for (const auto& state : _frameWaits) {
        if (state->dead || state->done || state->stopRequested) continue;
        double due = 0;
        if (state->wait == K::RealTime) {
            due = state->waitUntil - _time._realtime;
        } else if (state->wait == K::ScaledTime && _time._timeScale > 0) {
            // Converts scaled to real seconds: 1 scaled second left at scale 0.5 is due in 2. At
            // scale 0 it never comes due, so it is skipped.
            due = (state->waitUntil - _time._time) / _time._timeScale;
        } else {
            continue;
        }
        due = std::max(due, 0.0);
        first = first ? std::min(*first, due) : due;
    }
    return first;
}

void Scheduler::RunFrameStartPhase() {
    RunWaits(_frameStartWaits);
}

void Scheduler::RunFramePhase() {
    RunWaits(_frameWaits);
}

void Scheduler::RunWaits(std::vector<std::shared_ptr<RoutineState>>& list) {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    // Resumed routines may wait again and append to the member list, so the loop walks a detached
    // copy. With A, B and C waiting and only B ready, B rejoining this list lands between A and C
    // again.
    waiting.swap(list);
    list.reserve(waiting.size());
    const int64_t frame = _time._frameCount;
    for (auto& state : waiting) {
        if (state->dead || state->done || state->stopRequested) continue;
        if (IsReady(*state, frame)) {
            Resume(std::move(state));
        } else {
            list.push_back(std::move(state));
        }
    }
}

void Scheduler::RunEndOfFramePhase() {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    // A routine that waits for the end of the frame again joins the emptied list and runs in the
    // next such phase, not in this loop.
    waiting.swap(_endOfFrameWaits);
    for (auto& state : waiting) {
        if (!state->dead && !state->done && !state->stopRequested) Resume(std::move(state));
    }
}

}  // namespace engine
