#pragma once

#include "engine/core/IClock.h"

namespace engine {

// Time that advances by a fixed step every frame and never waits, so a test
// plays seconds of animation in a few milliseconds through the same code.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : _step(step) {}

    double Tick() override {
        const double now = _now;
        _now += _step;
        return now;
    }
    bool IsReal() const override { return false; }
    double Step() const { return _step; }

private:
    double _step;
    double _now = 0;
};

}  // namespace engine
