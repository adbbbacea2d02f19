/*
 * Checks the text helpers behind codes, durations, casing, validation and number display, mostly
 * through tables of inputs and expected results. Two kinds of casing run through the tests:
 * display text follows the device culture, while keys and enum names must come out the same
 * everywhere. A small guard switches the process-wide default culture for a test and restores it
 * afterwards. Number formatting instead receives its culture as an argument, so those tests need
 * no guard.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <unicode/locid.h>

#include "contracts/helpers/StringUtils.h"

using namespace std::chrono_literals;
using VMR::Core::Utils::DurationShortenedSuffix;
using VMR::Core::Utils::QuantitySuffix;
using VMR::Core::Utils::StringUtils;
using VMR::DTO::TcgCommon::CardAdvancement;
using VMR::DTO::TcgCommon::CardGrade;
using VMR::DTO::TcgCommon::CardRarity;
using VMR::DTO::TcgCommon::LanguageCode;

namespace {

const icu::Locale English("en", "US");
const icu::Locale Japanese("ja", "JP");

// Switches the device culture for one test.
class DefaultCulture {
public:
    // The previous default is saved in the initializer list, before the body replaces it; saving
    // it later would store the new culture.
    explicit DefaultCulture(const char* name) : _previous(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    // Running in the destructor restores the culture even when a test returns early, so later
    // tests do not inherit Turkish casing.
    ~DefaultCulture() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(_previous, status);
    }

private:
    icu::Locale _previous;
};

}  // namespace

TEST(StringUtilsTest, ShortCodes) {
    EXPECT_EQ(StringUtils::GetGradeString(CardGrade::S), "S");
    // A missing grade is shown as a slash, whereas an unknown advancement or rarity gives an empty
    // string.
    EXPECT_EQ(StringUtils::GetGradeString(std::nullopt), "/");
    EXPECT_EQ(StringUtils::GetAdvancementShortened(CardAdvancement::COMBO), "CMB");
    EXPECT_EQ(StringUtils::GetAdvancementShortened(CardAdvancement::Unknown), "");
    // UNCOMMON and UNIQUE share the code U, so a rarity cannot be recovered from its short code.
    const std::pair<CardRarity, const char*> rarities[] = {
        {CardRarity::COMMON, "C"},      {CardRarity::DIVINE, "D"},        {CardRarity::EXCLUSIVE, "E"},
        {CardRarity::MYTHIC, "M"},      {CardRarity::RARE, "R"},          {CardRarity::SPECIAL_RARE, "SR"},
        {CardRarity::ULTRA_RARE, "UR"}, {CardRarity::UNCOMMON, "U"},      {CardRarity::UNIQUE, "U"},
        {CardRarity::Unknown, ""},
    };
    for (const auto& [rarity, code] : rarities) EXPECT_EQ(StringUtils::GetRarityShortened(rarity), code);
}

TEST(StringUtilsTest, FormatTime) {
    // 75.9 seconds is one minute and 15.9 seconds; the fraction is cut off, not rounded up to 16.
    EXPECT_EQ(StringUtils::FormatTime(75.9f), "01:15");
    // Minutes do not roll over into hours, so a full hour reads as 60 minutes.
    EXPECT_EQ(StringUtils::FormatTime(3600.0f), "60:00");
    EXPECT_EQ(StringUtils::FormatTime(0.0f), "00:00");
}

TEST(StringUtilsTest, FormatTimeShortenedKeepsTheTwoLargestUnits) {
    const DurationShortenedSuffix suffix{LanguageCode::EN_EN, "d", "h", "m", "s"};
    // The first span is 29 hours and 3 minutes: one day and five hours remain and the minutes are
    // dropped. Zero still shows seconds, while negative spans give an empty string.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {24h + 5h + 3min, "1 d 5 h"},
        {2h + 7min + 9s, "2 h 7 m"},
        {3min + 4s, "3 m 4 s"},
        {45s, "45 s"},
        {0s, "0 s"},
        {-1s, ""},
        {-2h, ""},
    };
    // Both cultures must give the same text, because the unit letters come from the suffix
    // argument.
    for (const auto& culture : {English, Japanese})
        for (const auto& [span, text] : cases) EXPECT_EQ(StringUtils::FormatTimeShortened(span, culture, suffix), text);
}

TEST(StringUtilsTest, CasingAndSanitising) {
    // Both two-character pairs, in either order, count as one line break, as does a lone carriage
    // return, so no empty lines appear.
    EXPECT_EQ(StringUtils::AdjustLineEnding("a\r\nb\n\rc\rd\ne"), "a\nb\nc\nd\ne");
    EXPECT_EQ(StringUtils::AdjustLineEnding("  "), "  ");
    // The first letter takes two bytes in UTF-8, so it has to be cased as a code point and not as
    // a byte.
    EXPECT_EQ(StringUtils::ToFirstLetterUppercase("élan"), "Élan");
    EXPECT_EQ(StringUtils::ToFirstLetterUppercase("x"), "X");
    EXPECT_EQ(StringUtils::ToUppercaseUnderscore("special-rare"), "SPECIAL_RARE");
    EXPECT_EQ(StringUtils::SanitizeBackslashes(R"(a\b\c)"), "a/b/c");
    EXPECT_EQ(StringUtils::SanitizeEnum("SPECIAL_RARE"), "special-rare");
    EXPECT_EQ(StringUtils::SanitizeEnum("SPECIAL_RARE", false), "special rare");
    EXPECT_EQ(StringUtils::SanitizeEnum(CardRarity::ULTRA_RARE), "ultra-rare");
    EXPECT_EQ(StringUtils::SanitizeEnum(" \t"), "");
    // Each Turkish i maps to its ASCII letter in the same case: the dotted capital to I, the
    // dotless small one to i.
    EXPECT_EQ(StringUtils::SanitizeTurkish("F\u0130R\u0131"), "FIRi");
}

TEST(StringUtilsTest, CasingFollowsTheDeviceCulture) {
    const DefaultCulture turkish("tr_TR");
    EXPECT_EQ(StringUtils::ToUppercaseUnderscore("fire"), "F\u0130RE");
    // Turkish casing turns i into a dotted capital, which the sanitiser then maps back to a plain
    // I. Code that uses the uppercase form as a key needs both steps.
    EXPECT_EQ(StringUtils::SanitizeTurkish(StringUtils::ToUppercaseUnderscore("fire")), "FIRE");
}

TEST(StringUtilsTest, KeysAreCasedAlikeUnderATurkishCultureWhileDisplayTextFollowsIt) {
    const DefaultCulture turkish("tr_TR");
    // The dotless and dotted i of the Turkish culture would turn every key with an I into a miss.
    EXPECT_EQ(StringUtils::SanitizeEnum("FIRE"), "fire");
    // This word contains several letters i, and a single dotless one would make the key differ.
    EXPECT_EQ(StringUtils::SanitizeEnum("LIGHT_VISION"), "light-vision");
    EXPECT_EQ(StringUtils::SanitizeEnum(CardRarity::SPECIAL_RARE, false), "special rare");
    EXPECT_EQ(StringUtils::ToLowerInvariant("MISSION_TITLE"), "mission_title");
    EXPECT_EQ(StringUtils::ToUpperInvariant("gift-i"), "GIFT-I");
    // These two calls follow the culture, so their results suit display but not lookups.
    EXPECT_EQ(StringUtils::ToLower("FIRE"), "f\u0131re") << "display text keeps the culture";
    EXPECT_EQ(StringUtils::ToUpper("fire"), "F\u0130RE");
}

TEST(StringUtilsTest, BlankMeansOnlyWhiteSpaceCodePoints) {
    // The very long texts place the visible character at the far end or at the very start, so the
    // answer must not depend on how much white space surrounds it.
    const struct {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\r\n", true},
        {"\u00a0\u3000\u2028", true},
        {"  x", false},
        {"\u3000\u00e9", false},
        // A broken sequence reads as a replacement character, which is visible.
        {" \xc3", false},
        {" \xff ", false},
        {std::string(1 << 20, ' ') + ".", false},
        {"x" + std::string(1 << 20, ' '), false},
    };
    // Only the first 16 bytes go into the failure message, as two of the texts are over a million
    // characters long.
    for (const auto& [text, blank] : cases) EXPECT_EQ(StringUtils::IsBlank(text), blank) << text.substr(0, 16);
}

TEST(StringUtilsTest, RankAndSplit) {
    // Ranks run from 1 to 5; anything outside gives a question mark.
    EXPECT_EQ(StringUtils::ToRank(1), "I");
    EXPECT_EQ(StringUtils::ToRank(5), "V");
    EXPECT_EQ(StringUtils::ToRank(0), "?");
    EXPECT_EQ(StringUtils::ToRank(6), "?");
    EXPECT_EQ(StringUtils::LastOfSplit("a/b/c", '/'), "c");
    // A trailing separator leaves an empty last piece, while a text without any separator is
    // returned whole.
    EXPECT_EQ(StringUtils::LastOfSplit("a/b/", '/'), "");
    EXPECT_EQ(StringUtils::LastOfSplit("abc", '/'), "abc");
}

TEST(StringUtilsTest, EmailValidation) {
    // The rejected addresses show the rules: the domain needs a dot and a last label longer than
    // one letter, dots may not lead or double, and spaces are refused.
    const std::pair<const char*, bool> cases[] = {
        {"player@example.com", true},
        {"first.last@mail.example.org", true},
        {"player@localhost", false},
        {"player@example.c", false},
        {"player@example..com", false},
        {"first..last@example.com", false},
        {".first@example.com", false},
        {"player@.example.com", false},
        {"play er@example.com", false},
        {"player.example.com", false},
        {"", false},
        {"player@", false},
    };
    for (const auto& [address, valid] : cases) EXPECT_EQ(StringUtils::IsValidEmail(address), valid) << address;
}

TEST(StringUtilsTest, CardIdentifier) {
    EXPECT_TRUE(StringUtils::IsIAN("1234567890123"));
    // The length is counted in code points: this text has 13 digits but 14 bytes, since the last
    // digit takes two.
    EXPECT_TRUE(StringUtils::IsIAN("123456789012\u0663"));  // an Arabic-Indic digit counts
    EXPECT_FALSE(StringUtils::IsIAN("123456789012"));
    EXPECT_FALSE(StringUtils::IsIAN("12345678901234"));
    EXPECT_FALSE(StringUtils::IsIAN("123456789012a"));
    EXPECT_FALSE(StringUtils::IsIAN(""));
}

TEST(StringUtilsTest, EntropyScoreCountsCodePoints) {
    // The score adds a length part to one point each for a digit, mixed case and a symbol. Lengths
    // of 1, 4, 8 and 10 give 1, 2, 3 and 4, so the eleven characters of "aBcdefghi1!" reach 4 + 1
    // + 1 + 1 = 7.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"a", 1},
        {"abcd", 2},
        {"abcdefgh", 3},
        {"abcdefghij", 4},
        {"abcdefghi1", 5},
        {"aBcdefghi1", 6},
        {"aBcdefghi1!", 7},
        {"Ab", 2},
        {"bA", 2},
        {"a b", 2},         // a blank counts as a symbol
        {"\u00A1", 2},      // inside the range from the tilde to the pound sign
        {"|", 1},           // just below the tilde
        {"-", 1},           // the hyphen only bounds the range
        {"\u00A3", 2},
        {"\u00E9\u00E9\u00E9\u00E9", 2},  // four letters, not eight bytes, and not symbols
        {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9", 3},
        {"\u65E5\u672C\u8A9E\u306E\u30D1\u30B9\u30EF\u30FC\u30C9\u3067", 4},
    };
    for (const auto& [password, score] : cases) EXPECT_EQ(StringUtils::EntropyScore(password), score) << password;
}

TEST(StringUtilsTest, DotsAndCultureNames) {
    // The leading copy of the dots has zero alpha, so it takes up the same width as the visible
    // dots without being seen. With no dots the tag is left out as well.
    EXPECT_EQ(StringUtils::WithDots("Searching", 2), "<color=#ffffff00>..</color>Searching..");
    EXPECT_EQ(StringUtils::WithDots("Searching", 0), "Searching");
    // The name is built from the two halves of the language code, so it reads en-EN and not the
    // more usual en-US.
    EXPECT_EQ(StringUtils::GetCultureInfoName(LanguageCode::EN_EN), "en-EN");
    EXPECT_EQ(StringUtils::GetCultureInfoName(LanguageCode::JA_JP), "ja-JP");
    EXPECT_EQ(StringUtils::GetCultureInfoName(LanguageCode::ZH_CN), "zh-CN");
    EXPECT_EQ(StringUtils::GetCultureInfoName(LanguageCode::Unknown), "");
}

TEST(StringUtilsTest, QuantitiesUseTheCultureFloatForm) {
    const icu::Locale german("de", "DE");
    // Quantities get no group separator and no padding zeros, whereas a price gets both grouping
    // and two decimals: 1,234.50.
    EXPECT_EQ(StringUtils::FormatQuantity(1234.5f, English), "1234.5");
    EXPECT_EQ(StringUtils::FormatQuantity(9999.0f, Japanese), "9999");
    EXPECT_EQ(StringUtils::FormatQuantity(1234.5f, german), "1234,5");
    EXPECT_EQ(StringUtils::FormatQuantity(-0.25f, English), "-0.25");
    EXPECT_EQ(StringUtils::FormatPrice(1234.5f, English), "$1,234.50");
    EXPECT_EQ(StringUtils::FormatUsd(4.99f, English, "$"), "$4.99");
    // The culture decides the place of the currency sign as well as the separator: German puts it
    // after the number, here without a space.
    EXPECT_EQ(StringUtils::FormatUsd(4.99f, german, "$"), "4,99$");
}

// The separator of the culture asked each time, never the one of the culture asked before it; cultures that
// differ only by their keywords differ here too.
TEST(StringUtilsTest, QuantitiesFollowEachCultureInTurn) {
    const icu::Locale german("de", "DE");
    // Same language and country as English; only the keyword differs, so a lookup by those two
    // alone would return the wrong separator.
    const icu::Locale arabicDigits("en_US@numbers=arab");
    // The culture is held by reference, so every locale named in the table must outlive it.
    struct Case {
        const icu::Locale& culture;
        float number;
        std::string text;
    };
    // The order of the rows matters: cultures alternate and repeat, so a separator remembered from
    // the previous call would show up as a wrong text. In the Arabic row only the separator
    // changes; the digits stay Latin. Very large numbers switch to exponent form and keep the
    // culture's separator.
    const Case cases[] = {
        {English, 1.5f, "1.5"},
        {german, 1.5f, "1,5"},
        {german, 2.25f, "2,25"},
        {English, 2.25f, "2.25"},
        {german, 3.0f, "3"},
        {german, 0.5f, "0,5"},
        {arabicDigits, 0.5f, "0\u066B5"},
        {English, 0.5f, "0.5"},
        {german, 1.5E+20f, "1,5E+20"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FormatQuantity(c.number, c.culture), c.text) << c.culture.getName() << " " << c.number;
}

// Texts with nothing to replace come back whole.
TEST(StringUtilsTest, SanitizedTextsWithNothingToReplace) {
    EXPECT_EQ(StringUtils::SanitizeTurkish("FIRE"), "FIRE");
    EXPECT_EQ(StringUtils::SanitizeTurkish("\u00C7ORAP"), "\u00C7ORAP");  // shares no byte sequence with the two i's
    // The text consists of nothing but the replaced letter, so the result is built without any
    // surrounding characters.
    EXPECT_EQ(StringUtils::SanitizeTurkish("\u0131"), "i");
    EXPECT_EQ(StringUtils::SanitizeEnum("FIRE"), "fire");
    // A lone underscore is not blank, so it is converted instead of giving an empty string.
    EXPECT_EQ(StringUtils::SanitizeEnum("_"), "-");
}

// Invariant casing, whatever the device culture: ASCII letters alone change in an ASCII text, and a text with
// any other character is cased whole by its code points.
TEST(StringUtilsTest, InvariantCasingOfAsciiAndOtherTexts) {
    const DefaultCulture turkish("tr_TR");
    struct Case {
        std::string text;
        std::string lower;
        std::string upper;
    };
    // The signs @, [, ` and { sit directly beside the ASCII letter ranges and must not change. The
    // text with an embedded zero is built with an explicit length, or it would end after the A.
    // Casing can also change the length: the dotted capital lowers to an i plus a combining dot,
    // and the sharp s rises to SS.
    const Case cases[] = {
        {"", "", ""},
        {"FIRE_rare-2", "fire_rare-2", "FIRE_RARE-2"},
        {"@[`{ AZaz", "@[`{ azaz", "@[`{ AZAZ"},
        {std::string("A\0b", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
        {"I\u0130i\u0131", "ii\u0307i\u0131", "I\u0130II"},
        {"\u00C9LAN \u00e9lan", "\u00e9lan \u00e9lan", "\u00C9LAN \u00C9LAN"},
        {"Stra\u00DFe", "stra\u00DFe", "STRASSE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::ToLowerInvariant(c.text), c.lower) << c.text;
        EXPECT_EQ(StringUtils::ToUpperInvariant(c.text), c.upper) << c.text;
    }
}

TEST(StringUtilsTest, ShortenedQuantities) {
    // The suffixes belong to different steps: the English ones start at a thousand, a million and
    // a billion, the Japanese ones at ten thousand, ten million and ten billion.
    const QuantitySuffix english{LanguageCode::EN_EN, "K", "M", "B"};
    const QuantitySuffix japanese{LanguageCode::JA_JP, "\u4E07", "\u5343\u4E07", "\u767E\u5104"};
    struct Case {
        const icu::Locale& culture;
        const QuantitySuffix& suffix;
        float number;
        std::string text;
    };
    // One decimal is kept and the rest is cut, never rounded: 1999 / 1000 = 1.999 gives 1.9K, and
    // 9999999 / 10000 = 999.9999 gives 999.9. A zero decimal is dropped, so 1000 becomes 1K.
    // Negative numbers pick their unit by size without the sign, so -1500 becomes -1.5K and -999
    // stays whole.
    const Case cases[] = {
        {English, english, 999.0f, "999"},
        {English, english, 1000.0f, "1K"},
        {English, english, 1234.0f, "1.2K"},
        {English, english, 1999.0f, "1.9K"},
        {English, english, 9999.0f, "9.9K"},
        {English, english, 10000.0f, "10K"},
        {English, english, 12345.0f, "12.3K"},
        {English, english, -999.0f, "-999"},
        {English, english, -1500.0f, "-1.5K"},
        {English, english, 1000000.0f, "1M"},
        {English, english, 2500000000.0f, "2.5B"},
        {Japanese, japanese, 999.0f, "999"},
        {Japanese, japanese, 1000.0f, "1000"},
        {Japanese, japanese, 9999.0f, "9999"},
        {Japanese, japanese, 10000.0f, "1\u4E07"},
        {Japanese, japanese, 12345.0f, "1.2\u4E07"},
        {Japanese, japanese, -15000.0f, "-1.5\u4E07"},
        {Japanese, japanese, 9999999.0f, "999.9\u4E07"},
        {Japanese, japanese, 10000000.0f, "1\u5343\u4E07"},
        {Japanese, japanese, 10000000000.0f, "1\u767E\u5104"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::FormatShortenQuantity(c.number, c.culture, c.suffix), c.text) << c.number;
}

TEST(StringUtilsTest, LobbyCodes) {
    // The first character is kept as it is, and after it only digits survive, so "ab1c2" becomes
    // "a12". The result is then split into groups of three from the left: X123456 is cut from "X
    // 1-2 3-4 5 6" and reads X12-345-6, with a shorter last group and no trailing dash.
    const std::pair<const char*, const char*> cases[] = {
        {"X 1-2 3-4 5 6", "X12-345-6"},
        {"A12345678", "A12-345-678"},
        {"A1234", "A12-34"},
        {"Z", "Z"},
        {"ab1c2", "a12"},
        {"", ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(StringUtils::FormatLobbyCode(code), text) << code;
}
