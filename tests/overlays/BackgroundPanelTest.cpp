#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OverlayWorld.h"
#include "overlays/background/BackgroundPanelController.h"
#include "platform/ui/ContentSizeFitter.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::Background::BackgroundPanelController;

namespace {

class BackgroundPanelTest : public Tests::Overlays::OverlayWorld {
protected:
    ~BackgroundPanelTest() override { Screen::Reset(); }
    float Ratio(const char* panel) {
        return Get("BackgroundScene", std::string("BackgroundCanvas/") + panel).GetComponent<AspectRatioFitter>()->AspectRatio();
    }
};

TEST_F(BackgroundPanelTest, BothPanelsFillWhatTheMiddleColumnLeavesOnEveryResize) {
    Screen::SetSize(1920, 1080);
    Start({"Scenes/Context/BackgroundScene.scene"});
    struct Case {
        int Width;
        int Height;
        float Ratio;
    };
    // Wide, portrait at the middle column's own ratio, and narrower than the tallest middle column.
    const std::vector<Case> cases = {{1920, 1080, 0.5144f}, {1080, 1920, 0.00026f}, {720, 1920, -0.0265f}};
    auto& platform = Resolve<Core::Systems::Device::PlatformSystem>();
    for (const Case& c : cases) {
        Screen::SetSize(c.Width, c.Height);
        platform.Refresh();
        EXPECT_NEAR(BackgroundPanelController::PanelRatio(c.Width, c.Height, platform.MiddleRatio()), c.Ratio, 0.0001f)
            << c.Width << "x" << c.Height;
        // The fitters keep the smallest ratio they can hold.
        EXPECT_NEAR(Ratio("LeftPanel"), std::max(c.Ratio, 0.001f), 0.0001f) << c.Width << "x" << c.Height;
        EXPECT_FLOAT_EQ(Ratio("RightPanel"), Ratio("LeftPanel"));
    }
    // At the first size the panels are laid out as wide as the ratio says.
    Screen::SetSize(1920, 1080);
    Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    Loop.StepFrames(2);
    const auto& left = dynamic_cast<const RectTransform&>(Get("BackgroundScene", "BackgroundCanvas/LeftPanel").GetTransform());
    EXPECT_NEAR(left.Size().x, 0.5144f * 1080, 1.0f);
}

}  // namespace
