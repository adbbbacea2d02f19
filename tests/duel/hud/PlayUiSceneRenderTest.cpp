#include <gtest/gtest.h>

#include <chrono>

#include "cards/CardModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "utils/DateTime.h"
#include "utils/Layers.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Pixel = Platform::RgbaImage::Pixel;

// The HUD drawn off-screen over the duel on the world's 1280 x 720 screen: the canvases scale their
// 1920 x 1080 layout by two thirds.
class PlayUiSceneRenderTest : public HudSceneWorld {
protected:
    static constexpr float SCALE = 720.0f / 1080.0f;

    void SetUp() override {
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
        OpenHud();
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Shot(const std::string& name) {
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // A pixel at a point of the 1920 x 1080 layout, counted from the bottom left.
    static Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        const int px = static_cast<int>(std::lround(x * SCALE));
        const int py = static_cast<int>(std::lround(y * SCALE));
        return frame.GetPixel(px, frame.Height() - 1 - py);
    }
    static bool Near(Pixel pixel, int r, int g, int b, int tolerance = 24) {
        return std::abs(pixel.R - r) <= tolerance && std::abs(pixel.G - g) <= tolerance && std::abs(pixel.B - b) <= tolerance;
    }
    static std::string Show(Pixel pixel) {
        return std::to_string(pixel.R) + " " + std::to_string(pixel.G) + " " + std::to_string(pixel.B);
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayUiSceneRenderTest, TheBannerMidCrossingAndAToastShowOverTheDuel) {
    Send({TurnSwap(2, true)});
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().Toast("Not enough power to play this");
    Loop().StepSeconds(Record->BannerDuration * 0.5);
    const auto frame = Shot("hud-banner-toast");
    // The title band, centred and below its text, in the player's band colour.
    const Pixel title = At(frame, 960.0f, 540.0f + 5.0f);
    EXPECT_TRUE(Near(title, 40, 110, 220)) << Show(title);
    // The turn band, left of its short text.
    const Pixel turn = At(frame, 960.0f - 320.0f, 540.0f - 80.0f - 22.0f);
    EXPECT_TRUE(Near(turn, 40, 110, 220)) << Show(turn);
    // The toast's dark box, left of its text, over the middle of the screen.
    const Pixel toast = At(frame, 960.0f - 455.0f, 540.0f + 260.0f);
    EXPECT_TRUE(Near(toast, 20, 18, 41, 20)) << Show(toast);
    // The footer band at the bottom, the header band at the top, both dark.
    EXPECT_LT(At(frame, 1200.0f, 20.0f).B, 80) << Show(At(frame, 1200.0f, 20.0f));
    EXPECT_LT(At(frame, 1200.0f, 1060.0f).B, 80) << Show(At(frame, 1200.0f, 1060.0f));
}

TEST_F(PlayUiSceneRenderTest, AGaugeSettlingFromHalfToThreeTenthsStillShowsTheSpentPartOnItsBackFill) {
    auto* object = Hud("PlayUiCanvas/Footer/BlastBar");
    ASSERT_NE(object, nullptr);
    auto& gauge = *object->GetComponent<Core::Scenes::Main::Play::Branches::UI::Common::PlayBlastBarWidget>();
    gauge.SetPlayablePower(5, 10, 0);
    Loop().StepSeconds(1.0);
    gauge.SetPlayablePower(3, 10, -2);
    const auto& params = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayBlastBarParameters>();
    Loop().StepSeconds(params.FillDuration + 0.03);
    ASSERT_LT(params.FillDuration + 0.05, params.FillDuration + params.FillDelay);
    const auto frame = Shot("hud-gauge-settling");
    // The fills span 404 units from x = 348 at the bar's height (y 66 to 114 on a wide screen).
    const float left = 960.0f - 410.0f - 202.0f;
    const float y = 100.0f;
    const Pixel front = At(frame, left + 404.0f * 0.15f, y);
    const Pixel back = At(frame, left + 404.0f * 0.40f, y);
    const Pixel empty = At(frame, left + 404.0f * 0.75f, y);
    // The bar's skin is on by then, its blast shimmer over the front fill's blue.
    EXPECT_GT(front.B, 150) << Show(front);
    EXPECT_GT(front.G, 140) << Show(front);
    EXPECT_GT(back.B, 150) << Show(back);
    EXPECT_FALSE(Near(back, front.R, front.G, front.B, 10)) << Show(back);
    EXPECT_LT(empty.B, 90) << Show(empty);
}

TEST_F(PlayUiSceneRenderTest, ThePlayersTurnWithEightSecondsLeftPulsesTheVignetteAndWarnsOnTheChrono) {
    auto swap = TurnSwap(2, true);
    swap.SwapTurn->TurnEndAt = Core::Utils::DateTimeFormat::UtcNow() + std::chrono::milliseconds(8500);
    Send({swap});
    auto* footer = Hud("PlayUiCanvas/Footer/BlastBar");
    auto* header = Hud("PlayUiCanvas/Header/BlastBar");
    ASSERT_TRUE(footer && header);
    using Gauge = Core::Scenes::Main::Play::Branches::UI::Common::PlayBlastBarWidget;
    footer->GetComponent<Gauge>()->SetPlayablePower(6, 10, 0);
    header->GetComponent<Gauge>()->SetPlayablePower(3, 10, 0);
    // Into the warning, the vignette's fade done and its pulse begun, at about 8 s left.
    Loop().StepSeconds(1.2);
    const auto frame = Shot("hud-warning");
    EXPECT_EQ(HudText("PlayUiCanvas/Footer/Chrono/Anchor/Time"), "7");
    // The vignette reddens the board left of the banner.
    const Pixel middle = At(frame, 150.0f, 540.0f);
    EXPECT_GT(middle.R, middle.G + 20) << Show(middle);
    EXPECT_GT(middle.R, middle.B + 20) << Show(middle);
    // The footer's chrono ring in the warning colour.
    const Pixel chrono = At(frame, 960.0f + 560.0f - 42.0f, 100.0f);
    EXPECT_GT(chrono.R, 150) << Show(chrono);
    // The player's gauge filled to six tenths, the opponent's to three: blue at a quarter, dark at eight tenths.
    const float left = 960.0f - 410.0f - 202.0f;
    EXPECT_GT(At(frame, left + 404.0f * 0.25f, 100.0f).B, 150) << Show(At(frame, left + 404.0f * 0.25f, 100.0f));
    EXPECT_LT(At(frame, left + 404.0f * 0.8f, 100.0f).B, 120) << Show(At(frame, left + 404.0f * 0.8f, 100.0f));
    EXPECT_GT(At(frame, left + 404.0f * 0.15f, 1080.0f - 80.0f).B, 150) << Show(At(frame, left + 404.0f * 0.15f, 1080.0f - 80.0f));
}

TEST_F(PlayUiSceneRenderTest, ASelectedCardShowsTheDiscardZoneAndItsVortexSwirlsOverTheTable) {
    Platform::GameObject& table = Platform::GameObject::Create("WideBoardLimit");
    table.SetLayer(Platform::LayerMask::NameToLayer(Core::Utils::Layers::BOARD_LIMIT));
    table.AddComponent<Platform::BoxCollider>().Size = {400.0f, 0.05f, 400.0f};
    auto model = std::make_shared<Core::Services::Cards::CardModel>();
    model->Uuid = "hand-1";
    model->Element = DTO::TcgCommon::CardElement::FIRE;
    auto& hand = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>();
    ASSERT_TRUE(hand.Insert(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model), 0));
    hand.SetSelection(0);
    Loop().StepSeconds(0.5);
    const auto frame = Shot("hud-discard");
    const auto& ui = RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>();
    const auto screen = Platform::Camera::Main()->WorldToScreenPoint(ui.VortexPosition);
    const Pixel vortex = frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    // The vortex's violet over the table, under the zone.
    EXPECT_GT(vortex.B, vortex.G + 20) << Show(vortex);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
