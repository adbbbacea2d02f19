/*
 * Checks the popup layer from the outside, by asking the service for popups, tapping or pressing
 * Escape, and reading the scene's objects. The service shows one popup at a time and returns false
 * for a request made meanwhile, so a test must close one before it shows the next. A closed dialog
 * stays visible through its hide transition, which is why Settle comes before checks that it has
 * gone. BelowClicks and the back service's subscriptions show that a popup takes input while it is
 * up and leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OverlayWorld.h"
#include "overlays/popup/view/PopupTransitionPresenter.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::Popup::PopupButtonPair;
using Core::Scenes::Context::Popup::PopupButtonTriple;

namespace {

constexpr const char* POPUP = "PopupScene";

class PopupLayerTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override { Start({"Scenes/Context/PopupScene.scene"}); }

    // Paths are relative to the popup's own root, and a wrong one ends the test through Get.
    GameObject& Part(const std::string& path) { return Get(POPUP, "PopupCanvas/Popup/" + path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<Text>()->GetText(); }
    // Still true during the hide transition, so false means that the transition has ended too.
    bool DialogShown() { return UiTreeQuery::IsVisible(Part("Panel")); }
    std::vector<GameObject*> Buttons() {
        std::vector<GameObject*> active;
        const Transform& row = Part("Panel/Container/Buttons").GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            // The row may also hold inactive children, so an index into the result counts only
            // active buttons and can differ from the child index.
            if (row.GetChild(i).GetGameObject().ActiveSelf()) active.push_back(&row.GetChild(i).GetGameObject());
        }
        return active;
    }
    void TapButton(size_t index) {
        auto buttons = Buttons();
        // A failure here returns from TapButton only; the calling test goes on without the tap.
        ASSERT_LT(index, buttons.size());
        Tap(*buttons[index]);
    }
    // Past the hide transition.
    void Settle() { Loop.StepSeconds(0.5); }
};

enum class Close { Button, CloseButton, Background, Escape, Hide };

TEST_F(PopupLayerTest, EachWayOfClosingRunsItsOwnCallbackOnce) {
    struct Case {
        const char* Name;
        Close Way;
        int ButtonRuns;
        int QuitRuns;
    };
    // Each way runs at most one callback: a button runs its own, the three ways of quitting run
    // the quit callback, and Hide, called by code and not by the player, runs neither.
    const std::vector<Case> cases = {
        {"button", Close::Button, 1, 0},      {"close button", Close::CloseButton, 0, 1},
        {"background", Close::Background, 0, 1}, {"escape", Close::Escape, 0, 1},
        {"hide", Close::Hide, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int buttonRuns = 0;
        int quitRuns = 0;
        // The cases share one fixture and each ends with one tap that reaches the main scene, so
        // the third case, for example, starts at 2.
        const int belowBefore = BelowClicks;
        ASSERT_TRUE(Popups().DisplayQuitable("Body", "Title", [&] { ++quitRuns; },
                                             {PopupButtonPair("Go", [&] { ++buttonRuns; })}));
        Loop.Step();
        EXPECT_TRUE(DialogShown());
        EXPECT_EQ(TextOf("Panel/Container/Title"), "Title");
        EXPECT_EQ(TextOf("Panel/Container/Message"), "Body");
        // A second request while this one shows is dropped and reported.
        int droppedRuns = 0;
        // The refused request must leave the popup on screen as it was, hence the title is read
        // again.
        EXPECT_FALSE(Popups().Display("Other", "Second", "Ok", [&] { ++droppedRuns; }));
        EXPECT_EQ(TextOf("Panel/Container/Title"), "Title");
        switch (c.Way) {
            case Close::Button: TapButton(0); break;
            case Close::CloseButton: Tap(Part("Panel/QuitButton")); break;
            // This point lies outside the panel, so the tap lands on the background.
            case Close::Background: TapAt({20, 20}); break;
            case Close::Escape: PressEscape(); break;
            case Close::Hide:
                Popups().Hide();
                Loop.Step();
                break;
        }
        Settle();
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(buttonRuns, c.ButtonRuns);
        EXPECT_EQ(quitRuns, c.QuitRuns);
        // The tap that closed the popup must not also press the button beneath it.
        EXPECT_EQ(BelowClicks, belowBefore);
        // Nothing more on a later press anywhere, and the dropped request never shows; the tap now
        // reaches the main scene.
        TapAt({20, 20});
        EXPECT_EQ(BelowClicks, belowBefore + 1);
        PressEscape();
        Settle();
        EXPECT_EQ(quitRuns, c.QuitRuns);
        EXPECT_EQ(droppedRuns, 0);
        EXPECT_FALSE(DialogShown());
        // However the popup was closed, its subscription for Escape must be gone; one left over
        // would swallow later presses meant for a screen.
        EXPECT_EQ(Resolve<Core::Services::Navigation::Back::BackService>().SubscriptionCount(), 0u);
    }
}

TEST_F(PopupLayerTest, HideWithNothingVisibleChangesNothing) {
    // A stray Hide must not leave the layer in a state that refuses or hides the next popup, which
    // is why a normal one is shown right after it.
    Popups().Hide();
    Loop.Step();
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Popups().Display("Body", "", "Ok", nullptr));
    Loop.Step();
    EXPECT_TRUE(DialogShown());
    // A blank title reads the generic one.
    EXPECT_EQ(TextOf("Panel/Container/Title"), "Notice");
}

TEST_F(PopupLayerTest, AButtonCallbackMayOpenTheNextPopup) {
    bool secondShown = false;
    ASSERT_TRUE(Popups().Display("First", "One", "Next",
                                 [&] { secondShown = Popups().Display("Second", "Two", "Done", nullptr); }));
    Loop.Step();
    TapButton(0);
    // Already set after the single frame inside TapButton, so the callback does not wait for the
    // hide transition.
    EXPECT_TRUE(secondShown);
    // Long enough for the first popup's hide transition to end; that end must not take the second
    // popup down with it.
    Settle();
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(TextOf("Panel/Container/Title"), "Two");
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0]->GetComponentInChildren<Text>()->GetText(), "Done");
}

TEST_F(PopupLayerTest, EscapeAfterAButtonCloseReachesThePreviousSubscriber) {
    int screenBacks = 0;
    int quits = 0;
    // Subscribed before the popup opens, so the popup's own subscription lies on top of this one
    // while it shows. If closing by button left that one in place, the Escape below would count as
    // a quit and the screen would hear nothing.
    auto screen = Resolve<Core::Services::Navigation::Back::BackService>().Subscribe([&] { ++screenBacks; });
    ASSERT_TRUE(Popups().DisplayQuitable("Body", "Title", [&] { ++quits; }, {PopupButtonPair("Ok", nullptr)}));
    Loop.Step();
    TapButton(0);
    Settle();
    PressEscape();
    EXPECT_EQ(screenBacks, 1);
    EXPECT_EQ(quits, 0);
}

TEST_F(PopupLayerTest, AWarningMustBeTickedBeforeTheButtonsWork) {
    int runs = 0;
    ASSERT_TRUE(Popups().DisplayWarning("Body", "Title", "I understand", {PopupButtonPair("Delete", [&] { ++runs; })}));
    Loop.Step();
    EXPECT_EQ(TextOf("Panel/Container/WarningCheck/Label"), "I understand");
    GameObject& tick = Part("Panel/Container/WarningCheck/Box/Tick");
    // Looked up again at each use, so the check reads the button that is in the row at that
    // moment.
    auto button = [&] { return Buttons()[0]->GetComponent<Button>(); };
    EXPECT_FALSE(tick.ActiveSelf());
    EXPECT_FALSE(button()->Interactable());
    // A tap on the locked button must neither run the callback nor close the popup, or the steps
    // that follow would have nothing to tap.
    TapButton(0);
    EXPECT_EQ(runs, 0);
    Tap(Part("Panel/Container/WarningCheck/Box"));
    EXPECT_TRUE(tick.ActiveSelf());
    EXPECT_TRUE(button()->Interactable());
    // The lock follows the box both ways: ticking frees the buttons and clearing the tick locks
    // them again.
    Tap(Part("Panel/Container/WarningCheck/Box"));
    EXPECT_FALSE(button()->Interactable());
    TapButton(0);
    EXPECT_EQ(runs, 0);
    Tap(Part("Panel/Container/WarningCheck/Box"));
    TapButton(0);
    EXPECT_EQ(runs, 1);
    Settle();
    // The next popup starts with a clean, hidden box.
    ASSERT_TRUE(Popups().Display("Plain", "Title", "Ok", nullptr));
    Loop.Step();
    EXPECT_FALSE(Part("Panel/Container/WarningCheck").ActiveSelf());
    EXPECT_TRUE(Buttons()[0]->GetComponent<Button>()->Interactable());
}

TEST_F(PopupLayerTest, TheReminderReportsEachNewState) {
    std::vector<bool> states;
    // The title comes first here, while Display and DisplayQuitable take the body first. The title
    // check below would catch a swap.
    ASSERT_TRUE(Popups().DisplayReminderQuitable("Title", "Body", "Do not show again",
                                                 [&](bool ticked) { states.push_back(ticked); }, nullptr, {}));
    Loop.Step();
    EXPECT_EQ(TextOf("Panel/Container/Title"), "Title");
    EXPECT_EQ(TextOf("Panel/Container/ReminderCheck/Label"), "Do not show again");
    Tap(Part("Panel/Container/ReminderCheck/Box"));
    Tap(Part("Panel/Container/ReminderCheck/Box"));
    // One report for each tap, carrying the state after it: the first tap ticks the box, the
    // second clears it.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(PopupLayerTest, ButtonMarginsFollowTheCount) {
    // Pairs of button count and expected margin, which applies to the left and the right alike.
    // Fewer buttons get wider margins, and from three on the margin stays at 100.
    const std::vector<std::pair<int, int>> cases = {{1, 240}, {2, 150}, {3, 100}, {4, 100}};
    for (const auto& [count, margin] : cases) {
        SCOPED_TRACE(count);
        std::vector<PopupButtonTriple> buttons;
        // Only the first button is emphasised, so buttons 0 and 1 should differ in colour. With a
        // single button there is no second colour, and -1 stands in as a value that no colour has.
        for (int i = 0; i < count; ++i) buttons.emplace_back("B" + std::to_string(i), nullptr, i == 0);
        ASSERT_TRUE(Popups().DisplayVariant("Body", "Title", buttons));
        Loop.Step();
        ASSERT_EQ(Buttons().size(), static_cast<size_t>(count));
        const auto& padding = Part("Panel/Container/Buttons").GetComponent<HorizontalLayoutGroup>()->Padding();
        EXPECT_EQ(padding.Left, margin);
        EXPECT_EQ(padding.Right, margin);
        // Emphasised and secondary buttons come from their own templates.
        EXPECT_NE(Buttons()[0]->GetComponent<Image>()->GetColor().r,
                  count > 1 ? Buttons()[1]->GetComponent<Image>()->GetColor().r : -1.0f);
        // Without this the layer would still be busy and would refuse the popup for the next
        // count.
        Popups().Hide();
        Settle();
    }
}

TEST_F(PopupLayerTest, ATapOutsideANonClosablePopupReachesNothing) {
    // Neither a quit callback nor a button is given, so the player has no way to close this popup.
    ASSERT_TRUE(Popups().Display("Body", "Title", std::vector<PopupButtonPair>{}));
    Loop.Step();
    TapAt({20, 20});
    // A second point far from the first shows that the popup covers more than one corner.
    TapAt({1900, 1060});
    PressEscape();
    Settle();
    EXPECT_EQ(BelowClicks, 0);
    EXPECT_TRUE(DialogShown());
    // Hide from code still works where taps and Escape did not, and the main scene gets its taps
    // back.
    Popups().Hide();
    Settle();
    TapAt({20, 20});
    EXPECT_EQ(BelowClicks, 1);
}

// The layer's presenter rests while nothing shows: each showing wakes it, so the dialog shows and holds
// the taps below, which pass again once it has gone.
TEST_F(PopupLayerTest, EachShowingAfterTheLayerRestedShowsAndHoldsTheTapsBelow) {
    auto* presenter = Get(POPUP, "PopupCanvas/Popup").GetComponent<Core::Scenes::Context::Popup::View::PopupTransitionPresenter>();
    ASSERT_NE(presenter, nullptr);
    // The second round starts from a rest that followed a showing, and so checks that the
    // presenter goes back to sleep and wakes again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Settle();
        EXPECT_FALSE(presenter->Enabled()) << "rests while hidden";
        const int below = BelowClicks;
        // A resting layer must let taps through, so this one has to be counted below.
        TapAt({20, 20});
        EXPECT_EQ(BelowClicks, below + 1);
        ASSERT_TRUE(Popups().Display("Body", "Title", std::vector<PopupButtonPair>{}));
        Loop.Step();
        EXPECT_TRUE(DialogShown());
        TapAt({20, 20});
        EXPECT_EQ(BelowClicks, below + 1);
        Popups().Hide();
        Loop.Step();
        EXPECT_TRUE(DialogShown()) << "visible through its hide transition";
        Settle();
        EXPECT_FALSE(DialogShown());
    }
}

// A flow that waits for the player's answer, as the resume prompts do.
Task<bool> AskAsync(Core::Scenes::Context::Popup::PopupService& popups) {
    // Both callbacks hold a share of the source, so it lives as long as either the popup's buttons
    // or the waiting flow needs it.
    auto answer = std::make_shared<TaskCompletionSource<bool>>();
    const bool shown = popups.Display("Resume the duel?", "Duel", {PopupButtonPair("Yes", [answer] { answer->TrySetResult(true); }),
                                                                   PopupButtonPair("No", [answer] { answer->TrySetResult(false); })});
    // A refused popup never runs its callbacks, so waiting for the answer would never end. The
    // caller cannot tell this false from a "No".
    if (!shown) co_return false;
    co_return co_await answer->GetTask();
}

TEST_F(PopupLayerTest, AFlowAwaitingAButtonEndsOnFalseWhenAnotherPopupShows) {
    ASSERT_TRUE(Popups().Display("Busy", "Other", "Ok", nullptr));
    Loop.Step();
    auto asked = AskAsync(Popups());
    // Complete without a frame in between: the flow runs at once up to its first wait, and a
    // refusal returns before that.
    EXPECT_TRUE(asked.IsCompleted());
    EXPECT_FALSE(asked.Result());
    TapButton(0);
    Settle();
    auto again = AskAsync(Popups());
    Loop.Step();
    EXPECT_FALSE(again.IsCompleted());
    TapButton(0);
    // The frame inside TapButton is enough for the answer to reach the flow; it does not wait for
    // the popup's hide transition.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
}

}  // namespace
