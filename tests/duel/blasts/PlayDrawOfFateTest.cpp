/*
 * Drives the draw-of-fate blast through a running duel scene and checks what it sends, shows, logs
 * and plays. A test opens the scene, queues the server's answer, clicks the blast, then steps the
 * loop while controllers resolved from the scene's container react. Level 1 only draws, level 2
 * lets the player reorder cards, and level 3 runs an element wheel followed by choices that may
 * end in a board cell. Further fixtures drive the reorder view directly, the debug panel in editor
 * mode, and the wheel with downloaded icons, including rendered frames. Answers have to be queued
 * before the click or press that sends the command, and views can be resolved only once the scene
 * is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/blasts/BlastsWorld.h"
#include "assets/AddressablesService.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/blasts/PlayBlastsDebugger.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/app/Application.h"
#include "duel/blasts/drawoffate/logic/PlayDrawOfFateInputManager.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace DrawOfFateView = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View;
using Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic::PlayDrawOfFateInputManager;
using DTO::TcgCommon::CardElement;
// The key under which the tests queue answers, count requests and read back the last command.
// Every phase of the blast goes out under it, so request counts add up across phases.
constexpr const char* DRAW_OF_FATE_USE = "DuelUseSpecialAttack";

// Builds the server's record for one phase. An unset success means the phase has no outcome to
// tell, while false is a failed match. An empty uuid list still yields a cards list that is
// present but empty, which the tests for empty payloads rely on.
FActionMessage DrawOfFateOf(int32_t level, int32_t phase, std::optional<bool> success, std::vector<std::string> uuids, const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = SpecialAttack::SA_DRAW_OF_FATE;
    r.SpecialAttack->Level = level;
    r.SpecialAttack->CurrentPhase = phase;
    r.SpecialAttack->MaxPhase = 3;
    DTO::TcgGame::FSADrawOfFate payload;
    payload.Success = success;
    std::vector<DTO::TcgGame::FCardForDuel> cards;
    for (const auto& uuid : uuids) cards.push_back(CardRecord(uuid));
    payload.Cards = std::move(cards);
    r.SpecialAttack->DrawOfFate = std::move(payload);
    return r;
}

// Common ground for the draw-of-fate tests: access to the views, shortcuts for the player's
// gestures, and readers for the command that went out. The helpers that assert return void, so a
// failed ASSERT leaves only the helper and the calling test carries on.
class PlayDrawOfFateTest : public BlastsWorld {
protected:
    PlayDrawOfFateTest() = default;
    // Over the stand-in's content: its assets load once the test downloads them.
    explicit PlayDrawOfFateTest(bool standinContent) : BlastsWorld("{}", false, standinContent) {}

    // Resolved from the blasts scene's own container on each call, so this and the three accessors
    // below need Open to have run first.
    DrawOfFateView::PlayDrawOfFateHeptagramController& Wheel() {
        return BlastsScene().Container()->Resolve<DrawOfFateView::PlayDrawOfFateHeptagramController>();
    }
    DrawOfFateView::PlayDrawOfFateCardController& DrawnCard() {
        return BlastsScene().Container()->Resolve<DrawOfFateView::PlayDrawOfFateCardController>();
    }
    DrawOfFateView::PlayDrawOfFateReorderController& Reorder() {
        return BlastsScene().Container()->Resolve<DrawOfFateView::PlayDrawOfFateReorderController>();
    }
    DrawOfFateView::PlayDrawOfFateUiController& Buttons() {
        return BlastsScene().Container()->Resolve<DrawOfFateView::PlayDrawOfFateUiController>();
    }
    // Comes from the root services rather than the blasts scene. Tests derive their waits and
    // expected positions from these parameters, so tuning a duration or an altitude does not break
    // them.
    const Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDrawOfFateParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDrawOfFateParameters>();
    }
    // Makes a new input object on each call. A test that compares the ongoing input by pointer
    // must keep the one it clicked with.
    static BlastInputPtr DrawOfFateInput(int32_t level) {
        return std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_DRAW_OF_FATE, level);
    }
    void Open(int32_t level, bool isSpectator = false) {
        // The level given here is the one the local player holds. Records sent later may carry
        // another level, as when a scene opened at level 1 receives an opponent's level 3 blast.
        OpenWithBlasts({{.Name = SpecialAttack::SA_DRAW_OF_FATE, .Level = level}}, isSpectator);
    }
    bool WheelOpen() {
        // A wheel without a container counts as closed. The check is on the whole hierarchy, so a
        // container that is itself active under an inactive parent also reads as closed.
        auto* container = Wheel().GetParts().Container.Get();
        return container && container->GetGameObject().ActiveInHierarchy();
    }
    bool CardShown() {
        auto* card = DrawnCard().GetCard();
        return card && card->GetGameObject().ActiveSelf();
    }
    // Clicks the wheel's icon of an element, once it has grown.
    void Pick(CardElement element) {
        // Icons and elements share one index: FIRE 0, LIFE 1, EARTH 2, LIGHT 3, DARK 4, AIR 5,
        // WATER 6. Tests use these numbers directly on Widgets(). The icons must already have been
        // made, since the index is not checked, but the wheel may be closed again by then.
        const auto& elements = Core::Scenes::Main::Play::Utils::PlayElementsUtils::Elements();
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == element) Wheel().OnElementClicked(*Wheel().Widgets()[i], element);
        Loop().StepFrames(1);
    }
    void Press(Platform::Handle<Platform::Button> button) {
        ASSERT_TRUE(button);
        // Raises the click event itself, without a pointer, so the button's place on screen plays
        // no part. The frame stepped afterwards lets the awaiting code go on.
        button->OnClick().Invoke();
        Loop().StepFrames(1);
    }
    void SwapToOpponent() {
        // A turn swap sent by the server while a view is waiting for the player. The tests use it
        // to interrupt the wheel and the reorder, and two frames are enough for the views to
        // close.
        auto swap = BoardRecord(ActionTypes::SWAP_TURN, OPPONENT);
        swap.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 2, .YourTurn = false, .AllowedToPlay = false};
        Send({swap});
        Loop().StepFrames(2);
    }
    int64_t Int(const boost::json::object& object, const char* key) {
        // An absent key and a value that is not a signed integer both give -1, so a summary shows
        // -1 where a phase, level or coordinate was not sent.
        const auto* value = object.if_contains(key);
        return value && value->is_int64() ? value->as_int64() : -1;
    }
    // The draw-of-fate part of the last blast command sent.
    boost::json::object Sent() {
        // The part found below points into this local object, so the function hands back a copy of
        // it. Without such a part the result is an empty object, which callers can query without a
        // check of their own.
        const auto input = Input(DRAW_OF_FATE_USE);
        const auto* part = input.if_contains("drawOfFate");
        return part && part->is_object() ? part->as_object() : boost::json::object{};
    }
    // The last command's phase, level and draw-of-fate fields, as "phase/level/discard/cell/element".
    std::string SentSummary() {
        // A dash stands for a field that was not sent, which keeps it apart from a false one.
        // "2/3/false/-/-" is phase 2 at level 3 with discard sent as false, while "2/3/-/2,3/-"
        // carries no discard but the cell x 2, y 3.
        const auto input = Input(DRAW_OF_FATE_USE);
        const auto part = Sent();
        std::string discard = "-";
        if (const auto* value = part.if_contains("discard"); value && value->is_bool()) discard = value->as_bool() ? "true" : "false";
        std::string cell = "-";
        if (const auto* value = part.if_contains("position"); value && value->is_object())
            cell = std::to_string(Int(value->as_object(), "x")) + "," + std::to_string(Int(value->as_object(), "y"));
        std::string element = "-";
        if (const auto* value = part.if_contains("element"); value && value->is_string()) element = std::string(value->as_string());
        return std::to_string(Int(input, "phase")) + "/" + std::to_string(Int(input, "specialAttackLevel")) + "/" + discard + "/" + cell + "/" +
               element;
    }
    // The wheel picked, phase one sent and its level-3 answer played up to the choice buttons.
    void MatchAtPhaseOne(const std::string& uuid, const std::function<void(const StateServices::PlayBlastService::BlastValue&)>& onBlast = {}) {
        // Brings level 3 to the point where the player chooses between burning and playing the
        // drawn card. The answer is queued before the click because the phase-one command goes out
        // as soon as an element is picked.
        Open(3);
        Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(3, 1, true, {uuid}, LOCAL)});
        std::optional<Platform::Disposable> watch;
        // The subscription is made before the click, so the callback sees the blast as it arrives
        // and can alter the card's model before the player's choice is made. It is disposed at the
        // end, which matters because the callback may hold references to the caller's locals.
        if (onBlast) watch = Blast().BlastEvent().Subscribe(onBlast);
        Blast().Click(DrawOfFateInput(3));
        Loop().StepFrames(1);
        // The extra tenth of a second puts the pick after the icons have finished growing.
        Loop().StepSeconds(Params().HeptagramDuration + 0.1);
        Pick(CardElement::WATER);
        ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
        ASSERT_TRUE(Loop().RunUntil([&] { return Buttons().GetParts().Level3Rect->GetGameObject().ActiveSelf(); }, 600));
        // Gives the button panel time to finish its slide, so callers may check its resting pivot.
        Loop().StepSeconds(0.5);
        if (watch) watch->Dispose();
    }
    // A match in phase 1, then one of its two choices: the command it sends and the views put away.
    void ChooseAtPhaseOne(bool burn, bool field, const std::string& expected) {
        // Turns the drawn card into a field card as the blast passes. The type decides the next
        // step: a field card is played without a cell, whereas a battle card makes the free play
        // ask for one.
        MatchAtPhaseOne("drawn", [&](const StateServices::PlayBlastService::BlastValue& trigger) {
            if (field && trigger && trigger->DrawOfFate && trigger->DrawOfFate->Cards)
                trigger->DrawOfFate->Cards->front()->Model()->Type = DTO::TcgCommon::CardType::FIELD;
        });
        EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-pick-success"), 1u);
        EXPECT_FALSE(Buttons().GetParts().Level2Rect->GetGameObject().ActiveSelf()) << "no validate in phase 1";
        // A pivot of 0 is the panel fully slid in, and 1 is put away.
        EXPECT_NEAR(Buttons().GetParts().Level3Rect->Pivot().y, 0.0f, 1e-4f);
        // An empty answer accepts the second command without any action to play, so what follows
        // comes from the command's own success.
        Answer(DRAW_OF_FATE_USE, {});
        Press(burn ? Buttons().GetParts().BurnAndRetryButton : Buttons().GetParts().FreePlayButton);
        ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 2));
        EXPECT_EQ(SentSummary(), expected);
        // The success log marks the end of the command. The input must be over by then, and the
        // half second after it lets the panel and the card finish leaving.
        ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 3 result : success") == 1; }, 300));
        EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
        Loop().StepSeconds(0.5);
        EXPECT_FALSE(Buttons().GetParts().Level3Rect->GetGameObject().ActiveSelf());
        EXPECT_FALSE(CardShown());
    }
};

TEST_F(PlayDrawOfFateTest, EachElementHasItsOwnSoundInTheEnumerationOrder) {
    using PlaySounds = Core::Services::Audio::AudioPlaySounds;
    const CardElement elements[] = {CardElement::AIR,  CardElement::DARK,  CardElement::EARTH, CardElement::FIRE,
                                    CardElement::LIFE, CardElement::LIGHT, CardElement::WATER};
    // The sounds are found by offset: AIR at index 0 is the enumerator right after show_cards and
    // WATER at index 6 is the seventh after it. Inserting a sound in that run, or reordering it,
    // breaks this mapping.
    for (size_t i = 0; i < std::size(elements); ++i)
        EXPECT_EQ(static_cast<int>(PlayDrawOfFateInputManager::GetSound(elements[i])),
                  static_cast<int>(PlaySounds::sfx_play_blast_drawoffate_show_cards) + 1 + static_cast<int>(i));
    // 99 is outside the element enumeration, so this covers the fallback to the draw sound.
    EXPECT_EQ(PlayDrawOfFateInputManager::GetSound(static_cast<CardElement>(99)), PlaySounds::sfx_play_blast_drawoffate_draw);
}

TEST_F(PlayDrawOfFateTest, LevelOneSendsPhaseOneWithoutElementAndItsActionPlaysTheDraw) {
    Open(1);
    Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(1, 1, std::nullopt, {}, LOCAL)});
    const auto input = DrawOfFateInput(1);
    Blast().Click(input);
    // Compares pointers: the service keeps the very input that was clicked, not an equal one.
    EXPECT_EQ(Blast().OngoingInput().Value(), input);
    Loop().StepFrames(1);
    EXPECT_FALSE(WheelOpen()) << "levels 1 and 2 ask nothing";
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    EXPECT_EQ(SentSummary(), "1/1/-/-/-");
    // The draw sound tells that the server's action has been played, which is when the ongoing
    // input has to be cleared.
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-drawoffate-draw") == 1; }, 300));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-show-elements"), 0u);
}

TEST_F(PlayDrawOfFateTest, APhaseOneRefusalEndsTheInputAndShowsTheBarAgain) {
    Open(1);
    // The last argument makes the server refuse the command.
    Answer(DRAW_OF_FATE_USE, {}, false);
    // Hides the bar before the click, so the wait below can end only if the refusal brings the bar
    // back.
    Ui().SetBlastsVisible(false);
    Blast().Click(DrawOfFateInput(1));
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return Ui().AreBlastsVisible().Value(); }, 300));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayDrawOfFateTest, LevelTwoShowsThePayloadsCardsAndValidatingUnmovedSendsTheirOrder) {
    Open(2);
    Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(2, 1, std::nullopt, {"c1", "c2", "c3"}, LOCAL)});
    Blast().Click(DrawOfFateInput(2));
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    EXPECT_EQ(SentSummary(), "1/2/-/-/-");
    // The reorder appears once the payload's cards are played, with one widget for each of the
    // three cards.
    ASSERT_TRUE(Loop().RunUntil([&] { return Reorder().Widgets().size() == 3; }, 300));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-show-cards"), 1u);
    std::vector<std::string> shown;
    for (const auto& widget : Reorder().Widgets()) shown.push_back(Reorder().CardOf(*widget)->Uuid().value_or(""));
    EXPECT_EQ(shown, (std::vector<std::string>{"c1", "c2", "c3"}));
    // Queued before the press, because validating sends phase two straight away.
    Answer(DRAW_OF_FATE_USE, {});
    Press(Reorder().GetParts().ValidateButton);
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 2));
    EXPECT_EQ(Int(Input(DRAW_OF_FATE_USE), "phase"), 2);
    const auto sent = Sent();
    const auto* uuids = sent.if_contains("cardUuids");
    ASSERT_TRUE(uuids && uuids->is_array());
    // Compares the serialised array, so both the uuids and their order count. The level-2 answer
    // goes out in cardUuids, a field that SentSummary does not cover.
    EXPECT_EQ(boost::json::serialize(*uuids), R"(["c1","c2","c3"])");
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 2 result : success") == 1; }, 300));
    EXPECT_TRUE(Reorder().Widgets().empty());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayDrawOfFateTest, ATurnSwapWhileTheReorderWaitsClosesItAndSendsNothing) {
    Open(2);
    Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(2, 1, std::nullopt, {"c1", "c2"}, LOCAL)});
    Blast().Click(DrawOfFateInput(2));
    ASSERT_TRUE(Loop().RunUntil([&] { return Reorder().Widgets().size() == 2; }, 300));
    SwapToOpponent();
    EXPECT_TRUE(Reorder().Widgets().empty());
    EXPECT_FALSE(Reorder().GetParts().Container->GetGameObject().ActiveSelf());
    // Waits well past the closing, so a command sent late by the interrupted reorder would still
    // be counted.
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 1u) << "only phase one went";
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayDrawOfFateTest, LevelThreeOpensTheWheelAndPhaseOneCarriesThePickedElement) {
    Open(3);
    // The command is accepted but no draw comes back, which holds the wheel in its waiting state
    // for the checks below.
    Answer(DRAW_OF_FATE_USE, {});
    Blast().Click(DrawOfFateInput(3));
    Loop().StepFrames(1);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-show-elements"), 1u);
    EXPECT_TRUE(WheelOpen());
    // Only three tenths of the growth has passed, so the pick lands in the middle of the opening
    // animation.
    Loop().StepSeconds(Params().HeptagramDuration * 0.3);
    // A click while the icons still grow is the pick.
    Pick(CardElement::EARTH);
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    EXPECT_EQ(SentSummary(), "1/3/-/-/EARTH");
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-element-earth"), 1u);
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(WheelOpen()) << "the wheel waits for the server's draw";
    const auto& widgets = Wheel().Widgets();
    ASSERT_EQ(widgets.size(), 7u);
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 2 is EARTH, the picked one. The icons not picked shrink to a quarter and fade out,
        // while this one keeps its full scale.
        if (i == 2) {
            EXPECT_NEAR(widgets[i]->GetScale(), 1.0f, 1e-3f) << "EARTH is left whole";
            continue;
        }
        EXPECT_NEAR(widgets[i]->GetScale(), 0.25f, 1e-3f);
        EXPECT_NEAR(widgets[i]->GetElementAlpha(), 0.0f, 1e-3f);
    }
}

TEST_F(PlayDrawOfFateTest, TheWheelPlacesFireAtTheTopThenClockwise) {
    // One step is 360 / 7 degrees: index 0 is at -90, index 1 at about -38.57 and index 6 at about
    // 218.57. As index 0 ends up above the centre on screen, growing angles run clockwise.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(DrawOfFateView::PlayDrawOfFateHeptagramController::AngleOf(i), i * 51.42857f - 90.0f, 1e-4f);
    Open(3);
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    const auto& widgets = Wheel().Widgets();
    ASSERT_EQ(widgets.size(), 7u);
    // Screen positions of the icons: FIRE straight up from the centre, LIFE to its right.
    const auto centre = Wheel().GetParts().Container->Position();
    const auto fire = widgets[0]->GetPosition() - centre;
    const auto life = widgets[1]->GetPosition() - centre;
    EXPECT_GT(fire.y, 0.0f);
    // The allowance scales with the icon's distance from the centre, since the positions depend on
    // the canvas scale.
    EXPECT_NEAR(fire.x, 0.0f, std::abs(fire.y) * 1e-3f);
    EXPECT_GT(life.x, 0.0f);
}

TEST_F(PlayDrawOfFateTest, ATurnSwapWhileTheWheelWaitsClosesItEndsTheInputAndSendsNothing) {
    Open(3);
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    ASSERT_TRUE(WheelOpen());
    SwapToOpponent();
    EXPECT_FALSE(WheelOpen());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    // The icons survive the closing, so a click can still reach one. With no selection waiting, it
    // must not send anything.
    Pick(CardElement::FIRE);
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 0u);
}

TEST_F(PlayDrawOfFateTest, NoMatchBreaksTheIconAndTheCardLeavesAfterASecondWithNothingSent) {
    Open(3);
    // The draw succeeded as a command, but the card does not match the element, so success is
    // false.
    Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(3, 1, false, {"drawn"}, LOCAL)});
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    Pick(CardElement::LIFE);
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return CardShown(); }, 300));
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-drawoffate-pick-failure") == 1; }, 300));
    // The break animation starts with the failure sound. Once its duration has passed, the icon
    // rests at the full shift and tilt given by the parameters.
    Loop().StepSeconds(Params().HeptagramBreakDuration + 0.02);
    // This reference is used again after the wheel has closed and reopened, so it depends on the
    // wheel keeping its icons instead of making new ones.
    const auto& life = *Wheel().Widgets()[1];
    EXPECT_NEAR(life.GetShift(), Params().HeptagramBreakLength, 1e-3f);
    EXPECT_NEAR(life.GetTilt(), Params().HeptagramBreakTilt, 1e-3f);
    ASSERT_TRUE(Loop().RunUntil([&] { return !WheelOpen(); }, 300));
    EXPECT_TRUE(CardShown()) << "the card stays a second";
    // Covers the second the card stays, then its leaving animation, with a small margin. The
    // request count after it shows that a failed match asks for no second phase.
    Loop().StepSeconds(1.0 + DrawOfFateView::PlayDrawOfFateCardController::DURATION + 0.05);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 1u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    // Opening again shows every icon whole and upright.
    Blast().Click(DrawOfFateInput(3));
    // The broken pose was left on the icon when the wheel closed, so the opening has to reset
    // shift and tilt.
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    EXPECT_NEAR(life.GetShift(), 0.0f, 1e-5f);
    EXPECT_NEAR(life.GetTilt(), 0.0f, 1e-5f);
}

TEST_F(PlayDrawOfFateTest, BurnAndRetryOfABattleCardSendsPhaseTwoWithDiscardAndNoCell) {
    // Burning needs no cell whatever the card's type, so the command goes out on the press with
    // discard set to true.
    ChooseAtPhaseOne(true, false, "2/3/true/-/-");
}

// Playing a field card needs no cell either. Discard is sent as false here, not left out.
TEST_F(PlayDrawOfFateTest, FreePlayOfAFieldCardSendsPhaseTwoWithoutDiscardOrCell) { ChooseAtPhaseOne(false, true, "2/3/false/-/-"); }

TEST_F(PlayDrawOfFateTest, FreePlayOfABattleCardAsksForAFreeCellUntilOneIsTaken) {
    MatchAtPhaseOne("drawn");
    // Puts an opponent's card on cell 1,1 before the free play starts, so that cell is not among
    // those offered.
    Send({BoardInsertOf("taken", 1, 1, OPPONENT)});
    Loop().StepFrames(2);
    Answer(DRAW_OF_FATE_USE, {});
    Press(Buttons().GetParts().FreePlayButton);
    Loop().StepSeconds(0.5);
    // A release off the board asks again.
    Platform::TestInput::Tap({20.0f, 20.0f});
    Loop().StepSeconds(0.3);
    // Still only the phase-one command: neither the tap off the board nor the one on the taken
    // cell may end the selection.
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 1u);
    Platform::TestInput::Tap(ScreenOf(1, 1));
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 1u) << "a taken cell is not offered";
    Platform::TestInput::Tap(ScreenOf(2, 3));
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 2));
    // When a cell is sent, discard is left out of the command.
    EXPECT_EQ(SentSummary(), "2/3/-/2,3/-");
    HoverOffBoard();
}

// Every cell holds a card and a totem: the selection's pool is empty and answers at once.
TEST_F(PlayDrawOfFateTest, AFreePlayWithNoFreeCellEndsWithoutACommand) {
    MatchAtPhaseOne("drawn");
    std::vector<FActionMessage> full;
    // Sixteen cells with two records each, 32 in all. The cell's coordinates make the uuids
    // unique: cell 1,2 gets card c12 and totem t12.
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t y = 0; y < 4; ++y) {
            const std::string id = std::to_string(x) + std::to_string(y);
            full.push_back(BoardInsertOf(("c" + id).c_str(), x, y, LOCAL));
            auto totem = BoardRecord(ActionTypes::BOARD_TOTEM_INSERT, LOCAL);
            totem.BoardTotemInsert = DTO::TcgGame::FBoardTotemInsertAction{
                .Totem = DTO::TcgGame::FTotemForDuel{.Uuid = "t" + id, .Type = DTO::TcgCommon::TotemType::PUMPKIN, .Health = 3},
                .Position = BoardAt(x, y)};
            full.push_back(totem);
        }
    }
    // Sent in one batch, then given time to settle, so the board is full before the free play
    // looks for cells.
    Send(full);
    Loop().StepSeconds(0.5);
    Press(Buttons().GetParts().FreePlayButton);
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("No free cell for the drawn card, the free play ends!") == 1; }, 300));
    Loop().StepSeconds(0.5);
    // Phase two is never sent, yet the card must leave and the input must end, or the player would
    // be stuck with a blast that has nowhere to go.
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 1u);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayDrawOfFateTest, AMatchCarriesThePickedIconOntoTheCardsElementMark) {
    Open(3);
    Answer(DRAW_OF_FATE_USE, {DrawOfFateOf(3, 1, true, {"drawn"}, LOCAL)});
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    Pick(CardElement::DARK);
    const auto& dark = *Wheel().Widgets()[4];
    // Taken by value before the join moves the icon, so the distance is measured from the icon's
    // resting place.
    const Platform::Vector3 picked = dark.GetPosition();
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-drawoffate-pick-success") == 1; }, 600));
    const Platform::Vector3 mark = Wheel().GetParts().CardElement->Position();
    const float away = (picked - mark).Magnitude();
    // The limits below are fractions of this distance, so they would mean nothing if the icon
    // already sat on the mark.
    ASSERT_GT(away, 1.0f);
    // The nearest each icon comes to the mark over the join and the folding that follows.
    float nearest = away;
    float lightThen = 0.0f;
    // Covers the join and the folding at 60 frames a second, plus four frames of margin.
    const int frames = static_cast<int>((Params().HeptagramJoinDuration + Params().HeptagramDuration) * 60.0) + 4;
    for (int i = 0; i < frames; ++i) {
        Loop().StepFrames(1);
        const float now = (dark.GetPosition() - mark).Magnitude();
        // Skips frames that bring the icon no closer. At the end, lightThen is therefore LIGHT's
        // distance from the mark in the very frame where the picked icon was nearest to it.
        if (now >= nearest) continue;
        nearest = now;
        lightThen = (Wheel().Widgets()[3]->GetPosition() - mark).Magnitude();
    }
    EXPECT_LT(nearest, away * 0.15f) << "the picked icon reaches the mark";
    // Only the picked icon travels: LIGHT, across the wheel from the mark, is still out there.
    EXPECT_GT(lightThen, away * 0.5f);
}

TEST_F(PlayDrawOfFateTest, TheClosingStartsEveryIconFromTheFirstOnesLengthAndScale) {
    Open(3);
    Answer(DRAW_OF_FATE_USE, {});
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    Pick(CardElement::WATER);
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    Loop().StepSeconds(0.5);
    const auto& widgets = Wheel().Widgets();
    // Gives the first icon values none of the others has. After the pick the unpicked icons are at
    // a quarter scale and WATER is whole, so they can agree later only if the closing copies its
    // start from the first.
    widgets[0]->SetLength(100.0f);
    widgets[0]->SetScale(0.5f);
    // The task is kept rather than forgotten, so its completion can be checked once the closing
    // has had its time.
    auto closing = Wheel().SetVisibleAsync(false, {});
    Loop().StepFrames(2);
    for (size_t i = 1; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(widgets[i]->GetLength(), widgets[0]->GetLength(), 1e-3f);
        EXPECT_NEAR(widgets[i]->GetScale(), widgets[0]->GetScale(), 1e-3f);
    }
    EXPECT_LE(widgets[6]->GetLength(), 100.0f) << "the picked one folds from the first one's values too";
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_FALSE(WheelOpen());
}

TEST_F(PlayDrawOfFateTest, PhaseTwoSlidesTheCardInEmphasisedOffersValidateOnlyAndSendsPhaseThree) {
    Open(3);
    // Phase two arrives from the server without any click, so the scene has to build the card and
    // its buttons from the record alone.
    Send({DrawOfFateOf(3, 2, true, {"second"}, LOCAL)});
    ASSERT_TRUE(Loop().RunUntil([&] { return Buttons().GetParts().Level2Rect->GetGameObject().ActiveSelf(); }, 600));
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(Buttons().GetParts().Level3Rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-pick-success"), 0u) << "no wheel outcome after phase 1";
    auto* card = static_cast<Platform::RectTransform*>(&DrawnCard().GetCard()->GetTransform());
    // In phase two the card goes straight to the raised altitude and scale, with no wheel and no
    // burn choice before it.
    EXPECT_NEAR(card->AnchoredPosition().y, Params().HeptagramCardEmphasizedAltitude, 1e-3f);
    EXPECT_NEAR(card->LocalScale().x, Params().HeptagramCardEmphasizedScale, 1e-3f);
    Answer(DRAW_OF_FATE_USE, {});
    Press(Buttons().GetParts().ValidateButton);
    Loop().StepSeconds(0.5);
    // Validating a drawn battle card still asks for a cell. The tap on 0,0 answers it, and the
    // command goes out as phase 3.
    Platform::TestInput::Tap(ScreenOf(0, 0));
    ASSERT_TRUE(WaitForRequests(DRAW_OF_FATE_USE, 1));
    EXPECT_EQ(SentSummary(), "3/3/-/0,0/-");
    // The pointer is the machine's: it leaves the board as it found it.
    HoverOffBoard();
}

TEST_F(PlayDrawOfFateTest, WithoutCardsTheOtherSidesBlastsLogAndShowNothingOrShowTheCardAndSendNothing) {
    Open(1);
    // The blasts here are the opponent's, so they are only watched: the scene was opened with a
    // level 1 blast and no input is started.
    Send({DrawOfFateOf(2, 1, std::nullopt, {}, OPPONENT)});
    Loop().StepFrames(2);
    // The list is present but empty. Level 2 and level 3 each log their own message for it and
    // show nothing.
    EXPECT_EQ(Logged("Payload is null or empty!"), 1u);
    EXPECT_TRUE(Reorder().Widgets().empty());
    Send({DrawOfFateOf(3, 1, std::nullopt, {}, OPPONENT)});
    Loop().StepFrames(2);
    EXPECT_EQ(Logged("Received a null or empty cards list for DrawOfFate blast level 3!"), 1u);
    Send({DrawOfFateOf(3, 1, false, {"theirs"}, OPPONENT)});
    ASSERT_TRUE(Loop().RunUntil([&] { return CardShown(); }, 300));
    // Adds up the delay before hiding, the wheel's folding and a margin for the card's own
    // leaving.
    Loop().StepSeconds(Params().HeptagramHideDelay + Params().HeptagramDuration + 1.5);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 0u);
}

TEST_F(PlayDrawOfFateTest, ASpectatorStartsNoInputButHearsTheDraw) {
    Open(1, true);
    // The click reaches the service but a spectator may not start an input, so no command follows.
    // The opponent's draw is still heard.
    Blast().Click(DrawOfFateInput(1));
    Loop().StepFrames(2);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    Send({DrawOfFateOf(1, 1, std::nullopt, {}, OPPONENT)});
    Loop().StepFrames(2);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-draw"), 1u);
    EXPECT_EQ(Requests(DRAW_OF_FATE_USE), 0u);
}

using ReorderCards = std::vector<DrawOfFateView::PlayDrawOfFateReorderController::Card>;

// Takes the task by value so the coroutine keeps it while waiting. The output is held by reference
// and must outlive the wait. If the task is cancelled the assignment is never reached and the
// output stays empty.
Platform::Task<> DrawOfFateCapture(Platform::Task<ReorderCards> task, std::optional<ReorderCards>& out) { out = co_await task; }

// Cards that carry nothing but a uuid, enough for views that order them and report them back.
ReorderCards DrawOfFateCards(std::vector<std::string> uuids) {
    ReorderCards cards;
    for (auto& uuid : uuids) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = std::move(uuid);
        cards.push_back(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model));
    }
    return cards;
}

std::vector<std::string> DrawOfFateUuids(const ReorderCards& cards) {
    std::vector<std::string> uuids;
    // A null card or one without a uuid becomes an empty string, so the result keeps one entry for
    // each card and the places stay comparable.
    for (const auto& card : cards) uuids.push_back(card ? card->Uuid().value_or("") : "");
    return uuids;
}

// Calls the reorder view directly, without a blast or a server, so a test sees the returned order
// itself.
class PlayDrawOfFateReorderTest : public PlayDrawOfFateTest {
protected:
    // Runs before the members are destroyed, so a reorder still waiting is cancelled while Result,
    // which it would write to, exists.
    ~PlayDrawOfFateReorderTest() override { Token.Cancel(); }
    std::optional<ReorderCards> Result;
    Platform::CancellationTokenSource Token;
    // Starts a reorder of a, b and c and leaves it waiting. It is forgotten here, so its outcome
    // is visible only through Result, which fills when the player validates.
    void Start3() {
        Open(1);
        DrawOfFateCapture(Reorder().ReorderAsync(DrawOfFateCards({"a", "b", "c"}), "title", Token.Token()), Result).Forget();
        Loop().StepFrames(1);
        ASSERT_EQ(Reorder().Widgets().size(), 3u);
    }
    // Looks up the widget now standing at that place. After a swap the same index gives another
    // card, so tests that follow one card keep a reference to its widget.
    DrawOfFateView::PlayDrawOfFateReorderWidget& WidgetAt(size_t i) { return *Reorder().Widgets()[i]; }
    float XOf(DrawOfFateView::PlayDrawOfFateReorderWidget& widget) { return widget.Rectangle()->AnchoredPosition().x; }
};

TEST_F(PlayDrawOfFateReorderTest, ValidatedAtOnceTheCardsKeepTheirOrderInARowCentredOnZero) {
    Start3();
    // The distance between neighbouring places is the card's width plus a gap of 100. For a card
    // 200 wide, three cards stand at -300, 0 and 300.
    const float w = WidgetAt(0).Rectangle()->GetRect().width + 100.0f;
    EXPECT_NEAR(Reorder().GetX(0, 3), -w, 1e-3f);
    EXPECT_NEAR(Reorder().GetX(1, 3), 0.0f, 1e-3f);
    EXPECT_NEAR(Reorder().GetX(2, 3), w, 1e-3f);
    EXPECT_NEAR(XOf(WidgetAt(2)), w, 1e-3f);
    Press(Reorder().GetParts().ValidateButton);
    ASSERT_TRUE(Result);
    EXPECT_EQ(DrawOfFateUuids(*Result), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Reorder().Widgets().empty());
    EXPECT_FALSE(Reorder().IsReordering());
}

TEST_F(PlayDrawOfFateReorderTest, AClickOnTheThirdPutsItFirst) {
    Start3();
    // A click moves the card to the front and the others shift one place back, keeping their
    // order: a, b, c becomes c, a, b.
    Reorder().OnClick(WidgetAt(2), {});
    Press(Reorder().GetParts().ValidateButton);
    ASSERT_TRUE(Result);
    EXPECT_EQ(DrawOfFateUuids(*Result), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(PlayDrawOfFateReorderTest, ADraggedCardMovesByTheStepOverTheCanvasScaleSwapsOnceWithinTheThresholdAndGlidesOnRelease) {
    Start3();
    auto& first = WidgetAt(0);
    // Drag steps come in screen units while places are in canvas units, so a step is divided by
    // this scale. At scale 0.5, a step of 10 moves the card by 20.
    const float scale = Reorder().GetParts().Canvas->GetTransform().LocalScale().x;
    ASSERT_GT(scale, 0.0f);
    const float threshold = Params().ReorderDistanceThreshold;
    const float start = XOf(first);
    Reorder().OnDrag(first, {.Phase = DragPhase::Start});
    // Exclusion keeps the glide towards the card's place from pulling against the pointer during
    // the drag.
    EXPECT_TRUE(first.IsExcluded);
    // Just outside the second place: no swap yet.
    const float outside = (Reorder().GetX(1, 3) - start - threshold - 1.0f) * scale;
    Reorder().OnDrag(first, {.Phase = DragPhase::Dragging, .Step = {outside, 0.0f}});
    EXPECT_NEAR(XOf(first), start + outside / scale, 1e-2f) << "the step is in screen units";
    EXPECT_EQ(Reorder().Widgets()[0].Get(), &first);
    // Two more canvas units bring it to 49 from that place in the same example, inside the
    // threshold, so it trades places with b.
    Reorder().OnDrag(first, {.Phase = DragPhase::Dragging, .Step = {2.0f * scale, 0.0f}});
    EXPECT_EQ(Reorder().Widgets()[1].Get(), &first) << "within the threshold it takes the second place";
    EXPECT_EQ(Reorder().CardOf(WidgetAt(0))->Uuid(), std::optional<std::string>("b"));
    // Half a second in which the card would drift to its new place if it were gliding. It must
    // stay where the pointer left it.
    Loop().StepSeconds(0.5);
    EXPECT_NEAR(XOf(first), start + outside / scale + 2.0f, 1e-2f) << "a dragged card does not glide";
    Reorder().OnDrag(first, {.Phase = DragPhase::End});
    Loop().StepSeconds(1.0);
    // The release ends the exclusion and the card glides to the place it took. The wider allowance
    // of 0.5 leaves room for the last of the glide.
    EXPECT_NEAR(XOf(first), Reorder().GetX(1, 3), 0.5f);
    EXPECT_NEAR(XOf(WidgetAt(0)), Reorder().GetX(0, 3), 0.5f);
    Press(Reorder().GetParts().ValidateButton);
    ASSERT_TRUE(Result);
    EXPECT_EQ(DrawOfFateUuids(*Result), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(PlayDrawOfFateReorderTest, ACancelledReorderReturnsNothingAndClearingLeavesNoCard) {
    Start3();
    Token.Cancel();
    Loop().StepFrames(2);
    // Cancelling must not pass for validating: no order comes back, not even the unchanged one.
    EXPECT_FALSE(Result);
    Reorder().Clear();
    Loop().StepFrames(1);
    EXPECT_TRUE(Reorder().Widgets().empty());
    EXPECT_FALSE(Reorder().GetParts().Container->GetGameObject().ActiveSelf());
}

TEST_F(PlayDrawOfFateTest, TheCardShownThenEmphasisedIsPaintedOnceAndHiddenShrinksAndGoes) {
    Open(1);
    auto& paintings = RootService<Core::Services::Cards::DisplayCardsService>();
    // Paintings can be counted only when the bound service is the counting one. With another
    // service the cast gives null and that check is skipped.
    auto* board = dynamic_cast<BoardPaintings*>(&paintings);
    const int before = board ? board->Paintings : 0;
    auto* rect = static_cast<Platform::RectTransform*>(&DrawnCard().GetCard()->GetTransform());
    DrawnCard().Show(DrawOfFateCards({"shown"}).front(), false);
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(rect->AnchoredPosition().y, Params().HeptagramCardDefaultAltitude, 1e-3f);
    EXPECT_NEAR(rect->LocalScale().x, Params().HeptagramCardDefaultScale, 1e-3f);
    // A null card means keep the one shown. Only the altitude and the scale change, so the picture
    // is not painted a second time.
    DrawnCard().Show(nullptr, true);
    // Stops partway through the move: the card must be strictly between the two altitudes, which
    // shows that it slides and does not jump.
    Loop().StepSeconds(0.125);
    EXPECT_GT(rect->AnchoredPosition().y, Params().HeptagramCardDefaultAltitude);
    EXPECT_LT(rect->AnchoredPosition().y, Params().HeptagramCardEmphasizedAltitude);
    Loop().StepSeconds(0.15);
    EXPECT_NEAR(rect->AnchoredPosition().y, Params().HeptagramCardEmphasizedAltitude, 1e-3f);
    EXPECT_NEAR(rect->LocalScale().x, Params().HeptagramCardEmphasizedScale, 1e-3f);
    if (board) {
        EXPECT_EQ(board->Paintings, before + 1) << "painted once";
    }
    // Kept to check that hiding shrinks the card where it stands, with no sideways move.
    const float x = rect->AnchoredPosition().x;
    DrawnCard().Hide();
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(rect->LocalScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().x, x, 1e-4f);
    EXPECT_FALSE(CardShown());
}

TEST_F(PlayDrawOfFateTest, TheButtonPanelsSlideByTheirPivotAndHideAtOnce) {
    Open(1);
    auto& parts = Buttons().GetParts();
    Buttons().ShowValidateAsync(true, {}).Forget();
    // After a single frame the panel, its container and the background are already active, though
    // the slide has not ended. Hiding works the other way round: they go inactive once the pivot
    // is back at 1.
    Loop().StepFrames(1);
    EXPECT_TRUE(parts.Container->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.Level2Rect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.Background->GetGameObject().ActiveSelf());
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(parts.Level2Rect->Pivot().y, 0.0f, 1e-4f);
    Buttons().ShowValidateAsync(false, {}).Forget();
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(parts.Level2Rect->Pivot().y, 1.0f, 1e-4f);
    EXPECT_FALSE(parts.Container->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.Level2Rect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.Background->GetGameObject().ActiveSelf());
    Buttons().ShowBurnAndRetryAsync(true, {}).Forget();
    // Leaves the slide unfinished, so Hide has to stop a running animation.
    Loop().StepSeconds(0.1);
    Buttons().Hide();
    // No frame is stepped after Hide, so both panels must be at their hidden pivot and inactive
    // within the call itself.
    for (auto* panel : {parts.Level2Rect.Get(), parts.Level3Rect.Get()}) {
        EXPECT_NEAR(panel->Pivot().y, 1.0f, 1e-4f);
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    }
}

// Looks under each root object in turn and returns the first panel found, or null when the scene
// has none.
Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsDebugger* DrawOfFateDebuggerOf(Platform::Scene& scene) {
    for (Platform::GameObject* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsDebugger>(true)) return found;
    return nullptr;
}

TEST_F(PlayDrawOfFateTest, TheBlastsDebugPanelIsAbsentOutsideAnEditorRun) {
    Open(1);
    // This fixture does not set the editor flag, so the scene is expected to come up without the
    // panel.
    EXPECT_EQ(DrawOfFateDebuggerOf(BlastsScene()), nullptr);
}

// The editor flag is global to the process. It is set in the constructor, ahead of the Open that
// builds the scene, and cleared in the destructor, because a test run afterwards may count on its
// being off.
class PlayBlastsDebuggerTest : public PlayDrawOfFateTest {
protected:
    PlayBlastsDebuggerTest() { Platform::Application::SetEditor(true); }
    ~PlayBlastsDebuggerTest() override { Platform::Application::SetEditor(false); }
    // Dereferences without a check, so each test first asserts that the panel was found.
    Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsDebugger& Debugger() { return *DrawOfFateDebuggerOf(BlastsScene()); }
    // Long enough for the hack's image to play out after the panel's pause.
    static constexpr double HACK_SETTLE = 6.0;
};

TEST_F(PlayBlastsDebuggerTest, AReorderNeedsThreeCardsInTheHandAndShowsTheFirstThree) {
    Open(1);
    ASSERT_NE(DrawOfFateDebuggerOf(BlastsScene()), nullptr);
    auto& hand = RootService<StateServices::PlayHandService>();
    const auto cards = DrawOfFateCards({"h1", "h2", "h3", "h4"});
    hand.Insert(cards[0], 0);
    hand.Insert(cards[1], 1);
    Debugger().Reorder();
    Loop().StepFrames(2);
    // Two cards are below the three the reorder needs, so the call leaves the view empty.
    EXPECT_TRUE(Reorder().Widgets().empty()) << "two cards do nothing";
    hand.Insert(cards[2], 2);
    hand.Insert(cards[3], 3);
    Debugger().Reorder();
    Loop().StepFrames(2);
    ASSERT_EQ(Reorder().Widgets().size(), 3u);
    // The hand holds four cards by now. The third widget being h3, with three widgets in all,
    // shows that h4 was left out.
    EXPECT_EQ(Reorder().CardOf(*Reorder().Widgets()[2])->Uuid(), std::optional<std::string>("h3"));
}

TEST_F(PlayBlastsDebuggerTest, ASecondSelectionCancelsTheFirstAndAnEndGivenBeforeThePickIsKept) {
    Open(1);
    ASSERT_NE(DrawOfFateDebuggerOf(BlastsScene()), nullptr);
    Debugger().StartSelection();
    Loop().StepFrames(2);
    Debugger().StartSelection();
    // Given before any element is picked, so the panel has to remember it and apply it once the
    // pick is made.
    Debugger().EndSelection(false);
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    Pick(CardElement::AIR);
    Loop().StepSeconds(0.3);
    // Both selections would log the one pick if the first were still waiting, so a count of one
    // proves that it was cancelled.
    EXPECT_EQ(Logged("Selected element: AIR"), 1u) << "the first selection is gone";
    Loop().StepSeconds(Params().HeptagramBreakDuration + Params().HeptagramDuration + 0.2);
    EXPECT_FALSE(WheelOpen()) << "the kept end hid the wheel right after the pick";
    // Index 5 is AIR. The shift stays on the icon after the wheel closes, which lets the failure
    // look be read from a hidden wheel.
    EXPECT_NEAR(Wheel().Widgets()[5]->GetShift(), Params().HeptagramBreakLength, 1e-3f) << "with the failure look";
}

TEST_F(PlayBlastsDebuggerTest, AHackPlaysTheLevelsImageInThenOut) {
    Open(1);
    ASSERT_NE(DrawOfFateDebuggerOf(BlastsScene()), nullptr);
    using Core::Scenes::Main::Play::Branches::Blasts::Hack::View::PlayHackEffectsController;
    const auto& parts = BlastsScene().Container()->Resolve<PlayHackEffectsController>().GetParts();
    const auto shown = [](const Platform::Handle<Platform::Graphic>& image) { return image && image->GetGameObject().ActiveInHierarchy(); };
    // The second argument chooses between the two images of a level: true shows the granted one
    // and leaves the hacked one hidden.
    Debugger().Hack(3, true);
    // Shown for the panel's pause once the image is in.
    Loop().StepSeconds(0.6);
    EXPECT_TRUE(shown(parts.Level3GrantedRenderer));
    EXPECT_FALSE(shown(parts.Level3HackedRenderer));
    Loop().StepSeconds(PlayBlastsDebuggerTest::HACK_SETTLE);
    EXPECT_FALSE(parts.Level3Container->GetGameObject().ActiveSelf()) << "played out after its pause";
}

// The card extras' records and sprite sheet, held by a first base so they outlive the world.
struct WheelExtrasRecords : HudBarRecords {
    // Loaded when the object is built and empty if the loading fails, which the fixture's
    // constructor checks.
    std::optional<Core::Services::Addressables::EditorAssets> Sheet = Core::Services::Addressables::EditorAssets::Load(SourceDir() + "/data");
};

// The card extras bound as the application binds them, over the stand-in's content: their element icons
// are there only once the content is downloaded and the extras have preloaded it.
class PlayDrawOfFateExtrasTest : protected WheelExtrasRecords, public PlayDrawOfFateTest {
protected:
    PlayDrawOfFateExtrasTest() : PlayDrawOfFateTest(true) {
        EXPECT_TRUE(Sheet);
        // Bound in the constructor, so the services are in place before a test opens the scene
        // that resolves them.
        BindHudBarServices(Container(), *this, Sheet, true, false);
    }
    Core::Services::Addressables::GlobalCardExtrasService& Extras() {
        return Container().Resolve<Core::Services::Addressables::GlobalCardExtrasService>();
    }
    // The whole content fetched, as the start-up does, and the card sprites preloaded from it.
    bool LoadExtras() {
        auto& assets = Container().Resolve<Core::Services::Addressables::AddressablesService>();
        // Preparing must be complete before the download starts. Each stage has its own limit, and
        // reaching it returns false instead of hanging the test.
        auto prepare = assets.PrepareAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        if (!Until([&] { return prepare.IsCompleted(); }, 3000)) return false;
        auto download = assets.DownloadAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        // The result is read only after the download has completed, since a timeout ends the
        // condition earlier.
        if (!Until([&] { return download.IsCompleted(); }, 6000) || !download.Result()) return false;
        // A finished download is not enough: the extras still have to preload their sprites from
        // it.
        return Until([&] { return Extras().IsReady(); }, 6000);
    }
};

TEST_F(PlayDrawOfFateExtrasTest, TheWheelsFirstOpeningWaitsForTheCardExtrasAndLaterOnesStartAtOnce) {
    Open(3);
    ASSERT_FALSE(Extras().IsReady());
    Blast().Click(DrawOfFateInput(3));
    // Longer than a whole opening takes, so an empty wheel here means it is waiting and not merely
    // slow.
    Loop().StepSeconds(Params().HeptagramDuration + 0.5);
    EXPECT_TRUE(Wheel().Widgets().empty()) << "no icon is made before the extras are there";
    EXPECT_FALSE(WheelOpen());
    ASSERT_TRUE(LoadExtras());
    Loop().StepFrames(1);
    // One frame after the extras are ready is enough for the waiting selection to go on and show
    // the wheel.
    EXPECT_TRUE(WheelOpen());
    const auto& elements = Core::Scenes::Main::Play::Utils::PlayElementsUtils::Elements();
    const auto& widgets = Wheel().Widgets();
    ASSERT_EQ(widgets.size(), elements.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        const auto icon = Extras().GetElementIconSprite(elements[i]);
        ASSERT_NE(icon, nullptr);
        // Compares sprite pointers: each icon uses the preloaded sprite of the element at its own
        // index.
        EXPECT_EQ(widgets[i]->GetParts().Renderer->GetSprite(), icon);
    }
    Loop().StepSeconds(Params().HeptagramDuration + 0.1);
    EXPECT_NEAR(widgets[0]->GetScale(), 1.0f, 1e-3f);

    // Closed and opened again: the same icons, shown in the very frame of the call.
    SwapToOpponent();
    ASSERT_FALSE(WheelOpen());
    Platform::CancellationTokenSource again;
    // No frame is stepped before the next check, so this opening must take effect inside the call
    // and not wait for the extras again.
    auto pick = Wheel().SelectElementAsync(again.Token());
    EXPECT_TRUE(WheelOpen());
    EXPECT_EQ(Wheel().Widgets().size(), elements.size());
    again.Cancel();
    Loop().StepFrames(1);
    EXPECT_TRUE(pick.IsCanceled());
    Wheel().Hide();
}

// The duel drawn off-screen with the element wheel open, its icons the element icons the card extras
// preloaded from the stand-in's content, through the icon's effect.
class PlayDrawOfFateRenderTest : public PlayDrawOfFateExtrasTest {
protected:
    void SetUp() override {
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        // The pixel checks read back frames, so the display has to be drawing off-screen.
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    // Closes the display while the world it was opened on still exists.
    void TearDown() override { _display.reset(); }
    Platform::RgbaImage Shot(const std::string& name) {
        // Ordinary drawing is switched off, so the frame is stepped first and then drawn on
        // request before it is read. Setting the environment variable also saves each shot as a
        // PNG for looking at.
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        // Screen points count y from the bottom and image rows from the top, hence the flip: in a
        // frame 1080 high, y 0 reads row 1079 and y 1079 reads row 0.
        return frame.GetPixel(static_cast<int>(std::lround(screen.x)), frame.Height() - 1 - static_cast<int>(std::lround(screen.y)));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayDrawOfFateRenderTest, TheOpenElementWheelShowsItsSevenIconsAroundItsCentre) {
    Open(3);
    ASSERT_TRUE(LoadExtras());
    auto& wheel = Wheel();
    const auto& params = Params();
    // Taken with the wheel closed, as the background that the open wheel is compared with.
    const auto before = Shot("draw-of-fate-wheel-closed");
    Answer(DRAW_OF_FATE_USE, {});
    Blast().Click(DrawOfFateInput(3));
    Loop().StepSeconds(params.HeptagramDuration + 0.2);
    const auto frame = Shot("draw-of-fate-wheel-open");
    ASSERT_EQ(wheel.Widgets().size(), 7u);
    std::vector<Platform::Vector2> centres;
    float width = 0.0f;
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* image = wheel.Widgets()[i]->GetParts().Renderer.Get();
        ASSERT_NE(image, nullptr);
        const auto corners = image->GetGameObject().GetComponent<Platform::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their average is the middle: 100,100 and 180,180 give
        // 140,140.
        const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        centres.push_back(centre);
        // Keeps the widest icon for the overlap check at the end.
        width = std::max(width, std::abs(corners[2].x - corners[0].x));
        // The icon covers its box: its pixels differ from the duel behind.
        int changed = 0;
        // Samples an 11 by 11 grid, 121 points from -30 to 30 in steps of 6. A point counts as
        // changed when its three channels differ by more than 60 in total, and over ten such
        // points are needed, which leaves room for hollow symbols.
        for (int dy = -30; dy <= 30; dy += 6)
            for (int dx = -30; dx <= 30; dx += 6) {
                const auto now = At(frame, centre + Platform::Vector2(static_cast<float>(dx), static_cast<float>(dy)));
                const auto was = At(before, centre + Platform::Vector2(static_cast<float>(dx), static_cast<float>(dy)));
                changed += std::abs(now.R - was.R) + std::abs(now.G - was.G) + std::abs(now.B - was.B) > 60 ? 1 : 0;
            }
        EXPECT_GT(changed, 10) << "icon " << i << " at " << centre.x << "," << centre.y;
        // Whole (element alpha 1), the icon shows its own picture's colours: the middle of its sprite.
        const auto sprite = image->GetSprite();
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite, Extras().GetElementIconSprite(Core::Scenes::Main::Play::Utils::PlayElementsUtils::Elements()[i]));
        const auto& texture = *sprite->GetTexture();
        ASSERT_TRUE(texture.HasPixels());
        // The texel nearest the sprite's middle inside its symbol (some symbols are hollow there), with
        // its neighbours as solid, and the screen point that shows it.
        const auto rect = sprite->GetRect();
        // Four bytes a texel, row by row over the whole texture: with a width of 64, texel 3,2
        // starts at byte (2 * 64 + 3) * 4 = 524. Coordinates are the texture's, so a sprite's own
        // offset must already be added.
        const auto texel = [&](int x, int y) { return &texture.Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4]; };
        const auto solid = [&](int x, int y) {
            for (int ny = y - 2; ny <= y + 2; ++ny)
                for (int nx = x - 2; nx <= x + 2; ++nx) {
                    // Comes before the texel is read, so the search never takes colour from
                    // outside the sprite's rectangle, where a shared sheet may hold another
                    // picture.
                    if (nx < rect.x || ny < rect.y || nx >= rect.x + rect.width || ny >= rect.y + rect.height) return false;
                    const uint8_t* t = texel(nx, ny);
                    const uint8_t* c = texel(x, y);
                    // Full opacity and nearly one colour over 5 by 5 texels. Scaling the picture
                    // to the screen blends neighbours, so only such a patch gives a colour that
                    // can be predicted.
                    if (t[3] != 255 || std::abs(t[0] - c[0]) + std::abs(t[1] - c[1]) + std::abs(t[2] - c[2]) > 6) return false;
                }
            return true;
        };
        const int cx = static_cast<int>(rect.x + rect.width / 2);
        const int cy = static_cast<int>(rect.y + rect.height / 2);
        std::optional<std::array<int, 2>> inside;
        // Searches in square rings around the middle: radius 0 is the middle texel, radius 1 the
        // eight around it, and so on. The test on dx and dy keeps to the ring's edge, so inner
        // texels are not tried again and the first hit lies on the nearest ring.
        for (int r = 0; r < static_cast<int>(rect.width / 2) && !inside; ++r)
            for (int dy = -r; dy <= r && !inside; ++dy)
                for (int dx = -r; dx <= r && !inside; ++dx)
                    if ((std::abs(dx) == r || std::abs(dy) == r) && solid(cx + dx, cy + dy)) inside = std::array<int, 2>{cx + dx, cy + dy};
        ASSERT_TRUE(inside) << "the icon's picture has a solid part";
        const uint8_t* expected = texel((*inside)[0], (*inside)[1]);
        const float boxWidth = corners[2].x - corners[0].x;
        const float boxHeight = corners[2].y - corners[0].y;
        // Turns the texel's offset from the middle into a share of the sprite, then of the icon's
        // box. The half aims at the texel's centre: 10 texels to the right in a sprite 128 wide,
        // shown 64 wide, gives 10.5 / 128 * 64 = 5.25 to the right.
        const Platform::Vector2 shown = centre + Platform::Vector2((static_cast<float>((*inside)[0] - cx) + 0.5f) / rect.width * boxWidth,
                                                                   (static_cast<float>((*inside)[1] - cy) + 0.5f) / rect.height * boxHeight);
        const auto tint = image->GetColor();
        const auto middle = At(frame, shown);
        // The image's colour multiplies the texture, so each expected channel is scaled by it. The
        // allowance of 12 takes up the loss from filtering and rounding.
        EXPECT_NEAR(middle.R, expected[0] * tint.r, 12) << int(middle.R) << " " << int(middle.G) << " " << int(middle.B);
        EXPECT_NEAR(middle.G, expected[1] * tint.g, 12);
        EXPECT_NEAR(middle.B, expected[2] * tint.b, 12);
        EXPECT_GE(centre.x, 0.0f);
        EXPECT_GE(centre.y, 0.0f);
        EXPECT_LT(centre.x, static_cast<float>(frame.Width()));
        EXPECT_LT(centre.y, static_cast<float>(frame.Height()));
    }
    // FIRE at the top, LIFE to its right: clockwise.
    for (size_t i = 1; i < 7; ++i) EXPECT_GT(centres[0].y, centres[i].y);
    // LIFE follows FIRE on the right, and WATER, the last, comes back up on the left.
    EXPECT_GT(centres[1].x, centres[0].x);
    EXPECT_LT(centres[6].x, centres[0].x);
    // No two icons overlap.
    ASSERT_GT(width, 0.0f);
    // Checks each pair once. Two centres further apart than the widest icon leave room between
    // them, and the assertion above keeps a zero width from making this pass for nothing.
    for (size_t i = 0; i < 7; ++i)
        for (size_t j = i + 1; j < 7; ++j) EXPECT_GT(Platform::Vector2::Distance(centres[i], centres[j]), width) << i << " " << j;
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
