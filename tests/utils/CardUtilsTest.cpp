/*
 * Checks the pure lookups and parsers that turn card identifiers, names and seasons into
 * enumeration values, numbers and icon names. Most tests are tables pairing an input with its
 * expected answer, including empty and malformed text. The one test that changes global state, the
 * default ICU locale, puts it back before it asserts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <unicode/locid.h>

#include "contracts/helpers/CardUtils.h"

using VMR::Core::Utils::CardUtils;
using VMR::DTO::TcgCommon::CardElement;
using VMR::DTO::TcgCommon::CardFaction;
using VMR::DTO::TcgCommon::CardGrade;
using VMR::DTO::TcgCommon::CardRarity;

TEST(CardUtilsTest, GradeTables) {
    // No grade and grade C both gain 0 power, but they differ in gems: 1 without a grade, 2 for C.
    const std::tuple<std::optional<CardGrade>, int, int> cases[] = {
        {CardGrade::A, 30, 4}, {CardGrade::B, 15, 3}, {CardGrade::C, 0, 2}, {CardGrade::S, 45, 5}, {std::nullopt, 0, 1},
    };
    for (const auto& [grade, power, gems] : cases) {
        EXPECT_EQ(CardUtils::GetPowerGainedFromGrade(grade), power);
        EXPECT_EQ(CardUtils::GetGemCountFromGrade(grade), gems);
    }
}

TEST(CardUtilsTest, SeasonAndSetFromIdentifier) {
    // Counting from 0, the season is the digit at position 4 and the set the digit at position 5:
    // "1234" is followed by 3, then 2.
    EXPECT_EQ(CardUtils::GetSeasonFromIan("1234325678901"), 3);
    EXPECT_EQ(CardUtils::GetSetFromIan("1234325678901"), 2);
    EXPECT_TRUE(CardUtils::IsUsingAtlas("1234325678901"));
    EXPECT_FALSE(CardUtils::IsUsingAtlas("1234215678901"));
    // Too short to hold both digits, so season and set fall back to 1, although position 4 holds a
    // 5.
    EXPECT_EQ(CardUtils::GetSeasonFromIan("12345"), 1);
    EXPECT_EQ(CardUtils::GetSetFromIan("12345"), 1);
    EXPECT_EQ(CardUtils::GetSeasonFromIan(""), 1);
    // Long enough, but with a letter in the place of the digit: the answer is 0, which keeps a
    // malformed identifier apart from a short one.
    EXPECT_EQ(CardUtils::GetSetFromIan("12342x5678901"), 0);
    // Six characters are enough to be read by position, so this gives 0 for the letter and not the
    // fallback 1.
    EXPECT_EQ(CardUtils::GetSeasonFromIan("1234x1"), 0);
}

TEST(CardUtilsTest, ParsesEnumerationNames) {
    for (const auto* text : {"fire", "Fire", "FIRE"}) EXPECT_EQ(CardUtils::ParseElement(text), CardElement::FIRE) << text;
    EXPECT_EQ(CardUtils::ParseElement("smoke"), std::nullopt);
    EXPECT_EQ(CardUtils::ParseElement(" "), std::nullopt);
    EXPECT_EQ(CardUtils::ParseElement("Unknown"), std::nullopt);
    EXPECT_EQ(CardUtils::ParseFaction("korvell"), CardFaction::KORVELL);
    // Digits name the member of that number; a number no member has is none.
    EXPECT_EQ(CardUtils::ParseFaction("1"), CardFaction::KORVELL);
    // A leading zero is accepted, so the text is read as a number and not compared as written.
    EXPECT_EQ(CardUtils::ParseElement("03"), CardElement::FIRE);
    EXPECT_EQ(CardUtils::ParseFaction("7"), std::nullopt);
    // Names of two words are accepted joined or with a hyphen, in any of the casings listed.
    const std::pair<const char*, std::optional<CardRarity>> rarities[] = {
        {"UltraRare", CardRarity::ULTRA_RARE}, {"ultra-rare", CardRarity::ULTRA_RARE},
        {"specialrare", CardRarity::SPECIAL_RARE}, {"special-rare", CardRarity::SPECIAL_RARE},
        {"mythic", CardRarity::MYTHIC}, {"legendary", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, rarity] : rarities) EXPECT_EQ(CardUtils::ParseRarity(text), rarity) << text;
    const std::pair<const char*, std::optional<CardGrade>> grades[] = {
        {"A", CardGrade::A}, {"s", CardGrade::S}, {"AA", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, grade] : grades) EXPECT_EQ(CardUtils::ParseGrade(text), grade) << text;
}

TEST(CardUtilsTest, ParsingSurvivesTurkishCasing) {
    const auto previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    const auto element = CardUtils::ParseElement("light");
    const auto rarity = CardUtils::ParseRarity("UltraRare");
    // Restored before the expectations, so later tests do not inherit the Turkish locale.
    icu::Locale::setDefault(previous, status);
    EXPECT_EQ(element, CardElement::LIGHT);
    EXPECT_EQ(rarity, CardRarity::ULTRA_RARE);
}

TEST(CardUtilsTest, FactionsAndIcons) {
    EXPECT_EQ(CardUtils::GetFactionFromSeason("S1"), CardFaction::SOLVANE);
    EXPECT_EQ(CardUtils::GetFactionFromSeason("s2"), CardFaction::KORVELL);
    EXPECT_EQ(CardUtils::GetFactionFromSeason("s3"), CardFaction::VARROW);
    EXPECT_EQ(CardUtils::GetFactionFromSeason("s4"), std::nullopt);
    EXPECT_EQ(CardUtils::GetFactionFromSeason(""), std::nullopt);
    // The set matters in season 2, where set 1 gives "korvell" and set 2 "iron-dusk".
    const std::tuple<int, int, const char*> icons[] = {
        {1, 7, "solvane"}, {2, 1, "korvell"}, {2, 2, "iron-dusk"}, {3, 0, "varrow"}, {4, 1, "iron-dusk"},
    };
    for (const auto& [season, set, icon] : icons) EXPECT_EQ(CardUtils::GetIconFromSeasonAndSet(season, set), icon);
}

TEST(CardUtilsTest, NameLabelAnchor) {
    // The two names lie on either side of the limit: 12 characters still count as short, 13 do
    // not.
    EXPECT_FLOAT_EQ(CardUtils::GetAnchorX("Twelve chars"), 0.3f);
    EXPECT_FLOAT_EQ(CardUtils::GetAnchorX("Thirteen char"), 0.2f);
    // Six characters that take 18 bytes in UTF-8, so counting bytes would put the name over the
    // limit of 12.
    EXPECT_TRUE(CardUtils::IsShortCardName("\u65E5\u672C\u8A9E\u306E\u540D\u524D"));  // characters, not bytes
}

TEST(CardUtilsTest, RarityOrderPutsDivineFirst) {
    std::vector<CardRarity> rarities = {CardRarity::COMMON, CardRarity::UNIQUE, CardRarity::DIVINE, CardRarity::RARE};
    // A rarity missing from the order gets -1 and would sort ahead of DIVINE, which the expected
    // list below would reveal.
    const auto index = [](CardRarity r) {
        const auto& order = CardUtils::RARITIES_ORDER;
        const auto found = std::find(order.begin(), order.end(), r);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    std::sort(rarities.begin(), rarities.end(), [&](CardRarity a, CardRarity b) { return index(a) < index(b); });
    EXPECT_EQ(rarities, (std::vector<CardRarity>{CardRarity::DIVINE, CardRarity::UNIQUE, CardRarity::RARE, CardRarity::COMMON}));
    EXPECT_EQ(CardUtils::RARITIES_ORDER.size(), 8u);
}
