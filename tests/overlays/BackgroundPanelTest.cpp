#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OffscreenWorld.h"
#include "OverlayWorld.h"
#include "overlays/background/BackgroundPanelController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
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

class BackgroundPanelDrawTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::OverlayWorld, 1920, 1080> {};

TEST_F(BackgroundPanelDrawTest, ThePanelsShowBesideTheMiddleColumnAndUnderA3DView) {
    Start({"Scenes/Context/BackgroundScene.scene"});
    // The main scene's full-screen button would cover everything.
    Get(MAIN, "MainCanvas").SetActive(false);
    Loop.StepFrames(2);
    // The panel's own colour at the left edge, the clear colour in the middle column.
    const auto side = At(Frame(), 40, 540);
    EXPECT_EQ(side, (RgbaImage::Pixel{18, 20, 33, 255}));
    EXPECT_EQ(At(Frame(), 960, 540), (RgbaImage::Pixel{0, 0, 0, 255}));

    // A 3D view of the whole screen, as the duel's board is, covers the panels instead of being cut by them.
    GameObject& object = GameObject::Create("WorldCamera");
    auto& camera = object.AddComponent<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    const RgbaImage world = Frame();
    EXPECT_EQ(At(world, 40, 540), (RgbaImage::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(world, 1880, 540), (RgbaImage::Pixel{255, 0, 0, 255}));

    Destroy(object);
    Loop.Step();
    EXPECT_EQ(At(Frame(), 40, 540), side);
}

}  // namespace
