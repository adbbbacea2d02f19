/*
 * Supplies monotonic time, real or sped up, and the wall-clock date, which comes from a
 * replacement clock while one is set.
 */
#include "platform/loop/Clock.h"

#include <ctime>

namespace VMR::Platform {

double SteadyClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
class FastSteadyClock final : public IMonotonicClock {
public:
    explicit FastSteadyClock(double rate) : _rate(rate) {}
    // Ten real seconds at a rate of 4 count as 40; Rate lets the loop turn its waits back into
    // real time.
    double Seconds() const override { return _steady.Seconds() * _rate; }
    double Rate() const override { return _rate; }

private:
    double _rate;
    SteadyClock _steady;
};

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
    // Seconds east of UTC, daylight saving included: 3600 for a zone one hour ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::shared_ptr<IMonotonicClock> SteadyClockAt(double rate) {
    // A rate of 1 or less, zero and negatives included, gives plain steady time.
    if (rate > 1.0) return std::make_shared<FastSteadyClock>(rate);
    return std::make_shared<SteadyClock>();
}

void SystemClock::Set(std::shared_ptr<ISystemClock> clock) { OverrideClock() = std::move(clock); }

}  // namespace VMR::Platform
