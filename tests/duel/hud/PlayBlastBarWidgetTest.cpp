/*
 * Builds a blast gauge in a headless scene, feeds it powers, previews, skins and blast states, and
 * reads back what it shows. Texts change inside the call, while the fills run over simulated time,
 * so the tests check texts first and then advance the clock before they read a fill. Fill,
 * particle, blast and shine levels are read from the properties of the gauge images, not from the
 * widget's own bookkeeping. The committed level is asked of the gauge itself, which lets a preview
 * be told apart from a real change. Two further tests cover the blast button's cross-fade and the
 * loading of the gauge's parameter file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "cards/skins/PlaySkinAttackAssets.h"
#include "cards/skins/PlaySkinParameters.h"
#include "contracts/LogCapture.h"
#include "duel/hud/HudWidgetsWorld.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "platform/render/Material.h"
#include "support/TempDirectory.h"

namespace VMR::Tests::DuelHud {
namespace {

using Gauge = Common::PlayBlastBarWidget;

class PlayBlastBarWidgetTest : public HudWidgetsWorld {
protected:
    // The base class is constructed before Bar, so the builder can already attach the gauge to
    // Root. The parameters are set in the body, before a test body can start an animation.
    PlayBlastBarWidgetTest() : Bar(UI::PlayUiWidgets::BuildBlastBar(Root, 0.0f, 0.0f, true)) { Bar.SetParameters(BlastBar); }

    // The front fill is what the player sees move first. It can differ from Bar.Fill(), which
    // keeps the committed share even while a preview is drawn.
    float Front() const { return Gauge::ReadProperty(&ImageAt(Bar, "Fills/MainFill"), Gauge::PROPERTY_FILL); }
    float Back() const { return Gauge::ReadProperty(&ImageAt(Bar, "Fills/SubFill"), Gauge::PROPERTY_FILL); }
    // The particle level is a property of the front image too, yet it follows the committed share:
    // 0.8 times the fill, with the fill counted as 1 at most.
    float Particles() const { return Gauge::ReadProperty(&ImageAt(Bar, "Fills/MainFill"), Gauge::PROPERTY_PARTICLES); }
    std::string Value() const { return TextAt(Bar, "Value"); }
    std::string Diff() const { return TextAt(Bar, "PowerDiffHolder/PowerDiff"); }
    // Brings the gauge to rest at a known level. The difference is 0, so no caption floats, and
    // 1.5 seconds outlast the front run, the back's delay and the back run.
    void Settle(int power, int maxPower) {
        Bar.SetPlayablePower(power, maxPower, 0);
        Seconds(1.5);
    }

    Gauge& Bar;
};

TEST_F(PlayBlastBarWidgetTest, ASpendDropsTheFrontAtOnceAndTheBackAfterTheDelayWhileTheNegativeDifferenceFloats) {
    Settle(5, 10);
    ASSERT_NEAR(Front(), 0.5f, 1e-4);
    ASSERT_NEAR(Back(), 0.5f, 1e-4);

    // The target is 3 / 10 = 0.3, so both fills have to travel from 0.5 to 0.3, at different
    // times.
    Bar.SetPlayablePower(3, 10, -2);
    EXPECT_EQ(Value(), "3");
    EXPECT_EQ(Diff(), "-2");
    const auto& diff = *Get(Bar, "PowerDiffHolder/PowerDiff").GetComponent<Platform::Text>();
    EXPECT_TRUE(diff.EnableVertexGradient());
    EXPECT_EQ(diff.ColorGradient().TopLeft, BlastBar.PowerDiffNegativeGradient.TopLeft);
    // At 0.2 seconds the front is halfway from 0.5 to 0.3, hence 0.4. The tolerance is wide here
    // because time advances in whole frames.
    Seconds(0.2);
    EXPECT_NEAR(Front(), 0.4f, 0.02f);
    EXPECT_NEAR(Back(), 0.5f, 1e-4);
    // 0.41 seconds have passed since the spend, just enough for the front to arrive.
    Seconds(0.21);
    EXPECT_NEAR(Front(), 0.3f, 1e-4);
    EXPECT_NEAR(Bar.Fill(), 0.3f, 1e-4);
    // The back still shows what was just spent through the whole delay.
    Seconds(0.18);
    EXPECT_NEAR(Back(), 0.5f, 1e-4);
    // That makes 1.04 seconds in all: the back has caught up and the floating caption has been
    // emptied.
    Seconds(0.45);
    EXPECT_NEAR(Back(), 0.3f, 1e-4);
    EXPECT_EQ(Diff(), "");
}

// One input and its expected display. Shown is the power text, and an empty Floated means that no
// difference caption appears.
struct PowerCase {
    const char* Name;
    int Power;
    int MaxPower;
    int PowerDiff;
    const char* Shown;
    float Fill;
    float Particles;
    const char* Floated;
};

class GaugePowerCases : public PlayBlastBarWidgetTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(GaugePowerCases, ShowsTheClampedPowerAndFillsByItsShareOfTheMaximum) {
    const auto& c = GetParam();
    // Both texts are compared before any time passes, because the floating difference is emptied
    // again once it has run.
    Bar.SetPlayablePower(c.Power, c.MaxPower, c.PowerDiff);
    EXPECT_EQ(Value(), c.Shown);
    EXPECT_EQ(Diff(), c.Floated);
    Seconds(1.0);
    EXPECT_NEAR(Front(), c.Fill, 1e-4);
    EXPECT_NEAR(Back(), c.Fill, 1e-4);
    EXPECT_NEAR(Bar.Fill(), c.Fill, 1e-4);
    EXPECT_NEAR(Particles(), c.Particles, 1e-4);
}

// The fill may exceed 1 while the particles stop at 0.8: 12 / 10 gives 1.2 and 0.8, but 7 / 10
// gives 0.7 and 0.7 * 0.8 = 0.56. A power of -1 reads "0", and a maximum of 0 gives an empty bar
// instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Powers, GaugePowerCases,
                         ::testing::Values(PowerCase{"Overfilled", 12, 10, 2, "12", 1.2f, 0.8f, "+2"},
                                           PowerCase{"Negative", -1, 10, 0, "0", 0.0f, 0.0f, ""},
                                           PowerCase{"NoMaximum", 4, 0, 0, "4", 0.0f, 0.0f, ""},
                                           PowerCase{"Part", 7, 10, 0, "7", 0.7f, 0.56f, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayBlastBarWidgetTest, APreviewWhileTheCommittedFillRunsIsIgnoredAndNoPreviewChangesTheCommittedFill) {
    Bar.SetPlayablePower(5, 10, 0);
    // Two frames leave the committed run unfinished, which is the state in which a preview must be
    // dropped.
    Frames(2);
    Bar.PreviewPlayablePower(2, 10, true);
    Seconds(1.0);
    EXPECT_EQ(Value(), "5");
    EXPECT_NEAR(Front(), 0.5f, 1e-4);

    // The same preview is accepted now that the committed run is over, so the earlier refusal came
    // from the timing and not from the values.
    Bar.PreviewPlayablePower(2, 10, true);
    EXPECT_EQ(Value(), "2");
    Seconds(0.5);
    EXPECT_NEAR(Front(), 0.2f, 1e-4);
    // A lower preview moves the front alone. The back stays at 0.5, and the gap from 0.2 to 0.5
    // shows what would be spent.
    EXPECT_NEAR(Back(), 0.5f, 1e-4);
    EXPECT_NEAR(Bar.Fill(), 0.5f, 1e-4);
    // The particles follow the committed fill, not the preview.
    EXPECT_NEAR(Particles(), 0.4f, 1e-4);
    // A higher preview raises the back to 0.8 instead, while the committed share remains 0.5.
    Bar.PreviewPlayablePower(8, 10, false);
    Seconds(0.5);
    EXPECT_NEAR(Back(), 0.8f, 1e-4);
    EXPECT_NEAR(Bar.Fill(), 0.5f, 1e-4);
}

TEST_F(PlayBlastBarWidgetTest, TheGainCaptionAndTheLootCounterShowOnlyWhatTheyMean) {
    Bar.SetPlayablePowerGain(2);
    EXPECT_EQ(TextAt(Bar, "Gain"), "+2/t");
    Bar.SetPlayablePowerGain(0);
    EXPECT_EQ(TextAt(Bar, "Gain"), "");

    struct Loot {
        int Current;
        int Max;
        bool Shown;
    };
    // The counter is visible strictly between none and full, so 0/3 and 3/3 hide it. The final 1/3
    // checks that it returns after being hidden. Its text is updated even while it is hidden.
    for (const Loot& loot : {Loot{2, 3, true}, Loot{0, 3, false}, Loot{3, 3, false}, Loot{1, 3, true}}) {
        Bar.SetLootCharges(loot.Current, loot.Max);
        EXPECT_EQ(Get(Bar, "LootCharges").ActiveSelf(), loot.Shown) << loot.Current << "/" << loot.Max;
        EXPECT_EQ(TextAt(Bar, "LootCharges/Value"), "<color=#FFFFFFFF>" + std::to_string(loot.Current) + "</color>/" + std::to_string(loot.Max));
    }
}

TEST_F(PlayBlastBarWidgetTest, EachDotShowsItsBlastUsableUsedUpOrLocked) {
    struct DotCase {
        bool HasSprite;
        // Three states: true is usable, false is used up, and empty is locked.
        std::optional<bool> Enabled;
        bool EnabledShown;
        bool DisabledShown;
        bool LockShown;
    };
    // With a sprite, a locked blast shows the disabled picture under the lock. Without one,
    // neither picture appears and the lock alone can show.
    const DotCase cases[] = {
        {true, std::nullopt, false, true, true}, {true, true, true, false, false},   {true, false, false, true, false},
        {false, std::nullopt, false, false, true}, {false, true, false, false, false}, {false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The cases share one gauge, so each call also has to undo what the previous case left
        // active.
        Bar.SetBlastSprites(c.HasSprite ? Picture("fireball") : nullptr, nullptr, nullptr);
        Bar.SetBlastAvailable(0, c.Enabled);
        const std::string at = std::string(c.HasSprite ? "sprite " : "none ") + (c.Enabled ? (*c.Enabled ? "true" : "false") : "empty");
        EXPECT_EQ(Get(Bar, "Dots/First/Enabled").ActiveSelf(), c.EnabledShown) << at;
        EXPECT_EQ(Get(Bar, "Dots/First/Disabled").ActiveSelf(), c.DisabledShown) << at;
        EXPECT_EQ(Get(Bar, "Dots/First/Lock").ActiveSelf(), c.LockShown) << at;
    }
    // Only slots 0 to 2 exist.
    Bar.SetBlastSprites(Picture("a"), Picture("b"), Picture("c"));
    Bar.SetBlastAvailable(2, false);
    // Slot 3 is out of range and must be ignored: the third dot, at index 2, keeps its used-up
    // look.
    Bar.SetBlastAvailable(3, true);
    EXPECT_FALSE(Get(Bar, "Dots/Third/Enabled").ActiveSelf());
    EXPECT_TRUE(Get(Bar, "Dots/Third/Disabled").ActiveSelf());
    EXPECT_FALSE(Get(Bar, "Dots/Third/Lock").ActiveSelf());
}

TEST_F(PlayBlastBarWidgetTest, ASkinGivesTheGaugeItsOwnMaterialsKeepsTheLevelAndStartsTheBlastLookAndShine) {
    Settle(6, 10);
    Parameters::Skins::PlaySkinParameters skin;
    skin.BlastBarMaterial = Platform::Material::Create(UI::PlayUiWidgets::GAUGE_SHADER);
    skin.BlastBarPreviewMaterial = Platform::Material::Create(UI::PlayUiWidgets::GAUGE_SHADER);
    skin.BlastBarTextColor = {0.1f, 0.2f, 0.3f, 1.0f};
    Parameters::Skins::PlaySkinBlastBarAssets assets;
    assets.Gauge = Picture("gauge");
    Bar.SetSkin(skin, assets);
    auto& main = ImageAt(Bar, "Fills/MainFill");
    // The gauge must draw with its own material, since writing levels into the skin's one would
    // change it for everything else that uses it.
    EXPECT_NE(main.SharedMaterial(), skin.BlastBarMaterial);
    EXPECT_EQ(main.SharedMaterial()->ShaderName(), UI::PlayUiWidgets::GAUGE_SHADER);
    EXPECT_EQ(ImageAt(Bar, "Body").SpriteName(), "gauge");
    EXPECT_EQ(Get(Bar, "Value").GetComponent<Platform::Text>()->GetColor(), skin.BlastBarTextColor);
    // Read with no time in between: the new materials must receive the current 0.6 at once, not
    // refill from zero.
    EXPECT_NEAR(Front(), 0.6f, 1e-4);
    EXPECT_NEAR(Back(), 0.6f, 1e-4);
    Seconds(0.3);
    EXPECT_NEAR(Gauge::ReadProperty(&main, Gauge::PROPERTY_BLAST), 1.0f, 1e-4);
    // The shine sweeps again and again.
    float highest = 0.0f;
    float lowestAfterPeak = 1.0f;
    for (int i = 0; i < 160; ++i) {
        Frames();
        const float reflect = Gauge::ReadProperty(&main, Gauge::PROPERTY_REFLECT);
        // The low is tracked only after an earlier frame has passed 0.95. A shine that climbs and
        // stays up would therefore fail the check below.
        if (highest > 0.95f) lowestAfterPeak = std::min(lowestAfterPeak, reflect);
        highest = std::max(highest, reflect);
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(lowestAfterPeak, 0.2f);
    // The skin's shared materials never see the gauge's writes.
    EXPECT_FALSE(skin.BlastBarMaterial->HasProperty(Gauge::PROPERTY_REFLECT));
    EXPECT_FALSE(skin.BlastBarPreviewMaterial->HasProperty(Gauge::PROPERTY_FILL));
}

TEST_F(PlayBlastBarWidgetTest, TheBlastButtonDoesNothingBeforeItsSkinThenCrossFadesToTheOtherPicture) {
    auto& button = UI::PlayUiWidgets::BuildBlastButton(Root, 0.0f, 0.0f, Record());
    button.SetState(true);
    Seconds(0.5);
    // Without a skin there are no pictures to fade between, so the state change leaves the overlay
    // empty and transparent.
    EXPECT_EQ(ImageAt(button, "Overlay").GetSprite(), nullptr);
    EXPECT_NEAR(AlphaAt(button, "Overlay"), 0.0f, 1e-4);

    Parameters::Skins::PlaySkinBlastBarAssets assets;
    assets.OpenButton = Picture("open");
    assets.CloseButton = Picture("close");
    button.SetSkin(assets);
    EXPECT_EQ(ImageAt(button, "Underlay").SpriteName(), "open");
    // The new picture starts on the transparent overlay while the underlay keeps the old one. The
    // underlay takes the new picture by the end of the fade, so the old one stays visible beneath
    // it meanwhile.
    button.SetState(true);
    EXPECT_EQ(ImageAt(button, "Overlay").SpriteName(), "close");
    EXPECT_NEAR(AlphaAt(button, "Overlay"), 0.0f, 1e-4);
    EXPECT_EQ(ImageAt(button, "Underlay").SpriteName(), "open");
    Seconds(0.3);
    EXPECT_NEAR(AlphaAt(button, "Overlay"), 1.0f, 1e-4);
    EXPECT_EQ(ImageAt(button, "Underlay").SpriteName(), "close");
}

TEST(PlayBlastBarParametersTest, AShineSweepOfNoLengthStopsTheStartWithOneLineNamingTheFile) {
    const std::string source = SourceDir() + "/data/duel/PlayBlastBarParameters.json";
    // The unedited file has to load first. Otherwise a failure below could come from something
    // other than the changed value.
    ASSERT_TRUE(Parameters::PlayBlastBarParameters::Load(source));
    TempDirectory folder;
    for (const char* value : {"0", "-0.5"}) {
        std::ifstream in(source);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find("\"ReflectDuration\"");
        ASSERT_NE(at, std::string::npos);
        // The cut runs from the key up to the next comma, so the entry must be followed by another
        // one. For "0" the text becomes "ReflectDuration": 0 with the comma kept.
        const auto end = text.find(',', at);
        text.replace(at, end - at, std::string("\"ReflectDuration\": ") + value);
        const auto path = (folder.Path() / "PlayBlastBarParameters.json").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load reads it.
        std::ofstream(path) << text;
        // A fresh capture for each value keeps the count of error lines at one per load.
        LogCapture logs;
        EXPECT_FALSE(Parameters::PlayBlastBarParameters::Load(path)) << value;
        const auto errors = logs.LinesAt(Platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << value;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("ReflectDuration"), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace VMR::Tests::DuelHud
