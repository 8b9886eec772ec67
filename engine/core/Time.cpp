/*
 * Derives the frame's times from one clock reading and serves them through the current Runtime.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Time& Time::Current() {
    return Runtime::Current().GetTime();
}

float Time::DeltaTime() {
    return Current()._deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Current()._unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return Current()._time;
}
double Time::RealtimeSinceStartup() {
    return Current()._realtime;
}
int64_t Time::FrameCount() {
    return Current()._frameCount;
}
float Time::TimeScale() {
    return Current()._timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time.
    Current()._timeScale = std::max(0.0f, scale);
}

void Time::BeginFrame(double clockNow) {
    // The first frame is its own baseline, so its deltas are 0.
    if (!_started) {
        _started = true;
        _startClock = clockNow;
        _lastClock = clockNow;
    }
    _unscaledDeltaTime = static_cast<float>(clockNow - _lastClock);
    _lastClock = clockNow;
    _realtime = clockNow - _startClock;
    // The cap applies before the scale and to scaled time only: a 0.5 s frame at scale 2 adds
    // about 0.667 to `_time` but 0.5 to `_realtime`.
    _frameDeltaTime = std::min(_unscaledDeltaTime, MaximumDeltaTime) * _timeScale;
    _deltaTime = _frameDeltaTime;
    _time += _frameDeltaTime;
    ++_frameCount;
}

void Time::BeginFixedStep() {
    _deltaTime = FixedDeltaTime;
}

void Time::EndFixedSteps() {
    // Puts back the frame's own delta, which BeginFixedStep replaced, for the rest of the frame.
    _deltaTime = _frameDeltaTime;
}

}  // namespace engine
