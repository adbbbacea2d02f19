/*
 * Plays the hack blast through a stepped duel, from the screen image of each level to the two
 * commands of a hack that takes a card. Phase one is sent on the click and its answer reveals the
 * opponent's hand; a card is then picked and phase two sends it, at level 3 with a free cell
 * unless it is a field card. The point lights stay off and the input stays ongoing until the hack
 * ends, so the tests read both to tell whether it is still running. Answers are set before the
 * step that sends the command, and the opponent's hand size before the click.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "duel/blasts/BlastsWorld.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using Core::Scenes::Main::Play::Branches::Blasts::Hack::View::PlayHackEffectsController;
using Core::Scenes::Main::Play::Branches::Helpers::CardSelection::PlayCardSelectionController;
using Core::Scenes::Main::Play::Branches::Helpers::CardSelection::PlayCardSelectionWidget;
constexpr const char* HACK_USE = "DuelUseSpecialAttack";

// Builds the record of a hack report. Level 1 has a single phase and the higher levels two, so
// level 2 with phase 1 reads as phase 1 of 2. Without a hand the OpponentHand field stays unset,
// which differs from a hand that is present but empty.
inline FActionMessage BlastHackOf(int32_t level, int32_t phase, std::optional<std::vector<std::string>> hand, const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = SpecialAttack::SA_HACK;
    r.SpecialAttack->Level = level;
    r.SpecialAttack->CurrentPhase = phase;
    r.SpecialAttack->MaxPhase = level == 1 ? 1 : 2;
    // The hack part is always filled in, even for a report without a hand.
    r.SpecialAttack->Hack = DTO::TcgGame::FSAHack{};
    if (hand) {
        r.SpecialAttack->Hack->OpponentHand.emplace();
        for (const auto& uuid : *hand) r.SpecialAttack->Hack->OpponentHand->push_back(CardRecord(uuid));
    }
    return r;
}

class PlayHackTest : public BlastsWorld {
protected:
    PlayHackEffectsController& Effects() { return BlastsScene().Container()->Resolve<PlayHackEffectsController>(); }
    // The card selection is resolved from the helpers scene, not from the blasts scene that holds
    // the effects.
    PlayCardSelectionController& CardView() {
        return SceneOf("PlayHelpersScene")->Container()->Resolve<PlayCardSelectionController>();
    }
    bool Lights() { return RootService<Core::Scenes::Main::Play::Root::Helpers::PlayLightsService>().ArePointLightsVisibles().Value(); }
    // Looks at the whole hierarchy, so an image counts as hidden when one of its parents is off,
    // even if its own flag is on. An empty handle counts as hidden too.
    static bool Active(const Platform::Handle<Platform::Graphic>& image) { return image && image->GetGameObject().ActiveInHierarchy(); }
    static BlastInputPtr HackInput(int32_t level) { return std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_HACK, level); }
    // Averages two opposite corners: (100, 200) and (300, 260) give (200, 230). The result goes
    // straight to Tap as a screen point. The object must have a RectTransform.
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // The revealed hand fanned in, the card tapped and the pick validated.
    void Pick(const std::string& uuid) {
        // The widget has to exist before its centre can be measured. A failed ASSERT leaves only
        // this helper, so the test that called it still runs on to its own checks.
        ASSERT_TRUE(Loop().RunUntil([&] { return CardView().WidgetOf(uuid) != nullptr; }, 300)) << "the hand is fanned";
        auto& validate = *CardView().GetParts().ValidateButton;
        // The cards are still moving when their widgets appear. Waiting lets them settle, so that
        // the tap lands where the card is.
        Loop().StepSeconds(3.0);
        Platform::TestInput::Tap(Centre(CardView().WidgetOf(uuid)->GetParts().Card->GetGameObject()));
        Loop().StepFrames(2);
        // The button can be pressed only once the choice of the card has been taken in; a tap
        // before that would not validate the pick.
        ASSERT_TRUE(Loop().RunUntil([&] { return validate.Interactable(); }, 300));
        Platform::TestInput::Tap(Centre(validate.GetGameObject()));
        Loop().StepFrames(2);
    }
    // Reads hack.cardUuid from the last command. A missing or wrongly typed part gives the
    // fallback text instead of an exception, so the comparison in the test fails plainly.
    std::string HackCardSent() {
        const auto sent = Input(HACK_USE);
        const auto* hack = sent.if_contains("hack");
        const auto* uuid = hack && hack->is_object() ? hack->as_object().if_contains("cardUuid") : nullptr;
        return uuid && uuid->is_string() ? std::string(uuid->as_string()) : "";
    }
};

TEST_F(PlayHackTest, TheScreenImageFollowsTheLevelAndTheSide) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 3}});
    const auto& parts = Effects().GetParts();
    struct Case {
        int32_t Level;
        const char* Side;
        Platform::Handle<Platform::Graphic> Shown;
        Platform::Handle<Platform::Graphic> Hidden;
    };
    // Each case pairs the image that must show with one that must not. Level 3 has two images, and
    // a hack by the opponent shows the hacked one, not the granted one.
    const std::vector<Case> cases = {
        {3, OPPONENT, parts.Level3HackedRenderer, parts.Level3GrantedRenderer},
        {1, OPPONENT, parts.Level1Renderer, parts.Level2Renderer},
        {2, OPPONENT, parts.Level2Renderer, parts.Level1Renderer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        Send({BlastHackOf(c.Level, 1, std::vector<std::string>{"h1"}, c.Side)});
        Loop().StepFrames(2);
        EXPECT_TRUE(Active(c.Shown));
        EXPECT_FALSE(Active(c.Hidden));
        // Long enough for the image to be shown, held and taken away, so the next case starts from
        // a clear screen.
        Loop().StepSeconds(4.0);
        EXPECT_FALSE(Active(c.Shown)) << "hidden again after its hold";
    }
    EXPECT_EQ(Logged("Hack played by the opponent!"), 3u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-hack-show-cards-3"), 1u);
    // The opponent's hacks are only displayed: none of the three makes this client send a command.
    EXPECT_EQ(Requests(HACK_USE), 0u);

    // The debug panel's entry: the granted image at full display, then away.
    Effects().ShowAsync(3, true, true, {}).Forget();
    Loop().StepSeconds(3.0);
    EXPECT_TRUE(Active(parts.Level3GrantedRenderer));
    EXPECT_FALSE(Active(parts.Level3HackedRenderer));
    EXPECT_NEAR(parts.Level3GrantedRenderer->MaterialForRendering()->GetFloat(PlayHackEffectsController::DISPLAY), 1.0f, 1e-4f);
    Effects().ShowAsync(3, false, true, {}).Forget();
    Loop().StepSeconds(3.0);
    EXPECT_FALSE(parts.Level3Container->GetGameObject().ActiveSelf());
    // Level 3 cannot choose its image without the granted flag, so the call is turned down. The
    // log line is there before the call returns, with no step in between.
    Effects().ShowAsync(3, true, std::nullopt, {}).Forget();
    EXPECT_EQ(Logged("Invalid show call with params: level=3, isVisible=True, isGranted="), 1u);
}

TEST_F(PlayHackTest, APhaseTwoReportOnlyWarnsAndAnEmptyOpponentHandToastsAndSendsNothing) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 2}});
    // A report of phase 2 has nothing to reveal: it leaves one warning, with no sound and no
    // image.
    Send({BlastHackOf(2, 2, std::nullopt, LOCAL)});
    Loop().StepFrames(2);
    EXPECT_EQ(Logged("Received a hack back that is not phase 1! (phase: 2)"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-hack-show-cards-2"), 0u);
    EXPECT_FALSE(Active(Effects().GetParts().Level2Renderer));

    // With no card to take, the hack stops before its first command: the player gets one toast and
    // the input is released.
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(0);
    std::vector<std::string> toasts;
    auto listening = Ui().ToastEvent().Subscribe([&](const std::string& text) { toasts.push_back(text); });
    Blast().Click(HackInput(2));
    Loop().StepSeconds(0.5);
    // The handler writes into the local list, so the subscription is ended as soon as the toasts
    // are in.
    listening.Dispose();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Requests(HACK_USE), 0u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayHackTest, LevelTwoSendsPhaseOneThenThePickedCardAndEndsWithTheLightsBack) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 2}});
    // Must be above 0, otherwise the click ends in a toast and phase one is never sent.
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(2);
    Answer(HACK_USE, {BlastHackOf(2, 1, std::vector<std::string>{"o1", "o2"}, LOCAL)});
    const auto input = HackInput(2);
    Blast().Click(input);
    ASSERT_TRUE(WaitForRequests(HACK_USE, 1));
    EXPECT_EQ(Input(HACK_USE).at("phase").as_int64(), 1);
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Hack result : success") == 1; }, 120));
    Loop().StepSeconds(2.0);
    // The input is the very one that was clicked. It is kept across both phases and cleared only
    // when the second has been answered.
    EXPECT_EQ(Blast().OngoingInput().Value(), input) << "ongoing through the pick";
    EXPECT_FALSE(Lights());
    // The pick below sends phase two, so its answer has to be in place first.
    Answer(HACK_USE, {});
    Pick("o2");
    ASSERT_TRUE(WaitForRequests(HACK_USE, 2));
    EXPECT_EQ(Input(HACK_USE).at("phase").as_int64(), 2);
    EXPECT_EQ(HackCardSent(), "o2");
    EXPECT_EQ(Logged("is not"), 0u) << "the stand-in found both phases well formed";
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 2 result : success") == 1; }, 120));
    EXPECT_TRUE(Lights());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-hack-hide-cards-2"), 1u);
}

TEST_F(PlayHackTest, ATurnSwapDuringThePickClearsTheInputPlaysTheHideSoundAndLightsTheBoard) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 3}});
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(1);
    Answer(HACK_USE, {BlastHackOf(3, 1, std::vector<std::string>{"o1"}, LOCAL)});
    Blast().Click(HackInput(3));
    ASSERT_TRUE(WaitForRequests(HACK_USE, 1));
    // The swap has to come while the hand is on show, so this waits for the card and leaves it
    // unpicked.
    ASSERT_TRUE(Loop().RunUntil([&] { return CardView().WidgetOf("o1") != nullptr; }, 300));
    EXPECT_FALSE(Lights());
    auto swap = BoardRecord(ActionTypes::SWAP_TURN, OPPONENT);
    swap.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 2, .YourTurn = false, .AllowedToPlay = false};
    Send({swap});
    // The input and the hide sound react to the swap at once; the lights are checked a second
    // later.
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-hack-hide-cards-3"), 1u);
    Loop().StepSeconds(1.0);
    EXPECT_TRUE(Lights());
    // Still the one request of phase one: the interrupted pick sends no card.
    EXPECT_EQ(Requests(HACK_USE), 1u);
}

TEST_F(PlayHackTest, ALevelThreeStealAsksForAFreeCellAgainAfterAReleaseOffTheBoardThenSendsIt) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 3}});
    // Takes (1, 1) out of the cells on offer, so that a tap on a covered cell can be tried as well
    // as one off the board.
    Send({BoardInsertOf("mine", 1, 1, LOCAL)});
    Loop().StepSeconds(1.0);
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(1);
    Answer(HACK_USE, {BlastHackOf(3, 1, std::vector<std::string>{"o1"}, LOCAL)});
    Blast().Click(HackInput(3));
    ASSERT_TRUE(WaitForRequests(HACK_USE, 1));
    Pick("o1");
    // Leaves time for the choice of a cell to begin after the card has been validated.
    Loop().StepSeconds(1.0);
    // Off the board: the pick is asked again; on a card's cell (outside the pool) too.
    Platform::TestInput::Tap({20.0f, 20.0f});
    Loop().StepSeconds(0.5);
    Platform::TestInput::Tap(ScreenOf(1, 1));
    Loop().StepSeconds(0.5);
    // Neither tap was a valid answer, so phase two has not been sent, and the lights being off
    // shows that the hack still waits for a cell.
    EXPECT_EQ(Requests(HACK_USE), 1u);
    EXPECT_FALSE(Lights());
    Answer(HACK_USE, {});
    // A free cell ends the wait. Its x and y must arrive as the position in the phase-two command,
    // next to the picked card.
    Platform::TestInput::Tap(ScreenOf(2, 3));
    ASSERT_TRUE(WaitForRequests(HACK_USE, 2));
    const auto sent = Input(HACK_USE);
    EXPECT_EQ(sent.at("phase").as_int64(), 2);
    EXPECT_EQ(HackCardSent(), "o1");
    const auto& position = sent.at("hack").as_object().at("position").as_object();
    EXPECT_EQ(position.at("x").as_int64(), 2);
    EXPECT_EQ(position.at("y").as_int64(), 3);
    EXPECT_EQ(Logged("is not"), 0u);
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 3 result : success") == 1; }, 120));
    EXPECT_TRUE(Lights());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

TEST_F(PlayHackTest, ALevelThreeStealOfAFieldCardAsksNoCellAndSendsNoPosition) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 3}});
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(1);
    // Turns the revealed cards into field cards as the blast event passes. It has to be subscribed
    // before the click, as the answer to that click brings the hand, and the checks guard against
    // events without one.
    auto asField = Blast().BlastEvent().Subscribe([](const auto& blast) {
        if (blast && blast->Hack && blast->Hack->OpponentHand)
            for (const auto& card : *blast->Hack->OpponentHand) card->Model()->Type = DTO::TcgCommon::CardType::FIELD;
    });
    Answer(HACK_USE, {BlastHackOf(3, 1, std::vector<std::string>{"o1"}, LOCAL)});
    Blast().Click(HackInput(3));
    ASSERT_TRUE(WaitForRequests(HACK_USE, 1));
    Answer(HACK_USE, {});
    Pick("o1");
    ASSERT_TRUE(WaitForRequests(HACK_USE, 2)) << "sent without a tap on the board";
    asField.Dispose();
    const auto sent = Input(HACK_USE);
    EXPECT_EQ(HackCardSent(), "o1");
    const auto* position = sent.at("hack").as_object().if_contains("position");
    // Both forms mean that no position was sent: the key left out, or present with a null value.
    EXPECT_TRUE(!position || position->is_null());
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 3 result : success") == 1; }, 120));
    EXPECT_TRUE(Lights());
}

// Every cell holds a card and a totem: the selection's pool is empty and it answers at once.
TEST_F(PlayHackTest, ALevelThreeStealWithNoFreeCellEndsWithoutPhaseTwo) {
    OpenWithBlasts({{.Name = SpecialAttack::SA_HACK, .Level = 3}});
    std::vector<FActionMessage> full;
    // Fills all 16 cells with two records each, 32 in all. The two digits keep the ids unique:
    // cell (2, 3) gets card c23 and totem t23.
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t y = 0; y < 4; ++y) {
            const std::string id = std::to_string(x) + std::to_string(y);
            // The joined string is a temporary that lives until the end of this statement, long
            // enough for the record to be built from its pointer.
            full.push_back(BoardInsertOf(("c" + id).c_str(), x, y, LOCAL));
            auto totem = BoardRecord(ActionTypes::BOARD_TOTEM_INSERT, LOCAL);
            totem.BoardTotemInsert = DTO::TcgGame::FBoardTotemInsertAction{
                .Totem = DTO::TcgGame::FTotemForDuel{.Uuid = "t" + id, .Type = DTO::TcgCommon::TotemType::PUMPKIN, .Health = 3},
                .Position = BoardAt(x, y)};
            full.push_back(totem);
        }
    }
    Send(full);
    Loop().StepSeconds(1.0);
    RootService<StateServices::PlayHandService>().SetOpponentHandSize(1);
    Answer(HACK_USE, {BlastHackOf(3, 1, std::vector<std::string>{"o1"}, LOCAL)});
    Blast().Click(HackInput(3));
    ASSERT_TRUE(WaitForRequests(HACK_USE, 1));
    Pick("o1");
    // No tap on the board follows the pick. With no cell to offer, the hack has to end by itself,
    // which the log line marks.
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("No free cell for the stolen card, hack blast ends!") == 1; }, 300));
    Loop().StepSeconds(0.5);
    // The hack ends after phase one, yet cleans up like a finished one: the lights are back and
    // the input is free.
    EXPECT_EQ(Requests(HACK_USE), 1u);
    EXPECT_TRUE(Lights());
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
