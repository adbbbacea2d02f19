#include <gtest/gtest.h>

#include <string>

#include "cards/display/CardTextSprites.h"
#include "duel/board/BoardFrameWorld.h"
#include "duel/board/BoardWorld.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "platform/image/RgbaImage.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Supplement = Core::Scenes::Main::Play::Root::Supplement;

// The world drawn off-screen after an opening: the player's card, the opponent's card, and one the
// opponent captured from the player.
using PlayWorldFrameTest = BoardFrameWorld<BoardWorld>;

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

// Mid-duel with a drawn card selected: pointing at a free cell marks the cards the play would take,
// drawn over them in the marks' orange, while the other cards keep their look.
TEST_F(PlayWorldFrameTest, PointingAtACellDrawsTheCaptureMarksOverTheCardsThePlayWouldTake) {
    Open();
    Send({BoardInsertOf("card-p1", 1, 2, LOCAL), BoardInsertOf("card-p2", 2, 2, LOCAL)}, MessageSource::Reconnection);
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    Send({BoardInsertOf("card-o2", 3, 2, OPPONENT), BoardAttackOf(3, 2, 2, 2, 2, true, OPPONENT, OPPONENT)});
    auto insert = BoardRecord(ActionTypes::HAND_CARD_INSERT, LOCAL);
    insert.HandCardInsert = DTO::TcgGame::FHandCardInsertAction{.Card = CardRecord("card-h1")};
    Send({insert});
    RootService<StateServices::PlayHandService>().SetSelection(0);
    auto conditions = std::make_shared<Supplement::Models::PlayCaptureConditionsModel>(std::vector{Coordinates(2, 1)},
                                                                                       std::vector{Coordinates(2, 2)});
    auto possible = std::make_shared<Supplement::Models::PlayPossibleCapturesModel>(nullptr);
    possible->Captures = Supplement::Models::PlayPossibleCapturesModel::Map{{Coordinates(1, 1), conditions}};
    auto preview = std::make_shared<Supplement::Models::PlayCapturesPreviewModel>(nullptr);
    preview->Captures = Supplement::Models::PlayCapturesPreviewModel::Map{{"card-h1", possible}};
    RootService<Supplement::Services::PlayCapturePreviewService>().Set(preview);
    Loop().StepSeconds(3.0);
    const auto before = Shot("duel-world-unmarked");
    Platform::TestInput::Hover(ScreenOf(1, 1));
    Loop().StepSeconds(0.4);
    const auto after = Shot("duel-world-marked");

    struct Case {
        int32_t X, Y;
        bool Marked;
    };
    for (const Case c : {Case{2, 1, true}, Case{2, 2, true}, Case{1, 2, false}, Case{3, 2, false}}) {
        SCOPED_TRACE(Coordinates(c.X, c.Y).ToString());
        const Pixel was = At(before, ScreenOf(c.X, c.Y));
        const Pixel is = At(after, ScreenOf(c.X, c.Y));
        const int redder = (int(is.R) - int(is.B)) - (int(was.R) - int(was.B));
        if (c.Marked) {
            EXPECT_GT(redder, 40) << int(is.R) << "," << int(is.G) << "," << int(is.B);
        } else {
            EXPECT_EQ(redder, 0) << int(is.R) << "," << int(is.G) << "," << int(is.B);
        }
    }
}

// A link of the player's between two cells: its crystal stands in the gap between their tiles (left bare,
// so that no card's glow fills the gap).
TEST_F(PlayWorldFrameTest, AnAffinityCrystalStandsInTheGapBetweenItsTwoCells) {
    Open();
    const auto gap = [&] {
        const auto a = Positions().GetPosition(Coordinates(1, 1));
        const auto b = Positions().GetPosition(Coordinates(2, 1));
        const auto point = Cam().GetCamera()->WorldToScreenPoint((a + b) * 0.5f);
        return Platform::Vector2{point.x, point.y};
    };
    Loop().StepSeconds(2.0);
    const Pixel bare = At(Shot("duel-world-no-affinity"), gap());
    auto add = BoardRecord(ActionTypes::AFFINITY_ADD, LOCAL);
    add.AffinityAdd = DTO::TcgGame::FAffinityAddAction{.Start = BoardAt(1, 1), .End = BoardAt(2, 1), .State = DTO::TcgCommon::AffinityState::PLAYER};
    Send({add});
    Loop().StepSeconds(2.0);
    const Pixel crystal = At(Shot("duel-world-affinity"), gap());
    // The gap showed the board's dark wood; the crystal lights it.
    EXPECT_GT(int(crystal.R) + int(crystal.G) + int(crystal.B), int(bare.R) + int(bare.G) + int(bare.B) + 150)
        << int(bare.R) << "," << int(bare.G) << "," << int(bare.B) << " then " << int(crystal.R) << "," << int(crystal.G) << "," << int(crystal.B);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
