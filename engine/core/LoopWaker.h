#pragma once

namespace engine {

// Ends the main loop's wait between frames from any thread: a worker that has finished a job, a
// transfer that has its answer. A wake that comes while the loop is not waiting is kept for its
// next wait, so nothing that happens during a frame is slept through.
class LoopWaker {
public:
    // What else to do on each wake; a window that waits on its own events makes one there.
    using Forward = void (*)();

    // Any thread.
    static void Wake();
    // The main thread: waits until a wake, or for `seconds`; true when woken.
    static bool Wait(double seconds);
    // Null forwards nothing.
    static void SetForward(Forward forward);
};

}  // namespace engine
