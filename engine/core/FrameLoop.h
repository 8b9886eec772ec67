#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/IClock.h"

namespace engine {

class Component;

// Runs frames. One frame: read the clock; advance scene loads; Start new
// components; the fixed steps (50 Hz, at most MaxFixedStepsPerFrame, the rest
// of a slow frame is dropped); Update; routines waiting for a frame, time or
// a condition; LateUpdate; destruction of what was destroyed; drawing;
// routines waiting for the end of the frame; destruction again.
class FrameLoop {
public:
    static constexpr int MaxFixedStepsPerFrame = 5;

    explicit FrameLoop(std::unique_ptr<IClock> clock);

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until the predicate holds; false if it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    IClock& Clock() { return *_clock; }
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }

    // Raised between the late updates and the end of the frame.
    Event<> Render;

private:
    enum class Phase { Fixed, Update, Late };
    void RunStarts();
    void RunPhase(Phase phase);

    std::unique_ptr<IClock> _clock;
    double _fixedAccumulator = 0;
    int _fixedStepsLastFrame = 0;
    std::vector<Component*> _walk;
};

}  // namespace engine
