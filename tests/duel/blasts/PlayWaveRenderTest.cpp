/*
 * Draws the duel into an off-screen display and checks pixel colours around the board during a
 * level-1 wave aim. The fixture opens the display before the scene and keeps drawing off, so Shot
 * has to ask for each frame it wants. At projects an orb's world position through the scene's
 * camera to a pixel of that frame. The test compares a frame taken before the drag with one taken
 * while a row is hovered, so the order of shots, drag reports and steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Camera.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using WavePixel = Platform::RgbaImage::Pixel;
namespace WaveRenderView = Core::Scenes::Main::Play::Branches::Blasts::Wave::View;

// The duel drawn off-screen while a level-1 wave is aimed at the orb before row 1.
class PlayWaveRenderTest : public BlastsWorld {
protected:
    void SetUp() override {
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        // Fatal inside SetUp, so the test body does not run on a display of another kind.
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
        OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 1}});
    }
    void TearDown() override { _display.reset(); }

    // Steps one frame to bring the scene up to date, then forces a draw, since drawing is off
    // during the step. The PNG is a by-product, written when VMR_FRAME_DIR is set; the checks do
    // not use it.
    Platform::RgbaImage Shot(const std::string& name) {
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    WavePixel At(const Platform::RgbaImage& frame, Platform::Vector3 world) {
        const auto screen = Cam().GetCamera()->WorldToScreenPoint(world);
        // Screen y counts up from the bottom while image rows count down from the top: in a frame
        // 100 pixels high, screen y 10 is row 100 - 1 - 10 = 89.
        return frame.GetPixel(static_cast<int>(std::lround(screen.x)), frame.Height() - 1 - static_cast<int>(std::lround(screen.y)));
    }
    WaveRenderView::PlayWaveOrbWidget& Orb(Coordinates cell, DTO::TcgCommon::BoardDirection direction) {
        for (const auto& orb : BlastsScene().Container()->Resolve<WaveRenderView::PlayWaveOrbsController>().Orbs())
            if (orb.Cell == cell && orb.Direction == direction) return *orb.Widget;
        throw std::runtime_error("no orb");
    }
    static std::string Show(WavePixel p) { return std::to_string(p.R) + " " + std::to_string(p.G) + " " + std::to_string(p.B); }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayWaveRenderTest, ALevelOneAimShowsTheOrbsAroundTheBoardAndLightsTheHoveredRow) {
    using DTO::TcgCommon::BoardDirection;
    const auto input = std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_GRAVITATIONAL_WAVE, 1);
    auto& far = Orb(Coordinates(3, 2), BoardDirection::WEST);
    const auto before = Shot("wave-before");
    // The far end of the row hovered later, read before any drag, as the baseline for an orb that
    // is not shown.
    const WavePixel farBefore = At(before, far.GetTransform().Position());

    DragReport(DragPhase::Start, input);
    Loop().StepSeconds(1.0);
    auto& hovered = Orb(Coordinates(0, 2), BoardDirection::EAST);
    Platform::TestInput::PointerMove(0, ScreenOfWorld(hovered.GetTransform().Position()));
    Loop().StepFrames(2);
    ASSERT_TRUE(hovered.IsHovered().Value());
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.5);
    const auto frame = Shot("wave-level1-aim");
    // The row's far orb lit, the orbs of another row and of a column shown in their resting glow.
    const WavePixel lit = At(frame, hovered.GetFacing()->GetTransform().Position());
    const WavePixel row = At(frame, Orb(Coordinates(3, 1), BoardDirection::WEST).GetTransform().Position());
    const WavePixel column = At(frame, Orb(Coordinates(1, 3), BoardDirection::SOUTH).GetTransform().Position());
    EXPECT_GT(lit.B, 220) << Show(lit);
    // Margins rather than exact colours: with row.R at 100, lit.R has to exceed 125.
    EXPECT_GT(lit.R, row.R + 25) << Show(lit) << " vs " << Show(row);
    EXPECT_GT(row.B, farBefore.B + 40) << "shown only while aiming: " << Show(farBefore) << " -> " << Show(row);
    EXPECT_GT(column.B, 180) << Show(column);
    EXPECT_GE(column.B, column.R) << Show(column);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
