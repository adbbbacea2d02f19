/*
 * Tests the text forms in which settings are stored, and the check on account ids. The parsers
 * return whether the text was accepted and write the value through a reference; the table tests
 * cover both results for bools, ints and floats. The From functions produce the stored text, and
 * floats and dates are also read back to show that nothing is lost on the way. The tests share no
 * state and need no loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "systems/persistance/PersistanceUtils.h"
#include "systems/persistance/SettingText.h"

using namespace VMR::Core::Systems::Persistance;

TEST(SettingText, BoolAcceptsEitherWordInAnyCaseAndNothingElse) {
    struct Case {
        std::string text;
        std::optional<bool> expected;
    };
    const std::vector<Case> cases = {
        {"True", true}, {"False", false}, {"TRUE", true}, {" false\t", false}, {"1", std::nullopt},
        {"yes", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"truex", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts as true, so that the false expected after a rejected text proves the parser wrote
        // it.
        bool value = true;
        const bool parsed = SettingText::TryParseBool(c.text, value);
        EXPECT_EQ(parsed, c.expected.has_value()) << "'" << c.text << "'";
        // The unbraced else belongs to this if because the gtest macros guard against capturing
        // it.
        if (c.expected) EXPECT_EQ(value, *c.expected) << "'" << c.text << "'";
        else EXPECT_FALSE(value) << "'" << c.text << "'";
    }
    EXPECT_EQ(SettingText::FromBool(true), "True");
    EXPECT_EQ(SettingText::FromBool(false), "False");
}

TEST(SettingText, IntTakesOneSignAndDecimalDigitsWithin32Bits) {
    struct Case {
        std::string text;
        std::optional<int32_t> expected;
    };
    // Outer spaces are ignored, inner ones are not. The cases sit on both sides of the 32-bit
    // limits: 2147483647 is read, 2147483648 is refused rather than wrapped or clamped.
    const std::vector<Case> cases = {
        {" 42 ", 42}, {"-7", -7}, {"+5", 5}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"4.2", std::nullopt}, {"--1", std::nullopt}, {"-", std::nullopt}, {"1 000", std::nullopt},
        {"0x10", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // A rejected text must leave 0, not the 99 set here, so callers cannot rely on a default
        // placed in the variable beforehand.
        int32_t value = 99;
        const bool parsed = SettingText::TryParseInt(c.text, value);
        EXPECT_EQ(parsed, c.expected.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(value, c.expected.value_or(0)) << "'" << c.text << "'";
    }
    EXPECT_EQ(SettingText::FromInt(-12), "-12");
}

TEST(SettingText, FloatReadsEitherDecimalSeparatorAndAnExponent) {
    struct Case {
        std::string text;
        std::optional<float> expected;
    };
    // A comma is a decimal separator, never a thousands separator: "0,75" is 0.75, but "1,000.5"
    // holds two separators and is refused. An exponent needs digits, and a value too large for a
    // float, such as 1e999, is refused instead of becoming infinity.
    const std::vector<Case> cases = {
        {"0,75", 0.75f}, {"0.75", 0.75f}, {"1e-2", 0.01f}, {" -1.5E+3 ", -1500.0f}, {"+.5", 0.5f}, {"3.", 3.0f},
        {"", std::nullopt}, {"1,000.5", std::nullopt}, {"1.2.3", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt}, {"0x1p3", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        float value = 9.0f;
        const bool parsed = SettingText::TryParseFloat(c.text, value);
        EXPECT_EQ(parsed, c.expected.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(value, c.expected.value_or(0.0f)) << "'" << c.text << "'";
    }
}

TEST(SettingText, FloatTextIsShortestAndReadsBackExactly) {
    EXPECT_EQ(SettingText::FromFloat(0.6f), "0.6");
    EXPECT_EQ(SettingText::FromFloat(1.0f), "1");
    EXPECT_EQ(SettingText::FromFloat(-0.125f), "-0.125");
    // Values that are awkward in decimal, such as 1/3 and the smallest denormal, must come back
    // equal to the bit pattern's value, so the comparison below allows no tolerance.
    for (const float value : {0.6f, 0.1f, 1.0f / 3.0f, 123456.78f, 1e-7f, 3.4e38f, -2.5e-30f,
                              std::numeric_limits<float>::denorm_min()}) {
        const auto text = SettingText::FromFloat(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        float back = 0.0f;
        ASSERT_TRUE(SettingText::TryParseFloat(text, back)) << text;
        EXPECT_EQ(back, value) << text;
    }
}

// Found by fuzzing: the culture's date forms take years of five digits and more, which a date cannot
// hold (or which overflowed the conversion); they read as no date, so a stored date always reads back.
TEST(SettingText, DatesBeyondYearNineThousandNineHundredNinetyNineReadAsNoDate) {
    VMR::Core::Utils::DateTime date{};
    ASSERT_TRUE(SettingText::TryParseDate("Jan 2, 2024", date)) << "the culture's medium date form";
    VMR::Core::Utils::DateTime back{};
    ASSERT_TRUE(SettingText::TryParseDate(SettingText::FromDate(date), back));
    EXPECT_EQ(back, date);
    // The last text is well formed but names year 0, so the range has a lower end as well.
    for (const char* text : {"Jan 2, 20024", "Jan 2, 9999999999999", "0000-01-01T00:00:00Z"})
        EXPECT_FALSE(SettingText::TryParseDate(text, date)) << text;
}

TEST(PersistanceUtils, AccountIdMustBeOneSafeSegment) {
    // An id must work as a single path segment, hence no separators of either kind and no dot
    // names. The length limit is 64. The explicit length 3 keeps the NUL inside the string;
    // without it the text would end at "a", which is acceptable. The last case holds non-ASCII
    // bytes.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"abc", true},
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {".", false},
        {"a b", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& [account, safe] : cases) EXPECT_EQ(PersistanceUtils::IsSafeAccountId(account), safe) << account;
}
