#pragma once

#include <vector>

#include "platform/math/Rect.h"

namespace VMR::Platform {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The display as the engine reports it; headless it is whatever was set (tests set it per case).
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen free of notches and rounded corners, in pixels.
    static Rect SafeArea();
    static Resolution CurrentResolution();
    static std::vector<Resolution> Resolutions();
    static FullScreenMode GetFullScreenMode();
    static bool FullScreen() { return GetFullScreenMode() != FullScreenMode::Windowed; }

    // What the client asks for: the window takes that size and mode at once.
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetFullScreenMode(FullScreenMode mode);

    // Test and start-up set-up.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetResolutions(std::vector<Resolution> resolutions);

    // Seconds of inactivity before the display dims; the constants below are the special values.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
    static void Reset();
};

}  // namespace VMR::Platform
