/*
 * Checks the accessibility section of the settings: the colour-blind filter, its severity, and the
 * two sample cards whose glows preview both. The tests start the world, open the settings and then
 * read the widgets, the stored values and the number of device writes. The expected glow is a
 * blend from the default palette towards the filter's palette, with the severity as its weight.
 * Painting the cards is a separate path that waits for the card set to be ready, so the glows work
 * without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsWorld.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/ui/Image.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Settings::ColorblindMode;

namespace {

class SettingsAccessibilityTest : public Tests::Overlays::SettingsWorld {
protected:
    static constexpr const char* SECTION = "Sections/Accessibility/";

    Color PlayerGlow() { return Widget<Image>(std::string(SECTION) + "PlayerCard/Glow").GetColor(); }
    Color OpponentGlow() { return Widget<Image>(std::string(SECTION) + "OpponentCard/Glow").GetColor(); }
    Core::UI::CustomDropdown& Modes() { return Widget<Core::UI::CustomDropdown>(std::string(SECTION) + "ColorblindModeDropdown"); }
    float Severity() { return Widget<Core::UI::CustomSlider>(std::string(SECTION) + "ColorblindSeveritySlider").Fill().Value(); }

    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
        EXPECT_NEAR(actual.a, expected.a, 1e-4f);
    }
    // Linear blend of all four channels without clamping: t = 0 gives from, t = 1 gives to, and
    // 0.2 towards 0.8 at t = 0.5 gives 0.5.
    static Color Mix(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    // Each side starts from its own default colour. With the default palette as the target both
    // ends are equal, so the result is the default whatever t is.
    void ExpectGlows(const Core::Scenes::Main::Play::Root::Parameters::GlowColors& towards, float t) {
        ExpectColor(PlayerGlow(), Mix(Glow.Default.PlayerHighlightColor, towards.PlayerHighlightColor, t));
        ExpectColor(OpponentGlow(), Mix(Glow.Default.OpponentHighlightColor, towards.OpponentHighlightColor, t));
    }
};

TEST_F(SettingsAccessibilityTest, TheGlowsShowTheStoredFilterAtItsSeverity) {
    StartWorld();
    struct Case {
        const char* Name;
        ColorblindMode Mode;
        float Severity;
        const Core::Scenes::Main::Play::Root::Parameters::GlowColors* Towards;
        float Blend;
    };
    for (const Case& c : {Case{"monochromatic at half", ColorblindMode::Monochromatic, 0.5f, &Glow.Monochromatic, 0.5f},
                          Case{"none whatever the severity", ColorblindMode::None, 0.3f, &Glow.Default, 0.0f},
                          Case{"protanopic in full", ColorblindMode::Protanopic, 1.0f, &Glow.Protanope, 1.0f}}) {
        SCOPED_TRACE(c.Name);
        // Stored before the settings open, since the section takes its values on opening; closing
        // at the end of each round lets the next case start anew.
        Persistance().Set(DeviceSettings::ColorblindMode, c.Mode, false);
        Persistance().Set(DeviceSettings::ColorblindSeverity, c.Severity, false);
        OpenSettings();
        // The dropdown index is compared with the enum's number, so the entries have to stay in
        // the order of the enum's values.
        EXPECT_EQ(Modes().SelectedIndex().Value(), static_cast<int>(c.Mode));
        EXPECT_NEAR(Severity(), c.Severity, 1e-4f);
        ExpectGlows(*c.Towards, c.Blend);
        CloseByQuit();
    }
}

TEST_F(SettingsAccessibilityTest, WithNothingStoredTheSectionStartsAtNoneAndFullSeverity) {
    StartWorld();
    OpenSettings();
    EXPECT_EQ(Modes().SelectedIndex().Value(), 0);
    EXPECT_EQ(Modes().SelectedValue().Value(), std::optional<std::string>("None"));
    ASSERT_EQ(Modes().Entries().size(), 5u);
    EXPECT_FLOAT_EQ(Severity(), 1.0f);
    ExpectGlows(Glow.Default, 0.0f);
    // The defaults are only shown: a write here would turn them into a stored choice.
    EXPECT_EQ(DeviceWritesOf("ColorblindMode"), 0);
    EXPECT_EQ(DeviceWritesOf("ColorblindSeverity"), 0);
}

TEST_F(SettingsAccessibilityTest, AChosenFilterAndASeverityDragAreStoredOnceAndTheGlowsFollowTheStoredValue) {
    StartWorld();
    OpenSettings();
    Choose(std::string(SECTION) + "ColorblindModeDropdown", static_cast<int>(ColorblindMode::Monochromatic));
    EXPECT_EQ(Persistance().GetEnum(DeviceSettings::ColorblindMode, ColorblindMode::None), ColorblindMode::Monochromatic);
    EXPECT_EQ(DeviceWritesOf("ColorblindMode"), 1);
    ExpectGlows(Glow.Monochromatic, 1.0f);

    // With nothing stored the severity is full, so the drag starts near the right end, at 0.98,
    // and goes to the middle.
    DragSlider(std::string(SECTION) + "ColorblindSeveritySlider", 0.98f, 0.5f);
    // Only the throttled value moves the glows.
    ExpectGlows(Glow.Monochromatic, 1.0f);
    Loop.StepSeconds(0.15);
    EXPECT_EQ(DeviceWritesOf("ColorblindSeverity"), 1);
    // The fallback of -1 is far from the expected 0.5, so a missing value cannot pass. The glows
    // are then compared with the stored number, because the drag lands only within 0.03 of its
    // target.
    const float stored = Persistance().GetFloat(DeviceSettings::ColorblindSeverity, -1.0f);
    EXPECT_NEAR(stored, 0.5f, 0.03f);
    ExpectGlows(Glow.Monochromatic, stored);
    // Waits on to catch a late second write of the same drag.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(DeviceWritesOf("ColorblindSeverity"), 1);
}

TEST_F(SettingsAccessibilityTest, ACardSetNeverReadyLeavesTheCardsEmptyAndClosingDuringTheWaitPaintsNothing) {
    StartWorld();
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->IAN = "S4-NAT-017";
    // The card is in the set but the set is not marked ready, so what is tested is the wait and
    // not an empty set.
    LoadingCards.Cards = {card};
    OpenSettings();
    Loop.StepSeconds(1.0);
    EXPECT_TRUE(Painter.Painted.empty());
    // The rest of the section still works.
    Choose(std::string(SECTION) + "ColorblindModeDropdown", static_cast<int>(ColorblindMode::Tritanopic));
    ExpectGlows(Glow.Tritanope, 1.0f);

    CloseByQuit();
    // The set becomes ready only after closing; a wait that outlived the overlay would now record
    // a paint.
    LoadingCards.Ready = true;
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(Painter.Painted.empty());
}

TEST_F(SettingsAccessibilityTest, OnceTheCardSetIsReadyOneCardIsPaintedSmallInBothViews) {
    StartWorld();
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->IAN = "S4-NAT-017";
    LoadingCards.Cards = {card};
    OpenSettings();
    LoadingCards.Ready = true;
    Loop.StepFrames(3);
    ASSERT_EQ(Painter.Painted.size(), 2u);
    const auto* player = Part(std::string(SECTION) + "PlayerCard/CardDisplayer").GetComponent<Core::Services::Cards::NewCardUIDisplayer>();
    const auto* opponent = Part(std::string(SECTION) + "OpponentCard/CardDisplayer").GetComponent<Core::Services::Cards::NewCardUIDisplayer>();
    // The order of painting is fixed too: the player's card first, then the opponent's.
    EXPECT_EQ(Painter.Painted[0].Displayer, player);
    EXPECT_EQ(Painter.Painted[1].Displayer, opponent);
    for (const auto& paint : Painter.Painted) {
        EXPECT_EQ(paint.Ian, "S4-NAT-017");
        EXPECT_FALSE(paint.IsFull);
        // The optional must hold false; an unset value would not be equal to it.
        EXPECT_EQ(paint.Greyscale, std::optional<bool>(false));
        EXPECT_TRUE(paint.Skeleton);
        EXPECT_FALSE(paint.AwaitArt);
    }
}

}  // namespace
