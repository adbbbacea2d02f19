/*
 * Derives the device kind from the platform and the display kind from the window's proportions;
 * the two are independent, so a desktop with a tall window is a Desktop device with a Mobile
 * display. Refresh is the one path that updates these values: Initialize calls it once, and on
 * desktop a LateUpdate hook lets WatchWindow call it whenever the size changes. ResizeEvent
 * follows each refresh, ResizeEndEvent comes once the size has settled. The command line is logged
 * at the start too, with its values masked.
 */
#include "systems/device/PlatformSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/io/FileBytes.h"

namespace VMR::Core::Systems::Device {

namespace {

// Two decimals, ties to even, in the shortest text ("0.07", "1").
std::string TwoDecimals(float value) {
    // 0.42857 becomes 42.857, then 43, then 0.43. Ties go to even under the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, which fits well within 32 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string_view NameOf(PlatformType type) { return Utils::Json::EnumToName(type); }

}  // namespace

void PlatformSystem::Initialize() {
    Refresh();
    PrintCommandLine();
    // A desktop window can change size at any time; a phone's screen does not.
    if (_devicePlatform == PlatformType::Desktop) {
        // Without a current loop no hook is added, and later size changes show only when Refresh
        // is called.
        if (auto* loop = Platform::PlayerLoop::TryCurrent()) {
            _loop = loop;
            _hook = loop->AddHook(Platform::LoopStage::LateUpdate, Platform::PlayerLoop::ComponentOrder,
                                  [this] { WatchWindow(); });
        }
    }
}

void PlatformSystem::Dispose() {
    // The hook is removed only if its loop is still the current one; the comparison does not
    // dereference _loop, which may be gone by now.
    if (_loop && Platform::PlayerLoop::TryCurrent() == _loop) _loop->RemoveHook(_hook);
    _loop = nullptr;
}

void PlatformSystem::Refresh() {
    _lastWidth = Platform::Screen::Width();
    _lastHeight = Platform::Screen::Height();
    DefinePlatform(_lastWidth, _lastHeight);
    // Raised last, so subscribers read the new size, ratios and kinds.
    ResizeEvent.OnNext(Platform::Unit{});
}

void PlatformSystem::DefinePlatform(int width, int height) {
    _devicePlatform = Platform::Application::IsMobilePlatform() ? PlatformType::Mobile : PlatformType::Desktop;
    // A screen without height (a minimised window) reads as the tallest layout rather than dividing by 0.
    _screenRatio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    // A 1080x1920 screen has ratio 0.5625, inside the range, and normalizes to about 0.42. A
    // 1920x1080 one has about 1.78, is clamped to 0.75 and normalizes to 1.
    _middleRatio = std::clamp(_screenRatio, MIDDLE_TALLER, MIDDLE_WIDER);
    _middleNormalized = (_middleRatio - MIDDLE_TALLER) / (MIDDLE_WIDER - MIDDLE_TALLER);
    // The unclamped ratio decides here, as the clamped one never passes 0.75. Exactly 1.5 still
    // counts as Mobile.
    _displayPlatform = _screenRatio <= PLATFORM_SWAP_BREAKPOINT ? PlatformType::Mobile : PlatformType::Desktop;
    _log.Info("Device:" + std::string(NameOf(_devicePlatform)) + " / Display:" + std::string(NameOf(_displayPlatform)) +
              " / " + std::to_string(width) + "x" + std::to_string(height) + " / " + TwoDecimals(_middleRatio) + " / " +
              TwoDecimals(_middleNormalized));
}

float PlatformSystem::MiddlePixelWidth() const {
    // A 1920x1080 window gives 0.75 * 1080 = 810 pixels.
    return _middleRatio * static_cast<float>(Platform::Screen::Height());
}

void PlatformSystem::WatchWindow() {
    const double now = _loop ? _loop->GetTime().UnscaledTime : 0.0;
    if (Platform::Screen::Width() != _lastWidth || Platform::Screen::Height() != _lastHeight) {
        _isResizing = true;
        // Each change restarts the wait: if the last one came at 10.0 seconds, ResizeEndEvent
        // comes on the first frame at 10.25 or later.
        _lastChange = now;
        Refresh();
        return;
    }
    if (_isResizing && now - _lastChange >= RESIZE_SETTLE_SECONDS) {
        // Cleared before the event, so subscribers see IsResizing as false and the event comes
        // once per resize.
        _isResizing = false;
        ResizeEndEvent.OnNext(Platform::Unit{});
    }
}

std::vector<std::string> PlatformSystem::ReadCommandLine() {
    // Linux separates the arguments in this file with NUL characters, so spaces inside an argument
    // survive. An empty read gives an empty list.
    const std::string raw = Platform::ReadFileText("/proc/self/cmdline");
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < raw.size()) {
        const auto end = raw.find('\0', start);
        arguments.push_back(raw.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // A last argument without a closing NUL is taken up to the end of the text.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return arguments;
}

std::vector<std::string> PlatformSystem::MaskArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> masked;
    masked.reserve(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (i == 0) {
            masked.push_back(argument);
            continue;
        }
        // A lone "-" is no flag and is masked. "--mode=fast" becomes "--mode=***", while "--mode
        // fast" becomes "--mode" and "***".
        const bool isFlag = argument.size() > 1 && argument[0] == '-';
        if (isFlag) {
            const auto equals = argument.find('=');
            if (equals != std::string::npos) {
                masked.push_back(argument.substr(0, equals + 1) + "***");
            } else {
                masked.push_back(argument);
            }
            continue;
        }
        // A flag's value or a positional word: either may be a secret.
        masked.push_back("***");
    }
    return masked;
}

void PlatformSystem::PrintCommandLine() const {
    // Masked before any text is built, so both log entries below draw on masked words only.
    const auto arguments = MaskArguments(ReadCommandLine());
    std::string line;
    for (const auto& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    Utils::Logging::Log::Info("Command line: " + line, "CommandLine");
    if (arguments.size() <= 1) {
        Utils::Logging::Log::Info("No command line argument!", "CommandLine");
        return;
    }
    std::string list = "Command line arguments:";
    for (size_t i = 1; i < arguments.size(); ++i) list += "\n" + arguments[i];
    Utils::Logging::Log::Info(list, "CommandLine");
}

}  // namespace VMR::Core::Systems::Device
