/*
 * Checks how screen settings move between text, table indexes and the screen, and how the desktop
 * window's size limits follow the screen size. The table tests read a small JSON record and the
 * shipped one; the service tests parse and write sizes and ratios, then apply a mode. Screen,
 * Application and ResizeApplicationUtils keep static state that outlives a test, so the tests that
 * change it put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/native/DesktopWindow.h"
#include "shell/resolution/ResizeApplicationService.h"
#include "shell/resolution/ResolutionScriptable.h"
#include "shell/resolution/ResolutionService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/JSON.h"
#include "utils/native/ResizeApplicationUtils.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;
using namespace VMR::Core::Services::Resolution;
using VMR::Core::Services::ResizeApplication::ResizeApplicationService;
using VMR::Core::Utils::Native::ResizeApplicationUtils;
using Strings = std::vector<std::string>;

namespace {

// Two ratios with different numbers of resolutions, one of them fractional, let the tests tell the
// indexes apart. EXPECT is used because gtest's ASSERT macros cannot be used in a function that
// returns a value.
ResolutionScriptable Table() {
    ResolutionScriptable table;
    const std::string json = R"({
        "DefaultDisplayModeIndex": 2, "DefaultRatioIndex": 0, "DefaultResolutionIndex": 1,
        "Ratios": [
            {"Ratio": {"x": 16, "y": 9}, "Resolutions": [{"x": 1280, "y": 720}, {"x": 1920, "y": 1080}]},
            {"Ratio": {"x": 21.5, "y": 9}, "Resolutions": [{"x": 2580, "y": 1080}]}
        ]})";
    EXPECT_TRUE(VMR::Core::Utils::JSON::TryDeserialize(json, table));
    return table;
}

TEST(ResolutionScriptableTest, LookupsCompareFormattedTexts) {
    const ResolutionScriptable table = Table();
    EXPECT_EQ(table.GetDisplayMode(1), "Borderless");
    EXPECT_EQ(table.GetDisplayModeIndex("BORDERLESS"), 1);
    EXPECT_EQ(table.GetDisplayModeIndex("windowed"), 2);
    EXPECT_EQ(table.GetDisplayModeIndex("maximised"), -1);
    EXPECT_EQ(table.GetRatio(0), "16:9");
    EXPECT_EQ(table.GetRatio(1), "21.5:9");
    EXPECT_EQ(table.GetRatioIndex("16:9"), 0);
    // The lookup compares texts, not numbers: "16:9.0" is not found, although TryParse below reads
    // it as 16 and 9.
    EXPECT_EQ(table.GetRatioIndex("16:9.0"), -1);
    EXPECT_EQ(table.GetResolution(0, 1), "1920x1080");
    EXPECT_EQ(table.GetResolutionIndex(0, "1920x1080"), 1);
    // The search stays within the given ratio: 1920x1080 belongs to ratio 0, and ratio 1 holds
    // just 2580x1080.
    EXPECT_EQ(table.GetResolutionIndex(1, "1920x1080"), -1);
    EXPECT_EQ(table.RatiosAsString(), (Strings{"16:9", "21.5:9"}));
    EXPECT_EQ(table.ResolutionsAsString(0), (Strings{"1280x720", "1920x1080"}));
    // Indexes on either side of the two ratios, -1 and 2, give an empty list.
    EXPECT_TRUE(table.ResolutionsAsString(-1).empty());
    EXPECT_TRUE(table.ResolutionsAsString(2).empty());
}

struct ParseCase {
    const char* Text;
    bool IsResolution;
    bool Ok;
    Vector2 Expected;
};

TEST(ResolutionServiceTest, ParsesOnlyTwoNumbersAroundTheSeparator) {
    const std::vector<ParseCase> cases = {
        {"1920x1080", true, true, {1920, 1080}},
        {"16:9", false, true, {16, 9}},
        {"16:9.0", false, true, {16, 9}},
        {"1920x1080x1", true, false, {0, 0}},
        {"16:9", true, false, {0, 0}},
        {"1920x", true, false, {0, 0}},
        {"axb", true, false, {0, 0}},
        {"", true, false, {0, 0}},
        {"   ", false, false, {0, 0}},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a failed parse has to write zeros; leaving the
        // vector untouched would keep the 7s and fail.
        Vector2 vector{7, 7};
        EXPECT_EQ(ResolutionService::TryParse(c.Text, c.IsResolution, vector), c.Ok) << c.Text;
        EXPECT_EQ(vector.x, c.Expected.x) << c.Text;
        EXPECT_EQ(vector.y, c.Expected.y) << c.Text;
    }
    EXPECT_EQ(ResolutionService::SerializeResolution({1920, 1080}), "1920x1080");
    EXPECT_EQ(ResolutionService::SerializeRatio({16, 9}), "16:9");
}

TEST(ResolutionServiceTest, AppliesTheModeAsked) {
    Screen::Reset();
    ResolutionService service;
    service.SetResolution(1280, 720, true, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    // With no mode given and the flag false, the screen must leave the full-screen mode set just
    // before.
    service.SetResolution(800, 600, false);
    EXPECT_EQ(Screen::Height(), 600);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::Windowed);
    Screen::Reset();
}

class ResizeTest : public ::testing::Test {
protected:
    // gtest runs this even after a failed check, so a broken test does not leave its window limits
    // or platform to the next one.
    void TearDown() override {
        ResizeApplicationUtils::Reset();
        Screen::Reset();
        Application::SetEditor(false);
        Application::SetPlatform(PlatformKind::Desktop);
    }
    DesktopWindow Window;
    VMR::Core::Systems::Device::PlatformSystem Platform;
};

// At 1920x1080 the least width is 1080 * 9 / 20 = 486 and the greatest height is 1920 * 20 / 9 =
// 4266.67, cut to 4266. At 800x600 the same sum gives 600 * 9 / 20 = 270, below the 320 expected
// as the least width.
TEST_F(ResizeTest, ClampsTheWindowToNineByTwentyAndFollowsResizes) {
    Application::SetEditor(false);
    Screen::SetSize(1920, 1080);
    ResizeApplicationService service(Platform);
    service.Initialize();
    auto info = Window.QueryMinMaxInfo();
    EXPECT_EQ(info.ptMinTrackSize, (DesktopWindow::Point{486, 320}));
    EXPECT_EQ(info.ptMaxTrackSize, (DesktopWindow::Point{3000, 4266}));

    Screen::SetSize(800, 600);
    // The limits are worked out again on this event, so it is raised by hand after the new size is
    // set.
    Platform.ResizeEvent.OnNext({});
    EXPECT_EQ(Window.QueryMinMaxInfo().ptMinTrackSize, (DesktopWindow::Point{320, 320}));
    service.Dispose();
    EXPECT_FALSE(ResizeApplicationUtils::IsEnabled());
}

TEST_F(ResizeTest, DoesNothingInTheEditorOrOnPhones) {
    // One condition at a time: the first pass is the editor on a desktop, the second a phone
    // outside the editor. Either alone must keep the limits off.
    for (const bool editor : {true, false}) {
        Application::SetEditor(editor);
        Application::SetPlatform(editor ? PlatformKind::Desktop : PlatformKind::Phone);
        ResizeApplicationService service(Platform);
        service.Initialize();
        EXPECT_FALSE(ResizeApplicationUtils::IsEnabled());
        service.Dispose();
    }
}

}  // namespace

TEST(ResolutionScriptableTest, TheShippedRecordLoadsAndBadOnesAreRefused) {
    // Ties the default indexes to the contents of the data file: reordering its entries without
    // moving the indexes breaks the two checks below.
    const auto shipped = ResolutionScriptable::Load(::VMR::Tests::SourceDir() + "/data/" + ResolutionScriptable::FILE_NAME);
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->GetResolution(shipped->DefaultRatioIndex, shipped->DefaultResolutionIndex), "1920x1080");
    EXPECT_EQ(shipped->GetDisplayMode(shipped->DefaultDisplayModeIndex), "Windowed");
    EXPECT_FALSE(ResolutionScriptable::Load("/nonexistent/ResolutionScriptable.json").has_value());
}
