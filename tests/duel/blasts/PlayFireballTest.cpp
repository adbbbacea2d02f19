/*
 * Plays fireballs through a stepped duel and checks the ball, the raised edges, the sounds, the
 * log and the command sent. Most tests open a duel with blasts, put cards on the board with Send,
 * then either drag a fireball input over a cell or click it and tap one. Any answer the server
 * should give is set before the action that sends the command. Time is stepped through Loop(), so
 * the checks land at chosen points of the tweens. The last tests drive the ball and edge
 * controllers directly, with no input or command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/fireball/logic/PlayFireballExtensions.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/models/PlayRuneTriggerModel.h"
#include "duel/scene/models/PlayBlastStateModel.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using Cells = std::vector<Coordinates>;
using Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic::PlayFireballExtensions;
// The command name under which answers are set, requests counted and the last input read back.
constexpr const char* USE = "DuelUseSpecialAttack";

class PlayFireballTest : public BlastsWorld {
protected:
    // The pointer over the cell with the drag begun: one report starts it, one more follows the pointer.
    // The drag begun, then, once the camera has taken its blast pose, the pointer over the cell and one
    // report following it.
    void AimAt(const BlastInputPtr& input, int32_t x, int32_t y) {
        // The camera moves once the drag starts, so a cell's place on the screen shifts for a
        // while. Hovering before this second has passed could put the pointer over another cell.
        DragReport(DragPhase::Start, input);
        Loop().StepSeconds(1.0);
        HoverCell(x, y);
        DragReport(DragPhase::Dragging, input);
        // Gives the ball and the edges time to finish their tweens: tests compare heights with
        // their full hover values straight after this call.
        Loop().StepSeconds(0.3);
    }
    // Gives -1 for a missing key or a value that is not a signed integer. No cell, level or phase
    // expected here is -1, so a malformed command fails a comparison instead of throwing.
    int64_t Int(const boost::json::object& object, const char* key) {
        const auto* value = object.if_contains(key);
        return value && value->is_int64() ? value->as_int64() : -1;
    }
    // The cell of the last fireball command sent.
    std::pair<int64_t, int64_t> SentTarget() {
        // The pointers below lead into this object, so it must stay a named local until both
        // coordinates are read. If fireBall or targetPosition is missing or is no object, the
        // result is (-1, -1), which is no cell of the board.
        const auto sent = Input(USE);
        const auto* fireball = sent.if_contains("fireBall");
        const auto* target = fireball && fireball->is_object() ? fireball->as_object().if_contains("targetPosition") : nullptr;
        if (!target || !target->is_object()) return {-1, -1};
        return {Int(target->as_object(), "x"), Int(target->as_object(), "y")};
    }
    // Answers -100 when there is no slot list or the slot is empty, so neither case can be
    // mistaken for a real count, zero included.
    int32_t PlayerCount(int index) {
        const auto slots = Blast().Player().Value();
        if (!slots) return -100;
        const auto slot = slots->GetIndex(index);
        return slot ? slot->Count : -100;
    }
};

// Follows one level-2 fireball from aim to landing: the marks while aiming, the command on
// release, then the fall, the pulse of the edges and the clean-up.
TEST_F(PlayFireballTest, LevelTwoAtACornerMarksTheOpponentsNeighbourThenTheCornerWhenAimedAndWhenItLands) {
    OpenWithBlasts({{.Level = 2}});
    // The corner has one opponent card beside it at (1, 0) and one own card at (0, 1). The card at
    // (2, 2) touches neither, so it must stay unmarked when the corner is the target.
    Send({BoardInsertOf("target", 0, 0, OPPONENT), BoardInsertOf("theirs", 1, 0, OPPONENT), BoardInsertOf("mine", 0, 1, LOCAL),
          BoardInsertOf("far", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    EXPECT_EQ(PlayFireballExtensions::GetNeighbors(Board(), Coordinates(0, 0)), (Cells{{1, 0}, {0, 0}})) << "the target comes last";
    // Around (2, 1) only (2, 2) holds an opponent card, so the list is that cell and then the
    // target, although the target itself is empty. Around (1, 1) the own card at (0, 1) is left
    // out and (1, 0) is kept.
    EXPECT_EQ(PlayFireballExtensions::GetNeighbors(Board(), Coordinates(2, 1)), (Cells{{2, 2}, {2, 1}}));
    EXPECT_EQ(PlayFireballExtensions::GetNeighbors(Board(), Coordinates(1, 1)), (Cells{{1, 0}, {1, 1}})) << "own cards are spared";

    const auto input = FireballInput(2);
    AimAt(input, 0, 0);
    ASSERT_EQ(Hovered(), Coordinates(0, 0));
    EXPECT_EQ(Blast().OngoingInput().Value(), input);
    EXPECT_TRUE(BallShown(2));
    EXPECT_FALSE(BallShown(1));
    // The same two cells as GetNeighbors gave, in another order: there the target comes last, here
    // the corner is listed first.
    EXPECT_EQ(Raised(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_NEAR(SlotHeight(1, 0), FireballParams().SlotsEdgesHoverHeight, 1e-3f);
    // Level 2 marks cells only; the edges of the whole board belong to level 3.
    EXPECT_EQ(BoardHeight(), 0.0f);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drag-start"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drag-loop"), 1u);

    // Set before the drag ends, because the release is what sends the command. The answer carries
    // both the fireball to play and a count update to 1, which PlayerCount(0) reads after the
    // landing.
    Answer(USE, {BlastFireballOf(2, 0, 0, LOCAL), BlastCountsOf({{.Name = SpecialAttack::SA_FIREBALL, .Level = 2, .Count = 1, .AvailableThisTurn = true}}, LOCAL)});
    DragReport(DragPhase::End, input);
    // The input is cleared by the release itself, before the request has been seen.
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Sounds.Stopped, (std::vector<std::string>{"sfx-play-blast-fireball-drag-loop"}));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drag-end-1"), 1u);
    ASSERT_TRUE(WaitForRequests(USE, 1));
    const auto sent = Input(USE);
    ASSERT_TRUE(sent.contains("specialAttackName"));
    EXPECT_EQ(sent.at("specialAttackName").as_string(), "SA_FIREBALL");
    EXPECT_EQ(Int(sent, "specialAttackLevel"), 2);
    EXPECT_EQ(Int(sent, "phase"), 1);
    EXPECT_EQ(SentTarget(), std::make_pair(int64_t{0}, int64_t{0}));
    EXPECT_EQ(Logged("is not"), 0u) << "the stand-in found the command well formed";

    // The answer: the ball falls on the corner and the same two cells pulse once it lands.
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-fireball-drop-2") == 1; }, 120));
    // The moment the drop sound started serves as the origin of the fall, so the later check does
    // not depend on how many frames went by while waiting.
    const double played = *Sounds.FirstTime("sfx-play-blast-fireball-drop-2");
    EXPECT_TRUE(BallShown(2));
    // Halfway through the fall the ball is already above the corner in x and z, and its height
    // lies strictly between the altitude it started from and the impact's altitude.
    Loop().StepSeconds(FireballParams().ImpactDuration * 0.5);
    const auto corner = Positions().GetPosition(Coordinates(0, 0));
    EXPECT_NEAR(BallOf(2).GetBallPosition().x, corner.x, 1e-3f);
    EXPECT_NEAR(BallOf(2).GetBallPosition().z, corner.z, 1e-3f);
    EXPECT_LT(BallOf(2).GetBallPosition().y, FireballParams().BallAltitude);
    EXPECT_GT(BallOf(2).GetBallPosition().y, FireballParams().ImpactAltitude);
    // Steps just the time left until the middle of the edges' pulse. About half of ImpactDuration
    // has gone since the sound, so this is roughly its other half plus half of
    // EdgesImpactDuration. At the pulse's end the edges are down again, so a later look would find
    // none raised.
    Loop().StepSeconds(played + FireballParams().ImpactDuration + FireballParams().EdgesImpactDuration * 0.5 - Platform::Time::TimeSinceStart());
    EXPECT_TRUE(ImpactShown(2));
    EXPECT_NEAR(BallOf(2).GetImpact()->LocalPosition().y, FireballParams().ImpactAltitude, 1e-4f);
    EXPECT_EQ(Raised(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(BoardHeight(), 0.0f);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-2"), 1u);
    EXPECT_EQ(DelayOf("sfx-play-blast-fireball-drop-2"), std::optional<float>(FireballParams().DropSoundDelay));
    EXPECT_EQ(PlayerCount(0), 1) << "the count update lowered the slot's uses";
    // An accepted fireball keeps the bar hidden; a refused or cancelled drag brings it back.
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
    Loop().StepSeconds(2.0);
    EXPECT_EQ(Raised(), Cells{});
    EXPECT_FALSE(ImpactShown(2)) << "the impact goes once its particles are done";
}

// Separates what is marked from what may be targeted: an empty cell raises no edge, but a release
// over it still sends the command.
TEST_F(PlayFireballTest, AimingMarksByLevelAnEmptyCellShowsNothingYetTakesTheDrop) {
    OpenWithBlasts({{.Level = 2}});
    // The own card at (2, 2) is next to the target and must not be marked, which leaves (2, 1)
    // alone.
    Send({BoardInsertOf("alone", 2, 1, OPPONENT), BoardInsertOf("mine", 2, 2, LOCAL)});
    Loop().StepSeconds(1.0);
    const auto input = FireballInput(2);
    AimAt(input, 2, 1);
    EXPECT_EQ(Raised(), (Cells{{2, 1}})) << "no opponent neighbour: the target alone";

    HoverCell(3, 3);
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Raised(), Cells{}) << "an empty cell shows no edges";
    EXPECT_TRUE(BallShown(2));
    // A successful answer without any action: the command is accepted but no fireball is played
    // back, so the ball used for aiming simply has to disappear.
    Answer(USE, {});
    DragReport(DragPhase::End, input);
    ASSERT_TRUE(WaitForRequests(USE, 1));
    EXPECT_EQ(SentTarget(), std::make_pair(int64_t{3}, int64_t{3}));
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(BallShown(2));
}

TEST_F(PlayFireballTest, LevelThreeOverACardRaisesTheBoardEdgesAndLeavingTheCardsLowersBoth) {
    OpenWithBlasts({{.Level = 3}});
    // The card at (1, 2) is an opponent's neighbour that a level-2 aim at (1, 1) would mark. It is
    // here to show that level 3 does not.
    Send({BoardInsertOf("theirs", 1, 1, OPPONENT), BoardInsertOf("next", 1, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    const auto input = FireballInput(3);
    AimAt(input, 1, 1);
    EXPECT_TRUE(BallShown(3));
    EXPECT_EQ(Raised(), (Cells{{1, 1}})) << "level 3 marks the target, not its neighbours";
    EXPECT_NEAR(BoardHeight(), FireballParams().BoardEdgesHoverHeight, 1e-3f);
    EXPECT_TRUE(Edges().GetBoardEdges()->GetGameObject().ActiveSelf());

    // Leaving the board during the drag must lower the cell's edge and the board's edges together,
    // and switch their objects off once they reach 0.
    HoverOffBoard();
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Raised(), Cells{});
    EXPECT_EQ(BoardHeight(), 0.0f);
    EXPECT_FALSE(Edges().GetBoardEdges()->GetGameObject().ActiveSelf()) << "an edge at 0 is off";
    EXPECT_FALSE(Edges().GetSlot(Coordinates(1, 1))->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Edges().GetSlot(Coordinates(1, 1))->GetGameObject().ActiveSelf() == false);

    // Dropped off the board: nothing is sent and the bar comes back.
    DragReport(DragPhase::End, input);
    // With no hovered cell the release cancels the blast. The end sound still plays, with the
    // level as its suffix, and the input is cleared as after a real throw.
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Requests(USE), 0u);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
    EXPECT_EQ(Logged("No hovered slot, fireball has been canceled!"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drag-end-3"), 1u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

// Covers the way in without a drag: a click starts the input and the next tap chooses the cell.
// Both runs share one duel, so the request count of 1 at the end belongs to the first run.
TEST_F(PlayFireballTest, AClickPicksACellAndSendsItWhileACancelledPickSendsNothingAndLeavesTheBarHidden) {
    OpenWithBlasts({{.Level = 1}});
    Send({BoardInsertOf("theirs", 3, 0, OPPONENT)});
    Loop().StepSeconds(1.0);
    Answer(USE, {});
    const auto input = FireballInput(1);
    Blast().Click(input);
    Loop().StepFrames(2);
    // The input stays ongoing between the click and the tap, and is cleared once the cell has been
    // picked and the command sent.
    EXPECT_EQ(Blast().OngoingInput().Value(), input);
    Platform::TestInput::Tap(ScreenOf(3, 0));
    ASSERT_TRUE(WaitForRequests(USE, 1));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Logged("Fireball input level 1 at (3;0)"), 1u);
    EXPECT_EQ(SentTarget(), std::make_pair(int64_t{3}, int64_t{0}));
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Logged("Fireball result : success"), 1u);

    // A release off the offered cells answers no cell.
    Blast().Click(input);
    Loop().StepFrames(2);
    // The cell (1, 2) holds no card and is not among those offered, so the tap ends the pick
    // instead of asking again.
    Platform::TestInput::Tap(ScreenOf(1, 2));
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Logged("Blast input canceled!"), 1u);
    EXPECT_EQ(Requests(USE), 1u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    // Unlike a drag released off the board, a cancelled pick does not bring the bar back.
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
}

TEST_F(PlayFireballTest, ARefusedFireballBringsTheBarBack) {
    OpenWithBlasts({{.Level = 1}});
    Send({BoardInsertOf("theirs", 1, 1, OPPONENT)});
    Loop().StepSeconds(1.0);
    // The last argument makes the answer a refusal. The bar returns only after that answer has
    // been handled, hence the wait for it after the request is seen.
    Answer(USE, {}, false);
    const auto input = FireballInput(1);
    AimAt(input, 1, 1);
    DragReport(DragPhase::End, input);
    ASSERT_TRUE(WaitForRequests(USE, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return Ui().AreBlastsVisible().Value(); }, 120));
    EXPECT_EQ(Logged("Fireball result : failure"), 1u);
}

TEST_F(PlayFireballTest, ATurnSwapMidDragHidesTheBallAndEdgesStopsTheLoopAndEndsTheInput) {
    OpenWithBlasts({{.Level = 3}});
    Send({BoardInsertOf("theirs", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    const auto input = FireballInput(3);
    AimAt(input, 2, 2);
    // Makes sure there is something to clean up: without a raised edge the checks after the swap
    // would pass for nothing.
    ASSERT_EQ(Raised(), (Cells{{2, 2}}));
    auto swap = BoardRecord(ActionTypes::SWAP_TURN, OPPONENT);
    swap.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 2, .YourTurn = false, .AllowedToPlay = false};
    Send({swap});
    // The input and the looping sound end with the swap itself, while the ball and the edges need
    // a few more steps to tween away.
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Sounds.Stopped, (std::vector<std::string>{"sfx-play-blast-fireball-drag-loop"}));
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(BallShown(3));
    EXPECT_EQ(Raised(), Cells{});
    EXPECT_EQ(BoardHeight(), 0.0f);
    // The swap drops the aim: nothing is sent for the cell that was hovered.
    EXPECT_EQ(Requests(USE), 0u);
}

TEST_F(PlayFireballTest, AMageRuneOfLevelTwoDropsTheLevelTwoBallOnItsCellAlone) {
    OpenWithBlasts({{.Level = 1}});
    // The card at (1, 2) would be marked by a thrown level-2 fireball on (1, 1). A rune marks its
    // own cell alone, so it must stay down.
    Send({BoardInsertOf("hit", 1, 1, OPPONENT), BoardInsertOf("near", 1, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    // The ball's level comes from the rune, not from the blasts the player owns: the slot holds
    // level 1 and the level-2 ball falls.
    RootService<StateServices::PlayRuneService>().Trigger({DTO::TcgCommon::ECardRune::MAGE, 2, Coordinates(1, 1)});
    // A mage rune without a cell, and another rune, play nothing.
    RootService<StateServices::PlayRuneService>().Trigger({DTO::TcgCommon::ECardRune::MAGE, 3, std::nullopt});
    RootService<StateServices::PlayRuneService>().Trigger({DTO::TcgCommon::ECardRune::OVERPOWERING, 3, Coordinates(2, 2)});
    Loop().StepFrames(2);
    EXPECT_TRUE(BallShown(2));
    EXPECT_FALSE(BallShown(3));
    // The middle of the edges' pulse, counted from the trigger: the whole fall and then half of
    // the pulse.
    Loop().StepSeconds(FireballParams().ImpactDuration + FireballParams().EdgesImpactDuration * 0.5);
    EXPECT_EQ(Raised(), (Cells{{1, 1}}));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-2"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-3"), 0u);
}

TEST_F(PlayFireballTest, ASpectatorGetsNoInputButSeesBothSidesFireballs) {
    // The second argument opens the duel as a spectator and the third gives the opponent's blasts.
    OpenWithBlasts({{.Level = 1}}, true, {{.Level = 3}});
    Send({BoardInsertOf("theirs", 1, 1, OPPONENT)});
    Loop().StepSeconds(1.0);
    const auto input = FireballInput(1);
    // The same drag that marks a cell for a player must leave no trace here: no ongoing input, no
    // ball, no edge.
    AimAt(input, 1, 1);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_FALSE(BallShown(1));
    EXPECT_EQ(Raised(), Cells{});

    Send({BlastFireballOf(3, 1, 1, OPPONENT)});
    EXPECT_TRUE(BallShown(3));
    Loop().StepSeconds(FireballParams().ImpactDuration + FireballParams().EdgesImpactDuration * 0.5);
    EXPECT_EQ(Raised(), (Cells{{1, 1}}));
    EXPECT_GT(BoardHeight(), 0.0f) << "level 3 pulses the board too";
    // Thrown from the other side at an empty cell: the ball and the sound play even where there is
    // no card to mark.
    Send({BlastFireballOf(1, 2, 3, LOCAL)});
    EXPECT_TRUE(BallShown(1));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-3"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-1"), 1u);
}

TEST_F(PlayFireballTest, TheOpponentsFireballPlaysTheSameOnThisClient) {
    OpenWithBlasts({{.Level = 1}}, false, {{.Level = 2}});
    // The target is the local player's own card. Its neighbour (1, 0) is the opponent's and (0, 1)
    // is local, so the marks are (0, 0) and (1, 0). Judged from the thrower's side they would be
    // (0, 0) and (0, 1).
    Send({BoardInsertOf("mine", 0, 0, LOCAL), BoardInsertOf("theirs", 1, 0, OPPONENT), BoardInsertOf("mine2", 0, 1, LOCAL)});
    Loop().StepSeconds(1.0);
    Send({BlastFireballOf(2, 0, 0, OPPONENT)});
    EXPECT_TRUE(BallShown(2));
    Loop().StepSeconds(FireballParams().ImpactDuration + FireballParams().EdgesImpactDuration * 0.5);
    // Judged by the local player's control whoever threw it.
    EXPECT_EQ(Raised(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-2"), 1u);
}

TEST_F(PlayFireballTest, TheBlastsSceneLoadsFifthAndItsEdgesStandOnTheCells) {
    OpenWithBlasts({{.Level = 1}});
    // The list is read by index from 0, so at least seven entries are needed to show that the
    // blasts scene, at 5, is followed by another one.
    ASSERT_GE(Loaded.size(), 7u);
    EXPECT_EQ(Loaded[5], "PlayBlastsScene");
    EXPECT_EQ(Loaded[4], "PlayEventScene");
    ASSERT_TRUE(Edges().IsPlaced());
    for (const auto cell : {Coordinates(0, 0), Coordinates(3, 2)}) {
        const auto at = Edges().GetSlot(cell)->GetTransform().LocalPosition();
        const auto expected = Positions().GetPosition(cell);
        EXPECT_LT((at - expected).Magnitude(), 1e-4f) << cell.ToString();
        EXPECT_EQ(Edges().GetSlot(cell)->GetGameObject().Name(), cell.ToString());
    }
    // Opposite corners must lie apart, which rules out all edges being stacked on one spot.
    EXPECT_GT((Edges().GetSlot(Coordinates(0, 0))->GetTransform().LocalPosition() - Edges().GetSlot(Coordinates(3, 3))->GetTransform().LocalPosition()).Magnitude(), 1.0f);
    // Two cells have separate materials, so a value set on one edge's material does not show on
    // the other.
    EXPECT_NE(Edges().GetSlot(Coordinates(0, 0))->GetMaterial(), Edges().GetSlot(Coordinates(0, 1))->GetMaterial());
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using FireballViewsTest = BlastsWorld;

// Works on the ball's scale alone. Each change of direction has to continue from the scale
// reached, without a jump to 0 or 1.
TEST_F(FireballViewsTest, ShowingTwiceTweensOnceAndAHideMidShowTurnsBackFromTheScaleReached) {
    OpenWithBlasts({{.Level = 1}});
    auto& widget = BallOf(2);
    Ball().SetBallVisible(true, 2);
    Loop().StepSeconds(0.1);
    const float reached = widget.GetBallScale();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    Ball().SetBallVisible(true, 2);
    // By now 0.27 s have passed since the first show but only 0.17 s since the second. Full scale
    // at this point means the first tween kept its own schedule.
    Loop().StepSeconds(0.17);
    EXPECT_NEAR(widget.GetBallScale(), 1.0f, 1e-4f) << "the second show started no tween of its own";

    Ball().SetBallVisible(false, 2);
    Loop().StepSeconds(0.1);
    const float shrinking = widget.GetBallScale();
    EXPECT_LT(shrinking, 1.0f);
    Ball().SetBallVisible(true, 2);
    // One frame is enough to tell the cases apart: a show restarting from 0 would fall below the
    // scale the hide had reached, and one that jumped would already be at 1.
    Loop().StepFrames(1);
    EXPECT_GE(widget.GetBallScale(), shrinking - 1e-4f) << "the show starts where the hide stood";
    EXPECT_LT(widget.GetBallScale(), 1.0f);
    Ball().SetBallVisible(false, 2);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(widget.GetBallScale(), 0.0f);
    EXPECT_FALSE(BallShown(2)) << "a finished hide leaves the ball off";
}

TEST_F(FireballViewsTest, TheBallGlidesTowardItsTargetUntilAnImpactTakesItDownOnTheCell) {
    OpenWithBlasts({{.Level = 1}});
    auto& widget = BallOf(1);
    Ball().SetBallVisible(true, 1);
    Ball().SetBallPosition({0.0f, 1.5f, 0.0f}, 1);
    Loop().StepFrames(3);
    EXPECT_EQ(widget.GetBallPosition(), Platform::Vector3(0.0f, 1.5f, 0.0f)) << "no target yet: it stays";
    // The target is given without a level, unlike the position. After three frames the ball must
    // be between 0 and 4 on x: it glides there and does not jump.
    Ball().SetTargetPosition(Platform::Vector3(4.0f, 1.5f, 0.0f));
    Loop().StepFrames(3);
    const float moved = widget.GetBallPosition().x;
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 4.0f);

    const auto cell = Positions().GetPosition(Coordinates(2, 2));
    // Called while the glide toward x = 4 is still under way. If the glide went on during the
    // fall, the ball would end away from the cell's x.
    Ball().Impact({cell.x, FireballParams().ImpactAltitude, cell.z}, 1);
    Loop().StepSeconds(FireballParams().ImpactDuration + 0.05);
    EXPECT_NEAR(widget.GetBallPosition().x, cell.x, 1e-3f) << "the glide stopped: the ball fell on the cell";
    EXPECT_NEAR(widget.GetBallPosition().y, FireballParams().BallAltitude + FireballParams().ImpactHeight, 1e-3f);
    EXPECT_TRUE(ImpactShown(1));
}

TEST_F(FireballViewsTest, TheSameCellOnEveryReportHoldsItsHeightAndAnEdgeAtZeroIsOff) {
    OpenWithBlasts({{.Level = 1}});
    // Reports the same cell on 40 frames in a row, as a still pointer does during a drag. A tween
    // restarted by each report could keep the edge from reaching its full height.
    for (int frame = 0; frame < 40; ++frame) {
        Edges().ShowSlotsEdges({Coordinates(1, 2)});
        Loop().StepFrames(1);
    }
    EXPECT_NEAR(SlotHeight(1, 2), FireballParams().SlotsEdgesHoverHeight, 1e-3f);
    EXPECT_EQ(Raised(), (std::vector<Coordinates>{{1, 2}}));

    auto& edge = *Edges().GetSlot(Coordinates(0, 3));
    struct Case {
        float Set, Height;
        bool Active;
    };
    // Heights are held within 0 to 1: -1 becomes 0 and switches the edge off, 2 becomes 1. The
    // last case also shows that an edge switched off comes back on with a height above 0.
    for (const Case c : {Case{0.3f, 0.3f, true}, Case{0.0f, 0.0f, false}, Case{-1.0f, 0.0f, false}, Case{2.0f, 1.0f, true}}) {
        SCOPED_TRACE(c.Set);
        edge.SetHeight(c.Set);
        EXPECT_FLOAT_EQ(edge.GetHeight(), c.Height);
        EXPECT_EQ(edge.GetGameObject().ActiveSelf(), c.Active);
    }
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
