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
    // False when the condition still fails at the deadline.
    static bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                         std::chrono::steady_clock::duration limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    static bool RunUntil(engine::FrameLoop& loop, const std::function<bool()>& done,
                         std::chrono::steady_clock::duration limit) {
        return RunUntil([&loop] { loop.RunFrame(); }, done, limit);
    }
};
