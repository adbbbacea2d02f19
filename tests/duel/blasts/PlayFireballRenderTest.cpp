#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "duel/blasts/BlastsWorld.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Camera.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using Pixel = Platform::RgbaImage::Pixel;

// The duel drawn off-screen on the world's 1280 x 720 screen while a level-3 fireball is aimed at a card.
class PlayFireballRenderTest : public BlastsWorld {
protected:
    void SetUp() override {
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
        OpenWithBlasts({{.Level = 3}});
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Shot(const std::string& name) {
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // The pixel where the duel camera shows a world point.
    Pixel At(const Platform::RgbaImage& frame, Platform::Vector3 world) {
        const auto screen = Cam().GetCamera()->WorldToScreenPoint(world);
        const int x = static_cast<int>(std::lround(screen.x));
        const int y = static_cast<int>(std::lround(screen.y));
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    static std::string Show(Pixel pixel) { return std::to_string(pixel.R) + " " + std::to_string(pixel.G) + " " + std::to_string(pixel.B); }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayFireballRenderTest, ALevelThreeAimOverACardShowsTheBallTheCardsEdgesAndTheBoardsGlow) {
    Send({BoardInsertOf("theirs", 1, 1, OPPONENT)});
    Loop().StepSeconds(1.0);
    const auto input = FireballInput(3);
    DragReport(DragPhase::Start, input);
    Loop().StepSeconds(1.0);
    // The camera in its blast pose: the marks' points, measured before they glow.
    const auto cell = Positions().GetPosition(Coordinates(1, 1));
    const auto corner00 = Positions().GetPosition(Coordinates(0, 0));
    const auto corner33 = Positions().GetPosition(Coordinates(3, 3));
    const Platform::Vector3 centre = (corner00 + corner33) * 0.5f;
    // Just inside the foot of the cell's near wall and of the board's left wall, where a glow is brightest.
    const Platform::Vector3 cellWall{cell.x, cell.y + 0.05f, cell.z - 1.75f};
    const Platform::Vector3 boardWall{centre.x - 5.7f, centre.y + 0.05f, centre.z};
    const auto before = Shot("fireball-before");
    const Pixel cellBefore = At(before, cellWall);
    const Pixel boardBefore = At(before, boardWall);

    HoverCell(1, 1);
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.5);
    ASSERT_EQ(Hovered(), Coordinates(1, 1));
    const auto frame = Shot("fireball-level3-aim");
    const Pixel ball = At(frame, BallOf(3).GetBall()->Position());
    EXPECT_GT(ball.R, 200) << Show(ball);
    EXPECT_LT(ball.B, 120) << Show(ball);
    EXPECT_GT(ball.R, ball.G) << Show(ball);
    const Pixel cellNow = At(frame, cellWall);
    // The card's dark face turns to the glow's orange: far redder, and no bluer than before.
    EXPECT_GT(cellNow.R, 200) << Show(cellBefore) << " -> " << Show(cellNow);
    EXPECT_GT(cellNow.R, cellBefore.R + 100) << Show(cellBefore) << " -> " << Show(cellNow);
    EXPECT_GT(cellNow.G, cellNow.B + 60) << Show(cellBefore) << " -> " << Show(cellNow);
    EXPECT_LT(cellNow.B, cellBefore.B) << Show(cellBefore) << " -> " << Show(cellNow);
    const Pixel boardNow = At(frame, boardWall);
    EXPECT_GT(boardNow.R, boardBefore.R + 40) << Show(boardBefore) << " -> " << Show(boardNow);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
