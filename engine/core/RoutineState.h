#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"

namespace engine {

class Component;

// What the scheduler knows of one running routine: its frame, who owns it,
// what it waits for. Shared between the routine's promise, the scheduler's
// lists and weak RoutineHandles; `dead` is set when the frame is destroyed.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class WaitKind {
        None,
        NextFrame,
        EndOfFrame,
        ScaledTime,
        RealTime,
        Condition,
        FrameStartCondition,
        Child
    };

    std::coroutine_handle<> frame;
    Component* owner = nullptr;
    // The component whose member routine this is (or that was given first), if any: the
    // routine dies with it too, wherever it runs. `bound` tells a gone one from none.
    Handle<Component> self;
    bool bound = false;
    // The routine that awaits this one as a nested routine, if any.
    std::weak_ptr<RoutineState> parent;
    // The routine started on a component at the top of that chain; none for that one itself.
    std::weak_ptr<RoutineState> root;
    uint64_t id = 0;

    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;
    double waitUntil = 0;
    // Keep waiting while this returns true.
    std::function<bool()> keepWaiting;

    bool done = false;
    bool dead = false;
    bool stopRequested = false;
    std::exception_ptr error;
};

}  // namespace engine
