/*
 * Feeds simulated pointers into the event system and checks which object receives which
 * notification, and in what order. Tests build boxes on the fixture's canvas, attach buttons or
 * recorders to them, queue input through TestInput and step the loop. Recorders write "name:event"
 * into one shared log, and TakeLog returns that log and empties it. The groups of tests cover what
 * lies topmost, presses and drags, hovering, deferred actions, selection, and colliders seen
 * through a camera.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using Strings = std::vector<std::string>;

namespace {

class EventSystemTest : public UiFixture {
protected:
    // The listener keeps a reference to the counter, so the counter must live for as long as the
    // button can be clicked.
    Button& MakeButton(RectTransform& rect, int& clicks) {
        Button& button = rect.GetGameObject().AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, ClickReachesTheTopmostButtonOnly) {
    RectTransform& back = Box("Back", {0, 0}, {200, 200});
    RectTransform& front = Box("Front", {50, 0}, {200, 200});  // later sibling: drawn on top
    int backClicks = 0;
    int frontClicks = 0;
    MakeButton(back, backClicks);
    MakeButton(front, frontClicks);

    // Back reaches from -100 to 100 around its centre and Front from -50 to 150, so +40 lies
    // inside both.
    const Vector2 overlap = Centre(back) + Vector2(40, 0);
    TestInput::Tap(overlap);
    loop.Step();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // At -90 the point is inside Back but left of Front, which starts at -50.
    const Vector2 onlyBack = Centre(back) - Vector2(90, 0);
    TestInput::Tap(onlyBack);
    loop.Step();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // A cover without a button still takes the press: the button under it gets nothing.
    Box("Cover", {0, 0}, {400, 400});
    TestInput::Tap(onlyBack);
    loop.Step();
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
    RectTransform& below = Box("Below", {0, 0}, {200, 200});
    int belowClicks = 0;
    MakeButton(below, belowClicks);
    // Created after Below and larger than it, so the panel covers the button completely.
    RectTransform& panel = Box("Panel", {0, 0}, {300, 300});
    RectTransform& inner = Box("Inner", {0, 0}, {100, 100}, &panel);
    int innerClicks = 0;
    MakeButton(inner, innerClicks);
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();

    // Not interactable: the inner button is hit but does not click, and the press stays on the panel.
    group.SetInteractable(false);
    TestInput::Tap(Centre(inner));
    loop.Step();
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(belowClicks, 0);

    // Not blocking: rays pass through the whole panel to the button below.
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    TestInput::Tap(Centre(inner));
    loop.Step();
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(belowClicks, 1);

    // A child group that ignores its parents blocks again.
    CanvasGroup& own = inner.GetGameObject().AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    TestInput::Tap(Centre(inner));
    loop.Step();
    // The parent group still lets rays through, yet the inner button is hit again and the count of
    // the button below stays at 1.
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(EventSystemTest, SortingOrderOfCanvasesDecidesTheTopmost) {
    RectTransform& low = Box("Low", {0, 0}, {200, 200});
    RectTransform& otherRoot = RectTransform::Create("Second");
    // A sorting order of -1 puts this whole canvas under the fixture's canvas, whose boxes would
    // otherwise come earlier in the hierarchy.
    otherRoot.GetGameObject().AddComponent<Canvas>().SetSortingOrder(-1);
    otherRoot.GetGameObject().AddComponent<GraphicRaycaster>();
    loop.Step();
    RectTransform& high = Box("High", {0, 0}, {200, 200}, &otherRoot);
    Record(low);
    Record(high);

    // The second canvas comes later in the hierarchy but sorts below.
    TestInput::Tap(Centre(low));
    loop.Step();
    // High is under the same point and has a recorder too, so the absence of its name shows that
    // it received nothing.
    EXPECT_EQ(TakeLog(), (Strings{"Low:enter", "Low:down", "Low:up", "Low:click"}));

    // A nested canvas that overrides sorting lifts its subtree above.
    RectTransform& lifted = Box("Lifted", {0, 0}, {50, 50}, &otherRoot);
    // Lifted is a child of the lowest canvas, and only its own sorting override can bring it to
    // the front.
    Canvas& nested = lifted.GetGameObject().AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingLayerName("UI");
    lifted.GetGameObject().AddComponent<GraphicRaycaster>();
    Record(lifted);
    const auto hits = events->RaycastAll(Centre(low));
    // RaycastAll lists every hit from top to bottom, not just the winner: Lifted first, then Low,
    // then High, although Lifted and High share a root.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].GetGameObject()->Name(), "Lifted");
    EXPECT_EQ(hits[1].GetGameObject()->Name(), "Low");
    EXPECT_EQ(hits[2].GetGameObject()->Name(), "High");
}

TEST_F(EventSystemTest, DragPastTheThresholdGoesToTheDragTargetAndIsNoClick) {
    RectTransform& list = Box("List", {0, 0}, {400, 400});
    RectTransform& item = Box("Item", {0, 0}, {100, 100}, &list);
    // The list takes drags; the item only clicks and presses.
    Record(list);
    // The item's recorder notes presses but takes no drags, so a drag has to look further up and
    // finds the list.
    int clicks = 0;
    MakeButton(item, clicks);
    RecordPresses(item);
    const Vector2 start = Centre(item);

    TestInput::PointerDown(0, start);
    loop.Step();
    TestInput::PointerMove(0, start + Vector2(0, 6));  // under the threshold of 10 pixels
    loop.Step();
    // Enter goes to the item and then to its parent, but the press stops at the first object that
    // handles it. At 6 pixels no drag has begun.
    EXPECT_EQ(TakeLog(), (Strings{"Item:enter", "List:enter", "Item:down"}));

    // 12 pixels from the start is past the threshold, so the drag begins in this frame. The first
    // drag reports only the move since the last frame, 12 - 6 = 6, and the next reports 30 - 12 =
    // 18.
    TestInput::PointerMove(0, start + Vector2(0, 12));
    loop.Step();
    TestInput::PointerMove(0, start + Vector2(0, 30));
    loop.Step();
    TestInput::PointerUp(0, start + Vector2(0, 30));
    loop.Step();
    // The release goes back to the press target early, when the drag begins; the drag target was fixed
    // at the press.
    EXPECT_EQ(TakeLog(),
              (Strings{"List:begin", "Item:up", "List:drag(0,6)", "List:drag(0,18)", "List:end"}));
    // Once a drag has begun, releasing the pointer over the item it pressed no longer counts as a
    // click.
    EXPECT_EQ(clicks, 0);

    // The same press released under the threshold is a click.
    TestInput::PointerDown(0, start);
    TestInput::PointerMove(0, start + Vector2(6, 0));
    TestInput::PointerUp(0, start + Vector2(6, 0));
    // Press, move and release all fall into one frame and are still handled in order. A move of 6
    // pixels is below the threshold of 10.
    loop.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressTargetIsNoClick) {
    RectTransform& a = Box("A", {-150, 0}, {100, 100});
    RectTransform& b = Box("B", {150, 0}, {100, 100});
    RecordPresses(a);
    RecordPresses(b);
    // Neither takes drags, so moving never starts one.
    TestInput::PointerDown(0, Centre(a));
    TestInput::PointerMove(0, Centre(b));
    TestInput::PointerUp(0, Centre(b));
    loop.Step();
    // The hover moves on to B, but the release goes to A, where the press began. A gets no click
    // because the pointer is no longer over it, and B gets neither a press nor a release.
    EXPECT_EQ(TakeLog(), (Strings{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    RectTransform& panel = Box("Panel", {0, 0}, {400, 200});
    RectTransform& left = Box("Left", {-100, 0}, {100, 100}, &panel);
    RectTransform& right = Box("Right", {100, 0}, {100, 100}, &panel);
    Record(panel);
    Record(left);
    Record(right);

    // Left covers -150 to -50 and Right 50 to 150, so the panel's centre belongs to neither and
    // hovering there hits the panel itself.
    TestInput::Hover(Centre(left));
    loop.Step();
    TestInput::Hover(Centre(right));
    loop.Step();
    TestInput::Hover(Centre(panel));
    loop.Step();
    TestInput::Leave();
    loop.Step();
    // The panel is an ancestor of both children, so moving between them neither leaves nor enters
    // it again. Its exit comes only when the pointer leaves altogether.
    EXPECT_EQ(TakeLog(), (Strings{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit",
                                  "Panel:exit"}));

    // An element that appears under a resting pointer is entered on the next frame.
    TestInput::Hover(Centre(panel));
    loop.Step();
    // Drops the panel's enter so that the next check sees only what the popup causes.
    TakeLog();
    RectTransform& popup = Box("Popup", {0, 0}, {50, 50}, &panel);
    Record(popup);
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Popup:enter"}));
}

// A pointer at rest is not ray cast again while nothing it could hit changed; each change here has to
// bring the element under it in (its enter) and take it out again (its exit; an object made inactive
// takes no notification, but the pointer is over the panel again).
TEST_F(EventSystemTest, APointerAtRestSeesEveryChangeOfWhatIsUnderIt) {
    // Show makes the target hittable or not by one kind of change. ExitDelivered is false where
    // hiding also stops the target from receiving its exit.
    struct Case {
        const char* Name;
        std::function<void(RectTransform&, bool)> Show;
        bool ExitDelivered = true;
    };
    const std::vector<Case> cases{
        {"active", [](RectTransform& rect, bool shown) { rect.GetGameObject().SetActive(shown); }, false},
        {"graphic enabled", [](RectTransform& rect, bool shown) { rect.GetGameObject().GetComponent<Image>()->SetEnabled(shown); }},
        {"raycast target", [](RectTransform& rect, bool shown) { rect.GetGameObject().GetComponent<Image>()->SetRaycastTarget(shown); }},
        {"group blocks", [](RectTransform& rect, bool shown) {
             // Show runs several times on the same target, so an existing group is reused and only
             // the first call adds one.
             CanvasGroup* group = rect.GetGameObject().GetComponent<CanvasGroup>();
             if (!group) group = &rect.GetGameObject().AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(shown);
         }},
        {"position", [](RectTransform& rect, bool shown) { rect.SetAnchoredPosition(shown ? Vector2(0, 0) : Vector2(150, 0)); }},
        {"size", [](RectTransform& rect, bool shown) {
             // The box sits 100 to the right of the pointer. With a width of 100 it covers 50 to
             // 150 and misses it; with 300 it covers -50 to 250 and lies under it.
             rect.SetAnchoredPosition({100, 0});
             rect.SetSizeDelta(shown ? Vector2(300, 100) : Vector2(100, 100));
         }},
    };
    RectTransform& panel = Box("Panel", {0, 0}, {400, 200});
    Record(panel);
    TestInput::Hover(Centre(panel));
    loop.Step();
    TakeLog();
    for (const Case& change : cases) {
        SCOPED_TRACE(change.Name);
        RectTransform& target = Box("Target", {0, 0}, {100, 100}, &panel);
        Record(target);
        // Hidden before the first step, so the target is not entered by its mere creation and the
        // log stays empty.
        change.Show(target, false);
        loop.StepFrames(2);
        EXPECT_TRUE(TakeLog().empty());
        change.Show(target, true);
        loop.Step();
        EXPECT_EQ(TakeLog(), (Strings{"Target:enter"}));
        EXPECT_EQ(events->GetPointer(0)->PointerEnter.Get(), &target.GetGameObject());
        // Lets the pointer rest again, so the next change has to be noticed by itself and not as
        // part of the previous one.
        loop.StepFrames(2);
        change.Show(target, false);
        loop.Step();
        EXPECT_EQ(TakeLog(), change.ExitDelivered ? Strings{"Target:exit"} : Strings{});
        // Checked for every case, since the silent one leaves no exit in the log: the pointer must
        // be back over the panel either way.
        EXPECT_EQ(events->GetPointer(0)->PointerEnter.Get(), &panel.GetGameObject());
        // Removes the target so the next case starts with the panel alone; the step and TakeLog
        // then discard whatever the removal caused.
        engine.DestroyImmediate(target.GetGameObject());
        loop.Step();
        TakeLog();
    }
}

TEST_F(EventSystemTest, NothingReachesDisabledComponentsOrInactiveObjects) {
    RectTransform& parent = Box("Parent", {0, 0}, {300, 300});
    RectTransform& child = Box("Child", {0, 0}, {100, 100}, &parent);
    Recorder& parentRecorder = Record(parent);
    Recorder& childRecorder = Record(child);

    // The child is still the graphic that is hit; only its handler is switched off.
    childRecorder.SetEnabled(false);
    TestInput::Tap(Centre(child));
    loop.Step();
    // The press goes up to the nearest running handler.
    EXPECT_EQ(TakeLog(), (Strings{"Parent:enter", "Parent:down", "Parent:up", "Parent:click"}));

    TestInput::Leave();
    // Each object now fails for a different reason: the child is inactive with its recorder on,
    // and the parent is active with its recorder off.
    child.GetGameObject().SetActive(false);
    childRecorder.SetEnabled(true);
    parentRecorder.SetEnabled(false);
    TestInput::Tap(Centre(child));
    loop.Step();
    EXPECT_TRUE(TakeLog().empty());
}

// On a click, switches off the object's other handlers once the click has been delivered.
class SwitchesOthersOff : public Behaviour, public IPointerClickHandler {
public:
    // Both pointers are borrowed and must be set before the first click, which uses them without a
    // check.
    std::vector<std::string>* Log = nullptr;
    Behaviour* Other = nullptr;

    void OnPointerClick(PointerEventData&) override {
        Log->push_back("guard:click");
        // Switching Other off directly in the handler would come before Other had received this
        // click. Deferring it lets the delivery to this object finish first.
        ExecuteEvents::AfterDelivery([this] {
            Log->push_back("guard:after");
            Other->SetEnabled(false);
        });
    }
};

TEST_F(EventSystemTest, AnActionDeferredByAHandlerRunsOnceEveryHandlerOfTheObjectHadTheNotification) {
    RectTransform& rect = Box("Target", {0, 0}, {100, 100});
    // Added before the recorder, so it hears the click first. Only in this order does the test
    // show that the recorder still gets the click that switches it off.
    SwitchesOthersOff& guard = rect.GetGameObject().AddComponent<SwitchesOthersOff>();
    PressRecorder& recorder = RecordPresses(rect);
    guard.Log = &log;
    guard.Other = &recorder;
    TestInput::Tap(Centre(rect));
    // The second tap falls into the same frame, by which time the recorder is off. That is why the
    // expected log ends with the guard's two lines and has no second down, up or click from
    // Target.
    TestInput::Tap(Centre(rect));
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Target:enter", "Target:down", "Target:up", "guard:click", "Target:click", "guard:after",
                                  "guard:click", "guard:after"}));

    // Outside a delivery the action runs at once.
    bool ran = false;
    ExecuteEvents::AfterDelivery([&ran] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(EventSystemTest, AKeptRecordFollowsThePointerWhileItIsDown) {
    RectTransform& box = Box("Box", {0, 0}, {200, 200});
    struct Keeper : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
        // Holds a shared reference to the pointer's record, so the record can be read after the
        // handler has returned.
        PointerEventRef Kept;
        void OnPointerDown(PointerEventData& data) override { Kept = data.Share(); }
        void OnPointerUp(PointerEventData&) override {}
    };
    Keeper& keeper = box.GetGameObject().AddComponent<Keeper>();
    const Vector2 start = Centre(box);
    TestInput::PointerDown(3, start, InputButton::Right);
    loop.Step();
    // A later move must show up in the kept record: Position follows the pointer, while
    // PressPosition stays where the button went down.
    TestInput::PointerMove(3, start + Vector2(7, 2));
    loop.Step();
    ASSERT_TRUE(keeper.Kept);
    EXPECT_EQ(keeper.Kept->PointerId, 3);
    EXPECT_EQ(keeper.Kept->Button, InputButton::Right);
    EXPECT_EQ(keeper.Kept->Position, start + Vector2(7, 2));
    EXPECT_EQ(keeper.Kept->PressPosition, start);
    // The kept record is the very object the event system uses for this pointer, not a copy made
    // at the press.
    EXPECT_EQ(events->GetPointer(3), keeper.Kept.get());
}

TEST_F(EventSystemTest, PressingOutsideClearsTheSelection) {
    RectTransform& first = Box("First", {-150, 0}, {100, 100});
    RectTransform& second = Box("Second", {150, 0}, {100, 100});
    int clicks = 0;
    // Both buttons share one counter because this test looks only at the selection; the buttons
    // are there to be selectable.
    MakeButton(first, clicks);
    MakeButton(second, clicks);
    TestInput::Tap(Centre(first));
    loop.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), &first.GetGameObject());
    TestInput::Tap(Centre(second));
    loop.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), &second.GetGameObject());
    // 300 pixels away in both directions is far outside the second box, which reaches 50 from its
    // centre, and further still from the first.
    TestInput::Tap(Centre(second) + Vector2(300, 300));
    loop.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

}  // namespace

namespace {

TEST_F(EventSystemTest, AColliderUnderThePointerTakesTheClickWhenNoUiCoversIt) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.AddComponent<Camera>();
    // The camera stands at z -10. The near card stays at the origin and the far one is placed at z
    // 5, so both lie on the ray through the middle of the view and distance alone decides.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<PhysicsRaycaster>();
    GameObject& near = GameObject::Create("NearCard");
    near.AddComponent<BoxCollider>();
    GameObject& far = GameObject::Create("FarCard");
    far.AddComponent<BoxCollider>();
    far.GetTransform().SetPosition({0, 0, 5});
    for (GameObject* card : {&near, &far}) {
        PressRecorder& recorder = card->AddComponent<PressRecorder>();
        // Recorders added by hand have no log until this pointer is set.
        recorder.Log = &log;
    }
    loop.Step();
    const Vector2 centre(960, 540);
    TestInput::Tap(centre);
    // Takes the pointer off the card in the same frame, so the panel part below starts without a
    // card's exit in its log.
    TestInput::Leave();
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"NearCard:enter", "NearCard:down", "NearCard:up", "NearCard:click", "NearCard:exit"}));

    // A UI element over the card takes the pointer instead.
    RectTransform& panel = Box("Panel", {0, 0}, {100, 100});
    RecordPresses(panel);
    TestInput::Tap(centre);
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Panel:enter", "Panel:down", "Panel:up", "Panel:click"}));
    const auto hits = events->RaycastAll(centre);
    // The interface comes before the colliders, and the colliders follow from near to far.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].GetGameObject(), &near);
    EXPECT_EQ(hits[2].GetGameObject(), &far);
}


// A collider's shape is a plain field that marks nothing: with a physics raycaster a resting pointer is
// ray cast every frame.
TEST_F(EventSystemTest, APointerAtRestSeesAColliderComeAndGoUnderIt) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<PhysicsRaycaster>();
    GameObject& card = GameObject::Create("Card");
    BoxCollider& collider = card.AddComponent<BoxCollider>();
    // Moves the box 50 units sideways, off the ray through the middle of the view, while the
    // object itself stays where it is.
    collider.Center = {50, 0, 0};
    card.AddComponent<PressRecorder>().Log = &log;
    TestInput::Hover({960, 540});
    loop.StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());
    // Only the field changes, with no new input, and a single step must be enough to notice it.
    collider.Center = {0, 0, 0};
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Card:enter"}));
    collider.Center = {50, 0, 0};
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Card:exit"}));
}

}  // namespace
