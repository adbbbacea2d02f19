#include <gtest/gtest.h>

#include <string>

#include "duel/board/BoardFrameWorld.h"
#include "duel/board/HandWorld.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "platform/image/RgbaImage.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Supplement = Core::Scenes::Main::Play::Root::Supplement;

// The world drawn off-screen with a full hand, one card of it held over a cell.
using PlayHandFrameTest = BoardFrameWorld<HandWorld>;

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
        EXPECT_GT(Distance(card, table), 40) << i;
    }
    // The held card hovers above the cell it would land on, raised toward the camera.
    auto* held = Hand().GetWidget(3)->GetDisplayer();
    const Platform::Vector3 cell = Positions().GetPosition(Coordinates(1, 2));
    EXPECT_LT(std::abs(held->GetTransform().Position().x - cell.x), 0.2f);
    EXPECT_LT(std::abs(held->GetTransform().Position().z - cell.z), 0.2f);
    const Pixel heldPixel = At(frame, ScreenOfWorld(held->GetTransform().Position()));
    EXPECT_GT(Distance(heldPixel, bareTile), 40);
    // The marks tint the two cards the play would capture toward the marks' orange.
    const Pixel marked = At(frame, ScreenOf(1, 1));
    const Pixel unmarked = At(before, ScreenOf(1, 1));
    EXPECT_GT(int(marked.R) - int(marked.B), int(unmarked.R) - int(unmarked.B) + 10)
        << int(marked.R) << "," << int(marked.G) << "," << int(marked.B) << " / " << int(unmarked.R) << "," << int(unmarked.G) << "," << int(unmarked.B);
    Release(ScreenOf(1, 2));
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
