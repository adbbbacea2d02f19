#include <gtest/gtest.h>

#include <string>

#include "OffscreenWorld.h"
#include "OverlayWorld.h"
#include "overlays/popup/networkstatus/NetworkStatusUIController.h"
#include "platform/image/RgbaImage.h"
#include "platform/rx/ReactiveProperty.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// The popup and toast layers drawn off-screen over a plain main scene, read back as pixels.
class OverlayRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::OverlayWorld> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        Start({"Scenes/Context/PopupScene.scene", "Scenes/Context/ToastScene.scene"});
    }
};

TEST_F(OverlayRenderTest, APopupShowsItsPanelAndTitleAndAToastItsLabel) {
    const RgbaImage before = Frame();
    const auto plain = At(before, 640, 360);
    ASSERT_TRUE(Popups().Display("The message", "Title", "Ok", nullptr));
    Loop.StepFrames(3);
    const RgbaImage popup = Frame();
    // The panel's colour where only the panel is, and the shade over the main scene beside it.
    const auto panel = At(popup, 300, 360);
    EXPECT_LT(panel.R, 60);
    EXPECT_LT(panel.B, 80);
    EXPECT_GT(panel.B, panel.R);
    const auto shaded = At(popup, 40, 360);
    EXPECT_LT(shaded.R, plain.R);
    EXPECT_NE(shaded, panel);
    // Light title glyphs in the title's band above the panel's centre (the layers scale with the
    // 1280 x 720 screen as the scenes below do).
    EXPECT_GT(Bright(popup, {540, 505, 740, 545}), 20);
    EXPECT_EQ(Bright(popup, {240, 470, 400, 520}), 0);

    Popups().Hide();
    Loop.StepSeconds(0.5);
    Resolve<Core::Scenes::Context::Toast::ToastService>().ShowToast({"Deck saved", 0});
    Loop.StepSeconds(1.5);
    const RgbaImage toast = Frame();
    // The toast sits 100 above the bottom edge, 120 high (2/3 of both at this size), its label left of its
    // hide button.
    EXPECT_GT(Bright(toast, {400, 75, 840, 140}), 20);
    EXPECT_EQ(Bright(toast, {20, 67, 160, 147}), Bright(before, {20, 67, 160, 147}));
}

TEST_F(OverlayRenderTest, TheBannerShowsALightInItsStateColourForEachLinkNotUp) {
    using State = Core::Systems::Network::ConnectionState;
    using Core::Scenes::Context::Popup::NetworkStatus::NetworkStatusUIController;
    ReactiveProperty<State> http{State::Disconnected};
    ReactiveProperty<State> api{State::Connecting};
    ReactiveProperty<State> game{State::Connected};
    ReactiveProperty<bool> apiEnabled{true};
    ReactiveProperty<bool> gameEnabled{true};
    const RgbaImage before = Frame();
    auto banner = Get("PopupScene", "PopupCanvas/NetworkStatus").GetComponent<NetworkStatusUIController>();
    ASSERT_TRUE(banner);
    banner->Listen(NetworkStatusUIController::Sources{http.AsReadOnly(), api.AsReadOnly(), game.AsReadOnly(),
                                                      apiEnabled.AsReadOnly(), gameEnabled.AsReadOnly()});
    Loop.StepSeconds(0.3);
    const RgbaImage frame = Frame();
    const auto light = [&](const std::string& name) {
        const auto centre = Centre(Get("PopupScene", "PopupCanvas/NetworkStatus/" + name));
        return At(frame, static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    // Red for a link that is down, amber for one connecting, and nothing over the screen for one that is up.
    const auto down = light("Http");
    EXPECT_GT(down.R, 180);
    EXPECT_LT(down.G, 100);
    const auto connecting = light("Api");
    EXPECT_GT(connecting.R, 180);
    EXPECT_GT(connecting.G, 130);
    EXPECT_LT(connecting.B, 100);
    const auto centre = Centre(Get("PopupScene", "PopupCanvas/NetworkStatus/Game"));
    EXPECT_EQ(light("Game"), At(before, static_cast<int>(centre.x), static_cast<int>(centre.y)));
    // A light slid out leaves nothing at the screen's edge either.
    EXPECT_EQ(At(frame, WIDTH - 2, static_cast<int>(centre.y)), At(before, WIDTH - 2, static_cast<int>(centre.y)));
    // The lights sit in the top-right corner.
    EXPECT_GT(Centre(Get("PopupScene", "PopupCanvas/NetworkStatus/Http")).x, WIDTH * 0.9f);
    EXPECT_GT(Centre(Get("PopupScene", "PopupCanvas/NetworkStatus/Http")).y, HEIGHT * 0.85f);
}

}  // namespace
