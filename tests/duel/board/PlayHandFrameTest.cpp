#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "duel/board/HandWorld.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using Pixel = Platform::RgbaImage::Pixel;
namespace Supplement = Core::Scenes::Main::Play::Root::Supplement;

int HandFrameDistance(Pixel a, Pixel b) { return std::abs(int(a.R) - int(b.R)) + std::abs(int(a.G) - int(b.G)) + std::abs(int(a.B) - int(b.B)); }

// The world drawn off-screen with a full hand, one card of it held over a cell.
class PlayHandFrameTest : public HandWorld {
protected:
    void SetUp() override {
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    ~PlayHandFrameTest() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }
    Platform::RgbaImage Shot(const std::string& name) {
        Loop().StepFrames(1);
        auto frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    static Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayHandFrameTest, AFullFannedHandAndACardHeldOverACellWithItsCaptureMarks) {
    OpenWithHand({"hand-a", "hand-b", "hand-c", "hand-d", "hand-e", "hand-f", "hand-g"});
    Send({BoardInsertOf("card-o1", 1, 1, OPPONENT), BoardInsertOf("card-o2", 2, 1, OPPONENT)});
    Loop().StepSeconds(2.0);
    auto conditions = std::make_shared<Supplement::Models::PlayCaptureConditionsModel>(std::vector{Coordinates(1, 1)},
                                                                                       std::vector{Coordinates(2, 1)});
    auto possible = std::make_shared<Supplement::Models::PlayPossibleCapturesModel>(nullptr);
    possible->Captures = Supplement::Models::PlayPossibleCapturesModel::Map{{Coordinates(1, 2), conditions}};
    auto preview = std::make_shared<Supplement::Models::PlayCapturesPreviewModel>(nullptr);
    preview->Captures = Supplement::Models::PlayCapturesPreviewModel::Map{{"hand-d", possible}};
    RootService<Supplement::Services::PlayCapturePreviewService>().Set(preview);
    const auto before = Shot("duel-hand-fan");
    const Pixel bareTile = At(before, ScreenOf(1, 2));

    PullCard(3, ScreenOf(1, 2));
    Loop().StepSeconds(0.5);
    const auto frame = Shot("duel-hand-drag");

    // The fan: every card of it covers its place with the card's own colours, not the table's.
    const Pixel table = At(frame, {20.0f, 20.0f});
    for (int32_t i = 0; i < Hand().Count(); ++i) {
        if (i == 3) continue;
        const Pixel card = At(frame, ScreenOfHand(i));
        EXPECT_GT(HandFrameDistance(card, table), 40) << i;
    }
    // The held card hovers above the cell it would land on, raised toward the camera.
    auto* held = Hand().GetWidget(3)->GetDisplayer();
    const Platform::Vector3 cell = Positions().GetPosition(Coordinates(1, 2));
    EXPECT_LT(std::abs(held->GetTransform().Position().x - cell.x), 0.2f);
    EXPECT_LT(std::abs(held->GetTransform().Position().z - cell.z), 0.2f);
    const Pixel heldPixel = At(frame, ScreenOfWorld(held->GetTransform().Position()));
    EXPECT_GT(HandFrameDistance(heldPixel, bareTile), 40);
    // The marks tint the two cards the play would capture toward the marks' orange.
    const Pixel marked = At(frame, ScreenOf(1, 1));
    const Pixel unmarked = At(before, ScreenOf(1, 1));
    EXPECT_GT(int(marked.R) - int(marked.B), int(unmarked.R) - int(unmarked.B) + 10)
        << int(marked.R) << "," << int(marked.G) << "," << int(marked.B) << " / " << int(unmarked.R) << "," << int(unmarked.G) << "," << int(unmarked.B);
    Release(ScreenOf(1, 2));
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
