#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/FrameLoop.h"

// Runs a test's frames while the work it waits for happens on other threads (the fake server,
// the connection, asset and sound jobs): frames a little apart in real time, with a deadline.
class RealTimeFrames {
public:
    // False when the condition still fails at the deadline.
    static bool RunUntil(engine::FrameLoop& loop, const std::function<bool()>& done,
                         std::chrono::steady_clock::duration limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
};
