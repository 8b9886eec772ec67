#pragma once

#include <memory>

#include "engine/core/RoutineState.h"

namespace engine {

// A weak, move-only reference to a started routine: it can tell whether the
// routine still runs and be given to StopRoutine; it never keeps it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    bool IsRunning() const {
        const auto state = _state.lock();
        return state && !state->dead && !state->done && !state->stopRequested;
    }

    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
