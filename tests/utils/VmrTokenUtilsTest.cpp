/*
 * Checks the conversion of token counts, written as whole numbers with 18, 10 or 9 implied
 * decimals, into doubles of four decimals and into the 18-decimal text. Unreadable texts give zero
 * and one error line.
 */
#include <gtest/gtest.h>

#include "UtilsTestSupport.h"
#include "utils/VmrTokenUtils.h"

using VMR::Core::Utils::VmrTokenUtils;

TEST(VmrTokenUtilsTest, ConvertsFixedPointTexts) {
    struct Case {
        double (*convert)(std::string_view);
        std::string text;
        double tokens;
    };
    // With 18 decimals, 15 and 17 zeros is 1.5. The value 0.123456 rounds up to 0.1235 and
    // 0.123449 down to 0.1234. Thirty digits are still accepted, and an empty text is zero.
    const Case cases[] = {
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "15" + std::string(17, '0'), 1.5},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "", 0.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "123456789" + std::string(18, '0'), 123456789.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "999999999999" + std::string(18, '9'), 1000000000000.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "123456" + std::string(12, '0'), 0.1235},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "123449" + std::string(12, '0'), 0.1234},
        {VmrTokenUtils::ConvertTokenCountFromDeci18String, "1" + std::string(29, '0'), 100000000000.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci10String, "12345", 0.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci10String, "25000000000", 2.5},
        {VmrTokenUtils::ConvertTokenCountFromDeci9String, "1000000000", 1.0},
        {VmrTokenUtils::ConvertTokenCountFromDeci9String, "1234567", 0.0012},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.convert(c.text), c.tokens) << c.text;
    // Scaling up is done on the text: 18 - 9 = 9 zeros are added here and 18 - 10 = 8 below.
    EXPECT_EQ(VmrTokenUtils::ConvertDeci9ToDeci18("7"), "7000000000");
    EXPECT_EQ(VmrTokenUtils::ConvertDeci10ToDeci18("7"), "700000000");
}

TEST(VmrTokenUtilsTest, BadTextsLogOneLineAndGiveZero) {
    // Signs, commas, letters and spaces are refused, and so are 31 digits, one more than the
    // longest text accepted above.
    for (const std::string& text : std::vector<std::string>{"-15", "1,5", "12a4", " 1", std::string(31, '1')}) {
        // A new folder for each text, so the error count starts from zero.
        VMR::Tests::LoggedFolder logged(true);
        EXPECT_EQ(VmrTokenUtils::ConvertTokenCountFromDeci18String(text), 0.0) << text;
        ASSERT_EQ(logged.Errors().size(), 1u) << text;
        EXPECT_NE(logged.Errors()[0].find("VMR Token Utils"), std::string::npos);
        EXPECT_NE(logged.Errors()[0].find("Error when parsing token count"), std::string::npos);
    }
}
