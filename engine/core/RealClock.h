#pragma once

#include <chrono>

#include "engine/core/IClock.h"

namespace engine {

// Wall-clock time from the steady clock; drives the game in a window.
class RealClock final : public IClock {
public:
    double Tick() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    bool IsReal() const override { return true; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace engine
