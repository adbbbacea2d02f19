/*
 * Fixes how seconds and milliseconds convert, including rounding, overflow and not-a-number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "utils/extensions/TimeExtensions.h"

using VMR::Core::Utils::Extensions::TimeExtensions;

TEST(TimeExtensions, MillisecondsRoundHalvesToEven) {
    struct Case {
        float Seconds;
        int Expected;
    };
    // 0.0025 s is 2.5 ms and goes down to the even 2, while 0.0035 s is 3.5 ms and goes up to the
    // even 4.
    for (const auto& c : std::vector<Case>{{0.0025f, 2}, {0.0035f, 4}, {1.5f, 1500}, {-0.25f, -250}, {0.0f, 0}}) {
        EXPECT_EQ(TimeExtensions::ToMilliseconds(c.Seconds), c.Expected) << c.Seconds;
    }
    // Too large for an int, so the result stops at the maximum.
    EXPECT_EQ(TimeExtensions::ToMilliseconds(1e12f), std::numeric_limits<int>::max());
    EXPECT_EQ(TimeExtensions::ToMilliseconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TimeExtensions, SecondsFromBothIntegerWidths) {
    EXPECT_FLOAT_EQ(TimeExtensions::ToSeconds(1500), 1.5f);
    EXPECT_FLOAT_EQ(TimeExtensions::ToSeconds(int64_t{86400000}), 86400.0f);
}
