/*
 * Checks the colour helpers against literal results: hexadecimal text, lookups by rarity and
 * element, the text colour for a background, and intensity and alpha changes. The lookup tests
 * compare with the same named constants whose hexadecimal forms are fixed by the first test. A
 * changed shade therefore fails only there, while a changed mapping fails in its own table.
 */
#include <gtest/gtest.h>

#include "contracts/helpers/ColorUtils.h"

using VMR::Core::Utils::ColorUtils;
using VMR::DTO::TcgCommon::CardElement;
using VMR::DTO::TcgCommon::CardRarity;
using VMR::Platform::Color;

TEST(ColorUtilsTest, NamedColoursHaveTheirHexadecimalForms) {
    const std::pair<Color, const char*> cases[] = {
        {ColorUtils::COMMON_COLOR, "#DEDBD5"},  {ColorUtils::UNCOMMON_COLOR, "#5DD65C"},
        {ColorUtils::MYTHIC_COLOR, "#DAA900"},  {ColorUtils::NATURE_COLOR, "#4EAC38"},
        {ColorUtils::EARTH_COLOR, "#C66B34"},   {ColorUtils::DARKNESS_COLOR, "#7B3BF2"},
        {ColorUtils::FIRE_COLOR, "#C43D2F"},    {ColorUtils::WATER_COLOR, "#196DEB"},
        {ColorUtils::LIGHT_COLOR, "#E7DC53"},   {ColorUtils::AIR_COLOR, "#7DDEE8"},
    };
    for (const auto& [color, hex] : cases) {
        // The six digits are checked first without alpha, then with it; the named colours are
        // opaque, so the longer form ends in FF.
        EXPECT_EQ(ColorUtils::ToHexa(color, false), hex);
        EXPECT_EQ(ColorUtils::ToHexa(color, true), std::string(hex) + "FF");
    }
}

TEST(ColorUtilsTest, ToHexaRoundsHalfToEvenAndClamps) {
    // 0.5 * 255 = 127.5 rounds to 128 (even); out-of-range channels clamp.
    EXPECT_EQ(ColorUtils::ToHexa(Color(0.5f, -1.0f, 2.0f, 0.0f), true), "#8000FF00");
    // The zero alpha is left out of the text and does not alter the other three channels.
    EXPECT_EQ(ColorUtils::ToHexa(Color(0.5f, -1.0f, 2.0f, 0.0f), false), "#8000FF");
}

TEST(ColorUtilsTest, RarityColourTable) {
    // Only UNCOMMON and MYTHIC have a colour of their own here; UNIQUE, DIVINE and Unknown share
    // the one for COMMON.
    const std::pair<CardRarity, Color> cases[] = {
        {CardRarity::UNCOMMON, ColorUtils::UNCOMMON_COLOR}, {CardRarity::MYTHIC, ColorUtils::MYTHIC_COLOR},
        {CardRarity::COMMON, ColorUtils::COMMON_COLOR},     {CardRarity::UNIQUE, ColorUtils::COMMON_COLOR},
        {CardRarity::DIVINE, ColorUtils::COMMON_COLOR},     {CardRarity::Unknown, ColorUtils::COMMON_COLOR},
    };
    for (const auto& [rarity, color] : cases) EXPECT_EQ(ColorUtils::GetGradeColor(rarity), color);
}

TEST(ColorUtilsTest, ElementColourTable) {
    const std::pair<CardElement, Color> cases[] = {
        {CardElement::AIR, ColorUtils::AIR_COLOR},     {CardElement::DARK, ColorUtils::DARKNESS_COLOR},
        {CardElement::EARTH, ColorUtils::EARTH_COLOR}, {CardElement::FIRE, ColorUtils::FIRE_COLOR},
        {CardElement::LIFE, ColorUtils::NATURE_COLOR}, {CardElement::LIGHT, ColorUtils::LIGHT_COLOR},
        {CardElement::WATER, ColorUtils::WATER_COLOR}, {CardElement::Unknown, Color::White()},
    };
    // LIFE gives the nature colour, and an Unknown element gives plain white rather than one of
    // the named colours.
    for (const auto& [element, color] : cases) EXPECT_EQ(ColorUtils::GetColorFromElement(element), color);
}

TEST(ColorUtilsTest, TextColourFollowsBackgroundValue) {
    EXPECT_EQ(ColorUtils::GetTextColor(Color(1.0f, 1.0f, 0.0f)), Color::Black());
    EXPECT_EQ(ColorUtils::GetTextColor(Color(0.0f, 0.0f, 0.4f)), Color::White());
    // A mid grey of 0.5 still gets white text, so the switch to black lies above it.
    EXPECT_EQ(ColorUtils::GetTextColor(Color(0.5f, 0.5f, 0.5f)), Color::White());
}

TEST(ColorUtilsTest, IntensityAndAlpha) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // Intensity 1 doubles the channels, alpha included: 0.1 becomes 0.2 and 0.4 becomes 0.8.
    // Intensity 0 leaves the colour as it was.
    EXPECT_EQ(ColorUtils::WithIntensity(c, 1.0f), Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(ColorUtils::WithIntensity(c, 0.0f), c);
    // The alpha is replaced, not multiplied: 0.4 becomes 0.9.
    EXPECT_EQ(ColorUtils::WithAlpha(c, 0.9f), Color(0.1f, 0.2f, 0.3f, 0.9f));
}
