#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {

// Resumes routines at fixed points of the frame, in a stable order: the order
// in which they started waiting. Every resume goes through one queue, so a
// long chain of routines that finish at once never deepens the stack.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}

    // Runs the routine (and whatever it wakes) until everything ready is waiting again.
    void Resume(std::shared_ptr<RoutineState> state);

    // Resumes the routines waiting for a condition checked as a frame starts.
    void RunFrameStartPhase();
    // Resumes the routines waiting for the next frame, for time, or for a condition.
    void RunFramePhase();
    // Resumes the routines waiting for the end of the frame.
    void RunEndOfFramePhase();

    void Wait(RoutineState& state, RoutineState::WaitKind kind);
    void StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child);
    void Finish(RoutineState& state);
    // Stops the routine started on a component that the given one runs in (itself or the
    // one awaiting it): at once, or, while it executes, as soon as it waits again.
    void Stop(RoutineState& state);
    // Makes a routine that runs for a component other than its own die with its own as
    // well. False if its own component is already gone: it must not run.
    static bool TieToSelf(const std::shared_ptr<RoutineState>& state);

    // True while the routine, or a routine nested in it, is executing.
    bool IsExecuting(const RoutineState& root) const;

    // Real seconds from this frame's start until the first routine waiting for time is due;
    // none when no routine waits for time.
    std::optional<double> NextTimedWake() const;

    size_t WaitingCount() const {
        return _frameStartWaits.size() + _frameWaits.size() + _endOfFrameWaits.size();
    }

private:
    struct Executing {
        RoutineState* state;
        // The scheduler's reference to it, handed on to the list it waits in next.
        std::shared_ptr<RoutineState> reference;
    };

    bool IsReady(const RoutineState& state, int64_t frame) const;
    // Resumes the routines of the list that are ready; the others wait on in it.
    void RunWaits(std::vector<std::shared_ptr<RoutineState>>& list);
    void RunOne(std::shared_ptr<RoutineState> state);
    void AfterResume(RoutineState& state);
    // Releases the chain the routine runs in if its first routine was asked to stop.
    bool ReleaseIfStopped(RoutineState& state);

    const Time& _time;
    std::vector<std::shared_ptr<RoutineState>> _frameStartWaits;
    std::vector<std::shared_ptr<RoutineState>> _frameWaits;
    std::vector<std::shared_ptr<RoutineState>> _endOfFrameWaits;
    std::deque<std::shared_ptr<RoutineState>> _ready;
    std::vector<Executing> _executing;
    uint64_t _nextId = 1;
};

}  // namespace engine
