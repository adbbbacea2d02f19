/*
 * Checks when capture marks appear for a selected hand card, and two neighbouring behaviours: the
 * colours of a captured card that was still moving, and the debugger of an editor run. Marks
 * depend on the selected card, the cell under the pointer and a stored preview that maps the card
 * to playable cells and those to captures. The tests fill the hand and preview services, move the
 * pointer through the input service and read which widgets are visible. The hand card has to be
 * inserted before it is selected, and pointer moves are what make the marks change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/PlayWorldDebugger.h"
#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Supplement = Core::Scenes::Main::Play::Root::Supplement;
using Preview = World::Board::Captures::View::PlayBoardCapturesPreviewController;

// A hand card "card-h1" selected, whose preview captures 1,1 directly and 2,1 indirectly when played on 0,1.
class PlayWorldPreviewTest : public BoardWorld {
protected:
    // Builds the preview from the inside out: captures by kind, then the cell the card is played
    // on, then the card's id. That id has to match the inserted card, and index 0 selects it as
    // the only card sent to the hand.
    void Ready() {
        Open();
        auto insert = BoardRecord(ActionTypes::HAND_CARD_INSERT, LOCAL);
        insert.HandCardInsert = DTO::TcgGame::FHandCardInsertAction{.Card = CardRecord("card-h1")};
        Send({insert});
        RootService<StateServices::PlayHandService>().SetSelection(0);
        auto conditions = std::make_shared<Supplement::Models::PlayCaptureConditionsModel>(std::vector{Coordinates(1, 1)},
                                                                                           std::vector{Coordinates(2, 1)});
        auto possible = std::make_shared<Supplement::Models::PlayPossibleCapturesModel>(nullptr);
        possible->Captures = Supplement::Models::PlayPossibleCapturesModel::Map{{Coordinates(0, 1), conditions}};
        auto preview = std::make_shared<Supplement::Models::PlayCapturesPreviewModel>(nullptr);
        preview->Captures = Supplement::Models::PlayCapturesPreviewModel::Map{{"card-h1", possible}};
        RootService<Supplement::Services::PlayCapturePreviewService>().Set(preview);
        Loop().StepFrames(1);
    }
    // Sets the slot directly instead of moving a pointer, and an empty cell stands for leaving the
    // board. The 0.3 s afterwards lets the marks finish showing or hiding before a test reads
    // them.
    void HoverCell(std::optional<Coordinates> cell) {
        auto& input = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>();
        if (cell)
            input.SetSlot(*cell, Positions().GetPosition(*cell));
        else
            input.ClearSlot();
        Loop().StepSeconds(0.3);
    }
    // Reads the widgets row by row, so the cells come back in a fixed order. Cells without a
    // widget are left out.
    std::vector<std::string> Shown() {
        std::vector<std::string> cells;
        auto& marks = WorldService<Preview>();
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x)
                if (auto* widget = marks.Widget(Coordinates(x, y)); widget && widget->IsVisible()) cells.push_back(Coordinates(x, y).ToString());
        return cells;
    }
};

TEST_F(PlayWorldPreviewTest, MarksFollowTheHoveredCellForAPlayerAndLeavingTheBoardHidesThem) {
    Ready();
    HoverCell(Coordinates(0, 1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"(1;1)", "(2;1)"}));
    HoverCell(std::nullopt);
    EXPECT_TRUE(Shown().empty());
}

// Who may not see marks, and what a pointer move then changes: nothing.
TEST_F(PlayWorldPreviewTest, NoMarksForASpectatorWithTheSettingOffOrDuringABlastPick) {
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        // Undoes it, so that the next case starts from a player who sees marks; none for the last one.
        std::function<void()> Undo;
    };
    // The lambdas are stored here and run inside the loop below, after Ready has opened the world
    // they use.
    const std::vector<Case> cases = {
        {"spectator", [this] { Status().SetRole(Core::Services::Duel::DuelRole::Spectator); },
         [this] { Status().SetRole(Core::Services::Duel::DuelRole::Player); }},
        {"setting off",
         [this] { Persistance().Set(Core::Systems::Persistance::AccountSettings::CaptureIndicator, false, false); },
         [this] { Persistance().Set(Core::Systems::Persistance::AccountSettings::CaptureIndicator, true, false); }},
        {"blast pick",
         [this] {
             using Selection = Core::Scenes::Main::Play::Branches::Helpers::SlotSelection::PlaySlotSelectionService;
             auto& selection = SceneOf("PlayHelpersScene")->Container()->Resolve<Selection>();
             // Nobody answers this selection, so it stays open until the test ends. That is why
             // the case has no undo and has to be the last one.
             selection.SelectAmongstAwaitable(DTO::TcgCommon::SpecialAttack::SA_FIREBALL, std::vector<Coordinates>{{3, 3}}).Forget();
             // A failed ASSERT returns from this lambda, not from the test, so the loop would
             // still go on to its own check.
             ASSERT_TRUE(selection.IsSelecting());
         },
         nullptr},
    };
    Ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange();
        HoverCell(Coordinates(0, 1));
        EXPECT_TRUE(Shown().empty());
        if (!c.Undo) continue;
        c.Undo();
        // The pointer already rests on (0;1). It has to leave and come back, because lifting the
        // restriction does not show the marks without a pointer move.
        HoverCell(std::nullopt);
        HoverCell(Coordinates(0, 1));
        EXPECT_EQ(Shown().size(), 2u) << "undone, the marks show again";
        HoverCell(std::nullopt);
    }
}

TEST_F(PlayWorldPreviewTest, APreviewArrivingWhileThePointerRestsShowsOnlyAfterThePointerMoves) {
    Open();
    auto insert = BoardRecord(ActionTypes::HAND_CARD_INSERT, LOCAL);
    insert.HandCardInsert = DTO::TcgGame::FHandCardInsertAction{.Card = CardRecord("card-h1")};
    Send({insert});
    RootService<StateServices::PlayHandService>().SetSelection(0);
    // The pointer reaches the cell before any preview exists, so there is nothing to show yet.
    HoverCell(Coordinates(0, 1));
    EXPECT_TRUE(Shown().empty());
    auto conditions = std::make_shared<Supplement::Models::PlayCaptureConditionsModel>(std::vector{Coordinates(1, 1)}, std::nullopt);
    auto possible = std::make_shared<Supplement::Models::PlayPossibleCapturesModel>(nullptr);
    // Both cells lead to the same captures, so when the marks appear at (0;2) but not at (0;1),
    // the pointer move is the one thing that made the difference.
    possible->Captures = Supplement::Models::PlayPossibleCapturesModel::Map{{Coordinates(0, 1), conditions}, {Coordinates(0, 2), conditions}};
    auto preview = std::make_shared<Supplement::Models::PlayCapturesPreviewModel>(nullptr);
    preview->Captures = Supplement::Models::PlayCapturesPreviewModel::Map{{"card-h1", possible}};
    RootService<Supplement::Services::PlayCapturePreviewService>().Set(preview);
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(Shown().empty());
    HoverCell(Coordinates(0, 2));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"(1;1)"}));
}

// The defender of a battle is still on its way (a wave's delayed move): the battle waits for the board,
// and the card ends in its new side's colours instead of keeping its old ones.
TEST_F(PlayWorldPreviewTest, AWaveMovedDefenderOnceCapturedEndsInItsNewSidesColours) {
    Open();
    Send({BoardInsertOf("card-a", 0, 0, LOCAL), BoardInsertOf("card-b", 2, 2, OPPONENT)}, MessageSource::Reconnection);
    Displayer* defender = CardAt(0, 0);
    // Registered before the move is sent, for the same pair of cells, so that the move is held
    // back for 0.5 s.
    RootService<Core::Scenes::Main::Play::Root::Helpers::PlayDelayService>().AddCardMoveDelay(Coordinates(0, 0), Coordinates(0, 1), 0.5f);
    auto move = BoardRecord(ActionTypes::BOARD_CARD_MOVE, OPPONENT);
    move.BoardCardMove = DTO::TcgGame::FBoardCardMoveAction{.InitialPosition = BoardAt(0, 0), .TargetPosition = BoardAt(0, 1)};
    // The battle names (0;1), the cell that the defender reaches only by the delayed move in front
    // of it. Played too early, it would find no card there.
    Send({move, BoardAttackOf(2, 2, 0, 1, 1, true, OPPONENT, OPPONENT)});
    const auto& capture = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayCaptureParameters>();
    // Adds the 0.5 s delay, 1 s for the move and the start of the battle, and then the flip with
    // its own delay, so the colours are read once the capture is complete.
    Loop().StepSeconds(0.5 + 1.0 + capture.FlipDelay + capture.FlipDuration);
    // The card began on the player's side. Passing false asks for the opponent's colours, which it
    // should wear after the capture.
    const auto expected = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().GetColors(false, Persistance());
    EXPECT_EQ(CardAt(0, 1), defender);
    EXPECT_NEAR(defender->GetGlowColors().first.r, expected.first.r, 1e-4f);
    EXPECT_NEAR(defender->GetGlowColors().first.b, expected.first.b, 1e-4f);
}

TEST_F(PlayWorldPreviewTest, AnEditorRunHasTheDebuggerWhoseMockDrawChangesNothingOutsideMockMode) {
    // Set before Ready, so that the world is opened as an editor run and contains the debugger
    // looked up below.
    Platform::Application::SetEditor(true);
    Ready();
    auto* debugger = WorldScene().GetRootGameObjects().front()->GetComponentInChildren<World::PlayWorldDebugger>(true);
    ASSERT_NE(debugger, nullptr);
    auto& hand = RootService<StateServices::PlayHandService>();
    // Fixes the starting count at the one card from Ready, so the equal count after the mock draw
    // means that nothing was added.
    ASSERT_EQ(hand.Cards().Count(), 1u);
    debugger->MockDraw();
    Loop().StepFrames(2);
    EXPECT_EQ(hand.Cards().Count(), 1u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
