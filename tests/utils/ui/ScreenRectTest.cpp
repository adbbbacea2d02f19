/*
 * Checks rectangle helpers that depend on the screen: stretching a panel down to a margin, reading
 * its top and bottom in screen space, and fitting the safe area. The fixture fixes the screen at
 * 1000 by 2000 and sets up a canvas before each test. Screen and log settings are static, so they
 * are put back afterwards and don't carry over into other tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "utils/RectTransformUtils.h"
#include "utils/extensions/RectTransformExtensions.h"

using VMR::Core::Utils::RectTransformUtils;
using VMR::Core::Utils::Extensions::RectTransformExtensions;
using namespace VMR::Platform;

namespace {
class ScreenRectTest : public testing::Test {
protected:
    void SetUp() override {
        // The size is set before the canvas is created and the frame is stepped, so that frame
        // already sees the test's screen.
        Screen::SetSize(1000, 2000);
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
        loop.StepFrames(1);
    }
    void TearDown() override {
        // A test may install a sink that captures its own local variables by reference. It has to
        // be removed here, because those locals are already gone.
        PlatformLog::SetSink({});
        Screen::Reset();
    }
    TestLoop loop;
    Engine engine{loop.Loop()};
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(ScreenRectTest, StretchReachesTheMarginAboveTheScreenBottom) {
    auto& panel = RectTransform::Create("Panel", *canvasRect);
    panel.SetSizeDelta({200, 300});
    const auto before = RectTransformExtensions::GetScreenRect(panel);
    // The top comes to rest at the middle of the right edge once the pivot moves up to 1.
    const float middle = before.y + before.height * 0.5f;
    // The call moves the pivot and changes the height. For example, a panel with its bottom at 850
    // and a height of 300 has its middle at 1000, and afterwards spans 40 to 1000.
    RectTransformExtensions::StretchToScreenBottom(&panel, canvas, 40.0f);
    const auto after = RectTransformExtensions::GetScreenRect(panel);
    EXPECT_NEAR(after.y, 40.0f, 1.0f);
    EXPECT_NEAR(after.y + after.height, middle, 1.0f);
    EXPECT_FLOAT_EQ(panel.Pivot().y, 1.0f);
    float top = 0.0f;
    float bottom = 0.0f;
    // The utility has to agree with the rectangle measured above, as both describe the same edges
    // in screen pixels.
    RectTransformUtils::GetTopAndBottomYInScreenSpace(panel, top, bottom);
    EXPECT_NEAR(bottom, 40.0f, 1.0f);
    EXPECT_NEAR(top, middle, 1.0f);
}

TEST_F(ScreenRectTest, StretchWithoutRectangleOrCanvasWritesOneConsoleError) {
    std::vector<std::string> lines;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
    });
    auto& panel = RectTransform::Create("Panel", *canvasRect);
    panel.SetSizeDelta({200, 300});
    // Either missing argument leads to the same message, once per call, and the panel keeps its
    // size. The text is compared literally.
    RectTransformExtensions::StretchToScreenBottom(nullptr, canvas);
    RectTransformExtensions::StretchToScreenBottom(&panel, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"RectTransform ou Canvas invalide", "RectTransform ou Canvas invalide"}));
    EXPECT_EQ(panel.SizeDelta(), (Vector2{200, 300}));
}

TEST_F(ScreenRectTest, SafeAreaFitter) {
    // The area starts 100 above the bottom and is 1800 high. Fitting moves the pivot to the bottom
    // centre and sets y to 100, keeps the x of 12, and takes the aspect ratio from the area, about
    // 0.556.
    Screen::SetSafeArea(Rect(0, 100, 1000, 1800));
    auto& frame = RectTransform::Create("Frame", *canvasRect);
    frame.SetAnchoredPosition({12, 0});
    auto& fitter = frame.GetGameObject().AddComponent<AspectRatioFitter>();
    RectTransformExtensions::SetSafe(fitter);
    EXPECT_EQ(frame.Pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(frame.AnchoredPosition(), (Vector2{12, 100}));
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 1000.0f / 1800.0f);
}
