#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace VMR::Core::Utils {

// 100-nanosecond ticks: the precision of the round-trip texts the servers and the log files use.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// An absolute point in time (UTC). The default value is the zero instant (the Unix epoch).
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

struct DateTimeFormat {
    // Years 1 to 9999: the span every reader of the round-trip text accepts (four-digit years).
    static constexpr DateTime MinValue() { return DateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}}; }
    static constexpr DateTime MaxValue() {
        return DateTime{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}} - Ticks{1};
    }
    static constexpr bool IsInRange(DateTime time) { return time >= MinValue() && time <= MaxValue(); }

    static DateTime UtcNow() { return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()); }

    // ISO 8601 in UTC, "2026-01-02T15:04:05.1234567Z". With trimFraction, trailing zeros of the fraction
    // are dropped (and the fraction with them when it is zero); otherwise seven digits are always written.
    static std::string ToIso8601(DateTime time, bool trimFraction = true) {
        using namespace std::chrono;
        const auto day = floor<days>(time);
        const year_month_day date{day};
        auto rest = time - day;
        const auto hours = duration_cast<std::chrono::hours>(rest);
        rest -= hours;
        const auto minutes = duration_cast<std::chrono::minutes>(rest);
        rest -= minutes;
        const auto secs = duration_cast<seconds>(rest);
        rest -= secs;
        char buffer[96];
        int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   static_cast<int>(hours.count()), static_cast<int>(minutes.count()),
                                   static_cast<int>(secs.count()));
        const auto fraction = static_cast<long long>(rest.count());
        if (fraction != 0 || !trimFraction) {
            char digits[24];
            std::snprintf(digits, sizeof digits, "%07lld", fraction);
            int count = 7;
            if (trimFraction)
                while (count > 0 && digits[count - 1] == '0') --count;
            buffer[length++] = '.';
            for (int i = 0; i < count; ++i) buffer[length++] = digits[i];
        }
        buffer[length++] = 'Z';
        return std::string(buffer, static_cast<size_t>(length));
    }

    // Reads "YYYY-MM-DD", optionally followed by "T" (or a blank) and "hh:mm[:ss[.fraction]]", and an
    // optional "Z" or "+hh:mm" / "-hh:mm" / "+hhmm" / "+hh" offset. A text without offset counts as UTC.
    // Fraction digits past the seventh are ignored. Times outside years 1 to 9999 (UTC) are refused.
    static bool TryParseIso8601(std::string_view text, DateTime& result) {
        using namespace std::chrono;
        size_t at = 0;
        auto number = [&](size_t width, int& out) {
            if (at + width > text.size()) return false;
            int value = 0;
            for (size_t i = 0; i < width; ++i) {
                const char c = text[at + i];
                if (c < '0' || c > '9') return false;
                value = value * 10 + (c - '0');
            }
            at += width;
            out = value;
            return true;
        };
        auto expect = [&](char c) {
            if (at < text.size() && text[at] == c) {
                ++at;
                return true;
            }
            return false;
        };
        int yearValue = 0, monthValue = 0, dayValue = 0, hour = 0, minute = 0, second = 0;
        if (!number(4, yearValue) || !expect('-') || !number(2, monthValue) || !expect('-') || !number(2, dayValue))
            return false;
        const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                                  day{static_cast<unsigned>(dayValue)}};
        if (!date.ok()) return false;
        int64_t fraction = 0;
        if (at < text.size() && (text[at] == 'T' || text[at] == 't' || text[at] == ' ')) {
            ++at;
            if (!number(2, hour) || !expect(':') || !number(2, minute)) return false;
            if (expect(':')) {
                if (!number(2, second)) return false;
                if (expect('.') || expect(',')) {
                    int digits = 0;
                    const size_t start = at;
                    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                        if (digits < 7) {
                            fraction = fraction * 10 + (text[at] - '0');
                            ++digits;
                        }
                        ++at;
                    }
                    if (at == start) return false;
                    for (; digits < 7; ++digits) fraction *= 10;
                }
            }
            if (hour > 23 || minute > 59 || second > 60) return false;
        }
        int64_t offsetMinutes = 0;
        if (at < text.size()) {
            const char sign = text[at];
            if (sign == 'Z' || sign == 'z') {
                ++at;
            } else if (sign == '+' || sign == '-') {
                ++at;
                int offsetHours = 0, offsetMins = 0;
                if (!number(2, offsetHours)) return false;
                if (expect(':')) {
                    if (!number(2, offsetMins)) return false;
                } else if (at < text.size()) {
                    if (!number(2, offsetMins)) return false;
                }
                if (offsetHours > 23 || offsetMins > 59) return false;
                offsetMinutes = (offsetHours * 60 + offsetMins) * (sign == '-' ? -1 : 1);
            } else {
                return false;
            }
        }
        if (at != text.size()) return false;
        const DateTime parsed = DateTime{sys_days{date}} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                                seconds{second} + Ticks{fraction} - std::chrono::minutes{offsetMinutes};
        // Year 0, or an offset carrying the time out of years 1 to 9999, could not be written back.
        if (!IsInRange(parsed)) return false;
        result = parsed;
        return true;
    }
};

}  // namespace VMR::Core::Utils
