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

void Finish(RoutineState& state) {
    Runtime::Current().Routines().Finish(state);
}

double Now(RoutineState::WaitKind kind) {
    return kind == RoutineState::WaitKind::RealTime ? Time::RealtimeSinceStartup()
                                                    : Time::TimeSinceStart();
}

}  // namespace routine_detail

namespace {

const RoutineState& RootOf(const RoutineState& state) {
    const RoutineState* root = &state;
    while (auto parent = root->parent.lock())
        root = parent.get();
    return *root;
}

}  // namespace

void Scheduler::Wait(RoutineState& state, RoutineState::WaitKind kind) {
    state.wait = kind;
    state.waitFrame = _time._frameCount;
    auto& list = kind == RoutineState::WaitKind::EndOfFrame ? _endOfFrameWaits : _frameWaits;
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
    _ready.push_back(child);
}

void Scheduler::Finish(RoutineState& state) {
    state.done = true;
    state.wait = RoutineState::WaitKind::None;
    if (auto parent = state.parent.lock()) _ready.push_back(parent);
}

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
    if (state->dead || state->done) return;
    RoutineState& running = *state;
    if (running.id == 0) running.id = _nextId++;
    running.wait = RoutineState::WaitKind::None;
    _executing.push_back({&running, std::move(state)});
    running.frame.resume();
    // Keeps the state alive until AfterResume is through with it.
    const std::shared_ptr<RoutineState> reference = std::move(_executing.back().reference);
    _executing.pop_back();
    AfterResume(running);
}

void Scheduler::AfterResume(RoutineState& state) {
    if (!state.parent.expired() || state.dead) return;
    // A root routine that ended, failed or was stopped while it ran goes now.
    if (state.done || state.stopRequested) {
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
            return !state.keepWaiting();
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
            due = (state->waitUntil - _time._time) / _time._timeScale;
        } else {
            continue;
        }
        due = std::max(due, 0.0);
        first = first ? std::min(*first, due) : due;
    }
    return first;
}

void Scheduler::RunFramePhase() {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    waiting.swap(_frameWaits);
    _frameWaits.reserve(waiting.size());
    const int64_t frame = _time._frameCount;
    for (auto& state : waiting) {
        if (state->dead || state->done || state->stopRequested) continue;
        if (IsReady(*state, frame)) {
            Resume(std::move(state));
        } else {
            _frameWaits.push_back(std::move(state));
        }
    }
}

void Scheduler::RunEndOfFramePhase() {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    waiting.swap(_endOfFrameWaits);
    for (auto& state : waiting) {
        if (!state->dead && !state->done && !state->stopRequested) Resume(std::move(state));
    }
}

}  // namespace engine
