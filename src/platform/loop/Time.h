#pragma once

#include <cstdint>

namespace VMR::Platform {

// Frame time as the loop measured it at the start of the current frame.
struct TimeState {
    double DeltaTime = 0.0;          // scaled
    double UnscaledDeltaTime = 0.0;
    double Time = 0.0;               // scaled, since start
    double UnscaledTime = 0.0;
    double RealtimeSinceStartup = 0.0;
    double TimeScale = 1.0;
    double FixedDeltaTime = 0.02;
    double FixedTime = 0.0;
    double MaximumDeltaTime = 1.0 / 3.0;
    int64_t FrameCount = 0;
    bool InFixedStep = false;
};

// Static view of the current loop's time, the way engine code reads it.
class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static double FixedDeltaTime();
    static int64_t FrameCount();
};

}  // namespace VMR::Platform
