/*
 * Compares local time conversions made before and after TimeZone::ReadOnce, which fills TZ when it
 * is unset and leaves a value that is there. Since TZ belongs to the whole process, a guard object
 * restores it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TimeZone.h"

namespace VMR::Platform {
namespace {

// Puts TZ back as it was, set or unset, whatever the test did.
class KeptZone {
public:
    // Copies the text, because the pointer from getenv may stop being valid once TZ is changed.
    KeptZone() {
        if (const char* value = std::getenv("TZ")) _value = value;
    }
    ~KeptZone() {
        if (_value) ::setenv("TZ", _value->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _value;
};

struct Converted {
    std::tm Local{};
    std::time_t Back = 0;
};

Converted Convert(std::time_t at) {
    Converted converted;
    ::localtime_r(&at, &converted.Local);
    // mktime may rewrite the fields it is given, so it works on a copy and the converted local
    // time stays as localtime_r left it.
    std::tm copy = converted.Local;
    converted.Back = std::mktime(&copy);
    return converted;
}

// Winter, summer and around a usual change of clocks: the zone read once converts as the re-read one.
TEST(TimeZone, ReadOnceConvertsLocalTimesAsTheSystemZoneDoes) {
    KeptZone kept;
    ::unsetenv("TZ");
    ::tzset();
    const std::time_t times[] = {0, 1767225600, 1782864000, 1774746000, 1774749600, 1792890000};
    std::vector<Converted> before;
    // These conversions run with TZ unset and serve as the reference for the second round.
    for (const std::time_t at : times) before.push_back(Convert(at));

    TimeZone::ReadOnce();
    ASSERT_NE(std::getenv("TZ"), nullptr);
    for (size_t i = 0; i < std::size(times); ++i) {
        const Converted after = Convert(times[i]);
        EXPECT_EQ(after.Back, before[i].Back) << times[i];
        EXPECT_EQ(after.Local.tm_hour, before[i].Local.tm_hour) << times[i];
        EXPECT_EQ(after.Local.tm_isdst, before[i].Local.tm_isdst) << times[i];
        EXPECT_EQ(after.Local.tm_gmtoff, before[i].Local.tm_gmtoff) << times[i];
    }
}

TEST(TimeZone, AZoneTheUserSetIsKept) {
    KeptZone kept;
    ::setenv("TZ", "UTC+3", 1);
    TimeZone::ReadOnce();
    EXPECT_STREQ(std::getenv("TZ"), "UTC+3");
    std::time_t at = 0;
    std::tm local{};
    ::localtime_r(&at, &local);
    // POSIX counts zones west of Greenwich as positive, so UTC+3 is three hours behind UTC and the
    // offset is -10800 seconds.
    EXPECT_EQ(local.tm_gmtoff, -3 * 3600);
}

}  // namespace
}  // namespace VMR::Platform
