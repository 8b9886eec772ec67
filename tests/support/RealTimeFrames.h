#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/FrameLoop.h"

// Runs a test's frames while the work it waits for happens on other threads (servers, the
// connection, asset and sound jobs): frames a little apart in real time, until a deadline in
// real time. However fast or slow the frames run, never a fixed number of them.
class RealTimeFrames {
public:
    // Between frames, so that the other threads get the machine. A game host that paces
    // itself, or runs its virtual clock flat out on purpose, asks for none.
    static constexpr std::chrono::microseconds DefaultPause{200};
    static constexpr std::chrono::microseconds NoPause{0};

    // False when the condition still fails at the deadline.
    static bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                         std::chrono::steady_clock::duration limit,
                         std::chrono::microseconds pause = DefaultPause) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            if (pause > NoPause) std::this_thread::sleep_for(pause);
        }
        return true;
    }

    static bool RunUntil(engine::FrameLoop& loop, const std::function<bool()>& done,
                         std::chrono::steady_clock::duration limit) {
        return RunUntil([&loop] { loop.RunFrame(); }, done, limit);
    }
};
