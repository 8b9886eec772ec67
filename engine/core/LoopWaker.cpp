/*
 * Lets other threads cut the main loop's wait short, through a flag guarded by a mutex. Wake sets
 * the flag and then calls the forward hook, if there is one; Wait sleeps until the flag is set or
 * the time is up, and clears it.
 */
#include "engine/core/LoopWaker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

namespace {

struct Shared {
    std::mutex mutex;
    std::condition_variable woken;
    bool pending = false;
    std::atomic<LoopWaker::Forward> forward{nullptr};
};

// Never destroyed: worker threads that outlive main's statics may still wake the loop.
Shared& State() {
    static Shared* const state = new Shared;
    return *state;
}

}  // namespace

void LoopWaker::Wake() {
    Shared& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.pending = true;
    }
    state.woken.notify_all();
    // Runs on the waking thread with the mutex released, so a slow hook does not hold up Wait.
    if (const Forward forward = state.forward.load()) forward();
}

bool LoopWaker::Wait(double seconds) {
    Shared& state = State();
    std::unique_lock lock(state.mutex);
    const bool woken = state.woken.wait_for(lock, std::chrono::duration<double>(seconds),
                                            [&] { return state.pending; });
    // Wakes do not add up: after three of them the next Wait returns at once and the one after it
    // sleeps.
    state.pending = false;
    return woken;
}

void LoopWaker::SetForward(Forward forward) {
    State().forward.store(forward);
}

}  // namespace engine
