/*
 * Keeps one value, the shift between the server's clock and the device's, and derives every
 * server-time answer from it. A ping answer of the API socket that carries a date replaces the
 * shift, and the duration methods all go through DurationFromNow, which adds the shift to the
 * device's time at each call. Until the first such ping the shift is zero, so server time equals
 * device time.
 */
#include "account/TimeService.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "account/WebSocketService.h"
#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "platform/app/Application.h"
#include "platform/loop/Clock.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Time {

namespace {

std::string Number(double value, const char* format) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Shortest text of the value, as the log lines show seconds.
std::string Seconds(double value) {
    for (int digits = 1; digits <= 17; ++digits) {
        const std::string text = Number(value, ("%." + std::to_string(digits) + "g").c_str());
        // The text is accepted once it parses back to the same double. For 12.5, one digit gives
        // 1e+01 and two give 12, so the three-digit 12.5 is returned.
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    // Seventeen digits restore every finite double, so only a NaN, which never equals itself, gets
    // here.
    return Number(value, "%.17g");
}

}  // namespace

TimeService::TimeService(Platform::Lazy<Network::WebSocketService> sockets) : _sockets(std::move(sockets)) {}

void TimeService::Initialize() {
    _sub = _sockets->Api().PingReceptionEvent().Subscribe(
        [this](const std::optional<DTO::TcgGameplay::ApiPing>& ping) { OnPing(ping); });
}

void TimeService::Dispose() { _sub.Dispose(); }

Utils::DateTime TimeService::DeviceUtcNow() {
    return std::chrono::time_point_cast<Utils::Ticks>(Platform::SystemClock::UtcNow());
}

Utils::DateTime TimeService::GetCompensatedUtcNow() const { return DeviceUtcNow() + _shift; }

Utils::Ticks TimeService::DurationFromNow(Utils::DateTime end) const {
    // Read once, so that the comparison and the subtraction use the same instant and the result
    // cannot turn negative.
    const auto now = ServerUtcNow();
    return end <= now ? Utils::Ticks{0} : end - now;
}

float TimeService::SecondsFromNow(Utils::DateTime end) const {
    return static_cast<float>(std::chrono::duration<double>(DurationFromNow(end)).count());
}

int64_t TimeService::MillisecondsFromNow(Utils::DateTime end) const {
    // The cast cuts off the fraction: 1.5009 seconds left give 1500.
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(DurationFromNow(end)).count());
}

void TimeService::OnPing(const std::optional<DTO::TcgGameplay::ApiPing>& ping) {
    if (!ping) return;
    // Without a date the answer says nothing of the server's clock: a zero date would put it in 1970.
    if (!ping->ServerDate) {
        Utils::Logging::Log::Warning("Ping answer without a server date, the clock shift is kept", LOG);
        return;
    }
    // Positive when the server is later. With the server at 12:00:05 and the device at 12:00:02
    // the shift is 3 seconds, and the client is logged as behind.
    _shift = *ping->ServerDate - DeviceUtcNow();
    const double seconds = std::chrono::duration<double>(_shift).count();
    // Three decimals, ties to even (the default rounding mode), without the sign.
    const double rounded = std::nearbyint(std::fabs(seconds) * 1000.0) / 1000.0;
    std::string side = seconds > 0 ? "behind" : "ahead of";
    if (Platform::Application::IsEditor())
        side = Utils::Extensions::RichTextExtensions::Color(side, Platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    Utils::Logging::Log::Info("Client is " + Seconds(rounded) + " second(s) " + side + " the server. (Shift: " +
                                  Seconds(seconds) + ")",
                              LOG);
}

}  // namespace VMR::Core::Services::Time
