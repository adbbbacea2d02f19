/*
 * Plays slot selections against a small duel world: a test offers cells, reads which markers show,
 * releases the mouse over a cell or off the board, and checks what the awaitable answers. The
 * fixture, HelpersTestWorld under another name, holds the board, totems, view and frame loop that
 * a test's steps share. Markers show or hide within the call that causes it, whereas a selection
 * ended by a newer one or by a turn swap is only checked as finished after a further frame. Most
 * tests therefore look at the markers first, step the loop, and then read the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "duel/hud/HelpersTestWorld.h"

namespace VMR::Tests::DuelHelpers {

namespace {

using SlotSelectionTest = HelpersTestWorld;

// One row of the pool table. Cards and Totems are the cells filled before the selection starts,
// and an empty Answer means the selection ended with no value.
struct SlotPoolCase {
    std::string Name;
    std::vector<Coordinates> Cards;
    std::vector<Coordinates> Totems;
    PlaySlotSelectionPoolOperator Operator;
    std::vector<Coordinates> Offered;  // row by row, as the markers are read
    // Empty stands for a release off the board, which logs a different error from a release on a
    // cell that is not offered. It goes unused when Offered is empty, as nothing is left to
    // release for.
    std::optional<Coordinates> Released;
    std::optional<Coordinates> Answer;
    std::vector<std::string> Errors;
};

// Intersection treats an empty side as no restriction: with cards {0, 0} and {2, 3} and no totem,
// both card cells are offered, not none. With both sides filled it is strict: cards {0, 0}, {1, 1}
// and totems {1, 1}, {3, 2} leave {1, 1}, so a release over {0, 0} is refused although a card lies
// there.
TEST_F(SlotSelectionTest, CombinedPoolsOfferTheirCellsAndAnswerTheReleasedOne) {
    const std::vector<SlotPoolCase> cases = {
        {"union of both sides, a shared cell once", {{0, 0}, {1, 1}}, {{1, 1}, {3, 2}}, PlaySlotSelectionPoolOperator::Union,
         {{0, 0}, {1, 1}, {3, 2}}, Coordinates(1, 1), Coordinates(1, 1), {}},
        {"intersection of both sides", {{0, 0}, {1, 1}}, {{1, 1}, {3, 2}}, PlaySlotSelectionPoolOperator::Intersection,
         {{1, 1}}, Coordinates(0, 0), std::nullopt, {"Slot input canceled! (clicked on an invalid slot)"}},
        {"intersection with no totem offers the cards", {{0, 0}, {2, 3}}, {}, PlaySlotSelectionPoolOperator::Intersection,
         {{0, 0}, {2, 3}}, Coordinates(2, 3), Coordinates(2, 3), {}},
        {"intersection with no card offers the totems", {}, {{3, 0}}, PlaySlotSelectionPoolOperator::Intersection,
         {{3, 0}}, Coordinates(3, 0), Coordinates(3, 0), {}},
        {"union with no card offers the totems", {}, {{1, 2}}, PlaySlotSelectionPoolOperator::Union, {{1, 2}},
         std::nullopt, std::nullopt, {"Slot input canceled! (clicked out of the board)"}},
        {"both sides empty", {}, {}, PlaySlotSelectionPoolOperator::Union, {}, std::nullopt, std::nullopt,
         {"Slot selection canceled! (no suitable position)"}},
        {"an unknown operator", {{0, 0}}, {{1, 1}}, static_cast<PlaySlotSelectionPoolOperator>(7), {}, std::nullopt,
         std::nullopt, {"Unknown pool operator: 7", "Slot selection canceled! (no suitable position)"}},
    };
    // Started once, so the rows share one world and each has to leave it as it found it.
    Start();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        for (const auto& cell : testCase.Cards) PutCard(cell, true);
        for (const auto& cell : testCase.Totems) PutTotem(cell);
        // Cleared after the cells are filled, so that the errors compared below come from the
        // selection alone.
        Scene.Logs.Lines.clear();
        // Both predicates take whatever is not null, which makes the two pools exactly the cells
        // this row filled.
        auto selection = Selection().SelectWithPredicatesAwaitable(
            Common::SpecialAttack::SA_FIREBALL, [](const PlaySlotSelectionService::CardValue& card) { return card != nullptr; },
            [](const PlaySlotSelectionService::TotemValue& totem) { return totem != nullptr; }, testCase.Operator);
        EXPECT_EQ(ShownSelectors(), testCase.Offered);
        // With nothing to offer, the selection is already over when the call returns, so these
        // rows go straight to the result.
        if (!testCase.Offered.empty()) {
            EXPECT_FALSE(selection.IsCompleted());
            ReleaseOver(testCase.Released);
        }
        // An assertion here leaves the whole test, not just the row: the remaining rows would run
        // on a board still holding this one's cells.
        ASSERT_TRUE(selection.IsCompleted());
        EXPECT_EQ(selection.Result(), testCase.Answer);
        EXPECT_EQ(Errors(), testCase.Errors);
        EXPECT_TRUE(ShownSelectors().empty());
        // Leftovers would change later rows. Were totems {1, 1} and {3, 2} to stay, the row with
        // no totem would intersect with them instead of offering its cards.
        for (const auto& cell : testCase.Cards) Board().Remove(cell);
        for (const auto& cell : testCase.Totems) Totems().RemoveTotem(cell);
    }
}

// The cells are given directly here, so {2, 1} is accepted with neither a card nor a totem on it.
TEST_F(SlotSelectionTest, ADuplicateCellShowsOneMarkerAndIsAccepted) {
    Start();
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_HACK,
                                                        std::vector<Coordinates>{{2, 1}, {2, 1}});
    EXPECT_EQ(ShownSelectors(), std::vector<Coordinates>{Coordinates(2, 1)});
    EXPECT_TRUE(Selection().IsSelecting());
    ReleaseOver(Coordinates(2, 1));
    ASSERT_TRUE(selection.IsCompleted());
    EXPECT_EQ(selection.Result(), Coordinates(2, 1));
    EXPECT_FALSE(Selection().IsSelecting());
}

// The marker objects exist, switched off, before a selection asks for them. Cell {1, 2} stands at
// x 1 and z 2 in this world.
TEST_F(SlotSelectionTest, MarkersSitAboveEachCellAndRiseOverATotem) {
    Start();
    PutTotem({1, 2});
    auto* plain = Marker("Selector", {0, 3});
    auto* totem = Marker("Selector", {1, 2});
    ASSERT_TRUE(plain && totem && Marker("Selected", {1, 2}));
    EXPECT_FLOAT_EQ(totem->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(totem->GetTransform().Position().z, 2.0f);
    EXPECT_FALSE(totem->ActiveSelf());
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL,
                                                        std::vector<Coordinates>{{0, 3}, {1, 2}});
    // Heights are read once the selection shows the markers: 0.8 over the totem's cell against
    // 0.12 over the empty one.
    EXPECT_FLOAT_EQ(totem->GetTransform().LocalPosition().y, 0.8f);
    EXPECT_FLOAT_EQ(plain->GetTransform().LocalPosition().y, 0.12f);
    auto* renderer = totem->GetComponent<Platform::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->SharedMaterial());
    // Compares colours, not material objects, so a marker drawn with a copy of the fireball
    // material passes too.
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), BlastSlots->FireballSelector->MainColor());
    ReleaseOver(Coordinates(1, 2));
    EXPECT_EQ(selection.Result(), Coordinates(1, 2));
}

TEST_F(SlotSelectionTest, TheReleaseThatStartsASelectionDoesNotEndIt) {
    Start();
    // Press and release each get a frame of their own, so the button's release is the current
    // frame's event when the selection begins.
    Platform::Input::SetMouseButton(0, true);
    Scene.Loop.Step();
    Platform::Input::SetMouseButton(0, false);
    Scene.Loop.Step();
    // Without this precondition the test would prove nothing: the old release has to be still
    // readable at the moment of the call.
    ASSERT_TRUE(Platform::Input::GetMouseButtonUp(0));
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL,
                                                        std::vector<Coordinates>{{0, 0}});
    Scene.Loop.StepFrames(3);
    EXPECT_FALSE(selection.IsCompleted());
    ReleaseOver(Coordinates(0, 0));
    EXPECT_EQ(selection.Result(), Coordinates(0, 0));
}

// Cell {1, 0} belongs to both selections. Its marker must outlive the end of the first, which
// comes a frame after the second has already shown its own cells.
TEST_F(SlotSelectionTest, ASecondSelectionEndsTheFirstWithNoValueOnTheNextFrameAndShowsOnlyItsOwnCells) {
    Start();
    auto first = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL,
                                                    std::vector<Coordinates>{{0, 0}, {1, 0}});
    auto second = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_DRONE_COMMAND,
                                                     std::vector<Coordinates>{{1, 0}, {3, 3}});
    // The newer call does not finish the older one on the spot; code awaiting the first resumes on
    // a later frame.
    EXPECT_FALSE(first.IsCompleted());
    Scene.Loop.Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), std::nullopt);
    EXPECT_TRUE(Selection().IsSelecting());
    // The first one's cells are no longer offered: their markers went with it.
    EXPECT_EQ(ShownSelectors(), (std::vector<Coordinates>{{1, 0}, {3, 3}}));
    ReleaseOver(Coordinates(3, 3));
    EXPECT_EQ(second.Result(), Coordinates(3, 3));
    EXPECT_FALSE(Selection().IsSelecting());
    EXPECT_TRUE(ShownSelectors().empty());

    // A newer selection with nothing to offer takes the older one's markers away too.
    auto third = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL, std::vector<Coordinates>{{2, 1}});
    auto empty = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL, std::vector<Coordinates>{});
    // The empty selection answers within its call, while the third, which it replaced, still needs
    // the next frame.
    EXPECT_EQ(empty.Result(), std::nullopt);
    EXPECT_TRUE(ShownSelectors().empty());
    Scene.Loop.Step();
    EXPECT_EQ(third.Result(), std::nullopt);
}

TEST_F(SlotSelectionTest, ATurnSwapHidesEveryMarkerAndEndsTheSelectionWithNoValue) {
    Start();
    // Switched on by hand, apart from any selection, to show that the swap clears this second kind
    // of marker as well.
    View->SetSelectedVisible({2, 2}, true);
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_DRONE_COMMAND,
                                                        std::vector<Coordinates>{{0, 1}, {2, 2}});
    ASSERT_TRUE(Marker("Selected", {2, 2})->ActiveSelf());
    SwapTurn();
    EXPECT_TRUE(ShownSelectors().empty());
    EXPECT_FALSE(Marker("Selected", {2, 2})->ActiveSelf());
    Scene.Loop.Step();
    ASSERT_TRUE(selection.IsCompleted());
    EXPECT_EQ(selection.Result(), std::nullopt);
    // Unlike a release on a wrong cell, a turn swap ends the selection without logging an error.
    EXPECT_TRUE(Errors().empty());
}

// The answer comes from the released cell and the offered list, so it does not depend on a marker
// being there.
TEST_F(SlotSelectionTest, APlayerWithoutBlastsGetsNoMarkersAndItsReleaseStillAnswers) {
    Start(false);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Player or blast is null!"});
    EXPECT_EQ(Marker("Selector", {0, 0}), nullptr);
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL,
                                                        std::vector<Coordinates>{{0, 0}});
    ReleaseOver(Coordinates(0, 0));
    ASSERT_TRUE(selection.IsCompleted());
    EXPECT_EQ(selection.Result(), Coordinates(0, 0));
}

TEST_F(SlotSelectionTest, MarkersWaitForTheBoardPositionsAndTheInitialiseStep) {
    // Started without positions or step: nothing is made until both are there.
    auto& c = Scene.Container;
    c.Bind<Root::Helpers::PlayDelayService>().AsSingle();
    c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlaySwapTurnService>().AsSingle();
    c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlayBoardService>().AsSingle();
    c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlayTotemsService>().AsSingle();
    c.BindInterfacesAndSelfTo<Root::Helpers::PlayInputService>().AsSingle();
    c.Bind<Root::Helpers::PlayCoordinatesService>().AsSingle();
    c.Bind<Root::Parameters::PlayBoardParameters>().FromInstance(BoardParameters);
    c.Bind<Root::Parameters::PlayBlastSlotsParameters>().FromInstance(*BlastSlots);
    c.Bind<PlaySlotSelectionController>().FromInstance(*View);
    c.BindInterfacesAndSelfTo<PlaySlotSelectionService>().AsSingle();
    c.Start();
    InitStepFixture::Side player;
    player.Blasts = std::vector{InitStepFixture::Blast(Common::SpecialAttack::SA_DRONE_COMMAND, 1, 1)};
    // The step goes first and the positions follow; the reverse order is not exercised here.
    Scene.Send({.Player = player, .Opponent = InitStepFixture::Side{}});
    Scene.Loop.StepFrames(3);
    EXPECT_EQ(Marker("Selector", {0, 0}), nullptr);
    auto& coordinates = c.Resolve<Root::Helpers::PlayCoordinatesService>();
    // Gives cell {3, 1} the position x 3, y 0, z 1. The marker's height is then expected from the
    // board parameters' altitude, not from that 0.
    coordinates.Populate({3, 1}, {3, 0, 1});
    coordinates.SetReady(true);
    Scene.Loop.Step();
    auto* marker = Marker("Selector", {3, 1});
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->GetTransform().Position().y, BoardParameters.BoardSelectorsAltitude);
}

}  // namespace

}  // namespace VMR::Tests::DuelHelpers

namespace VMR::Tests::DuelHelpers {
namespace {

// Its owner gone, the selection ends as a cancellation: nothing of the gone scene answers.
TEST_F(HelpersTestWorld, ASelectionWaitingWhenTheSceneGoesEndsCanceledAndTouchesNothing) {
    // Cancellation differs from ending with no value: the awaitable reports itself canceled, so
    // the test asks for that and does not read a result.
    Start();
    auto selection = Selection().SelectAmongstAwaitable(Common::SpecialAttack::SA_FIREBALL,
                                                        std::vector<Coordinates>{{1, 1}});
    // The container goes before the view, and the loop then runs on without either, which is when
    // the waiting selection has to notice.
    Scene.Container.Dispose();
    Platform::Destroy(View->GetGameObject());
    Scene.Loop.StepFrames(2);
    ASSERT_TRUE(selection.IsCompleted());
    EXPECT_TRUE(selection.IsCanceled());
}

}  // namespace
}  // namespace VMR::Tests::DuelHelpers
