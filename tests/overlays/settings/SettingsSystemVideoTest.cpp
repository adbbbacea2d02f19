/*
 * Taps through the language, display-mode, ratio and resolution dropdowns of the settings overlay
 * and checks what was stored, sent, shown and applied to the screen. A test starts the world,
 * writes the stored settings it needs and then opens the overlay, because the sections take their
 * starting selection from storage when they open. A language choice acts straight away, while
 * display choices wait for the apply button. Results are read from the fixture's records, the
 * persistence service and the global Screen state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsWorld.h"
#include "platform/app/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using DTO::TcgCommon::LanguageCode;
using Strings = std::vector<std::string>;

namespace {

// Addresses the widgets by their path under the settings canvas and reads them back as plain texts
// and sprites, so the tests compare what the overlay displays rather than its internals.
class SettingsSystemVideoTest : public Tests::Overlays::SettingsWorld {
protected:
    static constexpr const char* LANGUAGES = "Sections/System/LanguageDropdown";
    static constexpr const char* MODES = "Sections/Video/DisplayModeDropdown";
    static constexpr const char* RATIOS = "Sections/Video/RatioDropdown";
    static constexpr const char* RESOLUTIONS = "Sections/Video/ResolutionDropdown";

    Core::UI::CustomDropdown& Dropdown(const char* path) { return Widget<Core::UI::CustomDropdown>(path); }
    std::string Label(const char* path) { return Part(std::string(path) + "/Label").GetComponent<Text>()->GetText(); }
    std::shared_ptr<Sprite> LabelIcon(const char* path) { return Part(std::string(path) + "/LabelIcon").GetComponent<Image>()->GetSprite(); }
    Strings EntryTexts(const char* path) {
        Strings texts;
        // Rows are read in entry order, so a position in the returned list is the index that
        // Choose() taps and SelectedIndex() reports.
        for (const auto& entry : Dropdown(path).Entries()) texts.push_back(entry->GetGameObject().GetTransform().Find("Text")->GetGameObject().GetComponent<Text>()->GetText());
        return texts;
    }
    bool ApplyEnabled() { return Widget<Button>("Sections/Video/ApplyButton").IsInteractable(); }
    void Apply() { Tap(Part("Sections/Video/ApplyButton")); }
    // The fallback text keeps a key with no stored value apart from one that holds a real setting.
    std::string Stored(DeviceSettings key) { return Persistance().GetString(key, "(none)"); }
    bool LoggedError(const std::string& line) {
        // Matches a part of the logged text, so the caller need not know what surrounds it. Lines
        // below or above the Error level do not count.
        for (const auto& [level, text] : Logs.Lines)
            if (level == LogLevel::Error && text.find(line) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SettingsSystemVideoTest, TheLanguagesShowWithTheirFlagsAndEnglishIsChosenByDefault) {
    StartWorld();
    OpenSettings();
    EXPECT_EQ(EntryTexts(LANGUAGES),
              (Strings{"Deutsch", "English", "Espanol", "Francais", "Italiano", "Nihongo", "Hangugeo", "Portugues", "Zhongwen"}));
    // Index 1 is "English" in the list above; the label and its icon must agree with it.
    EXPECT_EQ(Dropdown(LANGUAGES).SelectedIndex().Value(), 1);
    EXPECT_EQ(Label(LANGUAGES), "English");
    EXPECT_EQ(LabelIcon(LANGUAGES), Flags.GetSprite(LanguageCode::EN_EN));
    EXPECT_EQ(Widget<Text>("Sections/System/VersionText").GetText(), "1.4.2");
    // Spanish has no flag in the table: its row shows none.
    const auto& spanish = *Dropdown(LANGUAGES).Entries()[2];
    EXPECT_FALSE(spanish.GetGameObject().GetTransform().Find("Icon")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Dropdown(LANGUAGES).Entries()[0]->GetGameObject().GetTransform().Find("Icon")->GetGameObject().ActiveSelf());

    // The language already chosen reports nothing.
    Choose(LANGUAGES, 1);
    // An unchanged choice must leave no popup, no request and no write, so all three records are
    // checked.
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(UserNet().Sent.empty());
    EXPECT_EQ(DeviceWritesOf("Language"), 0);
}

TEST_F(SettingsSystemVideoTest, AChosenLanguageIsStoredSentAndLoadedThroughTheSignInScene) {
    RegisterMainScene("Scenes/AuthScene.scene");
    StartWorld();
    OpenSettings();
    // Choose() takes a row number, so this relies on the numeric value of FR_FR being the position
    // of "Francais" in the list.
    Choose(LANGUAGES, static_cast<int>(LanguageCode::FR_FR));
    EXPECT_EQ(Persistance().GetEnum(DeviceSettings::Language, LanguageCode::EN_EN), LanguageCode::FR_FR);
    EXPECT_FALSE(Dropdown(LANGUAGES).IsInteractable) << "locked until the scene goes";
    // The double has the request but is still waiting, because Released is false until the test
    // sets it below.
    EXPECT_EQ(UserNet().Sent, (Strings{"FR_FR"}));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0]->Title, "Info");
    EXPECT_EQ(Shown[0]->Message, "Reloading.");
    ASSERT_EQ(Shown[0]->Buttons->size(), 1u);

    // The button clears to the sign-in scene at once, before the server has answered.
    Shown[0]->Buttons->front().ClickCallback();
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Nav().CurrentSceneName() == "AuthScene" && !SettingsLoaded(); }, 600));
    EXPECT_TRUE(UserNet().Finished.empty());
    UserNet().Released = true;
    // Finished is filled after the wait inside the double, so an entry here shows that unloading
    // the settings scene did not cancel the update.
    ASSERT_TRUE(Loop.RunUntil([&] { return !UserNet().Finished.empty(); }, 60));
    EXPECT_EQ(UserNet().Finished, (Strings{"FR_FR"}));
    // Lets the navigation run out before the fixture is destroyed.
    ASSERT_TRUE(Loop.RunUntil([&] { return !World.Nav().IsBusy(); }, 600));
    Loop.StepSeconds(0.5);
}

TEST_F(SettingsSystemVideoTest, TheDisplaySectionStartsFromTheTableDefaultsWithApplyDisabled) {
    StartWorld();
    OpenSettings();
    EXPECT_EQ(EntryTexts(MODES), (Strings{"Full screen", "Borderless", "Windowed"}));
    // Index 2 is "Windowed". The ratio and resolution below still show their defaults, 16:9 and
    // 1920x1080, although they are locked.
    EXPECT_EQ(Dropdown(MODES).SelectedIndex().Value(), 2);
    EXPECT_EQ(EntryTexts(RATIOS), (Strings{"16:9", "16:10", "21:9"}));
    EXPECT_EQ(Dropdown(RATIOS).SelectedIndex().Value(), 0);
    EXPECT_EQ(EntryTexts(RESOLUTIONS), (Strings{"1280x720", "1600x900", "1920x1080", "2560x1440", "3840x2160"}));
    EXPECT_EQ(Dropdown(RESOLUTIONS).SelectedIndex().Value(), 2);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(Dropdown(RATIOS).IsInteractable) << "windowed by default";
    EXPECT_FALSE(Dropdown(RESOLUTIONS).IsInteractable);
}

TEST_F(SettingsSystemVideoTest, WindowedDisablesRatioAndResolutionAndKeepsThePresentSize) {
    StartWorld();
    // Written after the world has read its settings and before the overlay opens, so the section
    // starts in full screen with ratio and resolution unlocked.
    Persistance().Set(DeviceSettings::ScreenDisplayMode, std::string("Fullscreen"), false);
    // 1700x950 is none of the offered resolutions, so finding it unchanged after Apply() shows
    // that windowed mode did not use the dropdown's value.
    Screen::SetSize(1700, 950);
    OpenSettings();
    EXPECT_TRUE(Dropdown(RATIOS).IsInteractable);
    Choose(MODES, 2);
    EXPECT_FALSE(Dropdown(RATIOS).IsInteractable);
    EXPECT_FALSE(Dropdown(RESOLUTIONS).IsInteractable);
    EXPECT_TRUE(ApplyEnabled());
    Apply();
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(Screen::Width(), 1700);
    EXPECT_EQ(Screen::Height(), 950);
    EXPECT_EQ(Stored(DeviceSettings::ScreenDisplayMode), "Windowed");
    EXPECT_EQ(Stored(DeviceSettings::ScreenResolution), "1920x1080") << "stored as shown, unused";
}

TEST_F(SettingsSystemVideoTest, ARatioChangeResetsTheResolutionAndApplyTakesEveryChange) {
    StartWorld();
    Persistance().Set(DeviceSettings::ScreenDisplayMode, std::string("Fullscreen"), false);
    OpenSettings();
    // Index 1 is 16:10. The resolution list is rebuilt for it and the selection falls to its first
    // row, 1280x800, not to the row selected before.
    Choose(RATIOS, 1);
    EXPECT_EQ(EntryTexts(RESOLUTIONS), (Strings{"1280x800", "1680x1050", "1920x1200", "2560x1600"}));
    EXPECT_EQ(Dropdown(RESOLUTIONS).SelectedIndex().Value(), 0);
    EXPECT_TRUE(ApplyEnabled());
    Apply();
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 800);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Stored(DeviceSettings::ScreenRatio), "16:10");
    EXPECT_EQ(Stored(DeviceSettings::ScreenResolution), "1280x800");

    // Borderless at another size; then a change back to the applied mode still enables apply.
    Choose(MODES, 1);
    // Row 2 now belongs to the 16:10 list, so it means 1920x1200; in the 16:9 list the same row is
    // 1920x1080.
    Choose(RESOLUTIONS, 2);
    Apply();
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1200);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    Choose(MODES, 0);
    Choose(MODES, 1);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SettingsSystemVideoTest, AStaleStoredRatioThenAResolutionChoiceAppliesTheShownRatiosResolution) {
    StartWorld();
    Persistance().Set(DeviceSettings::ScreenDisplayMode, std::string("fullscreen"), false);
    // 4:3 is not among the offered ratios, so the section falls back to the first one, and the
    // stored 1024x768 has no row there either.
    Persistance().Set(DeviceSettings::ScreenRatio, std::string("4:3"), false);
    Persistance().Set(DeviceSettings::ScreenResolution, std::string("1024x768"), false);
    OpenSettings();
    EXPECT_EQ(Dropdown(MODES).SelectedIndex().Value(), 0) << "compared without regard to case";
    EXPECT_EQ(Dropdown(RATIOS).SelectedIndex().Value(), 0);
    EXPECT_EQ(Dropdown(RESOLUTIONS).SelectedIndex().Value(), 2) << "the default resolution of the shown ratio";
    Choose(RESOLUTIONS, 3);
    Apply();
    EXPECT_EQ(Screen::Width(), 2560);
    EXPECT_EQ(Screen::Height(), 1440);
    // The ratio was never tapped, yet apply replaces the stale 4:3 with the ratio on display,
    // which keeps the stored pair consistent.
    EXPECT_EQ(Stored(DeviceSettings::ScreenRatio), "16:9");
    EXPECT_EQ(Stored(DeviceSettings::ScreenResolution), "2560x1440");
}

TEST_F(SettingsSystemVideoTest, AnUnreadableResolutionIsLoggedAndNothingIsApplied) {
    StartWorld();
    Persistance().Set(DeviceSettings::ScreenResolution, std::string("wide"), false);
    // A size that differs from the 1920x1080 default makes an unwanted resize visible.
    Screen::SetSize(1500, 900);
    OpenSettings();
    // Full screen with the stored text, which names no resolution.
    Choose(MODES, 0);
    Apply();
    EXPECT_TRUE(LoggedError("Failed to parse wide"));
    EXPECT_EQ(Screen::Width(), 1500);
    EXPECT_EQ(Screen::Height(), 900);
    // The failed parse stops the screen change but does not undo the stored mode.
    EXPECT_EQ(Stored(DeviceSettings::ScreenDisplayMode), "Fullscreen") << "stored before applying";
}

TEST_F(SettingsSystemVideoTest, ClosingWithoutApplyingStoresNothing) {
    StartWorld();
    OpenSettings();
    Choose(MODES, 0);
    Choose(RATIOS, 2);
    CloseByQuit();
    // No setting was written by the test itself, so a count above zero could come from the overlay
    // alone.
    EXPECT_EQ(DeviceWritesOf("ScreenDisplayMode"), 0);
    EXPECT_EQ(DeviceWritesOf("ScreenRatio"), 0);
    EXPECT_EQ(DeviceWritesOf("ScreenResolution"), 0);
    EXPECT_EQ(Screen::Width(), 1920);
}

}  // namespace
