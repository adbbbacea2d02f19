#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "duel/hud/CardSelectionWorld.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelHelpers {
namespace {

using Pixel = Platform::RgbaImage::Pixel;

constexpr int FAN_SHOT_WIDTH = 960;
constexpr int FAN_SHOT_HEIGHT = 540;

// The card selection drawn off-screen on a 960 x 540 frame: the canvas halves its 1920 x 1080 layout.
class PlayCardSelectionRenderTest : public CardSelectionWorld {
protected:
    void SetUp() override {
        Platform::Screen::SetResolution(FAN_SHOT_WIDTH, FAN_SHOT_HEIGHT, Platform::FullScreenMode::Windowed);
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(Engine);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
        StartSelection();
        Scene.Container.Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Shot(const std::string& name) {
        Scene.Loop.Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // The screen point of a point given in the card's own units from its centre.
    Platform::Vector2 OnCard(const std::string& uuid, float x, float y) const {
        const auto& card = Widget(uuid).GetParts().Card->GetTransform();
        const Platform::Vector3 point = card.TransformPoint({x, y, 0.0f});
        return {point.x, point.y};
    }
    static Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 point) {
        // Frames are read top row first; screen points count from the bottom.
        return frame.GetPixel(static_cast<int>(std::lround(point.x)), frame.Height() - 1 - static_cast<int>(std::lround(point.y)));
    }
    static bool Near(Pixel pixel, Platform::Color color, int tolerance = 14) {
        auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
        return std::abs(pixel.R - channel(color.r)) <= tolerance && std::abs(pixel.G - channel(color.g)) <= tolerance &&
               std::abs(pixel.B - channel(color.b)) <= tolerance;
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayCardSelectionRenderTest, AFanOfFiveRevealedCardsOutlinesTheSelectedOneAndShowsTheOthersFaces) {
    auto request = Ask(5, 1);
    request.Preselection = std::vector<std::string>{"c2"};
    CardsTask task = Cards().SelectAwaitable(request);
    UntilRevealed();
    ASSERT_TRUE(task.IsPending());
    const Platform::RgbaImage frame = Shot("card-selection-fan");
    ASSERT_EQ(frame.Width(), FAN_SHOT_WIDTH);

    const Platform::Color outline = CardView->GetLook().PositiveSelectionColor;
    const float card = Helpers::PlayHelpersSceneRecord::VectorOf(Record->CardSize).y * 0.5f;
    const float ring = Record->OutlineWidth * 0.5f;
    // Just outside the selected card's top edge and its left side: the outline.
    for (Platform::Vector2 point : {OnCard("c2", 0.0f, card + ring), OnCard("c2", -150.0f - ring, 0.0f)}) {
        const Pixel pixel = At(frame, point);
        EXPECT_TRUE(Near(pixel, outline)) << point.x << "," << point.y << ": " << int(pixel.R) << " " << int(pixel.G) << " " << int(pixel.B);
    }
    // The others show their painted face in the border's margin, left of the artwork; none of them is outlined.
    for (const char* uuid : {"c1", "c3", "c4", "c5"}) {
        const Pixel face = At(frame, OnCard(uuid, -141.0f, 10.0f));
        EXPECT_TRUE(Near(face, SelectionPainter::FACE)) << uuid << ": " << int(face.R) << " " << int(face.G) << " " << int(face.B);
        EXPECT_FALSE(Near(At(frame, OnCard(uuid, 0.0f, card + ring)), outline)) << uuid;
    }
    // The selected card lies under the darkening overlay: its face is dimmer than the others'.
    const Pixel dimmed = At(frame, OnCard("c2", -141.0f, 10.0f));
    EXPECT_LT(dimmed.R + dimmed.G, At(frame, OnCard("c3", -141.0f, 10.0f)).R + At(frame, OnCard("c3", -141.0f, 10.0f)).G);
}

TEST_F(PlayCardSelectionRenderTest, UntilTheStartTheFanShowsTheCardBacks) {
    auto request = Ask(5, 1);
    request.StartAt = After(ServerNow(), 5.0);
    CardsTask task = Cards().SelectAwaitable(request);
    StepSeconds(1.5);
    const Platform::RgbaImage frame = Shot("card-selection-backs");
    EXPECT_TRUE(Shown("CardSelection/Timer"));
    // The back's own middle texel.
    const auto& texture = Assets().PlayerCardBack()->GetTexture();
    ASSERT_TRUE(texture && texture->HasPixels());
    const size_t middle = (static_cast<size_t>(texture->Height() / 2) * texture->Width() + texture->Width() / 2) * 4;
    const auto& texels = texture->Pixels();
    const Platform::Color backColor{texels[middle] / 255.0f, texels[middle + 1] / 255.0f, texels[middle + 2] / 255.0f, 1.0f};
    for (const char* uuid : {"c1", "c3", "c5"}) {
        const Pixel back = At(frame, OnCard(uuid, 0.0f, 0.0f));
        EXPECT_TRUE(Near(back, backColor)) << uuid << ": " << int(back.R) << " " << int(back.G) << " " << int(back.B);
    }
    EXPECT_TRUE(task.IsPending());
}

}  // namespace
}  // namespace VMR::Tests::DuelHelpers
