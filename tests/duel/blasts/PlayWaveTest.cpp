/*
 * Takes the gravitational wave blast through its three levels, from the aim to the command sent
 * and from a received record to its playback. An aiming test opens the scene, reports a drag's
 * start, moves the pointer, reports the dragging and the end, then waits for the request and reads
 * its cell and direction back. The server's answer is prepared before the release, because the
 * release is what sends. Level 1 aims at an orb, level 2 at a cell and level 3 at a side zone. The
 * fixture's helpers share one scene and one pointer per test, so hover, request counts and log
 * counts carry over from step to step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/wave/logic/PlayWaveManager.h"
#include "duel/blasts/wave/view/PlayWaveBallController.h"
#include "duel/blasts/wave/view/PlayWaveBallWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "duel/blasts/wave/view/PlayWaveSparksController.h"
#include "duel/blasts/wave/view/PlayWaveSparksOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveSparksWidget.h"
#include "duel/blasts/wave/view/PlayWaveVfxController.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventData.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace WaveView = Core::Scenes::Main::Play::Branches::Blasts::Wave::View;
using Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic::PlayWaveManager;
using DTO::TcgCommon::BoardDirection;
// The key shared by the prepared answers, the request counts and the input read back, so the three
// refer to the same command.
constexpr const char* WAVE_USE = "DuelUseSpecialAttack";

// Builds the record that playback receives. The wave part is present in every case, while a
// nullopt cell or direction leaves that field unset; this is how the playback test makes payloads
// that lack what their level needs.
inline FActionMessage BlastWaveOf(int32_t level, std::optional<std::pair<int32_t, int32_t>> cell, std::optional<BoardDirection> direction,
                                  const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = SpecialAttack::SA_GRAVITATIONAL_WAVE;
    r.SpecialAttack->Level = level;
    r.SpecialAttack->CurrentPhase = 1;
    r.SpecialAttack->MaxPhase = 1;
    r.SpecialAttack->Wave = DTO::TcgGame::FSAWave{};
    if (cell) r.SpecialAttack->Wave->TargetPosition = BoardAt(cell->first, cell->second);
    r.SpecialAttack->Wave->Direction = direction;
    return r;
}

// Adds the wave's controllers and parameters to the blasts scene fixture. The controllers are
// resolved from the blasts scene's container, the tuning values from the root services, so
// expected heights, colours and durations follow the parameters in use instead of being repeated
// here.
class PlayWaveTest : public BlastsWorld {
protected:
    template <class T>
    T& WaveService() {
        return BlastsScene().Container()->Resolve<T>();
    }
    WaveView::PlayWaveBallController& WaveBall() { return WaveService<WaveView::PlayWaveBallController>(); }
    WaveView::PlayWaveOrbsController& Orbs() { return WaveService<WaveView::PlayWaveOrbsController>(); }
    WaveView::PlayWaveSparksController& Sparks() { return WaveService<WaveView::PlayWaveSparksController>(); }
    WaveView::PlayWaveVfxController& Vfx() { return WaveService<WaveView::PlayWaveVfxController>(); }
    const Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastWaveParameters& WaveParams() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastWaveParameters>();
    }
    float CardAltitude() { return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayBoardParameters>().BoardCardAltitude; }

    static BlastInputPtr WaveInput(int32_t level) {
        return std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_GRAVITATIONAL_WAVE, level);
    }
    bool WaveBallShown() { return WaveBall().GetWidget()->GetBall()->GetGameObject().ActiveSelf(); }
    // Searches by cell and direction together, since a corner cell can have an orb for its row and
    // another for its column. Throws when there is none, which ends the test instead of handing
    // back a null reference.
    WaveView::PlayWaveOrbWidget& OrbAt(Coordinates cell, BoardDirection direction) {
        for (const auto& orb : Orbs().Orbs())
            if (orb.Cell == cell && orb.Direction == direction) return *orb.Widget;
        throw std::runtime_error("no orb at " + cell.ToString());
    }
    // Goes through the real pointer: the orb's world position is projected to the screen, and two
    // frames are stepped before the hover state is read. The orb therefore has to be in place
    // already, so callers wait for the orbs to come in first.
    void HoverOrb(Coordinates cell, BoardDirection direction) {
        Platform::TestInput::PointerMove(0, ScreenOfWorld(OrbAt(cell, direction).GetTransform().Position()));
        Loop().StepFrames(2);
    }
    // Calls the enter and exit handlers directly, bypassing the pointer, so that several
    // overlapping zones can be put in the hovered state at once and in a chosen combination.
    static void SetHovered(Core::UI::Hoverable& hover, bool hovered) {
        Platform::PointerEventData data;
        if (hovered)
            hover.OnPointerEnter(data);
        else
            hover.OnPointerExit(data);
    }
    // The height a board card stands at, as the lift writes it.
    float Lift(int32_t x, int32_t y) { return -CardAt(x, y)->GetTransform().LocalPosition().z; }
    // Reads the wave back out of the sent command. A missing wave, target or direction, or one of
    // the wrong JSON type, gives nullopt, so a comparison with the expected pair fails plainly; x
    // and y inside a target are taken as required integers.
    std::optional<std::pair<Coordinates, std::string>> SentWave() {
        const auto sent = Input(WAVE_USE);
        const auto* wave = sent.if_contains("wave");
        if (!wave || !wave->is_object()) return std::nullopt;
        const auto* target = wave->as_object().if_contains("targetPosition");
        const auto* direction = wave->as_object().if_contains("direction");
        if (!target || !target->is_object() || !direction || !direction->is_string()) return std::nullopt;
        const auto& at = target->as_object();
        return std::make_pair(Coordinates(static_cast<int32_t>(at.at("x").as_int64()), static_cast<int32_t>(at.at("y").as_int64())),
                              std::string(direction->as_string()));
    }
    // Hands the turn over through an ordinary server record, the way it would arrive in the middle
    // of an aim.
    void SwapToOpponent() {
        auto swap = BoardRecord(ActionTypes::SWAP_TURN, OPPONENT);
        swap.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 2, .YourTurn = false, .AllowedToPlay = false};
        Send({swap});
    }
};

// The cards are placed around two hovered cells. For (1;1), the cards at (1;0) and (0;1) are
// neighbours and (2;2) is diagonal; for (2;1), (2;2) becomes a neighbour and the first two no
// longer are. (3;3) touches neither.
TEST_F(PlayWaveTest, LevelTwoLiftsTheHoveredCellsNeighboursAndSendsTheCellWithEastEvenWhenEmpty) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 2}});
    Send({BoardInsertOf("up", 1, 0, OPPONENT), BoardInsertOf("left", 0, 1, LOCAL), BoardInsertOf("far", 3, 3, OPPONENT),
          BoardInsertOf("next", 2, 2, OPPONENT)});
    // Lets the inserted cards settle at their resting height, which the lift is measured against.
    Loop().StepSeconds(1.0);
    const auto input = WaveInput(2);
    DragReport(DragPhase::Start, input);
    EXPECT_EQ(Blast().OngoingInput().Value(), input);
    EXPECT_TRUE(WaveBallShown());
    EXPECT_TRUE(WaveBall().GetWidget()->GetCircle()->GetGameObject().ActiveSelf()) << "the ring is level 2's";
    Loop().StepSeconds(1.0);
    HoverCell(1, 1);
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.3);
    // The lift is added to the height a card rests at, so the expected value is the sum of both
    // parameters.
    EXPECT_NEAR(Lift(1, 0), CardAltitude() + WaveParams().ElevatedAltitude, 1e-3f);
    EXPECT_NEAR(Lift(0, 1), CardAltitude() + WaveParams().ElevatedAltitude, 1e-3f) << "either side's cards";
    EXPECT_NEAR(Lift(3, 3), CardAltitude(), 1e-3f);
    EXPECT_NEAR(Lift(2, 2), CardAltitude(), 1e-3f) << "diagonal";
    // The ball aims at the centre of the hovered cell but flies at its own altitude, so x is
    // compared with the cell and y with the parameter.
    const auto target = WaveBall().GetTargetPosition();
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->y, WaveParams().BallAltitude, 1e-4f);
    EXPECT_NEAR(target->x, Positions().GetPosition(Coordinates(1, 1)).x, 1e-3f);

    // Within the cell nothing restarts; on the next cell the old ones come down and the new ones rise.
    const auto tilt = CardAt(1, 0)->GetTransform().LocalRotation();
    // Reports the same cell a second time. Height and tilt must both be unchanged three frames
    // later; the dot product of two equal unit rotations is 1, so a tilt begun afresh would show
    // as a smaller value.
    DragReport(DragPhase::Dragging, input);
    Loop().StepFrames(3);
    EXPECT_NEAR(Lift(1, 0), CardAltitude() + WaveParams().ElevatedAltitude, 1e-3f);
    EXPECT_NEAR(Platform::Quaternion::Dot(tilt, CardAt(1, 0)->GetTransform().LocalRotation()), 1.0f, 1e-4f);
    HoverCell(2, 1);
    DragReport(DragPhase::Dragging, input);
    // The lowering and the raising share these 0.3 s: neither waits for the other to finish.
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(Lift(1, 0), CardAltitude(), 1e-3f);
    EXPECT_NEAR(Lift(0, 1), CardAltitude(), 1e-3f);
    EXPECT_NEAR(Lift(2, 2), CardAltitude() + WaveParams().ElevatedAltitude, 1e-3f);

    // Released over (2;1), an empty cell: sent with EAST; the lift comes down and clears the input again.
    Answer(WAVE_USE, {});
    DragReport(DragPhase::End, input);
    // Cleared by the release itself, with no frame stepped in between.
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Logged("Wave level 2 triggered : True"), 1u);
    ASSERT_TRUE(WaitForRequests(WAVE_USE, 1));
    EXPECT_EQ(SentWave(), std::make_optional(std::make_pair(Coordinates(2, 1), std::string("EAST"))));
    EXPECT_EQ(Logged("is not"), 0u) << "the stand-in found the command well formed";
    // The release has already cleared the input, so one is put back by hand to make the later
    // clearing visible. That one is due 0.25 + 0.1 = 0.35 s after the lowering starts: still there
    // after the 0.3 s step, gone after 0.3 + 0.15 = 0.45 s.
    Blast().SetInputOngoing(input);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Blast().OngoingInput().Value(), input) << "not before the lowering ends";
    Loop().StepSeconds(0.15);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr) << "0.1 s after the 0.25 s lowering";
    EXPECT_NEAR(Lift(2, 2), CardAltitude(), 1e-3f);
    EXPECT_FALSE(WaveBallShown());
    // After a success the bar stays hidden, unlike after a refused wave or a drag that ended on no
    // target.
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
    EXPECT_EQ(Logged("Wave result : success"), 1u);
}

// Covers the release without a target at each level, where the outcome has to be the same although
// each level looks for its target in a different way.
TEST_F(PlayWaveTest, ADragEndedOffTheBoardOrOffEveryTargetSendsNothingAndBringsTheBarBack) {
    for (const int32_t level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        // One scene serves the three rounds, so requests are counted over all of them and must
        // stay at zero. The level comes from the input, not from the blast the scene was opened
        // with.
        if (level == 1) OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 1}});
        // Hidden by hand, so that finding the bar visible at the end can only come from the drag's
        // end.
        Ui().SetBlastsVisible(false);
        const auto input = WaveInput(level);
        DragReport(DragPhase::Start, input);
        Loop().StepSeconds(0.5);
        HoverOffBoard();
        DragReport(DragPhase::Dragging, input);
        DragReport(DragPhase::End, input);
        Loop().StepSeconds(0.5);
        EXPECT_EQ(Requests(WAVE_USE), 0u);
        EXPECT_TRUE(Ui().AreBlastsVisible().Value());
        // The level is part of the message, so each round finds its own line once although the log
        // is not emptied between rounds.
        EXPECT_EQ(Logged("Wave level " + std::to_string(level) + " triggered : False"), 1u);
        EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    }
}

// Plays one drag per direction in a single scene, hence the five uses for four sends. Each round
// checks where the orb stands, which orb it is paired with, how both light up and what is sent.
TEST_F(PlayWaveTest, LevelOneSendsTheHoveredOrbsCellAndDirectionAndLightsItsPair) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 1, .Uses = 5}});
    // One orb at either end of four rows and four columns: 4 x 2 + 4 x 2 = 16.
    ASSERT_EQ(Orbs().Orbs().size(), 16u);
    // Cell and Direction name the orb that is hovered, Facing the cell at the other end of its row
    // or column, and Sent the direction's text in the command.
    struct Case {
        Coordinates Cell;
        BoardDirection Direction;
        Coordinates Facing;
        const char* Sent;
    };
    const std::vector<Case> cases = {
        {{2, 0}, BoardDirection::NORTH, {2, 3}, "NORTH"},
        {{1, 3}, BoardDirection::SOUTH, {1, 0}, "SOUTH"},
        {{0, 2}, BoardDirection::EAST, {3, 2}, "EAST"},
        {{3, 1}, BoardDirection::WEST, {0, 1}, "WEST"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sent);
        auto& orb = OrbAt(c.Cell, c.Direction);
        const auto cell = Positions().GetPosition(c.Cell);
        const auto at = orb.GetTransform().Position();
        EXPECT_NEAR(at.y, WaveParams().OrbsAltitude, 1e-4f);
        const bool isColumn = c.Direction == BoardDirection::NORTH || c.Direction == BoardDirection::SOUTH;
        // NORTH and EAST orbs stand at a lower coordinate than their cell, SOUTH and WEST ones at
        // a higher. For the orb of (0;2) EAST, at.x - cell.x is -OrbsDistance.x; for (1;3) SOUTH,
        // at.z - cell.z is +OrbsDistance.y.
        const float sign = c.Direction == BoardDirection::NORTH || c.Direction == BoardDirection::EAST ? -1.0f : 1.0f;
        EXPECT_NEAR(isColumn ? at.z - cell.z : at.x - cell.x, sign * (isColumn ? WaveParams().OrbsDistance.y : WaveParams().OrbsDistance.x), 1e-3f);
        // The facing orb bears the opposite direction: the sign is negative for NORTH and EAST,
        // which gives SOUTH for a column and WEST for a row. Pointers are compared, so it must be
        // the very same widget.
        EXPECT_EQ(orb.GetFacing(), &OrbAt(c.Facing, isColumn ? (sign < 0 ? BoardDirection::SOUTH : BoardDirection::NORTH)
                                                           : (sign < 0 ? BoardDirection::WEST : BoardDirection::EAST)));

        const auto input = WaveInput(1);
        DragReport(DragPhase::Start, input);
        // The orbs grow in over OrbsDuration; the extra 0.2 s makes sure the scale has reached 1
        // before the pointer is aimed at one.
        Loop().StepSeconds(WaveParams().OrbsDuration + 0.2);
        EXPECT_NEAR(orb.GetTransform().LocalScale().x, 1.0f, 1e-3f);
        HoverOrb(c.Cell, c.Direction);
        ASSERT_TRUE(orb.IsHovered().Value()) << "the duel camera's raycaster reaches the orb";
        DragReport(DragPhase::Dragging, input);
        // Read straight after the Dragging report: the hovered orb and its partner share the
        // highlight colour, while the distortion is kept for the hovered one.
        EXPECT_EQ(orb.GetGlow()->GetMaterial()->GetColor(WaveView::PlayWaveOrbWidget::COLOR), WaveParams().Level1OrbHoveredColor);
        EXPECT_EQ(orb.GetFacing()->GetGlow()->GetMaterial()->GetColor(WaveView::PlayWaveOrbWidget::COLOR), WaveParams().Level1OrbHoveredColor);
        EXPECT_TRUE(orb.GetDistortion()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(orb.GetFacing()->GetDistortion()->GetGameObject().ActiveSelf()) << "only the hovered orb's distortion";
        const auto target = WaveBall().GetTargetPosition();
        ASSERT_TRUE(target);
        EXPECT_NEAR(target->x, at.x, 1e-3f);
        EXPECT_NEAR(target->y, WaveParams().BallAltitude, 1e-3f);

        Answer(WAVE_USE, {});
        DragReport(DragPhase::End, input);
        // The request count runs on through the rounds, so each round waits for one more than the
        // last: 1, 2, 3, then 4.
        ASSERT_TRUE(WaitForRequests(WAVE_USE, ++sent));
        EXPECT_EQ(SentWave(), std::make_optional(std::make_pair(c.Cell, std::string(c.Sent))));
        Loop().StepSeconds(WaveParams().OrbsDuration + 0.2);
        EXPECT_FALSE(orb.GetGameObject().ActiveSelf()) << "the orbs go with the drag";
        // Takes the pointer away so the next round starts with nothing hovered. The glow must be
        // back to its default even though the orb is already inactive, or it would come up lit in
        // the next aim.
        HoverOffBoard();
        EXPECT_EQ(orb.GetGlow()->GetMaterial()->GetColor(WaveView::PlayWaveOrbWidget::COLOR), WaveParams().Level1OrbDefaultColor);
    }
    EXPECT_EQ(Logged("is not"), 0u);
}

// A wave clicked on the bar rather than dragged: what the next release is over decides, as for a drag.
TEST_F(PlayWaveTest, AClickedWaveSendsWhatItsNextReleaseIsOver) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 1, .Uses = 5}});
    Send({BoardInsertOf("theirs", 1, 2, OPPONENT)});
    Loop().StepSeconds(1.0);

    // Level 1: the orbs come, the release over one sends its cell and direction.
    Blast().Click(WaveInput(1));
    Loop().StepSeconds(WaveParams().OrbsDuration + 0.2);
    // The click alone leaves the wave ongoing; it is the release further down that decides and
    // ends it.
    EXPECT_NE(Blast().OngoingInput().Value(), nullptr);
    HoverOrb(Coordinates(0, 2), BoardDirection::EAST);
    Answer(WAVE_USE, {});
    Platform::TestInput::Tap(ScreenOfWorld(OrbAt(Coordinates(0, 2), BoardDirection::EAST).GetTransform().Position()));
    ASSERT_TRUE(WaitForRequests(WAVE_USE, 1));
    EXPECT_EQ(SentWave(), std::make_optional(std::make_pair(Coordinates(0, 2), std::string("EAST"))));
    EXPECT_EQ(Logged("Wave level 1 triggered : True"), 1u);
    // The input is looked at once the orbs have had time to leave.
    Loop().StepSeconds(WaveParams().OrbsDuration + 0.2);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);

    // Level 2: the cell picked, a card's or not, with EAST.
    Blast().Click(WaveInput(2));
    Loop().StepFrames(2);
    Answer(WAVE_USE, {});
    // The one card on the board is at (1;2), so this tap picks an empty cell.
    Platform::TestInput::Tap(ScreenOf(2, 1));
    ASSERT_TRUE(WaitForRequests(WAVE_USE, 2));
    EXPECT_EQ(SentWave(), std::make_optional(std::make_pair(Coordinates(2, 1), std::string("EAST"))));

    // Level 3 released over no zone: nothing sent, the bar back.
    Loop().StepSeconds(1.0);
    Ui().SetBlastsVisible(false);
    // Clicked after a full second, because a level-2 wave clears the ongoing input a little after
    // its release, and that clearing must not fall on this new input.
    Blast().Click(WaveInput(3));
    Loop().StepFrames(2);
    Platform::TestInput::Tap({20.0f, 20.0f});
    Loop().StepFrames(3);
    EXPECT_EQ(Logged("Wave level 3 triggered : False"), 1u);
    // Still the two requests of levels 1 and 2.
    EXPECT_EQ(Requests(WAVE_USE), 2u);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Logged("is not"), 0u);
}

// Has two parts: first the zones are switched on without a drag and hovered through their
// handlers, to test the precedence; then a real drag with the pointer checks what is sent.
TEST_F(PlayWaveTest, LevelThreeSendsTheOriginWithTheHoveredSideAndTheZonesFollowTheirPrecedence) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 3}});
    Sparks().SetActive(true);
    // A zone is looked up by the direction its wave takes, which is away from the zone's own side:
    // the left zone is EAST, the top one SOUTH.
    auto* left = Sparks().GetSparks(BoardDirection::EAST);
    auto* right = Sparks().GetSparks(BoardDirection::WEST);
    auto* top = Sparks().GetSparks(BoardDirection::SOUTH);
    auto* bottom = Sparks().GetSparks(BoardDirection::NORTH);
    auto hover = [](WaveView::PlayWaveSparksWidget* sparks) -> Core::UI::Hoverable& {
        return *sparks->GetGameObject().GetComponent<Core::UI::Hoverable>();
    };
    struct Case {
        std::vector<WaveView::PlayWaveSparksWidget*> Hovered;
        std::optional<BoardDirection> Expected;
    };
    // Together the cases fix the order right, left, top, bottom: top wins over bottom, left over
    // top, and right over all the others. With nothing hovered there is no direction.
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{bottom}, BoardDirection::NORTH},
        {{top, bottom}, BoardDirection::SOUTH},
        {{left, top}, BoardDirection::EAST},
        {{right, left, top, bottom}, BoardDirection::WEST},
    };
    for (const auto& c : cases) {
        // Every zone is left before the case's own are entered, so that nothing hovered in the
        // previous case counts in this one.
        for (auto* sparks : {left, right, top, bottom}) SetHovered(hover(sparks), false);
        for (auto* sparks : c.Hovered) SetHovered(hover(sparks), true);
        // The hovered direction and the colours are read after a frame has passed with the new
        // hover states.
        Loop().StepFrames(1);
        EXPECT_EQ(Sparks().GetHoveredDirection(), c.Expected) << c.Hovered.size();
        for (auto* sparks : {left, right, top, bottom}) {
            // At most one zone glows, the one that won; other hovered zones keep the default
            // colour, and without a direction none glows.
            const bool glows = c.Expected && Sparks().GetSparks(*c.Expected) == sparks;
            EXPECT_EQ(sparks->GetOrb()->GetGlow()->GetMaterial()->GetColor(WaveView::PlayWaveSparksOrbWidget::COLOR),
                      glows ? WaveParams().Level3OrbHoveredColor : WaveParams().Level3OrbDefaultColor);
        }
    }
    // Pushed from the right: the side bundles bend left, the others stay straight.
    EXPECT_EQ(left->GetTargetDeviation(), Platform::Vector3(-0.5f, 0.0f, 0.0f));
    // These deviations are what the last case left behind, where WEST won. A case added after it
    // would change the values expected here.
    EXPECT_EQ(right->GetTargetDeviation(), Platform::Vector3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(top->GetTargetDeviation(), Platform::Vector3());
    for (auto* sparks : {left, right, top, bottom}) SetHovered(hover(sparks), false);
    Sparks().SetActive(false);
    // Switching the zones off takes about a second, so the drag below starts after that has
    // finished.
    Loop().StepSeconds(1.2);

    // Through the pointer and the duel camera's raycaster, the bottom zone (the player's side).
    const auto input = WaveInput(3);
    DragReport(DragPhase::Start, input);
    Loop().StepSeconds(0.5);
    Platform::TestInput::PointerMove(0, ScreenOfWorld(bottom->GetTransform().Position()));
    Loop().StepFrames(2);
    ASSERT_EQ(Sparks().GetHoveredDirection(), BoardDirection::NORTH);
    Answer(WAVE_USE, {});
    // No Dragging report comes before this End: the zone hovered at the release is enough to send.
    DragReport(DragPhase::End, input);
    ASSERT_TRUE(WaitForRequests(WAVE_USE, 1));
    // A level-3 wave has no cell of its own, so the target is (0;0) and the direction alone tells
    // the side.
    EXPECT_EQ(SentWave(), std::make_optional(std::make_pair(Coordinates(0, 0), std::string("NORTH"))));
    EXPECT_EQ(Logged("is not"), 0u);
}

// Checks the timing of the zones' switching on and off, then the shape of their lines, and last a
// bundle built by hand whose ends are too close together.
TEST_F(PlayWaveTest, SparksOffAndOnWithinASecondKeepTheZonesAndAShortLineGetsNoPoints) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 3}});
    auto* left = Sparks().GetSparks(BoardDirection::EAST);
    EXPECT_FALSE(Sparks().GetGameObject().ActiveSelf()) << "off until a level-3 aim";
    Sparks().SetActive(true);
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(Sparks().IsOn());
    // Half a second after switching on, the stroke has grown and the lines have their points, so
    // the width checks below work on a drawn bundle.
    EXPECT_GT(left->GetStrokeWidth(), 0.009f);
    ASSERT_FALSE(left->Lines().empty());
    EXPECT_GT(left->Lines().front()->PositionCount(), 15);
    // Each line is drawn along the zones' width profile, thinner at its ends, its width spread by the distribution.
    const auto& profile = Sparks().Profile;
    EXPECT_LT(profile.Evaluate(0.0f), profile.Evaluate(0.5f));
    const auto& spread = Sparks().WidthMultiplicatorDistribution;
    ASSERT_EQ(left->Lines().size(), 3u);
    ASSERT_EQ(spread.size(), 3u);
    for (size_t k = 0; k < left->Lines().size(); ++k) {
        SCOPED_TRACE(k);
        const auto& line = *left->Lines()[k];
        for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) EXPECT_FLOAT_EQ(line.WidthCurve.Evaluate(t), profile.Evaluate(t));
        // The curve is the same for the three lines; what sets them apart is the multiplier, the
        // bundle's stroke width times that line's entry in the distribution.
        EXPECT_NEAR(line.WidthMultiplier, left->GetStrokeWidth() * spread[k], 1e-4f);
    }
    Sparks().SetActive(false);
    Loop().StepSeconds(0.6);
    // Switched on again 0.6 s into a switch-off that takes about one second. After another 0.6 s,
    // 1.2 s have passed since the switch-off, so a hiding still pending would have struck by now.
    Sparks().SetActive(true);
    Loop().StepSeconds(0.6);
    EXPECT_TRUE(Sparks().GetGameObject().ActiveSelf());
    EXPECT_TRUE(left->GetGameObject().ActiveSelf());
    Sparks().SetActive(false);
    // With nothing to interrupt it, the same switch-off does hide both the controller's object and
    // the zone.
    Loop().StepSeconds(1.1);
    EXPECT_FALSE(Sparks().GetGameObject().ActiveSelf());
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());

    // Ends under one unit apart: no point at all.
    Platform::GameObject& object = Platform::GameObject::Create("Short", BlastsScene().GetRootGameObjects().front()->GetTransform());
    Platform::GameObject& from = Platform::GameObject::Create("From", object.GetTransform());
    Platform::GameObject& to = Platform::GameObject::Create("To", object.GetTransform());
    // 0.9 apart, just under the one unit needed.
    to.GetTransform().SetLocalPosition({0.9f, 0.0f, 0.0f});
    Platform::GameObject& orbObject = Platform::GameObject::Create("Orb", object.GetTransform());
    auto& orb = orbObject.AddComponent<WaveView::PlayWaveSparksOrbWidget>();
    auto& sparks = object.AddComponent<WaveView::PlayWaveSparksWidget>();
    // The parts are set before the first frame is stepped, so the two lines are built and updated
    // from these ends.
    sparks.SetParts(from.GetTransform(), to.GetTransform(), orb, {.SparkCount = 2});
    Loop().StepFrames(2);
    ASSERT_EQ(sparks.Lines().size(), 2u);
    // The line objects exist all the same, named from zero, so the second of two is spark_1; it is
    // their points that are left out.
    EXPECT_EQ(sparks.Lines()[0]->PositionCount(), 0);
    EXPECT_EQ(sparks.Lines()[1]->GetGameObject().Name(), "spark_1");
}

// The drag is never ended in this test: the turn swap alone has to undo the aim, without a request
// and without leaving the input set.
TEST_F(PlayWaveTest, ATurnSwapMidDragPutsTheAimAwaySendsNothingAndLeavesTheBarWorking) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 2}});
    Send({BoardInsertOf("up", 1, 0, OPPONENT)});
    Loop().StepSeconds(1.0);
    const auto input = WaveInput(2);
    DragReport(DragPhase::Start, input);
    Loop().StepSeconds(0.5);
    HoverCell(1, 1);
    DragReport(DragPhase::Dragging, input);
    Loop().StepSeconds(0.3);
    // Fatal on purpose: if the card had not risen, finding it at rest after the swap would prove
    // nothing.
    ASSERT_GT(Lift(1, 0), CardAltitude() + 1e-3f);
    SwapToOpponent();
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr) << "the bar's buttons work again";
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(WaveBallShown());
    EXPECT_NEAR(Lift(1, 0), CardAltitude(), 1e-3f);
    EXPECT_EQ(Requests(WAVE_USE), 0u);

    // The same for the orbs of a level-1 aim and the zones of a level-3 one.
    for (const int32_t level : {1, 3}) {
        // Starts each round with no ongoing input, so that the Start report is not met by one left
        // over.
        Blast().SetInputOngoing(nullptr);
        DragReport(DragPhase::Start, WaveInput(level));
        Loop().StepSeconds(0.5);
        SwapToOpponent();
        // Longer than the zones' switch-off of about a second, and than the orbs need to leave.
        Loop().StepSeconds(1.2);
        EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
        EXPECT_FALSE(Orbs().Orbs().front().Widget->GetGameObject().ActiveSelf()) << level;
        EXPECT_FALSE(Sparks().GetGameObject().ActiveSelf()) << level;
    }
    EXPECT_EQ(Requests(WAVE_USE), 0u);
}

TEST_F(PlayWaveTest, ARefusedWaveBringsTheBarBack) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 2}});
    // The last argument makes the answer a refusal. It is prepared before the drag ends, as the
    // release sends the command.
    Answer(WAVE_USE, {}, false);
    const auto input = WaveInput(2);
    DragReport(DragPhase::Start, input);
    Loop().StepSeconds(0.5);
    HoverCell(3, 2);
    DragReport(DragPhase::Dragging, input);
    DragReport(DragPhase::End, input);
    ASSERT_TRUE(WaitForRequests(WAVE_USE, 1));
    // Unlike a drag without a target, this wave does reach the server, so the bar comes back once
    // the answer has arrived and is polled for.
    ASSERT_TRUE(Loop().RunUntil([&] { return Ui().AreBlastsVisible().Value(); }, 120));
    EXPECT_EQ(Logged("Wave result : failure"), 1u);
}

// Feeds records to a spectator's scene and checks sound, effect and log for each level, for
// records of either side, and for payloads that are incomplete.
TEST_F(PlayWaveTest, PlaybackRunsForBothSidesAndSpectatorsAndIgnoresOtherLevels) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 1}}, true);
    // A spectator's drags reach no wave input.
    DragReport(DragPhase::Start, WaveInput(1));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_FALSE(WaveBallShown());

    // Levels 0 and 4 lie just outside 1 to 3. Both records carry a cell and a direction, so the
    // level is the one reason to ignore them.
    Send({BlastWaveOf(0, {{1, 1}}, BoardDirection::EAST, LOCAL), BlastWaveOf(4, {{1, 1}}, BoardDirection::EAST, OPPONENT)});
    Loop().StepFrames(2);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-wave-card-move"), 0u);
    // An unknown level is passed over silently. The text searched for is spelled as the log
    // message spells it, so both have to change together.
    EXPECT_EQ(Logged("wave bast"), 0u);

    struct Case {
        int32_t Level;
        const char* Side;
        const char* Sound;
    };
    for (const auto& c : std::vector<Case>{{1, OPPONENT, "sfx-play-blast-wave-1"}, {2, LOCAL, "sfx-play-blast-wave-2"}, {3, OPPONENT, "sfx-play-blast-wave-3"}}) {
        SCOPED_TRACE(c.Level);
        Send({BlastWaveOf(c.Level, {{0, 2}}, BoardDirection::WEST, c.Side)});
        // Counted right after the record is sent, before a frame is stepped: sound and effect
        // start with the handling of the record.
        EXPECT_EQ(Sounds.Count(c.Sound), 1u);
        EXPECT_TRUE(Vfx().GetLevel(c.Level)->GetGameObject().ActiveSelf());
        Loop().StepSeconds(2.0);
        EXPECT_FALSE(Vfx().GetLevel(c.Level)->GetGameObject().ActiveSelf()) << "off once its particles are done";
    }
    // One card-move sound for each of the three levels played, on top of the level's own sound.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-wave-card-move"), 3u);
    const auto level1 = Vfx().GetLevel(1)->Position();
    const auto cell = Positions().GetPosition(Coordinates(0, 2));
    // A WEST wave is offset along x alone, so its effect keeps the cell's z. The effect of level 1
    // still stands where the first round put it, as each level has its own object.
    EXPECT_NEAR(level1.z, cell.z, 1e-3f);
    EXPECT_LT(level1.x, cell.x + 1e-3f + 10.0f);
    EXPECT_NEAR(Vfx().GetShockwave()->GetMaterial()->GetFloat(WaveView::PlayWaveVfxController::SHOCKWAVE), 1.0f, 1e-4f);

    // Payloads missing what their level needs play nothing and say so.
    Send({BlastWaveOf(1, {{0, 2}}, std::nullopt, LOCAL), BlastWaveOf(2, std::nullopt, BoardDirection::EAST, LOCAL),
          BlastWaveOf(3, {{0, 0}}, std::nullopt, LOCAL)});
    // Level 1 lacks its direction, level 2 its cell and level 3 its direction, and each is
    // reported once under its own number.
    for (const char* text : {"Received invalid payload for wave bast level 1!", "Received invalid payload for wave bast level 2!",
                             "Received invalid payload for wave bast level 3!"})
        EXPECT_EQ(Logged(text), 1u) << text;
    // Unchanged from the three valid playbacks above, so the incomplete ones made no sound.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-wave-card-move"), 3u);
}

// Needs no scene, since the two functions are static and work on plain values.
TEST(PlayWaveVfxTest, OffsetsAndRotationsFollowTheDirection) {
    using Vfx = WaveView::PlayWaveVfxController;
    const Platform::Vector3 at{1.0f, 2.0f, 3.0f};
    const Platform::Vector2 offset{0.5f, 0.25f};
    // Rows use offset.x and columns offset.y, and the height is left alone. WEST adds, 1 + 0.5 =
    // 1.5, and EAST subtracts; NORTH subtracts, 3 - 0.25 = 2.75, and SOUTH adds. The coordinates
    // and offsets all differ, so a mixed-up axis would show.
    EXPECT_EQ(Vfx::ApplyOffset(at, offset, BoardDirection::WEST), Platform::Vector3(1.5f, 2.0f, 3.0f));
    EXPECT_EQ(Vfx::ApplyOffset(at, offset, BoardDirection::EAST), Platform::Vector3(0.5f, 2.0f, 3.0f));
    EXPECT_EQ(Vfx::ApplyOffset(at, offset, BoardDirection::NORTH), Platform::Vector3(1.0f, 2.0f, 2.75f));
    EXPECT_EQ(Vfx::ApplyOffset(at, offset, BoardDirection::SOUTH), Platform::Vector3(1.0f, 2.0f, 3.25f));
    const auto forward = [](BoardDirection d) { return Vfx::GetRotation(d) * Platform::Vector3::Forward(); };
    // SOUTH is the unturned rotation. A difference near zero means the two vectors agree, and a
    // sum near zero that they are opposite, so NORTH points backward, WEST right and EAST left.
    EXPECT_LT((forward(BoardDirection::SOUTH) - Platform::Vector3::Forward()).Magnitude(), 1e-4f);
    EXPECT_LT((forward(BoardDirection::NORTH) + Platform::Vector3::Forward()).Magnitude(), 1e-4f);
    EXPECT_LT((forward(BoardDirection::WEST) - Platform::Vector3::Right()).Magnitude(), 1e-4f);
    EXPECT_LT((forward(BoardDirection::EAST) + Platform::Vector3::Right()).Magnitude(), 1e-4f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
