#include "platform/loop/Clock.h"

#include <ctime>

namespace VMR::Platform {

double SteadyClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
std::shared_ptr<ISystemClock>& OverrideClock() {
    static std::shared_ptr<ISystemClock> clock;
    return clock;
}
}  // namespace

std::chrono::system_clock::time_point SystemClock::UtcNow() {
    if (auto& clock = OverrideClock()) return clock->UtcNow();
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::LocalOffset() {
    if (auto& clock = OverrideClock()) return clock->LocalOffset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void SystemClock::Set(std::shared_ptr<ISystemClock> clock) { OverrideClock() = std::move(clock); }

}  // namespace VMR::Platform
