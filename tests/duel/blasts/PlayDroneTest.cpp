/*
 * Plays drone special attacks against a running board and checks what a player would see and what
 * goes to the server. Two paths are covered: a click that picks target cells and sends a request,
 * and an incoming action message that flies drones and changes cards or totems. Tests open the
 * scene first, insert cards by message, step the frame loop so the inserts settle, then click or
 * send the drone action. The animation flag ties the playback tests together: it must be up while
 * drones play and come down on completion, fault or unload. Later tests query the target pools,
 * totem offsets and flight shape directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "duel/blasts/BlastsWorld.h"
#include "duel/board/event/PlayEventScene.h"
#include "duel/blasts/drone/logic/PlayDroneInputManager.h"
#include "duel/blasts/drone/logic/PlayDroneManager.h"
#include "duel/blasts/drone/view/PlayDroneController.h"
#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/blasts/drone/view/PlayDroneWidget.h"
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace DroneView = Core::Scenes::Main::Play::Branches::Blasts::Drone::View;
// One key serves for staging the answer, counting requests and reading back the sent body.
constexpr const char* DRONE_USE = "DuelUseSpecialAttack";

// Builds a single-phase attack message, with phase 1 of 1. Both pairs are (x, y) cells. The level
// is passed on unchecked, which lets a test send 0 or 4.
inline FActionMessage BlastDroneOf(int32_t level, std::pair<int32_t, int32_t> first, std::pair<int32_t, int32_t> second, const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = SpecialAttack::SA_DRONE_COMMAND;
    r.SpecialAttack->Level = level;
    r.SpecialAttack->CurrentPhase = 1;
    r.SpecialAttack->MaxPhase = 1;
    r.SpecialAttack->Drone = DTO::TcgGame::FSADrone{.Target1Position = BoardAt(first.first, first.second),
                                                    .Target2Position = BoardAt(second.first, second.second)};
    return r;
}

// The helpers resolve their services from the loaded scenes at the time of the call, so a test has
// to open the scene before using them.
class PlayDroneTest : public BlastsWorld {
protected:
    DroneView::PlayDroneController& Drones() { return BlastsScene().Container()->Resolve<DroneView::PlayDroneController>(); }
    // A read-only view of the parameters. The test that changes the delay fetches its own mutable
    // reference from the same root service.
    const Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDroneParameters& DroneParams() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDroneParameters>();
    }
    bool Animating() { return Blast().IsAnimating().Value(); }
    // Makes a new object per call. A test that compares it with the ongoing input has to keep the
    // pointer it clicked with.
    static BlastInputPtr DroneInput(int32_t level) {
        return std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_DRONE_COMMAND, level);
    }
    // The three frames after the tap give the selection time to react before the caller reads logs
    // or sends the next tap.
    void TapCell(int32_t x, int32_t y) {
        Platform::TestInput::Tap(ScreenOf(x, y));
        Loop().StepFrames(3);
    }
    // True when the slot exists, has a selection object and that object is active. A missing slot
    // therefore reads as unmarked, so a false result alone does not show that the slot was found.
    bool Marked(int32_t x, int32_t y) {
        using Core::Scenes::Main::Play::Branches::Helpers::SlotSelection::PlaySlotSelectionController;
        const auto* slot = SceneOf("PlayHelpersScene")->Container()->Resolve<PlaySlotSelectionController>().SlotAt(Coordinates(x, y));
        return slot && slot->Selected && slot->Selected->GetGameObject().ActiveSelf();
    }
    // Needs the event scene, which PlayDroneTotemTest registers in its constructor.
    Core::Scenes::Main::Play::Branches::Event::Totems::View::PlayTotemsController& Totems() {
        return SceneOf("PlayEventScene")->Container()->Resolve<Core::Scenes::Main::Play::Branches::Event::Totems::View::PlayTotemsController>();
    }
    // Any type other than an insert builds a removal, which is addressed by cell alone and ignores
    // the uuid.
    static FActionMessage TotemOf(const char* uuid, int32_t x, int32_t y, ActionTypes type = ActionTypes::BOARD_TOTEM_INSERT) {
        auto r = BoardRecord(type, OPPONENT);
        if (type == ActionTypes::BOARD_TOTEM_INSERT)
            r.BoardTotemInsert = DTO::TcgGame::FBoardTotemInsertAction{
                .Totem = DTO::TcgGame::FTotemForDuel{.Uuid = uuid, .Type = DTO::TcgCommon::TotemType::PUMPKIN, .Health = 3}, .Position = BoardAt(x, y)};
        else
            r.BoardTotemRemove = DTO::TcgGame::FBoardTotemRemoveAction{.Position = BoardAt(x, y)};
        return r;
    }
    // Reads both targets back from the request body. A missing or non-object entry becomes
    // (-1,-1), which lies off the board, so the comparison in the test fails with readable values.
    std::pair<Coordinates, Coordinates> SentTargets() {
        // The body is held in a local because the pointers taken below point into it.
        const auto sent = Input(DRONE_USE);
        const auto* drone = sent.if_contains("drone");
        const auto cell = [&](const char* key) {
            const auto* at = drone && drone->is_object() ? drone->as_object().if_contains(key) : nullptr;
            if (!at || !at->is_object()) return Coordinates(-1, -1);
            return Coordinates(static_cast<int32_t>(at->as_object().at("x").as_int64()), static_cast<int32_t>(at->as_object().at("y").as_int64()));
        };
        return {cell("target1Position"), cell("target2Position")};
    }
};

TEST_F(PlayDroneTest, ALevelTwoClickPicksTheCardThenAFreeCellAndSendsBoth) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 2}});
    Send({BoardInsertOf("mine", 1, 1, LOCAL)});
    Loop().StepSeconds(1.0);
    // The refusal is staged before the click, so it is already in place when the second pick
    // triggers the request.
    Answer(DRONE_USE, {}, false);
    // Kept in a variable because the check after the click compares pointers, not contents.
    const auto input = DroneInput(2);
    Blast().Click(input);
    Loop().StepFrames(2);
    EXPECT_EQ(Blast().OngoingInput().Value(), input);
    // Cell (1,1) holds the card inserted above, which makes it a valid first pick at level 2.
    TapCell(1, 1);
    EXPECT_EQ(Logged("Selected first target : (1;1)"), 1u);
    // Cell (2,3) is empty, and a level-2 second pick takes cells with no card on them.
    TapCell(2, 3);
    EXPECT_EQ(Logged("Selected second target : (2;3)"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drone-click-slot"), 1u);
    ASSERT_TRUE(WaitForRequests(DRONE_USE, 1));
    EXPECT_EQ(SentTargets(), std::make_pair(Coordinates(1, 1), Coordinates(2, 3)));
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Drone level 2 network call failed!") == 1; }, 120));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_FALSE(Ui().AreBlastsVisible().Value()) << "a refused drone keeps the bar hidden";
    // Both marks stay a second after the answer, then go.
    EXPECT_TRUE(Marked(1, 1));
    EXPECT_TRUE(Marked(2, 3));
    // Still inside the second at 0.8 s. The 0.4 s step further down brings the total to 1.2 s,
    // past it.
    Loop().StepSeconds(0.8);
    EXPECT_TRUE(Marked(1, 1) && Marked(2, 3));
    Loop().StepSeconds(0.4);
    EXPECT_FALSE(Marked(1, 1));
    EXPECT_FALSE(Marked(2, 3));
}

TEST_F(PlayDroneTest, AnEmptyBoardOrALoneCardEndsTheInputWithItsFailureLines) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 1, .Uses = 3}});
    // No card has been inserted yet, so the first pool is empty and the input ends without a tap.
    Blast().Click(DroneInput(1));
    Loop().StepFrames(2);
    EXPECT_EQ(Logged("Can't blast drone because no coordinate is suitable for first pool!"), 1u);
    EXPECT_EQ(Logged("Drone level 1 selection failed!"), 1u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);

    Send({BoardInsertOf("alone", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    Blast().Click(DroneInput(1));
    Loop().StepFrames(2);
    // The lone card is accepted as first target. The second pool is built from the same cards, so
    // once the picked cell is taken out, nothing remains.
    TapCell(2, 2);
    EXPECT_EQ(Logged("Failed to select a second target for drone!"), 1u) << "the rest of the pool is empty";
    // The log count is cumulative: one line from the empty board and one from the lone card.
    EXPECT_EQ(Logged("Drone level 1 selection failed!"), 2u);
    EXPECT_EQ(Requests(DRONE_USE), 0u);
}

TEST_F(PlayDroneTest, TwoDroneActionsHoldTheFlagFromTheFirstStartToTheSecondEnd) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 1}}, false, {{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 2}});
    Send({BoardInsertOf("a", 0, 0, OPPONENT), BoardInsertOf("b", 3, 3, LOCAL)});
    Loop().StepSeconds(1.0);
    Send({BlastDroneOf(2, {0, 0}, {1, 2}, OPPONENT)});
    // Checked with no frame stepped in between, so the flag has to go up inside the send itself.
    EXPECT_TRUE(Animating()) << "set before the trigger returns";
    // Arrives while the first playback is still running and has to wait its turn, which is why a
    // single drone is on the board.
    Send({BlastDroneOf(2, {3, 3}, {2, 1}, OPPONENT)});
    EXPECT_EQ(Drones().Drones().size(), 1u) << "one at a time";
    Loop().StepSeconds(5.5);
    EXPECT_TRUE(Animating());
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 1200));
    EXPECT_TRUE(Drones().Drones().empty());
    // One incoming sound per playback: a count of two shows the second action was played later and
    // not dropped.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drone-incoming-2"), 2u);

    // Levels outside 1 to 3 animate nothing and give the flag back.
    Send({BlastDroneOf(4, {0, 0}, {1, 1}, OPPONENT)});
    Loop().StepFrames(2);
    EXPECT_FALSE(Animating());
    Send({BlastDroneOf(0, {0, 0}, {1, 1}, LOCAL)});
    Loop().StepFrames(2);
    EXPECT_FALSE(Animating());
}

TEST_F(PlayDroneTest, AnAppearanceLastsTwoSecondsAndTheFlightAwayEndsAtHeightTen) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 1}});
    // Guards the 2 s expected below. The other appearance test expects 3.5 s for a delay of 3.0,
    // half a second more, so a delay of 1.4 would come to 1.9 s and stay under the floor.
    ASSERT_LE(DroneParams().Delay, 1.4f) << "the shipped delay leaves the 2 s floor in force";
    const double start = Platform::Time::TimeSinceStart();
    Platform::Handle<DroneView::PlayDroneWidget> drone;
    bool done = false;
    // The coroutine reaches its captures through this lambda object, so the lambda and the locals
    // it refers to have to outlive the run. That is why it is named instead of being called as a
    // temporary.
    auto spawn = [&]() -> Platform::Task<> {
        auto spawning = Drones().SpawnFromSkyAsync({1.0f, 12.0f, 2.0f}, 2, {});
        drone = co_await spawning;
        done = true;
    };
    // Forget lets the task run detached, while the loop below supplies the frames and watches the
    // done flag.
    spawn().Forget();
    ASSERT_TRUE(Loop().RunUntil([&] { return done; }, 600));
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - start, 2.0, 0.1);
    ASSERT_TRUE(drone);
    EXPECT_TRUE(drone->AreMaterialsDuplicated());
    // The fade writes to the beam's material. The drone must own a copy, otherwise the write would
    // reach the template and the drones spawned from it later.
    const auto beam = drone->GetParts().Beam->SharedMaterial();
    EXPECT_NE(beam, Drones().GetTemplate()->GetParts().Beam->SharedMaterial()) << "the template's material stays untouched";
    EXPECT_NEAR(beam->GetFloat(DroneView::PlayDroneWidget::TRANSPARENCY), 1.0f, 1e-4f);
    EXPECT_EQ(Drones().GetTemplate()->GetParts().Beam->SharedMaterial()->GetFloat(DroneView::PlayDroneWidget::TRANSPARENCY), 0.0f);

    bool gone = false;
    Platform::Vector3 last;
    auto leave = [&]() -> Platform::Task<> {
        auto leaving = Drones().HideAndDestroyAsync(drone, 2, {});
        co_await leaving;
        gone = true;
    };
    leave().Forget();
    // At 1.4 s the drone has reached its departure height but still exists. The position has to be
    // read now, because the handle turns false once the object is destroyed.
    Loop().StepSeconds(1.4);
    ASSERT_TRUE(drone);
    last = drone->GetTransform().Position();
    EXPECT_NEAR(last.y, DroneView::PlayDroneController::DEPARTURE_HEIGHT, 0.05f) << "down from 12 to 10";
    ASSERT_TRUE(Loop().RunUntil([&] { return gone; }, 300));
    // The test never resets this handle itself, so a false value means the object behind it is
    // gone.
    EXPECT_FALSE(drone) << "destroyed at the end";
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drone-flyaway-2"), 1u);
}

TEST_F(PlayDroneTest, ALevelThreeDropMakesTheSecondCardVanishWithItsDrone) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 3}});
    Send({BoardInsertOf("taker", 0, 0, LOCAL), BoardInsertOf("taken", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    ASSERT_TRUE(CardAt(2, 2));
    Send({BlastDroneOf(3, {0, 0}, {2, 2}, LOCAL)});
    // No frame has been stepped since the send, so the intro sound has to start within it.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drone-intro-3"), 1u);
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 2400));
    EXPECT_EQ(CardAt(2, 2), nullptr) << "gone with its drone";
    EXPECT_TRUE(Drones().Drones().empty());
    // The server's removal of that card comes next: nothing is left to take away, and only a line says so.
    auto remove = BoardRecord(ActionTypes::BOARD_CARD_REMOVE, OPPONENT);
    remove.BoardCardRemove = DTO::TcgGame::FBoardCardRemoveAction{.Position = BoardAt(2, 2)};
    Send({remove});
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Logged("Failed to find a card at (2;2), can't delete!"), 1u);
    EXPECT_EQ(CardAt(2, 2), nullptr);
    // The first target's card survives; the drop takes away just the card on the second cell.
    EXPECT_NE(CardAt(0, 0), nullptr);
}

TEST_F(PlayDroneTest, AThrowingPlaybackIsLoggedGivesTheFlagBackAndTheNextDronePlays) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 3}});
    Send({BoardInsertOf("taker", 0, 0, LOCAL), BoardInsertOf("taken", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    // Makes the intro sound throw, which puts the fault inside the playback right at its start.
    Sounds.ThrowOn = "sfx-play-blast-drone-intro-3";
    Send({BlastDroneOf(3, {0, 0}, {2, 2}, LOCAL)});
    Loop().StepFrames(2);
    EXPECT_EQ(Logged("Drone playback failed: no sound device"), 1u);
    EXPECT_FALSE(Animating()) << "a fault must not hold the board's updates";
    Sounds.ThrowOn.clear();
    // A level-2 drone uses another sound and plays to its end, which shows that the fault left
    // nothing blocking later actions.
    Send({BlastDroneOf(2, {0, 0}, {1, 2}, LOCAL)});
    Loop().StepFrames(1);
    EXPECT_TRUE(Animating());
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 1200));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drone-incoming-2"), 1u);
}

// The cells as texts, sorted: the pools' order is the grids' own.
std::vector<std::string> CellsOf(const std::vector<Coordinates>& cells) {
    std::vector<std::string> texts;
    for (const auto& cell : cells) texts.push_back(cell.ToString());
    std::sort(texts.begin(), texts.end());
    return texts;
}
// Walks the 4 by 4 board and leaves out the taken cells: one taken cell gives 15 texts, an empty
// list gives all 16. The result is sorted like the pools, so the two compare directly.
std::vector<std::string> EveryCellBut(const std::vector<Coordinates>& taken) {
    std::vector<Coordinates> cells;
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 4; ++y)
            if (std::find(taken.begin(), taken.end(), Coordinates(x, y)) == taken.end()) cells.emplace_back(x, y);
    return CellsOf(cells);
}

TEST_F(PlayDroneTest, ThePoolsFollowTheBoardsCardsFromAnEmptyBoardToAFullOneWhereTheDropHasNoCell) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 2}});
    // A separate manager taken from the scene's container, so its pools can be asked for without
    // clicking a blast or tapping cells.
    auto input = BlastsScene().Container()->Instantiate<Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic::PlayDroneInputManager>();
    ASSERT_TRUE(input);
    struct Pool {
        int Level;
        bool IsFirst;
        std::vector<std::string> Cells;
    };
    // The failure message names the level and the pick, since several pools are compared in one
    // call.
    const auto check = [&](const std::vector<Pool>& pools) {
        for (const auto& pool : pools)
            EXPECT_EQ(CellsOf(input->GetCoordinatesPool(pool.Level, pool.IsFirst)), pool.Cells) << pool.Level << (pool.IsFirst ? " first" : " second");
    };
    check({{1, true, {}}, {2, true, {}}, {3, false, {}}});

    Send({BoardInsertOf("alone", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    const std::vector<std::string> alone{Coordinates(2, 2).ToString()};
    // With one card on the board, the level 1 and 3 second pools offer the card's cell, while the
    // level 2 second pool offers the 15 others. The pool for level 1 does not leave out a first
    // pick by itself.
    check({{1, true, alone}, {1, false, alone}, {3, false, alone}, {2, true, alone}, {2, false, EveryCellBut({{2, 2}})}});

    // Every cell holds a card: the level-2 drop has no empty cell to offer, so its input ends before any pick.
    std::vector<FActionMessage> fill;
    // Fills the 15 remaining cells; (2,2) is skipped because it already holds a card.
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 4; ++y)
            if (!(x == 2 && y == 2)) fill.push_back(BoardInsertOf(("c" + std::to_string(x) + std::to_string(y)).c_str(), x, y, LOCAL));
    Send(fill);
    Loop().StepSeconds(1.0);
    check({{1, true, EveryCellBut({})}, {2, true, EveryCellBut({})}, {2, false, {}}});
}

// The blasts scene going away mid-flight must not leave the board's updates held.
TEST_F(PlayDroneTest, ADisposeDuringAPlaybackGivesTheFlagBack) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 2}});
    Send({BoardInsertOf("a", 0, 0, OPPONENT)});
    Loop().StepSeconds(1.0);
    Send({BlastDroneOf(2, {0, 0}, {1, 2}, OPPONENT)});
    // One second in is halfway through the 2 s appearance, so the unload hits a drone that has not
    // yet flown.
    Loop().StepSeconds(1.0);
    ASSERT_TRUE(Animating());
    auto unloading = World.Scenes().UnloadSceneAsync(Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsScene::NAME);
    ASSERT_TRUE(Loop().RunUntil([&] { return unloading.IsCompleted(); }, 300));
    EXPECT_FALSE(Animating()) << "the board's updates are not held for good";
    // Extra time after the unload, in which a leftover of the playback could still raise the flag
    // again.
    Loop().StepSeconds(4.0);
    EXPECT_FALSE(Animating());
    // Ending through a dispose is not a fault, so it must not reach the failure log.
    EXPECT_EQ(Logged("Drone playback failed"), 0u);
}

// With the event scene and its totems under the blasts.
class PlayDroneTotemTest : public PlayDroneTest {
protected:
    // Runs before any test body, so the event scene is already registered when the test opens the
    // board.
    PlayDroneTotemTest() { Core::Scenes::Main::Play::Branches::Event::PlayEventScene::Register(World.Scenes()); }
};

// A level-3 drop onto a totem takes the totem's object away; the removal that follows finds nothing, and
// the next totem of that cell gets a widget of its own.
TEST_F(PlayDroneTotemTest, ACellWhoseTotemADroneTookShowsItsNextTotem) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 3}});
    Send({BoardInsertOf("taker", 0, 0, LOCAL), TotemOf("first", 2, 2)});
    Loop().StepSeconds(1.0);
    // Confirms the widget is there first; without this the null check after the drop would prove
    // nothing.
    ASSERT_NE(Totems().Get(Coordinates(2, 2)), nullptr);
    Send({BlastDroneOf(3, {0, 0}, {2, 2}, LOCAL)});
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 2400));
    EXPECT_EQ(Totems().Get(Coordinates(2, 2)), nullptr) << "gone with its drone";
    // Removal and insert go out together, in this order. The removal meets a cell the drone has
    // already emptied, and must not keep the second totem from getting its widget.
    Send({TotemOf("", 2, 2, ActionTypes::BOARD_TOTEM_REMOVE), TotemOf("second", 2, 2)});
    Loop().StepSeconds(1.0);
    auto* next = Totems().Get(Coordinates(2, 2));
    ASSERT_NE(next, nullptr) << "the next totem has its widget";
    EXPECT_TRUE(next->GetGameObject().ActiveInHierarchy());
}

TEST_F(PlayDroneTotemTest, TotemsJoinThePoolsAndRaiseTheirCellsPaths) {
    namespace Logic = Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic;
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 2}});
    Send({BoardInsertOf("card", 0, 0, LOCAL), TotemOf("totem", 1, 1)});
    Loop().StepSeconds(1.0);
    auto input = BlastsScene().Container()->Instantiate<Logic::PlayDroneInputManager>();
    const std::vector<std::string> both{Coordinates(0, 0).ToString(), Coordinates(1, 1).ToString()};
    // At level 1 and level 2 alike, the first pick accepts a totem's cell as well as a card's.
    EXPECT_EQ(CellsOf(input->GetCoordinatesPool(1, true)), both);
    EXPECT_EQ(CellsOf(input->GetCoordinatesPool(2, true)), both);
    EXPECT_EQ(CellsOf(input->GetCoordinatesPool(2, false)), EveryCellBut({{0, 0}, {1, 1}})) << "neither a card nor a totem";

    auto playback = BlastsScene().Container()->Instantiate<Logic::PlayDroneManager>();
    const Platform::Vector3 raised = playback->GetAltitudeOffset(Coordinates(1, 1));
    EXPECT_NEAR(raised.y, 0.75f, 1e-5f);
    // The squared horizontal length is close to zero, so the offset of 0.75 points straight up.
    EXPECT_NEAR(raised.x * raised.x + raised.z * raised.z, 0.0f, 1e-8f);
    EXPECT_EQ(playback->GetAltitudeOffset(Coordinates(0, 0)).Magnitude(), 0.0f) << "a card's cell";
    EXPECT_EQ(playback->GetAltitudeOffset(Coordinates(3, 3)).Magnitude(), 0.0f) << "an empty cell";
    // Compares addresses: the target of a totem's cell has to be the transform of that totem's own
    // widget.
    EXPECT_EQ(playback->GetTarget(Coordinates(1, 1)).Get(), &Totems().Get(Coordinates(1, 1))->GetTransform());
}

TEST_F(PlayDroneTest, AnAppearanceLastsTwoSecondsOrItsDelayAndTheBeamsFade) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 1}});
    // A mutable reference to the shared parameters, so the shipped delay is saved here and put
    // back after the loop.
    auto& params = RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDroneParameters>();
    const float shipped = params.Delay;
    // A delay of 0 falls back to the 2 s floor. A delay of 3.0 outlasts it and gives 3.5 s.
    for (const auto& [delay, lasts] : std::vector<std::pair<float, double>>{{0.0f, 2.0}, {3.0f, 3.5}}) {
        SCOPED_TRACE(delay);
        params.Delay = delay;
        const double start = Platform::Time::TimeSinceStart();
        Platform::Handle<DroneView::PlayDroneWidget> drone;
        bool done = false;
        auto spawn = [&]() -> Platform::Task<> {
            auto spawning = Drones().SpawnFromSkyAsync({1.0f, 12.0f, 2.0f}, 1, {});
            drone = co_await spawning;
            done = true;
        };
        spawn().Forget();
        ASSERT_TRUE(Loop().RunUntil([&] { return done; }, 900));
        EXPECT_NEAR(Platform::Time::TimeSinceStart() - start, lasts, 0.1);
        ASSERT_TRUE(drone);
        // Removes this case's drone, and the frame after it lets the destruction take effect
        // before the next case spawns its own.
        Platform::Destroy(drone->GetGameObject());
        Loop().StepFrames(1);
    }
    params.Delay = shipped;
}

TEST_F(PlayDroneTest, ALevelOneSwapBendsItsTwoDronesToOppositeSidesAndALevelTwoFlightGoesStraight) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_DRONE_COMMAND, .Level = 1}});
    Send({BoardInsertOf("a", 1, 0, LOCAL), BoardInsertOf("b", 1, 3, OPPONENT)});
    Loop().StepSeconds(1.0);
    // All the targets used here have x = 1, so a straight flight keeps this x and any distance
    // from it is the bend.
    const float column = Positions().GetPosition(Coordinates(1, 0)).x;
    struct Case {
        int32_t Level;
        std::pair<int32_t, int32_t> Second;
        size_t Drones;
        bool Bent;
    };
    // Level 1 sends two drones that swap the cards at (1,0) and (1,3). Level 2 sends one drone to
    // the free cell (1,2).
    for (const auto& c : std::vector<Case>{{1, {1, 3}, 2, true}, {2, {1, 2}, 1, false}}) {
        SCOPED_TRACE(c.Level);
        Send({BlastDroneOf(c.Level, {1, 0}, c.Second, LOCAL)});
        // Past the 2 s appearance, halfway through the 1 s flight.
        Loop().StepSeconds(2.5);
        const auto drones = Drones().Drones();
        ASSERT_EQ(drones.size(), c.Drones);
        if (c.Bent) {
            const float first = drones[0]->GetTransform().Position().x - column;
            const float second = drones[1]->GetTransform().Position().x - column;
            EXPECT_GT(std::abs(first), 0.2f);
            // A negative product means opposite signs: offsets of 0.3 and -0.3 give -0.09, while
            // two drones bent to the same side would give a positive value.
            EXPECT_LT(first * second, 0.0f) << first << " / " << second;
        } else {
            EXPECT_NEAR(drones[0]->GetTransform().Position().x, column, 1e-3f);
        }
        // Waits for the playback to end, because the next case's action would otherwise queue
        // behind it and the 2.5 s sample would miss its flight.
        ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 1200));
    }
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
