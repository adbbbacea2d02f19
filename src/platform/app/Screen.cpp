/*
 * Answers questions about the display from one static record instead of asking the device.
 * SetResolution and SetFullScreenMode also pass the request to the current window, if any; the
 * other setters and Reset change the record only.
 */
#include "platform/app/Screen.h"

#include <optional>

#include "platform/app/WindowBackend.h"

namespace VMR::Platform {

namespace {
struct ScreenState {
    int SleepTimeout = Screen::SystemSetting;
    int Width = 1920;
    int Height = 1080;
    float Dpi = 96.0f;
    // Empty until set, so that the default can follow the current size.
    std::optional<Rect> SafeArea;
    FullScreenMode Mode = FullScreenMode::FullScreenWindow;
    std::vector<Resolution> Resolutions = {{1280, 720, 60}, {1920, 1080, 60}};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return State().Width; }
int Screen::Height() { return State().Height; }
float Screen::Dpi() { return State().Dpi; }

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    // Worked out on each call: with no area set, 1920 by 1080 gives the whole screen, and after
    // SetSize(1280, 720) it gives that size.
    return state.SafeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(state.Width), static_cast<float>(state.Height)));
}

Resolution Screen::CurrentResolution() { return {State().Width, State().Height, 60}; }
std::vector<Resolution> Screen::Resolutions() { return State().Resolutions; }
FullScreenMode Screen::GetFullScreenMode() { return State().Mode; }

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    // A zero or negative size is ignored as a whole, the mode included.
    if (width <= 0 || height <= 0) return;
    // The record is updated before the window is told, so it already holds the new values during
    // that call.
    SetSize(width, height);
    State().Mode = mode;
    if (WindowBackend* window = WindowBackend::Current()) window->ApplyResolution(width, height, mode);
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    State().Mode = mode;
    if (WindowBackend* window = WindowBackend::Current()) window->ApplyFullScreenMode(mode);
}

void Screen::SetSize(int width, int height) {
    State().Width = width;
    State().Height = height;
}

void Screen::SetDpi(float dpi) { State().Dpi = dpi; }
void Screen::SetSafeArea(Rect area) { State().SafeArea = area; }
void Screen::SetResolutions(std::vector<Resolution> resolutions) { State().Resolutions = std::move(resolutions); }
void Screen::Reset() { State() = ScreenState{}; }

int Screen::SleepTimeout() { return State().SleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().SleepTimeout = timeout; }

}  // namespace VMR::Platform
