/*
 * Tests pointer-driven elements: a swipe surface fed by a drag source, list rows reordered by
 * dragging, an element that reports gaining and losing focus, and text whose links can be opened.
 * The swipe tests call the drag source's handlers directly, while rows and links are driven
 * through TestInput and focus through the event system. Subscribed callbacks gather the results,
 * which are compared after the gesture. Swipe speed depends on when samples arrive, so the order
 * of Step and Drag calls decides the outcome of those tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/ExtraSelectable.h"
#include "shell/localization/Linkable.h"
#include "ui/pointer/OrderableElement.h"
#include "ui/pointer/Swippable.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::DragEvent;
using VMR::Core::UI::DragPhase;
using VMR::Core::UI::Draggable;
using VMR::Core::UI::ExtraSelectable;
using VMR::Core::UI::Linkable;
using VMR::Core::UI::OrderableElement;
using VMR::Core::UI::Swippable;

namespace {

constexpr double Frame = 1.0 / 60.0;

// A 400-pixel-wide swipe surface driven notification by notification, so that several can share a frame.
class SwippableTest : public UiFixture {
protected:
    void SetUp() override {
        RectTransform& rect = Box("Pager", {0, 0}, {400, 200});
        draggable = &rect.GetGameObject().AddComponent<Draggable>();
        swippable = &rect.GetGameObject().AddComponent<Swippable>();
        swippable->SetDraggable(draggable);
        // A share of the width: 0.9 of 400 is 360 pixels. No gesture in these tests drags that
        // far, so the swipes seen here come from speed alone.
        swippable->SetDistanceThreshold(0.9f);
        swippable->SetSpeedThreshold(800.0f);
        subscriptions.push_back(swippable->DragEvent().Subscribe([this](const DragEvent& e) { forwarded.push_back(e); }));
        subscriptions.push_back(swippable->SwipeEvent().Subscribe([this](const Vector2& v) { swipes.push_back(v); }));
        pointer.PointerId = 1;
        pointer.Position = Centre(rect);
    }
    void Press() { draggable->OnPointerDown(pointer); }
    // Delta and position change together, and the position carries over to later gestures: a
    // second Press starts where the previous drag left off.
    void Drag(float dx) {
        pointer.Delta = Vector2(dx, 0);
        pointer.Position = pointer.Position + pointer.Delta;
        draggable->OnDrag(pointer);
    }
    void Release() { draggable->OnPointerUp(pointer); }
    // A swipe replaces the End event, so a flick adds nothing to this count and a plain release
    // adds one.
    int Ends() const {
        int ends = 0;
        for (const DragEvent& e : forwarded) ends += e.Phase == DragPhase::End ? 1 : 0;
        return ends;
    }

    Draggable* draggable = nullptr;
    Swippable* swippable = nullptr;
    PointerEventData pointer;
    std::vector<DragEvent> forwarded;
    std::vector<Vector2> swipes;
    std::vector<Disposable> subscriptions;
};

TEST_F(SwippableTest, SmallDragsGoOnAtDoubleSpeedUpToHalfTheWidth) {
    Press();
    // The raw drag is 15 * 10 = 150 pixels, or 300 when doubled. Half the width is 200, so ten
    // steps of 20 get through and the last five drags forward nothing.
    for (int i = 0; i < 15; ++i) {
        Drag(10);
        loop.Step(0.2);  // slow: no flick
    }
    std::vector<float> steps;
    for (const DragEvent& e : forwarded) {
        EXPECT_EQ(e.Phase, DragPhase::Dragging);
        steps.push_back(e.Step.x);
    }
    EXPECT_EQ(steps, std::vector<float>(10, 20.0f));
    Release();
    // Half the width is not 90 % of it, and the drag was slow: the end goes on as it came.
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(Ends(), 1);
}

TEST_F(SwippableTest, AFlickIsASwipeAndASlowReleaseAnEnd) {
    struct Case {
        const char* Name;
        std::vector<float> Moves;
        double FrameTime;
        std::vector<Vector2> Swipes;
        int Ends;
    };
    // The quick cases move 20 pixels in 1/60 s, which is 1200 pixels per second and above the
    // threshold of 800. The slow one makes 20 / 0.5 = 40 per second.
    const std::vector<Case> cases = {
        {"quick right", {20, 20, 20}, Frame, {{1, 0}}, 0},
        {"quick left", {-20, -20, -20}, Frame, {{-1, 0}}, 0},
        {"slow right", {20, 20, 20}, 0.5, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        forwarded.clear();
        swipes.clear();
        Press();
        for (float move : c.Moves) {
            // Stepping before each move gives every sample its own time, and the release then
            // shares a frame with the last move, so no pause lowers the speed.
            loop.Step(c.FrameTime);
            Drag(move);
        }
        Release();
        EXPECT_EQ(swipes, c.Swipes);
        EXPECT_EQ(Ends(), c.Ends);
    }
}

TEST_F(SwippableTest, SamplesOfOneFrameNeverDivideByZero) {
    // Moved within one frame: as quick as it gets.
    Press();
    loop.Step();
    // Both drags fall at the same time, so distance over elapsed time would be 5 / 0. Real
    // movement in no time has to count as a flick.
    Drag(5);
    Drag(5);
    Release();
    EXPECT_EQ(swipes, (std::vector<Vector2>{{1, 0}}));
    loop.Step();
    // Not moved within one frame: speed 0, a plain end.
    swipes.clear();
    Press();
    loop.Step();
    // Here the same quotient would be 0 / 0, which is not a number; the gesture has to end plainly
    // instead.
    Drag(0);
    Drag(0);
    Release();
    EXPECT_TRUE(swipes.empty());
    // The forwarded events were not cleared after the first gesture, so a count of one also shows
    // that its swipe sent no End.
    EXPECT_EQ(Ends(), 1);
}

TEST_F(SwippableTest, TurningRestartsTheSpeedWindow) {
    Press();
    // The moves add up to 10 + 10 - 25 = -5. The turn drops the first two samples and leaves a
    // single one, so the 25-pixel jump must not pass for a flick.
    Drag(10);
    loop.Step(Frame);
    Drag(10);
    loop.Step(Frame);
    // Back past the start and let go in the same frame: only the samples after the turn count.
    Drag(-25);
    Release();
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(Ends(), 1);
}

// Three 50-pixel rows in a 300-pixel list with 10 pixels of spacing (a pitch of 60).
class OrderableElementTest : public UiFixture {
protected:
    void SetUp() override {
        list = &Box("List", {0, 0}, {200, 300});
        // With the list and its rows pivoted at their top edge, a row's anchored y is minus its
        // distance from the top of the list: 0, -60 and -120 for the three places.
        list->SetPivot({0.5f, 1.0f});
        auto& layout = list->GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(10);
        // Rows must keep their 50 pixels and not share out the spare height (300 - 3 * 50 - 2 * 10
        // = 130), or the pitch would no longer be 60.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        for (const char* name : {"A", "B", "C"}) {
            RectTransform& row = Box(name, {0, 0}, {200, 50}, list);
            row.SetPivot({0.5f, 1.0f});
            auto& element = row.GetGameObject().AddComponent<OrderableElement>();
            element.SetContainer(list);
            element.SetLayout(&layout);
            element.IsDraggable = true;
            // One counter serves all three rows, so a swap that made both rows involved report a
            // change would count twice.
            subscriptions.push_back(element.OrderChangedEvent().AsObservable().Subscribe([this](const Unit&) { ++changes; }));
        }
        // Lets the layout place the rows before a test reads their positions.
        loop.Step();
    }
    std::string Order() const {
        std::string order;
        for (int i = 0; i < list->ChildCount(); ++i) order += list->GetChild(i).GetGameObject().Name();
        return order;
    }

    RectTransform* list = nullptr;
    int changes = 0;
    std::vector<Disposable> subscriptions;
};

TEST_F(OrderableElementTest, DraggedRowSwapsOncePerPitchAndOnlyFollowsAtTheEnd) {
    // The reference stays with row A while its child index changes during the drag.
    RectTransform& a = static_cast<RectTransform&>(list->GetChild(0));
    const auto corners = list->GetWorldCorners();
    const float top = corners[1].y;
    const float x = Centre(a).x;
    // Grabs row A at its middle, 25 below the top. The moves that follow are measured from there:
    // 95 - 25 = 70 is past one pitch of 60 but short of two.
    TestInput::PointerDown(1, {x, top - 25});
    loop.Step();
    // Down a little more than one pitch: one swap.
    for (float y : {top - 45, top - 65, top - 95}) {
        TestInput::PointerMove(1, {x, y});
        loop.Step();
    }
    EXPECT_EQ(Order(), "BAC");
    EXPECT_EQ(changes, 1);
    // Down to the bottom: a second swap, then the row at the last index only follows.
    for (float y : {top - 160, top - 200, top - 290, top - 400}) {
        TestInput::PointerMove(1, {x, y});
        loop.Step();
    }
    // At 160 the row has travelled 135, past the second pitch at 120. Further moves raise no
    // event, since A is already last.
    EXPECT_EQ(Order(), "BCA");
    EXPECT_EQ(changes, 2);
    // The row's top can go no lower than 300 - 50 = 250, although the pointer has travelled 375.
    EXPECT_FLOAT_EQ(a.AnchoredPosition().y, -250.0f);  // clamped to the list's bottom
    TestInput::PointerUp(1, {x, top - 400});
    loop.Step();
    // Releasing gives the row back to the layout, at index 2 * 60.
    EXPECT_FLOAT_EQ(a.AnchoredPosition().y, -120.0f);  // back in its row
}

class ExtraSelectableTest : public UiFixture {};

TEST_F(ExtraSelectableTest, DeselectComesAFrameLaterAndOnlyWhenFocusLeavesTheElement) {
    RectTransform& dropdown = Box("Dropdown", {0, 0}, {200, 200});
    auto& extra = dropdown.GetGameObject().AddComponent<ExtraSelectable>();
    RectTransform& option = Box("Option", {0, 0}, {50, 50}, &dropdown);
    RectTransform& sibling = Box("Other", {0, 300}, {50, 50});
    int selects = 0;
    int deselects = 0;
    extra.SelectEvent().AddListener([&selects] { ++selects; });
    extra.DeselectEvent().AddListener([&deselects] { ++deselects; });

    events->SetSelectedGameObject(&dropdown.GetGameObject());
    // Selection is reported at once, without a step in between.
    EXPECT_EQ(selects, 1);
    // The option is a child of the dropdown, so focus is still inside the element and no deselect
    // may follow, even after two frames.
    events->SetSelectedGameObject(&option.GetGameObject());
    loop.StepFrames(2);
    EXPECT_EQ(deselects, 0);

    events->SetSelectedGameObject(&dropdown.GetGameObject());
    // The deselect waits a frame, by which time the new focus is known and can be told apart from
    // a move to a child.
    events->SetSelectedGameObject(&sibling.GetGameObject());
    EXPECT_EQ(deselects, 0);
    loop.Step();
    EXPECT_EQ(deselects, 1);

    events->SetSelectedGameObject(&dropdown.GetGameObject());
    // Clearing the selection counts as leaving the element too.
    events->SetSelectedGameObject(nullptr);
    loop.Step();
    EXPECT_EQ(deselects, 2);
}

class LinkableTest : public UiFixture {};

TEST_F(LinkableTest, OnlyHttpsLinksUnderTheClickOpen) {
    VMR::Tests::LogCapture logs;
    RecordingUrlOpener browser;
    // Sends links to the recorder for as long as this object lives. The recorder is declared first
    // and so outlives it.
    SystemBrowser::Override installed(browser);
    struct Case {
        const char* Markup;
        std::vector<std::string> Opened;
        size_t Errors;
    };
    const std::vector<Case> cases = {
        {"plain words without any link", {}, 0},
        {R"(<link="https://example.test/news">the latest news</link>)", {"https://example.test/news"}, 0},
        {R"x(<link="javascript:alert(1)">the latest news</link>)x", {}, 1},
        {R"(<link="file:///etc/passwd">the latest news</link>)", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Markup);
        browser.Opened.clear();
        logs.Lines.clear();
        RectTransform& rect = RectTransform::Create("News", canvasRect);
        rect.SetSizeDelta({400, 100});
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetFontSize(20);
        text.SetText(c.Markup);
        rect.GetGameObject().AddComponent<Linkable>();
        // Gives the new text a frame to be laid out before the tap looks for a link under the
        // pointer.
        loop.Step();
        const auto corners = rect.GetWorldCorners();
        // Corner 1 is the top left, so the tap lands 15 right and 10 down, on the first letters at
        // font size 20. In the link cases the whole text is the link.
        TestInput::Tap(Vector2(corners[1].x, corners[1].y) + Vector2(15, -10));
        loop.Step();
        EXPECT_EQ(browser.Opened, c.Opened);
        ASSERT_EQ(logs.Lines.size(), c.Errors);
        for (const auto& line : logs.Lines) {
            // The exact match also shows that the refused address is not written to the log.
            EXPECT_EQ(line.second, "Linkable | Refused to open a link that is not an https address");
        }
        rect.GetGameObject().SetActive(false);
    }
}

}  // namespace
