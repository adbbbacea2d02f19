/*
 * Plays hand gestures against scripted server answers: drags and taps go in as pointer input, and
 * the outcome is read from requests, log lines, sounds, hand errors and where the card widgets end
 * up. A test opens a hand, scripts the answer before the gesture that triggers the request, then
 * steps the loop until a log line or a count shows that the flow is through. The counts add up
 * over a test, so repeated cases compare with what was there before. The last fixture opens the
 * duel step by step instead, to time how a live and a resumed start hand grow in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "duel/board/HandWorld.h"
#include "duel/client/DuelRole.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/services/HandError.h"
#include "duel/scene/services/PlayBlastService.h"
#include "assets/RuneModel.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using StateServices::HandError;

// Adds a record of hand errors and the discard gesture. Nothing is recorded until WatchErrors is
// called, so an empty list means nothing before that.
class PlayHandFlowTest : public HandWorld {
protected:
    std::vector<HandError> HandErrors() const { return _errors; }
    void ClearHandErrors() { _errors.clear(); }
    void WatchErrors() {
        _errorsSub = HandState().ErrorEvent().Subscribe([this](const HandError& error) { _errors.push_back(error); });
    }
    // The subscription's callback writes to _errors through this, so it is cut before the members
    // are destroyed. Tests that never called WatchErrors dispose a default-constructed handle
    // here.
    ~PlayHandFlowTest() override { _errorsSub.Dispose(); }

    // Pulls the first card to the discard zone, where the footer would report the pointer, and lets go.
    void DiscardFirstCard() {
        const Platform::Vector2 zone(1200.0f, 80.0f);
        PullCard(0, zone);
        // Read after the pull, so the hit belongs to the pointer's place over the zone and not to
        // where the card was picked up.
        Ui().VortexPosition = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>().GetRaycastHit();
        // The flag has to be up at the moment of release, and it is lowered again afterwards so
        // that later gestures do not count as discards.
        Ui().SetDiscardHovered(true);
        Release(zone);
        Ui().SetDiscardHovered(false);
        // Waits for the log line without its result, so the helper serves both the accepted and
        // the refused discard. A failed ASSERT leaves only this helper; the calling test carries
        // on.
        ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Card discard result : ") > 0; }, 200));
        EXPECT_EQ(Requests("DuelDiscard"), 1u);
        EXPECT_EQ(Input("DuelDiscard").at("cardUuid").as_string(), "hand-a");
        // Gives the card time to be swallowed or to fly home, whichever the scripted answer leads
        // to.
        Loop().StepSeconds(1.0);
    }

private:
    std::vector<HandError> _errors;
    Platform::Disposable _errorsSub;
};

TEST_F(PlayHandFlowTest, AVerticalDragOntoAnEmptyCellSendsThePlayAndTheSameCardLandsThere) {
    OpenWithHand({"hand-a", "hand-b", "hand-c"}, 3);
    ASSERT_EQ(Hand().Count(), 3);
    // The hand was opened with 3 power, so a cost of 3 is just affordable.
    CardOf("hand-b")->Model()->PowerCost = 3;
    // One answer both takes the card out of the hand and puts it on the board. Here true goes with
    // a card that lands on the board; the discards and the field card below pass false.
    Answer("DuelPlayCard", {HandRemoveOf("hand-b", true), BoardInsertOf("hand-b", 1, 1, LOCAL)});
    Displayer* dragged = Hand().Get(1);
    ASSERT_NE(dragged, nullptr);

    DragCardTo(1, ScreenOf(1, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return CardAt(1, 1) != nullptr; }, 200));
    EXPECT_EQ(Requests("DuelPlayCard"), 1u);
    const auto input = Input("DuelPlayCard");
    EXPECT_EQ(input.at("cardUuid").as_string(), "hand-b");
    EXPECT_EQ(input.at("position").as_object().at("x").as_int64(), 1);
    EXPECT_EQ(input.at("position").as_object().at("y").as_int64(), 1);
    // Compares the pointers: the displayer that was dragged must itself move to the cell, not be
    // replaced by a new one with the same card.
    EXPECT_EQ(CardAt(1, 1), dragged);
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Hand().Count(), 2);
    EXPECT_EQ(Hand().IndexOf("hand-b"), -1);
    EXPECT_EQ(Logged("Card play result : success"), 1u);
}

// Builds the opponent's totem at the given cell. The uuid is fixed, so two of these in one duel
// would share an identity.
FActionMessage HandFlowTotemAt(int32_t x, int32_t y) {
    auto r = BoardRecord(ActionTypes::BOARD_TOTEM_INSERT, OPPONENT);
    DTO::TcgGame::FTotemForDuel totem;
    totem.Uuid = "totem-1";
    totem.Health = 3;
    r.BoardTotemInsert = DTO::TcgGame::FBoardTotemInsertAction{.Totem = totem, .Position = BoardAt(x, y)};
    return r;
}

// One flag sets both whose turn it is and whether playing is allowed, so false takes both from the
// local side.
FActionMessage HandFlowTurn(bool isPlayers) {
    auto r = BoardRecord(ActionTypes::SWAP_TURN, LOCAL);
    r.SwapTurn.emplace();
    r.SwapTurn->TurnNumber = 2;
    r.SwapTurn->YourTurn = isPlayers;
    r.SwapTurn->AllowedToPlay = isPlayers;
    return r;
}

TEST_F(PlayHandFlowTest, ARefusedReleaseBringsTheCardHomeAndOnlyTheOccupiedCellAndThePowerRaiseAHandError) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT), HandFlowTotemAt(0, 2)});
    Loop().StepSeconds(2.0);
    // Subscribed after the board has settled, so only errors raised by the releases below are
    // recorded.
    WatchErrors();
    // Errors is the whole list expected from one release. The totem row leaves it empty because
    // that refusal is only logged. The last row aims at a free cell with cost 4 against 3 power,
    // so nothing but the power check can refuse it.
    struct Case {
        const char* Name;
        Coordinates Cell;
        int32_t Cost;
        std::vector<HandError> Errors;
        const char* Line;
    } cases[] = {
        {"onto an occupied cell", Coordinates(2, 1), 1, {HandError::SlotOccupied}, "There is already a card at "},
        {"onto a totem", Coordinates(0, 2), 1, {}, "Cannot play card on totem! (at "},
        {"one power short", Coordinates(3, 3), 4, {HandError::NotEnoughPower}, "Not enough playable power! (3 < 4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CardOf("hand-a")->Model()->PowerCost = c.Cost;
        Displayer* card = Hand().Get(0);
        // Counted before the drag, so the check below asks for exactly one new line from this
        // release.
        const size_t lines = Logged(c.Line);
        DragCardTo(0, ScreenOf(c.Cell.X, c.Cell.Y));
        Loop().StepSeconds(0.5);
        EXPECT_EQ(Logged(c.Line), lines + 1);
        EXPECT_EQ(HandErrors(), c.Errors);
        EXPECT_TRUE(IsHome(card, 0));
        EXPECT_EQ(HandState().Selection().Value(), nullptr);
        // Without this the next case would still see the errors of the one before; the totem case
        // would then fail on SlotOccupied.
        ClearHandErrors();
    }
    // Covers all three cases at once: each refusal happens before anything is sent.
    EXPECT_EQ(Requests("DuelPlayCard"), 0u);
}

TEST_F(PlayHandFlowTest, ReleasedOverNothingTheCardFliesHomeAndItsVortexResetsInAQuarterSecond) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    Displayer* card = Hand().Get(1);
    const Platform::Vector2 offBoard(80.0f, 420.0f);
    PullCard(1, offBoard);
    Ui().VortexPosition = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>().GetRaycastHit();
    Loop().StepSeconds(0.3);
    EXPECT_GT(card->GetVortexStrength(), 0.3f);
    EXPECT_LT(card->GetTextsAlpha(), 1.0f);
    Release(offBoard);
    // The two steps bracket the reset: at 0.1 seconds after the release the vortex is still there,
    // at 0.3 it has to be gone, along with the glow dissolve and the faded texts.
    Loop().StepSeconds(0.1);
    EXPECT_GT(card->GetVortexStrength(), 0.0f);
    Loop().StepSeconds(0.2);
    EXPECT_NEAR(card->GetVortexStrength(), 0.0f, 1e-5f);
    EXPECT_NEAR(card->GetTextsAlpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(card->GetGlowDissolve(), 0.0f, 1e-5f);
    EXPECT_TRUE(IsHome(card, 1));
    EXPECT_EQ(Requests("DuelPlayCard") + Requests("DuelDiscard"), 0u);
}

TEST_F(PlayHandFlowTest, ASidewaysDragScrollsTheFanAndSelectsNothing) {
    OpenWithHand({"hand-a", "hand-b", "hand-c", "hand-d", "hand-e", "hand-f"}, 3);
    auto* behaviour = Hand().Behaviour();
    const float before = behaviour->Progress();
    auto at = ScreenOfHand(2);
    Platform::TestInput::PointerDown(0, at);
    Loop().StepFrames(1);
    // Ten moves of 30 by 2 add up to 300 sideways and only 20 upward, so the gesture stays clearly
    // horizontal.
    for (int i = 0; i < 10; ++i) {
        at = at + Platform::Vector2(30.0f, 2.0f);
        Platform::TestInput::PointerMove(0, at);
        // A frame for each move lets the input be seen as a drag in steps instead of one jump.
        Loop().StepFrames(1);
    }
    Release(at);
    // Only a change of progress is checked, not its direction or amount.
    EXPECT_NE(behaviour->Progress(), before);
    EXPECT_EQ(HandState().Selection().Value(), nullptr);
    for (int32_t i = 0; i < Hand().Count(); ++i) EXPECT_FALSE(Hand().GetWidget(i)->IsExcluded) << i;
}

TEST_F(PlayHandFlowTest, ADragIntoTheDiscardZoneIsSwallowedOnceTheDiscardIsAccepted) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    Answer("DuelDiscard", {HandRemoveOf("hand-a", false)});
    // The card is destroyed during the test, so it is held by a handle that turns false then; a
    // raw pointer would dangle.
    const Platform::Handle<Displayer> card(Hand().Get(0));
    DiscardFirstCard();
    EXPECT_FALSE(card) << "swallowed by the vortex";
    EXPECT_EQ(Hand().Count(), 1);
    EXPECT_EQ(Sounds.Count("sfx-play-discard"), 1u);
}

TEST_F(PlayHandFlowTest, ARefusedDiscardBringsTheCardHomeAfterItsVortexReset) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    // No actions and a false result script the refusal, so the hand receives no removal and the
    // card has to return.
    Answer("DuelDiscard", {}, false);
    const Platform::Handle<Displayer> card(Hand().Get(0));
    DiscardFirstCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(IsHome(card.Get(), 0));
    EXPECT_NEAR(card->GetVortexStrength(), 0.0f, 1e-5f);
    // A refusal must also leave the card's state unmarked, or it would count as discarded while
    // still lying in the hand.
    EXPECT_FALSE(CardOf("hand-a")->IsDiscarded);
    EXPECT_EQ(Sounds.Count("sfx-play-discard"), 0u);
}

TEST_F(PlayHandFlowTest, APlayRefusedByAFailedProbeOrAnErrorBringsTheCardHome) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    struct Case {
        const char* Name;
        std::function<void()> Script;
    } cases[] = {
        {"failed probe", [this] { Answer("DuelPlayCard", {}, false); }},
        {"error", [this] { _standin.Game().AnswerErrors("DuelPlayCard", {"DUEL_CARD_NOT_PLAYABLE"}); }},
    };
    // Requests and failures add up over both cases, and sent tells them apart. The first case
    // waits for more than 0 requests and then for 1 failure, the second for more than 1 and then
    // for 2.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Script();
        // Index 0 is hand-a in both rounds, because the first refusal has already brought it back.
        Displayer* card = Hand().Get(0);
        DragCardTo(0, ScreenOf(1, 2));
        ASSERT_TRUE(Loop().RunUntil([&] { return Requests("DuelPlayCard") > sent; }, 200));
        ++sent;
        ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Card play result : failure") == sent; }, 200));
        Loop().StepSeconds(0.5);
        EXPECT_TRUE(IsHome(card, 0));
        EXPECT_EQ(CardAt(1, 2), nullptr);
    }
}

TEST_F(PlayHandFlowTest, AFieldCardMayGoOntoAnOccupiedCellAndRollsAwayWhenTheHandLetsItGo) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    Loop().StepSeconds(2.0);
    // The type changes before the drag, since it decides whether the occupied cell at (2, 1) is
    // refused as it is for an ordinary card.
    CardOf("hand-b")->Model()->Type = DTO::TcgCommon::CardType::FIELD;
    // The answer only removes the card from the hand. With no board insert nothing lands, and the
    // widget has to go away on its own.
    Answer("DuelPlayCard", {HandRemoveOf("hand-b", false)});
    const Platform::Handle<Displayer> card(Hand().Get(1));
    DragCardTo(1, ScreenOf(2, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Card play result : success") == 1; }, 200));
    EXPECT_EQ(Input("DuelPlayCard").at("cardUuid").as_string(), "hand-b");
    ASSERT_TRUE(Loop().RunUntil([&] { return !card; }, 600)) << "rolled away and destroyed";
    // The cell must still hold a card: a field card does not push out what lies there.
    EXPECT_NE(CardAt(2, 1), nullptr);
    EXPECT_EQ(Hand().Count(), 1);
}

TEST_F(PlayHandFlowTest, ATurnEndingWhileTheRuneTargetIsChosenSendsNothing) {
    OpenWithHand({"hand-a"}, 3);
    // The rune makes the play stop and ask for a target before it is sent, which opens the gap in
    // which the turn can end.
    CardOf("hand-a")->Model()->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(
        std::vector{Core::Services::Cards::RuneModel{.Name = DTO::TcgCommon::ECardRune::MAGE, .Level = 1}});
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    Loop().StepSeconds(2.0);
    auto& picking = WorldService<Core::Scenes::Main::Play::Branches::Helpers::SlotSelection::PlaySlotSelectionService>();
    Displayer* card = Hand().Get(0);
    DragCardTo(0, ScreenOf(1, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return picking.IsSelecting(); }, 100));
    // Arrives while the choice is still open, so the play has to look at the turn again after the
    // choice and not only at the release.
    Send({HandFlowTurn(false)});
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("It's not player's turn anymore!") == 1; }, 200));
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Requests("DuelPlayCard"), 0u);
    EXPECT_TRUE(IsHome(card, 0));
}

TEST_F(PlayHandFlowTest, ASpectatorOnlyEmphasisesACardAndNeverPicksOneUp) {
    OpenWithHand({"hand-a", "hand-b"}, 3);
    Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
    Platform::TestInput::Tap(ScreenOfHand(1));
    Loop().StepFrames(2);
    // The spectator's first tap emphasises card 1 and the second on the same card clears it, so
    // both taps must hit the same widget.
    EXPECT_EQ(Hand().EmphasizedIndex(), std::optional<int32_t>(1));
    Platform::TestInput::Tap(ScreenOfHand(1));
    Loop().StepFrames(2);
    EXPECT_EQ(Hand().EmphasizedIndex(), std::nullopt) << "a second click unselects";
    DragCardTo(0, ScreenOf(1, 1));
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(Hand().GetWidget(0)->IsExcluded);
    EXPECT_EQ(Requests("DuelPlayCard"), 0u);
    Status().SetRole(Core::Services::Duel::DuelRole::Player);
}

TEST_F(PlayHandFlowTest, APlayWaitsForABlastAnimationAndACardRemovedMeanwhileIsNotSentInItsPlace) {
    OpenWithHand({"hand-a", "hand-b", "hand-c"}, 3);
    auto& blasts = RootService<StateServices::PlayBlastService>();
    // Scripts only the first play. The second drag must never get as far as a request.
    Answer("DuelPlayCard", {HandRemoveOf("hand-c", true), BoardInsertOf("hand-c", 0, 0, LOCAL)});
    // Raised before the drag, so the play meets the animation as soon as the card is released.
    blasts.SetAnimating(true);
    DragCardTo(2, ScreenOf(0, 0));
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Requests("DuelPlayCard"), 0u) << "waits for the animation";
    blasts.SetAnimating(false);
    ASSERT_TRUE(Loop().RunUntil([&] { return Requests("DuelPlayCard") == 1; }, 100));
    EXPECT_EQ(Input("DuelPlayCard").at("cardUuid").as_string(), "hand-c");
    ASSERT_TRUE(Loop().RunUntil([&] { return CardAt(0, 0) != nullptr; }, 200));
    Loop().StepSeconds(1.0);

    // The picked card leaves the hand while the play waits: the card now at its index is not sent.
    blasts.SetAnimating(true);
    DragCardTo(0, ScreenOf(3, 0));
    // The hand now holds hand-a and hand-b, and hand-a was dragged from index 0. Its removal moves
    // hand-b to index 0 with one card left, which is the index:0, count:1 in the log line. A play
    // that trusted the index alone would send hand-b.
    Send({HandRemoveOf("hand-a", false)});
    Loop().StepSeconds(0.5);
    blasts.SetAnimating(false);
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Failed to find card to play! (index:0, count:1)") == 1; }, 100));
    Loop().StepSeconds(0.5);
    // Still the one request from the first half of the test.
    EXPECT_EQ(Requests("DuelPlayCard"), 1u);
    EXPECT_EQ(Hand().Count(), 1);
    EXPECT_TRUE(IsHome(Hand().Get(0), 0)) << "hand-b stays in its widget";
}

TEST_F(PlayHandFlowTest, ACardUpdatedWhileItFliesInIsRepaintedOnItsFlyingWidget) {
    OpenWithHand({"hand-a"}, 3);
    Send({HandInsertOf("draw-1")});
    ASSERT_EQ(Hand().IndexOf("draw-1"), -1) << "still flying in";
    // IndexOf knows only cards that have joined the fan, while Find also reaches one in flight. An
    // update that looked in the fan alone would miss this card.
    auto* flying = Hand().Find("draw-1");
    ASSERT_NE(flying, nullptr);
    const int paintings = Paintings.Paintings;
    auto update = BoardRecord(ActionTypes::HAND_CARD_UPDATE, LOCAL);
    update.HandCardUpdate.emplace();
    update.HandCardUpdate->CardUuid = "draw-1";
    update.HandCardUpdate->Power = DTO::TcgGame::FCardPowerUpdate{.BasePower = 9, .CurrentPower = 9, .Cost = 1};
    Send({update});
    // Exactly one more painting: the update repaints the changed card and not the rest of the
    // hand.
    EXPECT_EQ(Paintings.Paintings, paintings + 1) << "the drawn card shows its new power";
    EXPECT_EQ(Paintings.LastPainted, static_cast<const Core::Services::Cards::ICardDisplayer*>(flying));
    EXPECT_EQ(Logged("Failed to find card displayer"), 0u);
    ASSERT_TRUE(Loop().RunUntil([&] { return Hand().IndexOf("draw-1") == 1; }, 300));
    EXPECT_EQ(Hand().Get(1), flying) << "the repainted card is the one that lands";
    EXPECT_EQ(Hand().Find("gone"), nullptr);
}

TEST_F(PlayHandFlowTest, TwoDrawsPlayOneAfterTheOtherAndACardRemovedInFlightLeavesNoWidget) {
    OpenWithHand({"hand-a"}, 3);
    // Drops the sounds of opening the hand, so the draw-end counts below start from zero.
    Sounds.Played.clear();
    Send({HandInsertOf("draw-1"), HandInsertOf("draw-2"), HandInsertOf("draw-3")});
    EXPECT_EQ(Hand().Count(), 1) << "drawn widgets join the fan when their flight ends";
    // The state takes in all cards at once, 1 in hand and 3 drawn, while the fan still shows one.
    // The two counts agree again only when the flights are over.
    EXPECT_EQ(HandState().Cards().Count(), 4u);
    // Removes the third card before its widget has joined the fan, so its draw has to be dropped
    // as well.
    Send({HandRemoveOf("draw-3", false)});
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-card-draw-end") == 1; }, 200));
    EXPECT_EQ(Hand().Count(), 2);
    EXPECT_EQ(Hand().IndexOf("draw-1"), 1);
    EXPECT_EQ(Hand().IndexOf("draw-2"), -1) << "the second waits for the first";
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-card-draw-end") == 2; }, 200));
    // Leaves time for a third draw to end, in case the removed card were still being drawn.
    Loop().StepSeconds(2.0);
    EXPECT_EQ(Sounds.Count("sfx-play-card-draw-end"), 2u);
    EXPECT_EQ(Hand().Count(), 3);
    EXPECT_EQ(Hand().IndexOf("draw-3"), -1);
    EXPECT_FALSE(Hand().IsAnimating());
    // Counts the widgets in the hierarchy, since one left behind by draw-3 would not show in the
    // hand's own count.
    EXPECT_EQ(Hand().GetTransform().GetGameObject().GetComponentsInChildren<World::Hand::View::PlayHandWidget>().size(), 3u);
}

TEST_F(PlayHandFlowTest, ADrawBehindALevelThreeDrawOfFateWaitsTwoAndAHalfSecondsAndALowerLevelDoesNot) {
    OpenWithHand({"hand-a"}, 3);
    const auto fateOf = [](int32_t level) {
        auto blast = BoardRecord(ActionTypes::SPECIAL_ATTACK, LOCAL);
        blast.SpecialAttack.emplace();
        blast.SpecialAttack->Name = DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE;
        blast.SpecialAttack->Level = level;
        return blast;
    };
    Sounds.Played.clear();
    // The blast and the draw go out in one batch, in this order, so the draw is queued right
    // behind the blast.
    Send({fateOf(3), HandInsertOf("fate-3")});
    // 2.2 seconds stay just short of the two and a half that the draw waits, so the card must be
    // missing even from the state, not only from the fan.
    Loop().StepSeconds(2.2);
    EXPECT_EQ(HandState().Get("fate-3"), nullptr) << "the draw waits behind the blast";
    EXPECT_EQ(Sounds.Count("sfx-play-card-draw-end"), 0u);
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-card-draw-end") == 1; }, 300));
    EXPECT_GE(Hand().IndexOf("fate-3"), 0);

    Send({fateOf(1), HandInsertOf("fate-1")});
    // Checked with no frame stepped in between: behind level 1 the card is in the state as soon as
    // the actions are sent.
    EXPECT_NE(HandState().Get("fate-1"), nullptr) << "a level-1 draw of fate holds nothing back";
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-card-draw-end") == 2; }, 300));
    // The opening card plus both drawn ones.
    EXPECT_EQ(Hand().Count(), 3);
}

TEST_F(PlayHandFlowTest, AResumedDuelShowsTheStartHandWithoutADrawAndTheCardsGlow) {
    OpenWithHand({"hand-a", "hand-b", "hand-c"}, 3, true);
    EXPECT_EQ(Hand().Count(), 3);
    EXPECT_EQ(Sounds.Count("sfx-play-card-draw-end"), 0u);
    for (int32_t i = 0; i < 3; ++i) {
        auto* card = Hand().Get(i);
        ASSERT_NE(card, nullptr);
        // Stays false when a card has no renderer named Glow, so a missing glow fails like a
        // hidden one. Being active in the hierarchy also needs the parents to be active.
        bool glowing = false;
        for (auto* renderer : card->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(true))
            if (renderer->GetGameObject().Name() == "Glow") glowing = renderer->GetGameObject().ActiveInHierarchy();
        EXPECT_TRUE(glowing) << i;
    }
}

// The start hand of a duel, live or resumed: its container's scale a quarter second after the start step,
// when only a resumed hand (no delay, half the show time) has grown in fully.
class PlayHandShowTest : public HandWorld {
protected:
    // Goes through the opening by hand in a set order: the resumed flag before Start, the init
    // step before the root scene, and the start step only once the sub-scenes are loaded to
    // receive it. The returned scale is then timed from the start step alone.
    float ScaleSoonAfterStart(bool resumed) {
        Bootstrap.SetResumed(resumed);
        Start();
        auto init = Step(1, StepTypes::INIT);
        init.Step->Initialize->YouStart = true;
        Enqueue(std::move(init));
        // EXPECT is used here because ASSERT returns without a value and cannot stand in a
        // function that returns a float.
        EXPECT_TRUE(PushRoot());
        EXPECT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        auto start = Step(NextNumbering(), StepTypes::START);
        start.Step->Start->PlayerHand = std::vector{CardRecord("hand-a"), CardRecord("hand-b")};
        // A resumed duel's start step comes from the reconnection source, so both the flag and the
        // source match the case under test.
        Enqueue(std::move(start), resumed ? MessageSource::Reconnection : MessageSource::WebSocket);
        // One frame lets the queued step be taken up before the quarter second is measured.
        Loop().StepFrames(1);
        Loop().StepSeconds(0.25);
        return Hand().Container()->LocalScale().x;
    }
    // Call it after ScaleSoonAfterStart. Another second, 1.25 in all, is enough for the slower
    // live hand to reach full size too.
    void ExpectShownInTheEnd() {
        Loop().StepSeconds(1.0);
        EXPECT_GT(Hand().Container()->LocalScale().x, 0.99f);
        EXPECT_EQ(Hand().Count(), 2);
        Bootstrap.SetResumed(false);
    }
};

TEST_F(PlayHandShowTest, ALiveStartHandIsStillGrowingInAQuarterSecondAfterTheStart) {
    EXPECT_LT(ScaleSoonAfterStart(false), 0.99f) << "still growing in";
    ExpectShownInTheEnd();
}

TEST_F(PlayHandShowTest, TheDuelsEndHidesTheHand) {
    // Resumed only to get the hand shown sooner; the returned scale is not needed here.
    ScaleSoonAfterStart(true);
    Loop().StepSeconds(1.0);
    // Without this check a hand that never appeared would pass the test, as its scale would be
    // near zero anyway.
    ASSERT_GT(Hand().Container()->LocalScale().x, 0.99f);
    Enqueue(Step(NextNumbering(), StepTypes::END));
    Loop().StepSeconds(3.0);
    EXPECT_LT(Hand().Container()->LocalScale().x, 0.01f) << "no hand card shows over the result";
    Bootstrap.SetResumed(false);
}

TEST_F(PlayHandShowTest, AResumedStartHandIsShownWithoutTheShowDelay) {
    // The same moment and the same 0.99 as in the live case, with the opposite result, so the two
    // tests together pin down the difference in timing.
    EXPECT_GT(ScaleSoonAfterStart(true), 0.99f);
    ExpectShownInTheEnd();
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
