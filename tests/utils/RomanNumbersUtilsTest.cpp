/*
 * Checks Roman numerals and the conversion of millisecond timestamps to ISO 8601 text in UTC.
 */
#include <gtest/gtest.h>

#include "utils/RomanNumbersUtils.h"
#include "utils/TimeUtils.h"

using VMR::Core::Utils::DateTimeFormat;
using VMR::Core::Utils::RomanNumbersUtils;
using VMR::Core::Utils::TimeUtils;

TEST(RomanNumbersUtilsTest, SubtractiveNumeralsWithinRange) {
    // 1994 splits into M, CM, XC and IV. The range ends at 3999; zero, negative and larger numbers
    // give an empty string, not an error.
    const std::pair<int, const char*> cases[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"}, {400, "CD"},
        {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, ""}, {0, ""}, {-5, ""},
    };
    for (const auto& [number, numeral] : cases) EXPECT_EQ(RomanNumbersUtils::ToRoman(number), numeral) << number;
}

TEST(TimeUtilsTest, TimestampIsMillisecondsAfterTheEpoch) {
    EXPECT_EQ(DateTimeFormat::ToIso8601(TimeUtils::DateOffsetFromTimestamp(0)), "1970-01-01T00:00:00Z");
    // The last three digits, 123, become the fraction of a second; with a fraction of zero, as
    // above, that part is left out.
    EXPECT_EQ(DateTimeFormat::ToIso8601(TimeUtils::DateOffsetFromTimestamp(1767366245123)), "2026-01-02T15:04:05.123Z");
}
