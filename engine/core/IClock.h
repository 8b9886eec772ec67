#pragma once

namespace engine {

// Where the frame loop takes its time from. Tick is called once at the start
// of every frame and returns seconds on a monotonic scale.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Tick() = 0;
    // Whether the loop should pace itself to real time between frames.
    virtual bool IsReal() const = 0;
};

}  // namespace engine
