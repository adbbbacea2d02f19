#pragma once

#include <chrono>
#include <memory>

namespace VMR::Platform {

// Monotonic seconds the frame loop measures frames with.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual double Seconds() const = 0;
    // Its seconds that pass in a real one: the loop waits between frames in real time.
    virtual double Rate() const { return 1.0; }
};

class SteadyClock final : public IMonotonicClock {
public:
    double Seconds() const override;
};

// Steady time, run that many times faster above a rate of 1: an unattended run plays its animations and
// pauses in fewer frames. Dates (ISystemClock) and network time-outs keep real time.
std::shared_ptr<IMonotonicClock> SteadyClockAt(double rate);

// A clock that moves only when told to; tests own one through TestLoop.
class ManualClock final : public IMonotonicClock {
public:
    double Seconds() const override { return _seconds; }
    void Advance(double seconds) { _seconds += seconds; }

private:
    double _seconds = 0.0;
};

// Wall-clock date and time. Everything that reads "now" as a date goes through here so tests can pin it.
class ISystemClock {
public:
    virtual ~ISystemClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Offset of the device's local time from UTC at the current instant.
    virtual std::chrono::seconds LocalOffset() const = 0;
};

class SystemClock {
public:
    static std::chrono::system_clock::time_point UtcNow();
    static std::chrono::seconds LocalOffset();
    // Local wall time expressed as a UTC time point shifted by the local offset.
    static std::chrono::system_clock::time_point LocalNow() { return UtcNow() + LocalOffset(); }

    // Replaces the clock (tests); an empty pointer restores the real one.
    static void Set(std::shared_ptr<ISystemClock> clock);
};

class ManualSystemClock final : public ISystemClock {
public:
    explicit ManualSystemClock(std::chrono::system_clock::time_point utc, std::chrono::seconds offset = {})
        : _utc(utc), _offset(offset) {}
    std::chrono::system_clock::time_point UtcNow() const override { return _utc; }
    std::chrono::seconds LocalOffset() const override { return _offset; }
    void SetUtc(std::chrono::system_clock::time_point utc) { _utc = utc; }
    void Advance(std::chrono::system_clock::duration by) { _utc += by; }
    void SetOffset(std::chrono::seconds offset) { _offset = offset; }

private:
    std::chrono::system_clock::time_point _utc;
    std::chrono::seconds _offset;
};

}  // namespace VMR::Platform
