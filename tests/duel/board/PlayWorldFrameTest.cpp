#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cards/display/CardTextSprites.h"
#include "duel/board/BoardWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using Pixel = Platform::RgbaImage::Pixel;

// The world drawn off-screen after an opening: the player's card, the opponent's card, and one the
// opponent captured from the player.
class PlayWorldFrameTest : public BoardWorld {
protected:
    void SetUp() override {
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    ~PlayWorldFrameTest() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }
    Platform::RgbaImage Shot(const std::string& name) {
        Loop().StepFrames(1);
        auto frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // The pixel where the camera shows a world point (rows of the frame run top down).
    static Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayWorldFrameTest, AfterTheOpeningBothSidesCardsGlowInTheirColoursAndBareTilesShowTheTileColour) {
    Open();
    Send({BoardInsertOf("card-p1", 1, 2, LOCAL), BoardInsertOf("card-p2", 2, 2, LOCAL)}, MessageSource::Reconnection);
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    Send({BoardInsertOf("card-o2", 3, 2, OPPONENT), BoardAttackOf(3, 2, 2, 2, 2, true, OPPONENT, OPPONENT)});
    Loop().StepSeconds(3.0);
    const auto frame = Shot("duel-world-opening");

    // A card's glow shows around its edge: sample just outside the card's side, inside the glow layer.
    const auto glowAt = [&](int32_t x, int32_t y) {
        auto centre = Positions().GetPosition(Coordinates(x, y));
        centre.x += 1.32f;
        const auto point = Cam().GetCamera()->WorldToScreenPoint(centre);
        return At(frame, {point.x, point.y});
    };
    const Pixel player = glowAt(1, 2);
    const Pixel opponent = glowAt(2, 1);
    const Pixel captured = glowAt(2, 2);
    // The player's side glows blue, the opponent's red (the glow record's default colour-blind set).
    EXPECT_GT(player.B, player.R + 30) << int(player.R) << "," << int(player.G) << "," << int(player.B);
    EXPECT_GT(opponent.R, opponent.B + 30) << int(opponent.R) << "," << int(opponent.G) << "," << int(opponent.B);
    EXPECT_GT(captured.R, captured.B + 30) << "the captured card took its new side's colours";
    // A bare tile is dull and grey-blue, far from either glow.
    const Pixel tile = At(frame, ScreenOf(0, 0));
    EXPECT_LT(std::abs(int(tile.R) - int(tile.B)), 40);
    EXPECT_LT(tile.R, 140);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
