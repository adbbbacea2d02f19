/*
 * Drives card selections through the service, from the request to the answer, on the scene that
 * CardSelectionWorld provides. A typical test starts the selection, sends a request, steps the
 * loop until the cards are revealed, taps cards and the validation button, and then reads the
 * returned task. The same pick is observed from several sides: the task's result, the published
 * selection, the looks of the widgets and the sounds played. Board glow is the shared sign of a
 * running selection: it goes off while the overlay covers the board and must be back on once the
 * selection ends, however it ends. Taps belong after the reveal, because a face-down card takes no
 * pick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "duel/client/DuelRole.h"
#include "duel/hud/CardSelectionWorld.h"
#include "platform/ui/TestInput.h"

namespace VMR::Tests::DuelHelpers {
namespace {

using Strings = std::vector<std::string>;

// StartSelection is left to each test instead of a SetUp, because one test withholds the
// initialise step and another sets the spectator role before starting.
class PlayCardSelectionServiceTest : public CardSelectionWorld {};

// One selection of three cards: the clicks after the reveal, the selection and validation state each
// leaves, and what the validation then answers.
struct ClickCase {
    const char* Name;
    int Count;
    bool IsMandatory;
    std::optional<Strings> Preselection;
    bool ValidateAfterReveal;
    Strings Clicks;
    // An unset selection and an empty one are different states. With Count 0 the clicks leave it
    // unset, while picking c1 and dropping it again leaves an empty list.
    std::optional<Strings> SelectionAfterClicks;
    bool ValidateAfterClicks;
    // Given in card order, not click order. It is also left empty for the case whose validation
    // stays disabled, where no answer arrives and this field is not compared.
    Strings Answer;
};

class CardSelectionClicksTest : public CardSelectionWorld, public ::testing::WithParamInterface<ClickCase> {};

// Runs one ClickCase through the whole cycle and checks the button twice, once after the reveal
// and once after the clicks, since a mandatory selection can enable or disable it in between.
TEST_P(CardSelectionClicksTest, ClicksAfterTheRevealPickUpToTheCountAndValidationAnswersThePickInCardOrder) {
    const ClickCase& c = GetParam();
    StartSelection();
    auto request = Ask(3, c.Count);
    request.IsSelectionMandatory = c.IsMandatory;
    request.Preselection = c.Preselection;
    CardsTask task = Cards().SelectAwaitable(request);
    UntilRevealed();
    EXPECT_EQ(ValidateButton().Interactable(), c.ValidateAfterReveal);
    // Both sides are optionals, so a request without a preselection must leave the selection unset
    // and not merely empty.
    EXPECT_EQ(Picked(), c.Preselection);

    for (const auto& uuid : c.Clicks) TapCard(uuid);
    EXPECT_EQ(Picked(), c.SelectionAfterClicks);
    // The looks follow the display order.
    Strings looks = c.SelectionAfterClicks.value_or(Strings{});
    // Picked() keeps the order of the clicks, such as c3, c1, while the looks come as c1, c3.
    // Sorting the uuids as text matches the display order only while their numbers have one digit:
    // c10 would sort before c2.
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(SelectedLooks(), looks);
    EXPECT_EQ(ValidateButton().Interactable(), c.ValidateAfterClicks);

    // The button is clicked even when it would not take the click: a disabled one must not validate.
    TapValidate();
    // RunUntil stands on the left of the ||, so it also runs when no validation is expected. That
    // gives a wrongly accepted click the full limit of 300 to complete the task before the pending
    // check below.
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 300) || !c.ValidateAfterClicks);
    if (!c.ValidateAfterClicks) {
        EXPECT_TRUE(task.IsPending());
        return;
    }
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(UuidsOf(task.Result()), c.Answer);
    // An answer of nothing must arrive as an unset result. The comparison above cannot tell that
    // from an empty list, because UuidsOf yields an empty list for an unset result too.
    EXPECT_EQ(task.Result().has_value(), !c.Answer.empty());
}

// The last argument turns Name into part of the test's name, so each Name has to be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardSelectionClicksTest,
    ::testing::Values(
        // Count 0: the cards can be looked at, not picked, and validation answers none.
        ClickCase{"CountZero", 0, false, std::nullopt, true, {"c1", "c2"}, std::nullopt, true, {}},
        ClickCase{"TwoOfThree", 2, false, std::nullopt, true, {"c3", "c1"}, Strings{"c3", "c1"}, true, {"c1", "c3"}},
        // A third pick with two allowed drops the oldest.
        ClickCase{"ThirdPickDropsTheOldest", 2, false, std::nullopt, true, {"c1", "c2", "c3"}, Strings{"c2", "c3"}, true,
                  {"c2", "c3"}},
        ClickCase{"ClickOnAPickedCardDropsIt", 2, false, std::nullopt, true, {"c1", "c2", "c1"}, Strings{"c2"}, true, {"c2"}},
        ClickCase{"CountAboveTheCardsIsClamped", 9, false, std::nullopt, true, {"c1", "c2", "c3"},
                  Strings{"c1", "c2", "c3"}, true, {"c1", "c2", "c3"}},
        // Mandatory: no validation while nothing is picked, again once the last pick is dropped.
        ClickCase{"MandatoryWaitsForAPick", 1, true, std::nullopt, false, {"c2"}, Strings{"c2"}, true, {"c2"}},
        ClickCase{"MandatoryDisabledAgainWhenEmptied", 1, true, std::nullopt, false, {"c2", "c2"}, Strings{}, false, {}},
        ClickCase{"MandatoryWithAPreselectionValidatesAtOnce", 1, true, Strings{"c3"}, true, {}, Strings{"c3"}, true, {"c3"}},
        ClickCase{"ValidatedWithNothingPickedAnswersNone", 2, false, std::nullopt, true, {"c1", "c1"}, Strings{}, true, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// With no cards the task is already complete when SelectAwaitable returns: the loop is not stepped
// between the call and the checks. The board keeps its glow, as no overlay comes up.
TEST_F(PlayCardSelectionServiceTest, NoCardsAnswersNoneAtOnceAndShowsNothing) {
    StartSelection();
    CardsTask task = Cards().SelectAwaitable(Ask(0, 1));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(task.Result().has_value());
    EXPECT_FALSE(Shown("CardSelection"));
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
}

TEST_F(PlayCardSelectionServiceTest, TheCardsArriveFaceDownOnTheChosenBackAndArePaintedWhole) {
    StartSelection();
    auto request = Ask(3, 1);
    // Turned off, this makes the cards carry the opponent's back, which the sprite check below
    // tells apart from the player's.
    request.UsePlayersCardBack = false;
    CardsTask task = Cards().SelectAwaitable(request);
    Scene.Loop.StepFrames(3);
    EXPECT_FALSE(Board().AreCardsGlowing().Value());
    ASSERT_EQ(CardView->Widgets().size(), 3u);
    for (auto* widget : CardView->Widgets()) {
        EXPECT_EQ(widget->GetParts().CardBackArt->GetSprite(), Assets().OpponentCardBack());
        EXPECT_TRUE(widget->GetParts().CardBackMask->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Painter().Painted, (Strings{"c1", "c2", "c3"}));
    for (const auto& call : Painter().Flags) {
        EXPECT_TRUE(call.IsFull);
        EXPECT_TRUE(call.SkeletonFirst);
        EXPECT_FALSE(call.AwaitArt);
    }
    EXPECT_EQ(TextOf("CardSelection/Title"), "Pick");
    EXPECT_TRUE(Shown("CardSelection/Separator"));
    // This test gives the request neither a start nor an end, so there is nothing to count down
    // to.
    EXPECT_FALSE(Shown("CardSelection/Timer"));
    UntilRevealed();
    EXPECT_EQ(Sounds().Played.front(), "sfx-play-mulligan-show");
    TapCard("c2");
    TapValidate();
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 300));
    EXPECT_EQ(UuidsOf(task.Result()), Strings{"c2"});
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
    // Comparing the whole list pins the order show, select, confirm and also rules out a sound
    // played twice.
    EXPECT_EQ(Sounds().Played, (Strings{"sfx-play-mulligan-show", "sfx-play-mulligan-select", "sfx-play-mulligan-confirm"}));
}

// A request sent before the initialise step is held back, not refused. The board stops glowing at
// once, but no widget exists until SendInit delivers the backs; three frames later both cards are
// there.
TEST_F(PlayCardSelectionServiceTest, TheCardsWaitForTheCardBacksOfTheInitialiseStep) {
    StartSelection(false);
    CardsTask task = Cards().SelectAwaitable(Ask(2, 1));
    StepSeconds(2.0);
    EXPECT_TRUE(CardView->Widgets().empty());
    EXPECT_FALSE(Board().AreCardsGlowing().Value());
    SendInit();
    Scene.Loop.StepFrames(3);
    ASSERT_EQ(CardView->Widgets().size(), 2u);
    ASSERT_NE(Assets().PlayerCardBack(), nullptr);
    EXPECT_EQ(CardView->Widgets()[0]->GetParts().CardBackArt->GetSprite(), Assets().PlayerCardBack());
    UntilRevealed();
    EXPECT_TRUE(ValidateButton().Interactable());
    EXPECT_TRUE(task.IsPending());
}

TEST_F(PlayCardSelectionServiceTest, AnEndAlreadyPastAtTheRevealLeavesAndAnswersNoneDroppingAnEarlierPick) {
    StartSelection();
    auto request = Ask(3, 1);
    request.Preselection = Strings{"c1"};
    // The end passes while the cards are still arriving, so the selection times out without a
    // click on the validation button.
    request.EndAt = After(ServerNow(), 0.2);
    // Keeping the overlay after a validation does not keep it after a timeout: the checks below
    // still expect it to be hidden.
    request.HideAtValidation = false;
    CardsTask task = Cards().SelectAwaitable(request);
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(task.Result().has_value());
    // The leaving motion ran: every card lowered to the fan's bottom, the picked one slid right.
    for (auto* widget : CardView->Widgets()) EXPECT_FLOAT_EQ(widget->GetParts().RotationAnchor->AnchorMax().y, 0.0f);
    // The preselected c1 leaves like a picked card although the answer is none, so the leaving
    // motion and the answer treat the earlier pick differently.
    EXPECT_FLOAT_EQ(Widget("c1").GetParts().RotationAnchor->AnchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(Widget("c2").GetParts().RotationAnchor->AnchorMax().x, 0.5f);
    EXPECT_FALSE(Shown("CardSelection"));
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
    EXPECT_TRUE(Logged(Platform::LogLevel::Info, "Card selection timed out, canceled or not validated!"));
}

TEST_F(PlayCardSelectionServiceTest, AStartAheadCountsDownFaceDownThenTheEndCountsOnAfterTheReveal) {
    StartSelection();
    auto request = Ask(2, 1);
    // One clock reading is the base for both times, which makes the countdown predictable. One
    // second in, 3 - 1 leaves "2" until the start. At 3.3 s, 8 - 3.3 = 4.7 shows as "5", and at
    // 6.2 s, 8 - 6.2 = 1.8 shows as "2".
    const auto start = ServerNow();
    request.StartAt = After(start, 3.0);
    request.EndAt = After(start, 8.0);
    CardsTask task = Cards().SelectAwaitable(request);
    StepSeconds(1.0);
    EXPECT_TRUE(Shown("CardSelection/Timer"));
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerTitle"), "Starts in");
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerValue"), "2");
    // Still face down until the start.
    for (auto* widget : CardView->Widgets()) EXPECT_TRUE(widget->GetParts().CardBackMask->GetGameObject().ActiveSelf());
    // A face-down card takes no pick.
    TapCard("c1");
    EXPECT_FALSE(Picked().has_value());
    EXPECT_TRUE(Sounds().Played == Strings{"sfx-play-mulligan-show"});
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return ServerNow() >= After(start, 3.3); }, 600));
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerTitle"), "Ends in");
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerValue"), "5");
    UntilRevealed();
    TapCard("c1");
    TapValidate();
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 300));
    EXPECT_EQ(UuidsOf(task.Result()), Strings{"c1"});
    // The end's countdown goes on after the validation, and its last value stays.
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return ServerNow() >= After(start, 6.2); }, 600));
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerValue"), "2");
    // This goes past the end at 8 s, so the countdown has to stop at 0 and not run into negative
    // values.
    StepSeconds(3.0);
    EXPECT_EQ(TextOf("CardSelection/Timer/TimerValue"), "0");
}

TEST_F(PlayCardSelectionServiceTest, ASpectatorSeesTheCardsButNoValidationButtonAndOnlyTheEndCloses) {
    Scene.Status.SetRole(Core::Services::Duel::DuelRole::Spectator);
    StartSelection();
    auto request = Ask(3, 1);
    request.EndAt = After(ServerNow(), 4.0);
    CardsTask task = Cards().SelectAwaitable(request);
    UntilRevealed();
    EXPECT_FALSE(Shown("CardSelection/ValidateButton"));
    EXPECT_EQ(CardView->Widgets().size(), 3u);
    // The reveal and this extra second must together stay below the 4 s end, or the task would
    // already be complete at the next check.
    StepSeconds(1.0);
    EXPECT_TRUE(task.IsPending());
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
    EXPECT_FALSE(task.Result().has_value());
}

// A turn swap cancels the task instead of answering none, so a caller can tell it from a timeout.
// One step after the swap is enough for the overlay, the pick and the board glow to be reset.
TEST_F(PlayCardSelectionServiceTest, ATurnSwapEndsTheSelectionCancelledClearsTheOverlayAndLightsTheBoard) {
    StartSelection();
    CardsTask task = Cards().SelectAwaitable(Ask(3, 1));
    UntilRevealed();
    TapCard("c1");
    EXPECT_FALSE(Board().AreCardsGlowing().Value());
    SwapTurn();
    Scene.Loop.Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(Shown("CardSelection"));
    EXPECT_FALSE(Picked().has_value());
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
    Scene.Loop.Step();
    // A count of one shows that the card objects have left the row and are not merely hidden.
    EXPECT_EQ(Find("CardSelection/Cards")->GetTransform().ChildCount(), 1);  // the template alone
}

TEST_F(PlayCardSelectionServiceTest, ANewerSelectionCancelsTheOlderAndShowsOnlyItsOwnCards) {
    StartSelection();
    CardsTask first = Cards().SelectAwaitable(Ask(3, 1));
    UntilRevealed();
    auto second = Ask(2, 1);
    second.Cards = Hand(5);
    // Dropping the first three of five leaves c4 and c5, which share no uuid with the first
    // selection, so a leftover widget cannot pass for a new one.
    second.Cards.erase(second.Cards.begin(), second.Cards.begin() + 3);
    CardsTask next = Cards().SelectAwaitable(second);
    Scene.Loop.StepFrames(2);
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_EQ(CardView->Widgets().size(), 2u);
    EXPECT_NE(CardView->WidgetOf("c4"), nullptr);
    EXPECT_EQ(CardView->WidgetOf("c1"), nullptr);
    EXPECT_TRUE(next.IsPending());
}

TEST_F(PlayCardSelectionServiceTest, HoldingTheRevealBoardButtonHidesTheOverlayUntilReleasedOnlyWhileTheSelectionRuns) {
    StartSelection();
    auto request = Ask(2, 1);
    request.WithRevealBoardButton = true;
    // The button has to outlast the validation, because the second half of the test presses it
    // again after the task has completed.
    request.HideAtValidation = false;
    CardsTask task = Cards().SelectAwaitable(request);
    UntilRevealed();
    ASSERT_TRUE(Shown("CardSelection/RevealBoardButton"));
    const auto button = Centre(*Find("CardSelection/RevealBoardButton"));
    Platform::TestInput::PointerDown(0, button);
    Scene.Loop.Step();
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.0f);
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
    // Held well past a long press: the release still brings the overlay back.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.0f);
    Platform::TestInput::PointerUp(0, button);
    Scene.Loop.Step();
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
    EXPECT_FALSE(Board().AreCardsGlowing().Value());
    EXPECT_TRUE(Shown("CardSelection/Cards/Card c1"));

    TapCard("c1");
    TapValidate();
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 300));
    ASSERT_TRUE(Shown("CardSelection/RevealBoardButton"));
    Platform::TestInput::PointerDown(0, button);
    Scene.Loop.Step();
    // With the selection over, the press no longer hides the overlay. The board glows here because
    // the selection has ended, not because of the button.
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
    EXPECT_TRUE(Board().AreCardsGlowing().Value());
    Platform::TestInput::PointerUp(0, button);
    Scene.Loop.Step();
}

TEST_F(PlayCardSelectionServiceTest, HideAsyncFliesTheGivenCardsOutAndSetSelectionRefreshesTheLooks) {
    StartSelection();
    auto request = Ask(3, 2);
    request.HideAtValidation = false;
    CardsTask task = Cards().SelectAwaitable(request);
    UntilRevealed();
    Cards().SetSelection(Strings{"c2", "c3"});
    EXPECT_EQ(SelectedLooks(), (Strings{"c2", "c3"}));
    // Both c2 and c3 are selected but only c3 is passed in: the cards that slide right come from
    // the argument, not from the current selection.
    auto hide = Cards().HideAsync(Strings{"c3"}, {});
    ASSERT_TRUE(Scene.Loop.RunUntil([&] { return hide.IsCompleted(); }, 300));
    EXPECT_FLOAT_EQ(Widget("c3").GetParts().RotationAnchor->AnchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(Widget("c2").GetParts().RotationAnchor->AnchorMax().x, 0.5f);
    // Hiding is only a motion; it neither answers nor cancels the running selection.
    EXPECT_TRUE(task.IsPending());
}

TEST_F(PlayCardSelectionServiceTest, SetSelectionWithNothingOnShowOnlyPublishesAndLogs) {
    StartSelection();
    std::vector<PlayCardSelectionService::SelectionList> published;
    auto sub = Cards().Selection().Subscribe([&](const PlayCardSelectionService::SelectionList& value) { published.push_back(value); });
    Cards().SetSelection(Strings{"x"});
    sub.Dispose();
    // Two entries are expected: the value current at the time of subscribing, then the list set
    // above. The list is published even though an error is logged for having no cards on show.
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1], Strings{"x"});
    EXPECT_EQ(Scene.Errors(std::string(PlayCardSelectionService::LOG)), Strings{"Content is empty!"});
}

}  // namespace
}  // namespace VMR::Tests::DuelHelpers
