#pragma once

#include <cstdint>

namespace engine {

// The frame's times, read once when the frame starts so that every component,
// routine and tween of a frame sees the same values.
class Time {
public:
    // Seconds between fixed steps.
    static constexpr float FixedDeltaTime = 0.02f;
    // A slower frame than this advances scaled time by this much only.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Scaled seconds since the previous frame; the fixed step inside fixed updates.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the start.
    static double TimeSinceStart();
    // Unscaled seconds since the start, uncapped.
    static double RealtimeSinceStartup();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class FrameLoop;
    friend class Scheduler;

    void BeginFrame(double clockNow);
    void BeginFixedStep();
    void EndFixedSteps();

    static Time& Current();

    bool _started = false;
    double _startClock = 0;
    double _lastClock = 0;
    float _deltaTime = 0;
    float _frameDeltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _realtime = 0;
    int64_t _frameCount = 0;
    float _timeScale = 1;
};

}  // namespace engine
