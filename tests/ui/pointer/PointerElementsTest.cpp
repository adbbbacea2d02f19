/*
 * Drives Clickable, Draggable and Hoverable with simulated pointer input and compares what they
 * report with expected text, counts and log lines. TestInput queues a gesture, the loop is stepped
 * so that it is handled, and subscriptions write the resulting events into small records that the
 * tests read back. PassThroughTest lays a click-transmitting Draggable sheet over a Button and a
 * Clickable and checks which element a tap reaches when targets are disabled, guarded by AntiSpam
 * or masked. Cases run in a loop reuse one place on the canvas, so a pass switches its objects off
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTreeQuery.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/pointer/AntiSpam.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::AntiSpam;
using VMR::Core::UI::ClickEvent;
using VMR::Core::UI::ClickPhase;
using VMR::Core::UI::Clickable;
using VMR::Core::UI::DragEvent;
using VMR::Core::UI::DragPhase;
using VMR::Core::UI::Draggable;
using VMR::Core::UI::Hoverable;

namespace {

// The button's enum value indexes the table, so Left, Right and Middle must stay 0, 1 and 2.
// Coordinates are cut to whole pixels: a release at (110.01, 100) would read 110,100.
std::string Describe(const ClickEvent& event) {
    static const char* buttons[] = {"L", "R", "M"};
    return std::string(event.Phase == ClickPhase::Press ? "press " : "release ") +
           buttons[static_cast<int>(event.Button)] + "@" + std::to_string(static_cast<int>(event.Position.x)) + "," +
           std::to_string(static_cast<int>(event.Position.y));
}

// Everything a view would subscribe to, written as text.
struct ClickRecord {
    std::vector<std::string> Events;
    int Left = 0;
    int Right = 0;
    int Middle = 0;
    int LeftOrRight = 0;
    int Units = 0;
    int LongPress = 0;
    int RightOrLong = 0;
    std::vector<Vector2> Positions;
    std::vector<Disposable> Subscriptions;

    // The handlers hold a pointer to this record while the Clickable lives on in the scene, so
    // they are cut off before the counters go away.
    ~ClickRecord() {
        for (Disposable& subscription : Subscriptions) subscription.Dispose();
    }

    // The lambdas capture this, so a record has to stay at its address once attached.
    void Attach(Clickable& clickable) {
        Subscriptions.push_back(clickable.CompleteClickEvent().Subscribe([this](const ClickEvent& e) { Events.push_back(Describe(e)); }));
        Subscriptions.push_back(clickable.LeftClickEvent().Subscribe([this](const ClickEvent&) { ++Left; }));
        Subscriptions.push_back(clickable.RightClickEvent().Subscribe([this](const ClickEvent&) { ++Right; }));
        Subscriptions.push_back(clickable.MiddleClickEvent().Subscribe([this](const ClickEvent&) { ++Middle; }));
        Subscriptions.push_back(clickable.LeftOrRightClickEvent().Subscribe([this](const ClickEvent&) { ++LeftOrRight; }));
        Subscriptions.push_back(clickable.ObservableClickEvent().Subscribe([this](const Unit&) { ++Units; }));
        Subscriptions.push_back(clickable.ObservableLongPressEvent().Subscribe([this](const Unit&) { ++LongPress; }));
        Subscriptions.push_back(clickable.ObservableRightOrLongEvent().Subscribe([this](const Unit&) { ++RightOrLong; }));
        Subscriptions.push_back(
            clickable.ObservablePositionedClickEvent().Subscribe([this](const Vector2& p) { Positions.push_back(p); }));
    }
};

class PointerElementsTest : public UiFixture {};

// One row of the gesture table. Left also gives the expected number of unit and positioned clicks,
// and LongPress that of the right-or-long stream, because the test checks those pairs against the
// same number.
struct Gesture {
    const char* Name;
    InputButton Button;
    double HoldSeconds;
    Vector2 ReleaseOffset;
    bool DisableLongClick;
    bool Interactable;
    std::vector<std::string> Events;
    int Left;
    int Right;
    int LongPress;
};

// Rows sit on both sides of two limits. Movement: {6, 8} is exactly 10 px (36 + 64 = 100) and
// still clicks, 10.01 px does not. Time: 0.2 s gives a left click, while 0.6 s turns the release
// into a right click that also counts as a long press. DisableLongClick lifts both limits, so a 30
// px move and a 0.6 s hold each end as a left click.
TEST_F(PointerElementsTest, ClickableGesturesGiveExactlyTheirEvents) {
    const std::vector<Gesture> gestures = {
        {"held still", InputButton::Left, 0.6, {3, 4}, false, true, {"press L@100,100", "release R@103,104"}, 0, 1, 1},
        {"short tap", InputButton::Left, 0.2, {3, 4}, false, true, {"press L@100,100", "release L@103,104"}, 1, 0, 0},
        {"moved away", InputButton::Left, 0.2, {30, 0}, false, true, {"press L@100,100"}, 0, 0, 0},
        {"moved, long clicks off", InputButton::Left, 0.2, {30, 0}, true, true, {"press L@100,100", "release L@130,100"}, 1, 0, 0},
        {"held, long clicks off", InputButton::Left, 0.6, {0, 0}, true, true, {"press L@100,100", "release L@100,100"}, 1, 0, 0},
        {"right button held", InputButton::Right, 0.6, {2, 0}, false, true, {"press R@100,100", "release R@102,100"}, 0, 1, 1},
        {"middle button", InputButton::Middle, 0.1, {0, 0}, false, true, {"press M@100,100", "release M@100,100"}, 0, 0, 0},
        {"exactly 10 px", InputButton::Left, 0.1, {6, 8}, false, true, {"press L@100,100", "release L@106,108"}, 1, 0, 0},
        {"10.01 px", InputButton::Left, 0.1, {10.01f, 0}, false, true, {"press L@100,100"}, 0, 0, 0},
        {"not interactable", InputButton::Left, 0.6, {0, 0}, false, false, {}, 0, 0, 0},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.Name);
        RectTransform& rect = Box(gesture.Name, {0, 0}, {400, 400});
        Clickable& clickable = rect.GetGameObject().AddComponent<Clickable>();
        clickable.DisableLongClick = gesture.DisableLongClick;
        clickable.IsInteractable = gesture.Interactable;
        ClickRecord record;
        record.Attach(clickable);
        const Vector2 press = Centre(rect) - Vector2(100, 100);
        TestInput::PointerDown(1, press, gesture.Button);
        loop.Step();
        // The pointer wanders out and comes back before the wait ends: only the final place counts.
        TestInput::PointerMove(1, press + Vector2(50, 0));
        loop.Step(gesture.HoldSeconds / 2);
        TestInput::PointerMove(1, press + gesture.ReleaseOffset);
        loop.Step(gesture.HoldSeconds / 2);
        loop.Step();
        TestInput::PointerUp(1, press + gesture.ReleaseOffset, gesture.Button);
        loop.Step();
        loop.Step(1.0);  // no wait left behind fires later

        // The table writes positions as if the press were at (100, 100).
        std::vector<std::string> relative;
        for (const std::string& e : record.Events) {
            const auto at = e.find('@');
            const auto comma = e.find(',', at);
            // Turns a screen position into a table position: with the press at x = 860, an event
            // at 890 becomes 890 - 860 + 100 = 130.
            const int x = std::stoi(e.substr(at + 1, comma - at - 1)) - static_cast<int>(press.x) + 100;
            const int y = std::stoi(e.substr(comma + 1)) - static_cast<int>(press.y) + 100;
            relative.push_back(e.substr(0, at + 1) + std::to_string(x) + "," + std::to_string(y));
        }
        EXPECT_EQ(relative, gesture.Events);
        EXPECT_EQ(record.Left, gesture.Left);
        EXPECT_EQ(record.Units, gesture.Left);
        EXPECT_EQ(record.Positions.size(), static_cast<size_t>(gesture.Left));
        EXPECT_EQ(record.Right, gesture.Right);
        EXPECT_EQ(record.LongPress, gesture.LongPress);
        EXPECT_EQ(record.RightOrLong, gesture.LongPress);
        // A long press counts here as a right click: the held left row expects 0 + 1.
        EXPECT_EQ(record.LeftOrRight, gesture.Left + gesture.Right);
        // The next box lands on the same spot, and this one must not take part in its hit tests.
        rect.GetGameObject().SetActive(false);
    }
}

// The same 0.6 s hold that makes a left press a long press leaves a right press pending until it
// is lifted, when it counts on both the right and the long-press stream.
TEST_F(PointerElementsTest, RightPressStartsNoLongPressWait) {
    RectTransform& rect = Box("Card", {0, 0}, {200, 200});
    Clickable& clickable = rect.GetGameObject().AddComponent<Clickable>();
    ClickRecord record;
    record.Attach(clickable);
    TestInput::PointerDown(1, Centre(rect), InputButton::Right);
    loop.Step();
    loop.Step(0.6);
    EXPECT_EQ(record.Events.size(), 1u);  // only the press: no long press while held
    TestInput::PointerUp(1, Centre(rect), InputButton::Right);
    loop.Step();
    EXPECT_EQ(record.Right, 1);
    EXPECT_EQ(record.LongPress, 1);  // the right click itself, on the shared stream
}

// No loop step is needed: the simulated click is delivered inside the call. It sends a release
// without a press before it, so subscribers to the complete stream can't rely on seeing pairs.
TEST_F(PointerElementsTest, SimulatedLeftClickReachesClickSubscribersAtOrigin) {
    RectTransform& rect = Box("Card", {0, 0}, {200, 200});
    Clickable& clickable = rect.GetGameObject().AddComponent<Clickable>();
    ClickRecord record;
    record.Attach(clickable);
    clickable.SimulateLeftClick();
    EXPECT_EQ(record.Units, 1);
    ASSERT_EQ(record.Positions.size(), 1u);
    EXPECT_EQ(record.Positions[0], Vector2(0, 0));
    EXPECT_EQ(record.Events, (std::vector<std::string>{"release L@0,0"}));
}

// The flag is set and the record attached before copying, so the test tells apart what a copy
// inherits (the setting) and what it does not (the subscribers).
TEST_F(PointerElementsTest, ClickableCopyHasItsOwnStream) {
    RectTransform& rect = Box("Card", {0, 0}, {200, 200});
    Clickable& original = rect.GetGameObject().AddComponent<Clickable>();
    original.DisableLongClick = true;
    ClickRecord record;
    record.Attach(original);
    GameObject& copy = Instantiate(rect.GetGameObject(), canvasRect);
    Clickable* cloned = copy.GetComponent<Clickable>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(cloned->DisableLongClick);
    cloned->SimulateLeftClick();
    EXPECT_EQ(record.Units, 0);
}

// Indexed by the phase's enum value, so the table has to follow the order of DragPhase. The step
// is the movement since the previous report, not a position: moves to 15, 30 and 45 px read
// drag(15,0) three times.
std::string Describe(const DragEvent& event) {
    static const char* phases[] = {"down", "start", "drag", "end"};
    return std::string(phases[static_cast<int>(event.Phase)]) + "(" + std::to_string(static_cast<int>(event.Step.x)) + "," +
           std::to_string(static_cast<int>(event.Step.y)) + ")";
}

struct DragFixture {
    std::vector<std::string> Events;
    Disposable Subscription;
    void Attach(Draggable& draggable) {
        Subscription = draggable.DragEvent().Subscribe([this](const DragEvent& e) { Events.push_back(Describe(e)); });
    }
};

// The pointer that presses first owns the gesture. A second press on the held element is logged
// and yields no event. The first 15 px move produces both start(0,0) and drag(15,0), so the
// movement that crosses the drag threshold is not lost.
TEST_F(PointerElementsTest, DraggableReportsOneGestureOfOnePointer) {
    VMR::Tests::LogCapture logs;
    RectTransform& rect = Box("Panel", {0, 0}, {400, 400});
    Draggable& draggable = rect.GetGameObject().AddComponent<Draggable>();
    DragFixture record;
    record.Attach(draggable);
    const Vector2 start = Centre(rect);

    TestInput::PointerDown(1, start);
    loop.Step();
    TestInput::PointerDown(2, start + Vector2(20, 0));  // a second finger on the held element
    loop.Step();
    for (int i = 1; i <= 3; ++i) {
        TestInput::PointerMove(1, start + Vector2(15.0f * static_cast<float>(i), 0));
        loop.Step();
        EXPECT_TRUE(draggable.IsDragging());
    }
    TestInput::PointerUp(1, start + Vector2(45, 0));
    loop.Step();
    EXPECT_FALSE(draggable.IsDragging());
    EXPECT_EQ(record.Events, (std::vector<std::string>{"down(0,0)", "start(0,0)", "drag(15,0)", "drag(15,0)", "drag(15,0)",
                                                       "end(0,0)"}));
    ASSERT_FALSE(logs.Lines.empty());
    EXPECT_EQ(logs.Lines[0].second, "Draggable | Pointer ID already set to 1!");
}

// Disabled while held, it forgets its pointer: the release of that press, heard while disabled or once
// enabled again, is no error, and the next press takes the element.
TEST_F(PointerElementsTest, DraggableDisabledWhileHeldTakesTheNextPress) {
    for (const bool releasedWhileDisabled : {true, false}) {
        SCOPED_TRACE(releasedWhileDisabled ? "released while disabled" : "released once enabled again");
        VMR::Tests::LogCapture logs;
        RectTransform& rect = Box("Panel", {0, 0}, {400, 400});
        Draggable& draggable = rect.GetGameObject().AddComponent<Draggable>();
        DragFixture record;
        record.Attach(draggable);
        TestInput::PointerDown(1, Centre(rect));
        TestInput::PointerMove(1, Centre(rect) + Vector2(20, 0));
        loop.Step();
        ASSERT_TRUE(draggable.IsDragging());
        draggable.SetEnabled(false);
        // Checked without a loop step: disabling ends the drag within the call.
        EXPECT_FALSE(draggable.IsDragging());
        // Decides which state hears the release. In the other case the element stays disabled
        // until the release has been handled, and the later SetEnabled(true) brings it back.
        if (!releasedWhileDisabled) draggable.SetEnabled(true);
        TestInput::PointerUp(1, Centre(rect));
        loop.Step();
        draggable.SetEnabled(true);
        record.Events.clear();
        // A different pointer makes a leftover owner visible: were pointer 1 still held, this
        // press would be logged and no down event would follow.
        TestInput::PointerDown(2, Centre(rect));
        loop.Step();
        EXPECT_EQ(record.Events, (std::vector<std::string>{"down(0,0)"}));
        EXPECT_TRUE(logs.Lines.empty()) << logs.Lines.front().second;
        TestInput::PointerUp(2, Centre(rect));
        loop.Step();
        rect.GetGameObject().SetActive(false);
    }
}

// Calls the handlers directly, so no hit test or loop step decides what arrives. A release with
// nobody holding and one from the wrong pointer give different messages, and the count of two
// shows that the valid press between them logs nothing.
TEST_F(PointerElementsTest, DraggableLogsReleasesItDidNotExpect) {
    VMR::Tests::LogCapture logs;
    RectTransform& rect = Box("Panel", {0, 0}, {400, 400});
    Draggable& draggable = rect.GetGameObject().AddComponent<Draggable>();
    PointerEventData release(events);
    release.PointerId = 4;
    draggable.OnPointerUp(release);
    PointerEventData press(events);
    press.PointerId = 3;
    draggable.OnPointerDown(press);
    draggable.OnPointerUp(release);
    ASSERT_EQ(logs.Lines.size(), 2u);
    EXPECT_EQ(logs.Lines[0].second, "Draggable | PointerID is null!");
    EXPECT_EQ(logs.Lines[1].second, "Draggable | PointerID mismatch: expected 3, got 4!");
    // Still held by pointer 3.
    PointerEventData other(events);
    other.PointerId = 5;
    // A release by pointer 4 must not free the element held by 3; the refused press of pointer 5
    // shows the owner through its log line.
    draggable.OnPointerDown(other);
    EXPECT_EQ(logs.Lines.back().second, "Draggable | Pointer ID already set to 3!");
}

// A draggable sheet over a row of targets: taps on the sheet go through to what lies below.
class PassThroughTest : public PointerElementsTest {
protected:
    // Order matters: the sheet is created last and so lies above both targets, taking a tap first.
    // Its 400 px square spans -200 to 200 on both axes and covers the targets, which span -140 to
    // -60 and 60 to 140 in x.
    void SetUp() override {
        RectTransform& buttonRect = Box("Button", {-100, 0}, {80, 80});
        button = &buttonRect.GetGameObject().AddComponent<Button>();
        button->OnClick().AddListener([this] { ++buttonClicks; });
        RectTransform& clickableRect = Box("Clickable", {100, 0}, {80, 80});
        clickable = &clickableRect.GetGameObject().AddComponent<Clickable>();
        subscription = clickable->ObservableClickEvent().Subscribe([this](const Unit&) { ++clickableClicks; });
        RectTransform& sheet = Box("Sheet", {0, 0}, {400, 400});
        draggable = &sheet.GetGameObject().AddComponent<Draggable>();
        draggable->SetTransmitClick(true);
        buttonPoint = Centre(buttonRect);
        clickablePoint = Centre(clickableRect);
    }
    void Tap(Vector2 at, Vector2 releaseOffset = {}) {
        TestInput::PointerDown(1, at);
        loop.Step();
        TestInput::PointerUp(1, at + releaseOffset);
        loop.Step();
    }

    Button* button = nullptr;
    Clickable* clickable = nullptr;
    Draggable* draggable = nullptr;
    Disposable subscription;
    int buttonClicks = 0;
    int clickableClicks = 0;
    Vector2 buttonPoint;
    Vector2 clickablePoint;
};

TEST_F(PassThroughTest, TapReachesTheElementBelowOnce) {
    Tap(buttonPoint);
    EXPECT_EQ(buttonClicks, 1);
    Tap(clickablePoint);
    EXPECT_EQ(clickableClicks, 1);
    Tap(buttonPoint, {3, 4});  // moved 5 px, below the drag threshold: still a tap
    EXPECT_EQ(buttonClicks, 2);
    Tap(buttonPoint, {0, 12});  // moved 12 px: a drag, not a tap
    EXPECT_EQ(buttonClicks, 2);
    draggable->SetTransmitClick(false);
    Tap(buttonPoint);
    EXPECT_EQ(buttonClicks, 2);
}

TEST_F(PassThroughTest, ElementsThatAreNotInteractableStopTheTap) {
    button->SetInteractable(false);
    Tap(buttonPoint);
    EXPECT_EQ(buttonClicks, 0);
    // Made interactable again first, so that only the CanvasGroup can account for the blocked tap.
    button->SetInteractable(true);
    CanvasGroup& group = button->GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(buttonPoint);
    EXPECT_EQ(buttonClicks, 0);
    clickable->IsInteractable = false;
    Tap(clickablePoint);
    EXPECT_EQ(clickableClicks, 0);
}

// Taps pass through the sheet onto a button whose AntiSpam period is running, with another button
// right below it. The blocked button must end the tap's way down; after the period it clicks again
// only if it carries the hit image itself.
TEST_F(PassThroughTest, ATapOnAButtonThatAGuardBlocksStopsThere) {
    struct Case {
        const char* Name;
        bool OwnImage;       // false: hit through a child, the guard switches the button itself off
        bool ReachedAfter;   // the walk takes hits one by one, so only a button hit itself gets taps passed on
    };
    for (const Case& c : {Case{"image switch", true, true}, Case{"button switch", false, false}}) {
        SCOPED_TRACE(c.Name);
        // Under the fixture's sheet, a button over another one at the same place.
        RectTransform& belowRect = Box(std::string("Below ") + c.Name, {0, 150}, {80, 80});
        int belowClicks = 0;
        belowRect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&belowClicks] { ++belowClicks; });
        RectTransform& guardedRect = RectTransform::Create(std::string("Guarded ") + c.Name, canvasRect);
        guardedRect.SetSizeDelta({80, 80});
        guardedRect.SetAnchoredPosition({0, 150});
        if (c.OwnImage) {
            guardedRect.GetGameObject().AddComponent<Image>();
        } else {
            Box("Face", {0, 0}, {80, 80}, &guardedRect);
        }
        int guardedClicks = 0;
        guardedRect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&guardedClicks] { ++guardedClicks; });
        guardedRect.GetGameObject().AddComponent<AntiSpam>();
        const int sheet = draggable->GetTransform().GetSiblingIndex();
        // Moving an object in below the sheet shifts the sheet up by one. With the sheet at index
        // 2, the lower button takes 2 and the sheet moves to 3, then the guarded button takes 3
        // and the sheet ends at 4, above both. The index is read anew in each pass because of that
        // shift.
        belowRect.SetSiblingIndex(sheet);
        guardedRect.SetSiblingIndex(sheet + 1);
        const Vector2 at = Centre(guardedRect);

        // A direct tap, the sheet out of the way, starts the guard's period.
        draggable->GetGameObject().SetActive(false);
        Tap(at);
        draggable->GetGameObject().SetActive(true);
        ASSERT_EQ(guardedClicks, 1);
        Tap(at);
        EXPECT_EQ(guardedClicks, 1);
        EXPECT_EQ(belowClicks, 0) << "the tap went past the blocked button";
        if (Image* image = guardedRect.GetGameObject().GetComponent<Image>()) {
            EXPECT_FALSE(image->RaycastTarget()) << "the guard's switch is off again";
        }

        loop.StepSeconds(1.2);
        Tap(at);
        EXPECT_EQ(guardedClicks, c.ReachedAfter ? 2 : 1);
        if (c.ReachedAfter) {
            EXPECT_EQ(belowClicks, 0);
        }
        belowRect.GetGameObject().SetActive(false);
        guardedRect.GetGameObject().SetActive(false);
    }
}

// Blocking is a matter of order: the guarded button stops a tap only for what lies under it, and
// the one above it is reached before that.
TEST_F(PassThroughTest, AButtonAboveABlockedOneStillGetsTheTap) {
    RectTransform& guardedRect = Box("Guarded", {0, 150}, {80, 80});
    int guardedClicks = 0;
    guardedRect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&guardedClicks] { ++guardedClicks; });
    guardedRect.GetGameObject().AddComponent<AntiSpam>();
    RectTransform& aboveRect = Box("Above", {0, 150}, {80, 80});
    int aboveClicks = 0;
    aboveRect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&aboveClicks] { ++aboveClicks; });
    const int sheet = draggable->GetTransform().GetSiblingIndex();
    guardedRect.SetSiblingIndex(sheet);
    aboveRect.SetSiblingIndex(sheet + 1);
    // Sheet and upper button step aside so that the first tap hits the guarded button directly and
    // starts its period.
    draggable->GetGameObject().SetActive(false);
    aboveRect.GetGameObject().SetActive(false);
    Tap(Centre(guardedRect));
    aboveRect.GetGameObject().SetActive(true);
    draggable->GetGameObject().SetActive(true);
    ASSERT_EQ(guardedClicks, 1);

    Tap(Centre(guardedRect));
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(guardedClicks, 1);
}

// The viewport spans x from -200 to 0. The clickable, at 60 to 140, is clipped entirely, while the
// button, at -140 to -60, stays in view, so a single mask gives both outcomes.
TEST_F(PassThroughTest, NothingScrolledOutOfAMaskedViewportIsReached) {
    // A viewport that shows only the left half: the clickable at the right is out of view.
    RectTransform& viewport = RectTransform::Create("Viewport", canvasRect);
    viewport.SetSizeDelta({200, 400});
    viewport.SetAnchoredPosition({-100, 0});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    // Keeps the place on screen, so the points stored in SetUp still match the reparented
    // elements.
    clickable->GetTransform().SetParent(&viewport, true);
    // Created after the sheet, the viewport would lie above it; index 0 puts it underneath, where
    // a tap can only come through the sheet.
    viewport.SetSiblingIndex(0);
    Tap(clickablePoint);
    EXPECT_EQ(clickableClicks, 0);
    EXPECT_FALSE(UiTreeQuery::IsVisible(clickable->GetGameObject()));
    button->GetTransform().SetParent(&viewport, true);
    Tap(buttonPoint);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(UiTreeQuery::IsVisible(button->GetGameObject()));
}

// Disabling clears the hover at once, but only while the Hoverable is interactable: once it is
// not, the value stays true both on disabling and when the pointer leaves.
TEST_F(PointerElementsTest, HoverableFollowsThePointerWhileInteractable) {
    RectTransform& rect = Box("Card", {0, 0}, {200, 200});
    Hoverable& hoverable = rect.GetGameObject().AddComponent<Hoverable>();
    std::vector<bool> seen;
    Disposable subscription = hoverable.IsHovered().AsObservable().Subscribe([&seen](const bool& v) { seen.push_back(v); });
    TestInput::Hover(Centre(rect));
    loop.Step();
    EXPECT_TRUE(hoverable.IsHovered().Value());
    hoverable.SetEnabled(false);
    EXPECT_FALSE(hoverable.IsHovered().Value());
    hoverable.SetEnabled(true);
    TestInput::Hover(Centre(rect) + Vector2(500, 0));
    TestInput::Hover(Centre(rect));
    loop.Step();
    ASSERT_TRUE(hoverable.IsHovered().Value());
    hoverable.IsInteractable = false;
    hoverable.SetEnabled(false);
    EXPECT_TRUE(hoverable.IsHovered().Value());
    TestInput::Hover(Centre(rect) + Vector2(500, 0));
    loop.Step();
    EXPECT_TRUE(hoverable.IsHovered().Value());
    // The leading false arrives on subscribing. The pointer's first exit to 500 px finds the value
    // already false and adds no entry.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
