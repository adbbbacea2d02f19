#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/scene/models/PlayAlterationModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Pixel = Platform::RgbaImage::Pixel;
using DTO::TcgCommon::AlterationType;
using DTO::TcgCommon::CardElement;

// The HUD's overlays drawn off-screen over the duel on the world's 1280 x 720 screen.
class PlayHudOverlaysRenderTest : public HudLogsWorld {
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

TEST_F(PlayHudOverlaysRenderTest, TheCardDetailsWithFourAlterationsScrollOverTheBoard) {
    namespace Models = Core::Scenes::Main::Play::Root::Gameplay::Models;
    auto card = MakeCard("zoomed", "Zoomed card", 5, true);
    card->Model()->Title = "The zoomed one";
    card->SetAlterations(std::vector<Models::PlayAlterationModel>{
        Models::PlayAlterationModel(AlterationType::BLAST_FIREBALL, 2, {CardElement::FIRE}, std::nullopt, 2),
        Models::PlayAlterationModel(AlterationType::FIELD, -1, {}, std::nullopt, std::nullopt),
        Models::PlayAlterationModel(AlterationType::CAPTURE_IMMUNE, 0, {}, std::nullopt, std::nullopt),
        Models::PlayAlterationModel(AlterationType::AFFINITY, 3, {CardElement::WATER, CardElement::LIFE}, std::nullopt, std::nullopt)});
    RootService<Core::Scenes::Main::Play::Root::UI::PlayCardDetailsService>().Show(card);
    Loop().StepSeconds(0.4);
    const auto frame = Shot("hud-card-details");
    // The stage is 1080 x 1920 scaled to the screen's height, centred: the panel spans 960 +- 281 and
    // rises 720 * 0.5625 = 405 from the bottom.
    const Pixel backdrop = At(frame, 200.0f, 540.0f);
    EXPECT_LT(backdrop.R + backdrop.G + backdrop.B, 200) << Show(backdrop);
    // The bottom gradient across the panel's foot, darker than a line.
    const Pixel gradient = At(frame, 960.0f, 15.0f);
    EXPECT_TRUE(Near(gradient, 8, 8, 20, 20)) << Show(gradient);
    // The first line under the panel's header, in the line colour.
    const Pixel line = At(frame, 960.0f - 200.0f, 405.0f - (140.0f + 20.0f) * 0.5625f);
    EXPECT_TRUE(Near(line, 41, 38, 71, 20)) << Show(line);
}

TEST_F(PlayHudOverlaysRenderTest, TheEmoteRowStandsOverThePlayersBar) {
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().SetEmotesVisible(true);
    Loop().StepSeconds(0.4);
    const auto frame = Shot("hud-emotes");
    // The row's panel above the footer band (its slots start at its left).
    const Pixel panel = At(frame, -355.0f + 960.0f + 300.0f, 240.0f + 75.0f);
    EXPECT_TRUE(Near(panel, 20, 18, 41, 20)) << Show(panel);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
