/*
 * Checks the settings overlay as a whole: how it opens and closes, how it fits the footer and
 * header around it, and how values travel between widgets and storage. On opening, the widgets
 * take the stored values or the defaults and write nothing. After that a slider drag reaches
 * storage through a throttle, while a toggle is stored by the time the tap returns. The write
 * counts tell one save from several, and the playing music and the foil materials are checked
 * against the same values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettingsWorld.h"
#include "overlays/audio/AudioMusics.h"
#include "overlays/audio/AudioReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutFooterTab;
using Core::Services::Layout::LayoutHeaderModel;

namespace {

class SettingsOverlayTest : public Tests::Overlays::SettingsWorld {
protected:
    float BackgroundAlpha() { return Widget<Image>("Background").GetColor().a; }
    int TopPadding() { return Widget<VerticalLayoutGroup>("Sections").Padding().Top; }
    // The fallback of -1 lies outside the values the tests expect, so a key that was never stored
    // cannot pass for a stored one.
    float Stored(DeviceSettings key) { return Persistance().GetFloat(key, -1.0f); }
    float Fill(const std::string& path) { return Widget<Core::UI::CustomSlider>(path).Fill().Value(); }
    bool Checked(const std::string& path) { return Widget<Core::UI::CustomToggle>(path).IsChecked().Value(); }
};

TEST_F(SettingsOverlayTest, TheQuitFooterShowsWhileOpenAndExactlyThePreviousFooterComesBack) {
    StartWorld();
    struct Case {
        const char* Name;
        std::shared_ptr<const LayoutFooterModel> Before;
    };
    // A null model means no footer at all, while a model without a tab is the quit-only footer;
    // the two must not be mixed up when the footer is restored.
    for (const Case& c : {Case{"no footer", nullptr},
                          Case{"tab bar", std::make_shared<const LayoutFooterModel>(LayoutFooterTab::Inventory)},
                          Case{"quit footer", std::make_shared<const LayoutFooterModel>(std::nullopt)}}) {
        SCOPED_TRACE(c.Name);
        Layout().ShowFooter(c.Before);
        // A tab navigates first; the overlay opens over the scene it led to.
        Loop.StepSeconds(1.5);
        OpenSettings();
        EXPECT_TRUE(Settings().IsOpened());
        // Fatal, because the next line dereferences the footer.
        ASSERT_NE(Layout().Footer().Value(), nullptr);
        EXPECT_TRUE(Layout().Footer().Value()->IsQuitOnly());

        CloseByQuit();
        EXPECT_FALSE(Settings().IsOpened());
        // Compares by content, so a restored footer may be another object; the line after it
        // checks separately that no footer stays no footer.
        EXPECT_TRUE(LayoutFooterModel::AreEquivalent(Layout().Footer().Value(), c.Before));
        EXPECT_EQ(Layout().Footer().Value() == nullptr, c.Before == nullptr);
    }
}

TEST_F(SettingsOverlayTest, BackgroundAndTopPaddingFollowTheDuelAndTheHeader) {
    StartWorld();
    // Without a header the padding is 50, with a header but no visible title 250, and with a title
    // 300. A title of blanks counts as absent. The background is opaque outside a duel and drops
    // to 0.9 in one, so the last case changes both values.
    struct Case {
        const char* Name;
        std::shared_ptr<const LayoutHeaderModel> Header;
        bool InDuel;
        float Alpha;
        int Padding;
    };
    // The duel case goes last: a started duel stays started.
    for (const Case& c : {Case{"no header", nullptr, false, 1.0f, 50},
                          Case{"blank title", std::make_shared<const LayoutHeaderModel>(std::string("  "), std::nullopt), false, 1.0f, 250},
                          Case{"absent title", std::make_shared<const LayoutHeaderModel>(std::nullopt, std::nullopt), false, 1.0f, 250},
                          Case{"title in a duel", std::make_shared<const LayoutHeaderModel>(std::string("Decks"), std::nullopt), true, 0.9f,
                               300}}) {
        SCOPED_TRACE(c.Name);
        Layout().ShowHeader(c.Header);
        // The header and the duel are both in place before the settings open, so each case checks
        // the look on opening.
        if (c.InDuel) StartDuel();
        OpenSettings();
        EXPECT_FLOAT_EQ(BackgroundAlpha(), c.Alpha);
        EXPECT_EQ(TopPadding(), c.Padding);
        CloseByQuit();
    }
}

TEST_F(SettingsOverlayTest, ASecondOpenAddsNothing) {
    StartWorld();
    OpenSettings();
    // Calls Open directly on an overlay that is already open; the frames after it give a second
    // copy time to load and be counted.
    Settings().Open();
    Loop.StepFrames(5);
    EXPECT_TRUE(Settings().IsOpened());
    int copies = 0;
    for (const Scene* scene : World.World.Scenes().LoadedScenes()) copies += scene->Name() == SCENE ? 1 : 0;
    EXPECT_EQ(copies, 1);
    bool refused = false;
    // Looks for the message anywhere in a log line, so rewording that message in the code breaks
    // this test.
    for (const auto& [level, text] : Logs.Lines) refused |= text.find("SettingsScene is already existing as transition scene!") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(SettingsOverlayTest, AMusicDragWritesOnceAfterItRestsAndThePlayingMusicFollows) {
    StartWorld();
    auto music = Audio().PlayMusic(Core::Services::Audio::AudioMusics::bgm_hl_menu, Core::Services::Audio::AudioLoopTransition::Fade);
    ASSERT_NE(music, nullptr);
    // Volume is read through the concrete reader; the reference cast throws if the music is of
    // another type.
    auto& reader = dynamic_cast<Core::Services::Audio::AudioReader&>(*music);
    OpenSettings();
    // Nothing is stored yet, so 0.6 is the default, and the slider and the playing music must
    // agree on it.
    EXPECT_NEAR(Fill("Sections/Audio/MusicSlider"), 0.6f, 1e-4f);
    EXPECT_NEAR(reader.Volume(), 0.6f, 1e-4f);

    // Runs from the current fill down to 0.2. Nothing may be written straight after the drag, as
    // the throttle has not yet passed.
    DragSlider("Sections/Audio/MusicSlider", 0.6f, 0.2f);
    EXPECT_EQ(DeviceWritesOf("Music"), 0) << "still moving 100 ms ago";
    Loop.StepSeconds(0.15);
    EXPECT_EQ(DeviceWritesOf("Music"), 1);
    EXPECT_NEAR(Stored(DeviceSettings::Music), 0.2f, 0.01f);
    EXPECT_NEAR(reader.Volume(), 0.2f, 0.01f);
    // A further second shows that the one write is not followed by another.
    Loop.StepSeconds(1.0);
    EXPECT_EQ(DeviceWritesOf("Music"), 1);
    EXPECT_EQ(DeviceWritesOf("Effects"), 0);
}

TEST_F(SettingsOverlayTest, OpeningShowsTheStoredValuesAndWritesNothing) {
    StartWorld();
    // The stored numbers differ from the defaults, such as 0.3 against 0.6 for music, so a slider
    // left at its default would fail. The menu foil is not stored, to show its default of 0.8.
    Persistance().Set(DeviceSettings::Music, 0.3f, false);
    Persistance().Set(DeviceSettings::Effects, 0.45f, false);
    Persistance().Set(DeviceSettings::FoilIntensityInGame, 0.1f, false);
    Persistance().Set(DeviceSettings::ShowVideos, false, false);
    Persistance().Set(AccountSettings::CaptureIndicator, false, false);
    // Drops anything recorded by the setup above, so the empty lists at the end speak only for the
    // opening.
    DeviceWrites.clear();
    AccountWrites.clear();
    OpenSettings();
    // Long enough for a throttled write to come through, if opening had caused one.
    Loop.StepSeconds(1.0);
    EXPECT_NEAR(Fill("Sections/Audio/MusicSlider"), 0.3f, 1e-4f);
    EXPECT_NEAR(Fill("Sections/Audio/SfxSlider"), 0.45f, 1e-4f);
    EXPECT_NEAR(Fill("Sections/Effects/GameFoilSlider"), 0.1f, 1e-4f);
    EXPECT_NEAR(Fill("Sections/Effects/MenuFoilSlider"), 0.8f, 1e-4f) << "the default";
    EXPECT_FALSE(Checked("Sections/Effects/VideoToggle"));
    EXPECT_FALSE(Checked("Sections/Gameplay/MuteOpponentsToggle"));
    EXPECT_FALSE(Checked("Sections/Gameplay/LandmarksToggle"));
    EXPECT_FALSE(Checked("Sections/Gameplay/CaptureIndicatorToggle"));
    EXPECT_TRUE(DeviceWrites.empty());
    EXPECT_TRUE(AccountWrites.empty());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(SettingsOverlayTest, ClosingWithinTheThrottleStillStoresTheDraggedValueOnce) {
    StartWorld();
    struct Case {
        const char* Slider;
        DeviceSettings Key;
        const char* KeyName;
    };
    // One slider from each of three sections, since each has to store its own pending value on
    // closing.
    for (const Case& c : {Case{"Sections/Audio/SfxSlider", DeviceSettings::Effects, "Effects"},
                          Case{"Sections/Effects/MenuFoilSlider", DeviceSettings::FoilIntensityInUI, "FoilIntensityInUI"},
                          Case{"Sections/Accessibility/ColorblindSeveritySlider", DeviceSettings::ColorblindSeverity,
                               "ColorblindSeverity"}}) {
        SCOPED_TRACE(c.KeyName);
        OpenSettings();
        Loop.StepSeconds(0.5);
        DragSlider(c.Slider, 0.9f, 0.3f);
        // Closes right after the drag, while the value is still held back. The count is read at
        // once, so closing itself has to store it.
        CloseByQuit(false);
        EXPECT_EQ(DeviceWritesOf(c.KeyName), 1);
        EXPECT_NEAR(Stored(c.Key), 0.3f, 0.01f);
        // The held-back write must not follow the one made on closing; that would raise the count
        // to 2.
        Loop.StepSeconds(0.5);
        EXPECT_EQ(DeviceWritesOf(c.KeyName), 1);
    }
}

TEST_F(SettingsOverlayTest, TheVideoSwitchStoresAndAsksForARestartBothWays) {
    StartWorld();
    OpenSettings();
    EXPECT_TRUE(Checked("Sections/Effects/VideoToggle")) << "on by default on a desktop";
    // The switch starts on, so the first tap turns it off and the second turns it on again.
    for (const bool expected : {false, true}) {
        Tap(Part("Sections/Effects/VideoToggle"));
        // The fallback is the opposite of the expected value, so a key that was not stored fails.
        EXPECT_EQ(Persistance().GetBool(DeviceSettings::ShowVideos, !expected), expected);
    }
    // One popup for each change, even though the second tap returns to the first setting.
    ASSERT_EQ(Shown.size(), 2u);
    for (const auto& popup : Shown) {
        EXPECT_EQ(popup->Title, "");
        EXPECT_EQ(popup->Message, "Restart to apply.");
        ASSERT_TRUE(popup->Buttons.has_value());
        ASSERT_EQ(popup->Buttons->size(), 1u);
        EXPECT_EQ(popup->Buttons->front().Name, "Ok");
    }
    EXPECT_EQ(DeviceWritesOf("ShowVideos"), 2);
}

TEST_F(SettingsOverlayTest, TheFoilSlidersReachTheFoilMaterials) {
    StartWorld();
    OpenSettings();
    DragSlider("Sections/Effects/GameFoilSlider", 0.8f, 0.5f);
    DragSlider("Sections/Effects/MenuFoilSlider", 0.8f, 0.25f);
    Loop.StepSeconds(0.2);
    // The material gets 0.6 times the slider value: 0.5 becomes 0.3 and 0.25 becomes 0.15. Storage
    // keeps the unscaled value, as the last two lines check.
    EXPECT_NEAR(Materials.FoilInGame->GetFloat("_Alpha"), 0.5f * 0.6f, 0.01f);
    EXPECT_NEAR(Materials.FoilInUI->GetFloat("_Alpha"), 0.25f * 0.6f, 0.01f);
    EXPECT_NEAR(Stored(DeviceSettings::FoilIntensityInGame), 0.5f, 0.01f);
    EXPECT_NEAR(Stored(DeviceSettings::FoilIntensityInUI), 0.25f, 0.01f);
}

TEST_F(SettingsOverlayTest, GameplayTogglesStartFromTheAccountAndStoreEachChange) {
    StartWorld();
    OpenSettings();
    EXPECT_TRUE(Visible("Sections/Gameplay"));
    EXPECT_FALSE(Checked("Sections/Gameplay/MuteOpponentsToggle"));
    EXPECT_FALSE(Checked("Sections/Gameplay/LandmarksToggle"));
    EXPECT_TRUE(Checked("Sections/Gameplay/CaptureIndicatorToggle"));
    Tap(Part("Sections/Gameplay/MuteOpponentsToggle"));
    Tap(Part("Sections/Gameplay/CaptureIndicatorToggle"));
    // Here too the fallback is the opposite of what is expected, so both values must really have
    // been stored.
    EXPECT_TRUE(Persistance().GetBool(AccountSettings::MuteOpponents, false));
    EXPECT_FALSE(Persistance().GetBool(AccountSettings::CaptureIndicator, true));
    EXPECT_EQ(AccountWritesOf("MuteOpponents"), 1);
    EXPECT_EQ(AccountWritesOf("CaptureIndicator"), 1);
    // The toggle that was not tapped must not be written along with its neighbours.
    EXPECT_EQ(AccountWritesOf("ShowLandmarks"), 0);
}

TEST_F(SettingsOverlayTest, SignedOutTheGameplayAndAccountSectionsAreHidden) {
    // Starts the world signed out. The system section stays, so only the sections tied to an
    // account go away.
    StartWorld(false);
    OpenSettings();
    EXPECT_FALSE(Visible("Sections/Gameplay"));
    EXPECT_FALSE(Visible("Sections/Account"));
    EXPECT_TRUE(Visible("Sections/Audio"));
    EXPECT_TRUE(Visible("Sections/System"));
}

TEST_F(SettingsOverlayTest, OnAPhoneVideosStartOffAndTheDisplaySectionIsHidden) {
    // Set before the world starts, so that the video default and the visible sections are settled
    // for a phone; on a desktop the same switch starts on.
    Application::SetPlatform(PlatformKind::Phone);
    StartWorld();
    OpenSettings();
    EXPECT_FALSE(Checked("Sections/Effects/VideoToggle"));
    EXPECT_FALSE(Visible("Sections/Video"));
    EXPECT_TRUE(Visible("Sections/Effects"));
}

}  // namespace
