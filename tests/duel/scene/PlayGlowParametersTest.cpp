/*
 * Checks how the glow colours are loaded from JSON, blended for a colour vision mode and severity,
 * and read through the persisted device settings. The expected blends are recomputed here with a
 * linear mix from the Default set towards the mode's set, then compared channel by channel within
 * a small tolerance. The last test builds a real persistence stack over a temporary folder and a
 * file-only secret backend, and runs the loop until the device settings are ready before reading
 * colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "contracts/LogCapture.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

using namespace VMR;
using Core::Scenes::Main::Play::Root::Parameters::GlowColors;
using Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters;
using Core::Scenes::Transition::Settings::ColorblindMode;
using Platform::Color;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Linear blend of all four channels: t = 0 gives from, t = 1 gives to, and a channel going from
// 0.2 to 0.6 at t = 0.25 gives 0.3. It does not clamp t, so callers pass the severity already
// clamped.
Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Uses EXPECT because an ASSERT cannot return from a function with a result. If loading fails, the
// test is marked failed and goes on with a default-constructed set.
PlayGlowParameters Shipped() {
    auto glow = PlayGlowParameters::Load(::VMR::Tests::SourceDir() + "/data/PlayGlowParameters.json");
    EXPECT_TRUE(glow.has_value());
    return glow.value_or(PlayGlowParameters{});
}

// Sums the absolute differences of red, green and blue and ignores alpha. For example, (1, 0, 0)
// against (0, 0, 1) gives 2.
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(PlayGlowParametersTest, SeverityBlendsFromTheNormalColoursAndIsClamped) {
    const PlayGlowParameters glow = Shipped();
    struct Case {
        ColorblindMode Mode;
        float Severity;
        const GlowColors* Towards;
        float Expected;
    };
    // Severity 2 must act as 1 and severity -1 as 0. None and the undefined mode 9 point at
    // Default with an expected weight of 0, so their result stays the normal colour whatever the
    // severity.
    for (const Case c : {Case{ColorblindMode::Protanopic, 0.0f, &glow.Protanope, 0.0f}, Case{ColorblindMode::Protanopic, 1.0f, &glow.Protanope, 1.0f},
                         Case{ColorblindMode::Protanopic, 2.0f, &glow.Protanope, 1.0f}, Case{ColorblindMode::Protanopic, -1.0f, &glow.Protanope, 0.0f},
                         Case{ColorblindMode::Monochromatic, 0.5f, &glow.Monochromatic, 0.5f},
                         Case{ColorblindMode::Deuteranopic, 0.25f, &glow.Deuteranope, 0.25f},
                         Case{ColorblindMode::Tritanopic, 1.0f, &glow.Tritanope, 1.0f}, Case{ColorblindMode::None, 0.7f, &glow.Default, 0.0f},
                         Case{static_cast<ColorblindMode>(9), 1.0f, &glow.Default, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        SCOPED_TRACE(c.Severity);
        ExpectColor(glow.GetHightlightColor(true, c.Mode, c.Severity),
                    Mix(glow.Default.PlayerHighlightColor, c.Towards->PlayerHighlightColor, c.Expected));
        ExpectColor(glow.GetHightlightColor(false, c.Mode, c.Severity),
                    Mix(glow.Default.OpponentHighlightColor, c.Towards->OpponentHighlightColor, c.Expected));
        ExpectColor(glow.GetBaseColor(true, c.Mode, c.Severity), Mix(glow.Default.PlayerBaseColor, c.Towards->PlayerBaseColor, c.Expected));
        ExpectColor(glow.GetBaseColor(false, c.Mode, c.Severity),
                    Mix(glow.Default.OpponentBaseColor, c.Towards->OpponentBaseColor, c.Expected));
    }
}

// The threshold applies to the summed channel difference, so a pair passes with one large
// difference or several small ones. New colours in the data file must keep both the base and the
// highlight pair above 0.6 in all five sets.
TEST(PlayGlowParametersTest, TheShippedSetsKeepTheTwoSidesApartUnderEveryFilter) {
    const PlayGlowParameters glow = Shipped();
    for (const GlowColors* set : {&glow.Default, &glow.Deuteranope, &glow.Protanope, &glow.Tritanope, &glow.Monochromatic}) {
        EXPECT_GT(Distance(set->PlayerHighlightColor, set->OpponentHighlightColor), 0.6f);
        EXPECT_GT(Distance(set->PlayerBaseColor, set->OpponentBaseColor), 0.6f);
    }
}

TEST(PlayGlowParametersTest, ABrokenRecordIsRefusedNamingTheFile) {
    Tests::LogCapture logs;
    TempDirectory folder;
    const auto path = (folder.Path() / "PlayGlowParameters.json").string();
    // PlayerBaseColor has two numbers where the other colours have three. The stream is a
    // temporary, so it is flushed and closed at the end of this statement, before Load opens the
    // file.
    std::ofstream(path) << R"({"Default": {"PlayerBaseColor": [1, 0], "PlayerHighlightColor": [1, 1, 1],
        "OpponentBaseColor": [1, 1, 1], "OpponentHighlightColor": [1, 1, 1]}})";
    EXPECT_FALSE(PlayGlowParameters::Load(path).has_value());
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(logs.Lines.empty());
    EXPECT_NE(logs.Lines.back().second.find(path), std::string::npos);
}

// The duel's readers take the stored filter at each call.
TEST(PlayGlowParametersTest, GetColorsReadsTheStoredFilterAtEachCall) {
    Platform::TestLoop loop;
    TempDirectory data;
    // The lambda holds its own copy of the folder path, so opening the backend does not depend on
    // the lifetime of the expression that produced it.
    Core::Systems::Persistance::CredentialStore credentials{
        "dev1", [path = data.Path()] { return Platform::SecretBackends::OpenAsync(path, Platform::SecretBackends::Probe::FileOnly); }};
    Core::Systems::Persistance::PersistanceSystem system{credentials, (data.Path() / "data").string(), "dev1"};
    Platform::DiContainer container;
    // The container is given objects that live on this stack frame. They are declared before it,
    // so they outlive it.
    container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(credentials);
    container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(system);
    container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
    container.Start();
    auto& persistance = container.Resolve<Core::Services::Persistance::PersistanceService>();
    // Settings become ready while the loop runs, so reading or setting them has to wait for this.
    // The ASSERT stops the test if the limit of 200 is reached first.
    ASSERT_TRUE(loop.RunUntil([&] { return persistance.DeviceSettingsReady(); }, 200));
    const PlayGlowParameters glow = Shipped();

    // Nothing has been stored in the fresh folder yet, so the player's colours must be the
    // unblended Default ones.
    auto [base, highlight] = glow.GetColors(true, persistance);
    ExpectColor(base, glow.Default.PlayerBaseColor);
    ExpectColor(highlight, glow.Default.PlayerHighlightColor);

    using DeviceSettings = Core::Services::Persistance::PersistanceService::DeviceSettings;
    persistance.Set(DeviceSettings::ColorblindMode, ColorblindMode::Tritanopic, false);
    persistance.Set(DeviceSettings::ColorblindSeverity, 0.5f, false);
    // The same glow object now returns the opponent's colours halfway between Default and
    // Tritanope, which shows that the mode and severity were not kept from the first call.
    auto [opponentBase, opponentHighlight] = glow.GetColors(false, persistance);
    ExpectColor(opponentBase, Mix(glow.Default.OpponentBaseColor, glow.Tritanope.OpponentBaseColor, 0.5f));
    ExpectColor(opponentHighlight, Mix(glow.Default.OpponentHighlightColor, glow.Tritanope.OpponentHighlightColor, 0.5f));
    container.Dispose();
}

}  // namespace
