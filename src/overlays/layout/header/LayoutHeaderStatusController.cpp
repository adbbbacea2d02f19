/*
 * Writes the local time and the battery level into two header labels. Awake blanks both and starts
 * the refresh loop only on a mobile platform or in the editor. The loop writes first and waits
 * afterwards, so the labels fill without an initial delay, and it runs until its token is
 * cancelled on destruction.
 */
#include "overlays/layout/header/LayoutHeaderStatusController.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Text.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

std::string HourText() {
    const auto local = std::chrono::floor<std::chrono::minutes>(SystemClock::LocalNow());
    // Subtracting the start of the day leaves the time since midnight. Seconds are cut and not
    // rounded, so 09:05:59 reads "09:05".
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::hh_mm_ss<std::chrono::minutes> time(local - day);
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    return text;
}

}  // namespace

LayoutHeaderStatusController::~LayoutHeaderStatusController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LayoutHeaderStatusController::SetParts(Text& hour, Text& battery) {
    _hour = hour;
    _battery = battery;
}

std::string LayoutHeaderStatusController::BatteryText(float level) {
    const float percent = level < 0.0f ? 100.0f : level * 100.0f;
    char number[32];
    // to_chars adds no terminator, so the string is built up to the pointer it returns. A level of
    // 0.5 gives "50%" and -1 gives "100%"; a fractional percentage keeps its decimals.
    const auto written = std::to_chars(number, number + sizeof(number), percent);
    return std::string(number, written.ptr) + "%";
}

void LayoutHeaderStatusController::Awake() {
    // Cleared before the platform check, so that a platform without the loop shows empty labels
    // and not the text they were built with.
    if (auto* hour = _hour.Get()) hour->SetText("");
    if (auto* battery = _battery.Get()) battery->SetText("");
    if (!Application::IsMobilePlatform() && !Application::IsEditor()) return;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    RefreshLoopAsync(_token->Token()).Forget();
}

void LayoutHeaderStatusController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Task<> LayoutHeaderStatusController::RefreshLoopAsync(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Both handles are resolved on each pass, so if one label is missing the other still
        // updates.
        if (auto* hour = _hour.Get()) hour->SetText(HourText());
        if (auto* battery = _battery.Get()) battery->SetText(BatteryText(SystemInfo::BatteryLevel()));
        co_await Delay(REFRESH_SECONDS, token);
    }
}

}  // namespace VMR::Core::Scenes::Context::Layout
