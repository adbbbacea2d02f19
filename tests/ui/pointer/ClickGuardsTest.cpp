/*
 * Exercises guards that ignore repeated clicks: a component that switches off an element's hit
 * area for a time, a helper that keeps an element non-interactable until a task ends, and a
 * component that stops republishing clicks while a task runs. Elements are built on the fixture's
 * canvas, and taps sent through TestInput take effect in the next loop step, so counts and
 * switches are checked after stepping. Looping tests deactivate each case's object at the end,
 * because the cases share one position and a leftover element could catch the next tap.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/pointer/AntiSpam.h"
#include "ui/pointer/ButtonAwaitable.h"
#include "ui/pointer/ButtonExtensions.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::AntiSpam;
using VMR::Core::UI::ButtonAwaitable;
using VMR::Core::UI::ButtonExtensions;
using VMR::Core::UI::Clickable;

namespace {

class ClickGuardsTest : public UiFixture {
protected:
    // Runs even when a test stops early, so a case played at half speed does not leave its scale
    // on the clock.
    ~ClickGuardsTest() override { loop.GetTime().TimeScale = 1.0; }

    // A button whose own image is the hit area.
    Button& MakeButton(const std::string& name, int& clicks) {
        RectTransform& rect = Box(name, {0, 0}, {200, 200});
        Button& button = rect.GetGameObject().AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so the counter must live as long
        // as the button can be clicked. Tests that declare it inside a loop deactivate the object
        // before the counter goes out of scope.
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
    void TapAt(const Button& button) {
        TestInput::Tap(Centre(button.RectRef()));
        loop.Step();
    }
};

struct SpamCase {
    const char* Name;
    // In milliseconds. Zero and negative values fall back to the default of one second, as the
    // first two cases expect.
    int Override;
    double TimeScale;
    double BlockedSeconds;  // game time during which the second tap is ignored
};

TEST_F(ClickGuardsTest, AntiSpamBlocksTheFollowingClicksForItsDelay) {
    const std::vector<SpamCase> cases = {
        {"default", 0, 1.0, 1.0},
        {"negative override", -5, 1.0, 1.0},
        {"override", 250, 1.0, 0.25},
        {"scaled time", 0, 0.5, 1.0},
    };
    for (const SpamCase& c : cases) {
        SCOPED_TRACE(c.Name);
        loop.GetTime().TimeScale = c.TimeScale;
        int clicks = 0;
        Button& button = MakeButton(c.Name, clicks);
        AntiSpam& spam = button.GetGameObject().AddComponent<AntiSpam>();
        spam.DelayOverrideMilliseconds = c.Override;
        // The pointer is dereferenced unchecked: this relies on Box having put an Image on the
        // object.
        Image& image = *button.GetGameObject().GetComponent<Image>();
        TapAt(button);
        EXPECT_EQ(clicks, 1);  // the first click is delivered
        EXPECT_FALSE(image.RaycastTarget());
        EXPECT_TRUE(button.Enabled());  // only the image switches
        // StepSeconds counts unscaled time, so spans of game time are divided by the scale: in the
        // scaled case (1.0 - 0.05) / 0.5 = 1.9 s of stepping makes 0.95 s of game time. Short
        // frames keep the stepping error small beside the 0.05 s margin.
        const double frame = 0.01;
        // Just before the end of the period in game time.
        loop.StepSeconds((c.BlockedSeconds - 0.05) / c.TimeScale, frame);
        TapAt(button);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(image.RaycastTarget());
        // Moves from 0.05 s before the end of the period to 0.05 s after it. The ignored tap must
        // not have restarted the period, or the image would still be off here.
        loop.StepSeconds(0.1 / c.TimeScale, frame);
        EXPECT_TRUE(image.RaycastTarget());
        TapAt(button);
        EXPECT_EQ(clicks, 2);
        button.GetGameObject().SetActive(false);
        // The second accepted tap began another period; this lets it run down before the next case
        // changes the time scale.
        loop.StepSeconds(1.0 / c.TimeScale, frame);
    }
}

// The end of a period has to write back the switch's former value, not simply true. The raycast
// flag starts out false here and must still be false after 1.2 s, which is past the default delay
// of one second.
TEST_F(ClickGuardsTest, AntiSpamPutsBackWhatItFound) {
    // A parent that is hit only through its child: its own image was never a raycast target.
    RectTransform& parent = RectTransform::Create("Parent", canvasRect);
    parent.SetSizeDelta({200, 200});
    Image& image = parent.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    // The face takes the hit and the click goes up to the button on its parent. Without it nothing
    // here could be tapped, as the parent's image is no raycast target.
    Box("Face", {0, 0}, {200, 200}, &parent);
    int clicks = 0;
    Button& button = parent.GetGameObject().AddComponent<Button>();
    button.OnClick().AddListener([&clicks] { ++clicks; });
    parent.GetGameObject().AddComponent<AntiSpam>();
    TestInput::Tap(Centre(parent));
    loop.Step();
    EXPECT_EQ(clicks, 1);
    loop.StepSeconds(1.2);
    EXPECT_FALSE(image.RaycastTarget());

    // Without an image, the button's enabled switch is the one turned off and back on.
    engine.DestroyImmediate(image);
    // The image reference is dead from here on. The guard was added while the image existed yet
    // must now use the button, so its choice of switch cannot be fixed when it is added.
    TestInput::Tap(Centre(parent));
    loop.Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.Enabled());
    loop.StepSeconds(1.2);
    EXPECT_TRUE(button.Enabled());
}

// If the guard handled the click first and switched the button off at once, it would swallow the
// very click that starts the period. Both component orders are tried because either may put the
// guard first.
TEST_F(ClickGuardsTest, TheClickThatStartsAPeriodReachesTheButtonWhateverTheComponentOrder) {
    for (const bool guardFirst : {true, false}) {
        SCOPED_TRACE(guardFirst ? "guard added first" : "button added first");
        // No image of its own (hit through a child): the button's enabled flag is the switch.
        RectTransform& parent = RectTransform::Create(guardFirst ? "GuardFirst" : "ButtonFirst", canvasRect);
        parent.SetSizeDelta({200, 200});
        Box("Face", {0, 0}, {200, 200}, &parent);
        GameObject& object = parent.GetGameObject();
        if (guardFirst) object.AddComponent<AntiSpam>();
        int clicks = 0;
        Button& button = object.AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        if (!guardFirst) object.AddComponent<AntiSpam>();

        // Two taps routed in one frame: the first is delivered, the second already finds the switch off.
        TestInput::Tap(Centre(parent));
        TestInput::Tap(Centre(parent));
        loop.Step();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button.Enabled());
        // Half way through the default second a tap is ignored. The further 0.6 s brings the total
        // past 1.1 s; had the ignored tap restarted the period, the button would still be off at
        // that point.
        loop.StepSeconds(0.5);
        TestInput::Tap(Centre(parent));
        loop.Step();
        EXPECT_EQ(clicks, 1);
        loop.StepSeconds(0.6);
        EXPECT_TRUE(button.Enabled());
        TestInput::Tap(Centre(parent));
        loop.Step();
        EXPECT_EQ(clicks, 2);
        object.SetActive(false);
        loop.StepSeconds(1.2);
    }
}

struct GuardCase {
    const char* Name;
    bool CompleteBeforeStart;
    bool InteractableBefore;
    // Passed as the last argument. For a task that was still running at the start, the final state
    // is InteractableBefore or ValueAfter, so false cannot shut an element that was on before.
    bool ValueAfter;
    bool Cancel;
    // False while a task is pending. A task that had already completed leaves the element
    // untouched, so both expected states then equal InteractableBefore, even in the second case,
    // where ValueAfter is true.
    bool ExpectedDuring;
    bool ExpectedAfter;
};

TEST_F(ClickGuardsTest, AntiSpamAsyncShutsTheElementWhileTheTaskRuns) {
    const std::vector<GuardCase> cases = {
        {"already completed", true, true, false, false, true, true},
        {"already completed, was off", true, false, true, false, false, false},
        {"restores former state", false, false, false, false, false, false},
        {"forced on after", false, false, true, false, false, true},
        {"interactable before", false, true, false, false, false, true},
        {"cancelled", false, true, false, true, false, true},
    };
    for (bool onClickable : {false, true}) {
        for (const GuardCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (onClickable ? " (Clickable)" : " (Button)"));
            RectTransform& rect = Box(c.Name, {0, 0}, {50, 50});
            Button& button = rect.GetGameObject().AddComponent<Button>();
            Clickable& clickable = rect.GetGameObject().AddComponent<Clickable>();
            // Both components sit on the same object, so the flag read has to belong to the one
            // handed to the guard.
            auto read = [&] { return onClickable ? clickable.IsInteractable : button.Interactable(); };
            if (onClickable) {
                clickable.IsInteractable = c.InteractableBefore;
            } else {
                button.SetInteractable(c.InteractableBefore);
            }
            TaskCompletionSource<> source;
            if (c.CompleteBeforeStart) source.TrySetResult();
            CancellationTokenSource cancel;
            Task<> guard = onClickable
                               ? ButtonExtensions::AntiSpamAsync(clickable, source.GetTask(), cancel.Token(), c.ValueAfter)
                               : ButtonExtensions::AntiSpamAsync(button, source.GetTask(), cancel.Token(), c.ValueAfter);
            loop.StepFrames(3);
            EXPECT_EQ(read(), c.ExpectedDuring);
            // In the cancelled case the source is left uncompleted, so the token alone ends the
            // wait. The guard must still restore the flag and finish as succeeded rather than
            // cancelled.
            if (c.Cancel) {
                cancel.Cancel();
            } else {
                // The Try form matters: in the first two cases the source already has its result.
                source.TrySetResult();
            }
            loop.StepFrames(2);
            EXPECT_EQ(read(), c.ExpectedAfter);
            EXPECT_TRUE(guard.IsSucceeded());
            rect.GetGameObject().SetActive(false);
        }
    }
}

TEST_F(ClickGuardsTest, AntiSpamAsyncOnACancelledTaskRestoresToo) {
    int clicks = 0;
    Button& button = MakeButton("Claim", clicks);
    TaskCompletionSource<> source;
    // The token is a default one, so here it is the awaited task itself that gets cancelled. With
    // a final argument of false, only the remembered former state can turn the button back on.
    Task<> guard = ButtonExtensions::AntiSpamAsync(button, source.GetTask(), {}, false);
    loop.StepFrames(2);
    EXPECT_FALSE(button.Interactable());
    source.TrySetCanceled();
    loop.StepFrames(2);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(ClickGuardsTest, ButtonAwaitableSwallowsClicksWhileItsTaskRuns) {
    for (bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "button" : "clickable");
        RectTransform& rect = Box(withButton ? "WithButton" : "WithClickable", {0, 0}, {200, 200});
        // Null in the Clickable pass, which is also what the awaitable's Button() must then
        // return.
        Button* button = withButton ? &rect.GetGameObject().AddComponent<Button>() : nullptr;
        if (!withButton) rect.GetGameObject().AddComponent<Clickable>();
        ButtonAwaitable& awaitable = rect.GetGameObject().AddComponent<ButtonAwaitable>();
        int published = 0;
        Disposable subscription = awaitable.ClickEvent().Subscribe([&published](const Unit&) { ++published; });
        loop.Step();
        EXPECT_EQ(awaitable.Button(), button);
        TestInput::Tap(Centre(rect));
        loop.Step();
        EXPECT_EQ(published, 1);

        TaskCompletionSource<> first;
        awaitable.AwaitTask(first.GetTask());
        if (button) {
            EXPECT_FALSE(button->Interactable());
        }
        // A newer task takes over: the first ending opens nothing.
        TaskCompletionSource<> second;
        awaitable.AwaitTask(second.GetTask());
        // The second task began while the button was already shut by the first. The button must
        // still be interactable once the second ends, so that shut state must not be taken for the
        // one to restore.
        first.TrySetResult();
        loop.StepFrames(2);
        TestInput::Tap(Centre(rect));
        loop.Step();
        EXPECT_EQ(published, 1);
        // Invoke calls the listeners directly, whatever the interactable flag says, so the count
        // holds only if the awaitable filters clicks itself.
        if (button) {
            // Clicks the button still makes are not republished either.
            button->OnClick().Invoke();
            EXPECT_EQ(published, 1);
        }
        second.TrySetResult();
        loop.StepFrames(2);
        if (button) {
            EXPECT_TRUE(button->Interactable());
        }
        TestInput::Tap(Centre(rect));
        loop.Step();
        EXPECT_EQ(published, 2);
        rect.GetGameObject().SetActive(false);
    }
}

}  // namespace
