/*
 * Exercises scroll view helpers by dragging, scrolling and tapping real lists, then comparing
 * positions, sizes and published events. A shared fixture builds a vertical list and plays a drag
 * as one pointer move per frame, and two derived fixtures add sticky elements under a header or a
 * horizontal carousel of focusable items. Inertia is off in both lists, so the position after a
 * drag depends only on the drag and on what the helper does with it. The helpers get their parts
 * before the loop steps, because they start during those steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "ui/widgets/ScrollRectFocusItem.h"
#include "ui/widgets/StickyButtonsOnScroll.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::UI;

namespace {

class ScrollHelpersTest : public UiFixture {
protected:
    // A vertical list: a 600 x 800 viewport over 3000-high content hanging from its top.
    template <class Scroll = ScrollRect>
    Scroll& VerticalList() {
        // Content is anchored and pivoted at its top edge, so its anchored y equals the distance
        // scrolled: 0 at the top and 3000 - 800 = 2200 at the end. Clamped movement keeps it
        // inside that range however far a drag goes.
        viewport = &Box("Viewport", {0, -50}, {600, 800});
        viewport->GetGameObject().AddComponent<RectMask2D>();
        content = &RectTransform::Create("Content", *viewport);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        auto& scroll = viewport->GetGameObject().AddComponent<Scroll>();
        scroll.SetContent(content);
        scroll.SetViewport(viewport);
        scroll.SetHorizontal(false);
        scroll.SetInertia(false);
        scroll.SetMovementType(ScrollRect::MovementType::Clamped);
        return scroll;
    }
    // Moves the pointer in equal parts with a frame after each, so that the scroll view sees a
    // gradual drag and not one jump. The last part has a factor of 1, which puts the release
    // exactly where the last move ended.
    void Drag(Vector2 from, Vector2 by, int steps = 12) {
        TestInput::PointerDown(0, from);
        loop.Step();
        for (int step = 1; step <= steps; ++step) {
            TestInput::PointerMove(0, from + by * (static_cast<float>(step) / static_cast<float>(steps)));
            loop.Step();
        }
        TestInput::PointerUp(0, from + by);
        loop.Step();
    }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollHelpersTest, ExtendedScrollRectReportsAfterItsOwnHandling) {
    auto& scroll = VerticalList<ExtendedScrollRect>();
    // Stepping before subscribing keeps whatever happens during start-up out of the log.
    loop.Step();
    std::vector<std::string> seen;
    std::vector<Disposable> subscriptions;
    subscriptions.push_back(scroll.BeginDragEvent().Subscribe([&](const auto&) { seen.push_back("begin"); }));
    subscriptions.push_back(scroll.DragEvent().Subscribe([&](const auto&) {
        // A drag raises one event per move, so repeats in a row are folded into one entry and the
        // order can be compared without depending on the number of steps.
        if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
    }));
    subscriptions.push_back(scroll.EndDragEvent().Subscribe([&](const auto&) { seen.push_back("end"); }));
    subscriptions.push_back(scroll.ScrollEvent().Subscribe([&](const auto&) { seen.push_back("scroll"); }));
    Drag(Centre(*viewport), {0, 300});
    // The events are additions to the normal behaviour: the list must still scroll by itself. The
    // log also shows that only the wheel raises the scroll event, not the drag.
    EXPECT_GT(content->AnchoredPosition().y, 0.0f) << "the list moved itself";
    TestInput::Scroll(Centre(*viewport), {0, -1});
    loop.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end", "scroll"}));
}

class StickyTest : public ScrollHelpersTest {
protected:
    // Builds the list together with a header above the viewport and one element over it. Both
    // boxes are always created; the flags only decide whether the component is told about them.
    StickyButtonsOnScroll& Sticky(bool withHeader = true, bool withElement = true) {
        ScrollRect& scroll = VerticalList();
        header = &Box("Header", {0, 450}, {1900, 100});
        sticky = &Box("Sticky", {0, 100}, {200, 60});
        auto& component = canvasRect->GetGameObject().AddComponent<StickyButtonsOnScroll>();
        std::vector<RectTransform*> elements;
        if (withElement) elements.push_back(sticky);
        component.SetParts(&scroll, elements, withHeader ? header : nullptr);
        // The component gets two frames to initialise before a test looks at it.
        loop.StepFrames(2);
        return component;
    }
    // World corners run clockwise from the bottom left, so index 0 gives the bottom edge and index
    // 1 the top edge.
    float Top(const RectTransform& rect) const { return rect.GetWorldCorners()[1].y; }
    float Bottom(const RectTransform& rect) const { return rect.GetWorldCorners()[0].y; }

    RectTransform* header = nullptr;
    RectTransform* sticky = nullptr;
};

TEST_F(StickyTest, ElementStopsBelowTheHeaderAndComesBackExactly) {
    StickyButtonsOnScroll& component = Sticky();
    ASSERT_TRUE(component.IsInitialized());
    const Vector2 initial = sticky->AnchoredPosition();

    // The element's top is at 100 + 30 = 130 and the header's bottom at 450 - 50 = 400. A drag of
    // 150 stays short of the header, so the element moves exactly as far as the content.
    Drag(Centre(*viewport), {0, 150}, 6);
    EXPECT_NEAR(sticky->AnchoredPosition().y - initial.y, content->AnchoredPosition().y, 0.01f) << "it follows the list";
    // Following freely, the element would now be far above the header, so it has to be held
    // StickyOffset below its bottom edge while the content scrolls on.
    Drag(Centre(*viewport), {0, 700});
    EXPECT_NEAR(Top(*sticky), Bottom(*header) - component.StickyOffset, 0.01f) << "held below the header";

    // The way back is longer than the 850 dragged so far, so clamping brings the content to 0. The
    // element is then compared for exact equality: returning must restore the recorded position,
    // not add up deltas with rounding errors.
    Drag(Centre(*viewport), {0, -1200});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f) << "back at the top";
    EXPECT_EQ(sticky->AnchoredPosition(), initial);
}

TEST_F(StickyTest, NoticeWithoutVerticalMovementMovesNothing) {
    StickyButtonsOnScroll& component = Sticky();
    ASSERT_TRUE(component.IsInitialized());
    const Vector2 initial = sticky->AnchoredPosition();
    // Only x changes here, which still counts as movement of the list but has a vertical delta of
    // 0.
    content->SetAnchoredPosition({40, 0});
    loop.Step();
    EXPECT_EQ(sticky->AnchoredPosition(), initial);
    // From y = 0 to 100 the delta is 100, so the sideways move before it must have left the
    // recorded y intact.
    content->SetAnchoredPosition({40, 100});
    loop.Step();
    EXPECT_FLOAT_EQ(sticky->AnchoredPosition().y, initial.y + 100.0f) << "the next delta counts from the recorded position";
}

TEST_F(StickyTest, WithoutHeaderOrElementItNeverStartsAndResetDoesNothing) {
    for (bool withHeader : {false, true}) {
        // The second argument is the opposite of the first, so each pass leaves out exactly one
        // part: first the header, then the element.
        StickyButtonsOnScroll& component = Sticky(withHeader, !withHeader);
        EXPECT_FALSE(component.IsInitialized());
        content->SetAnchoredPosition({0, 200});
        loop.Step();
        // Without initialisation there is no recorded start to return to, so the content has to
        // stay at 200.
        component.ResetPosition();
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200.0f);
        // The component sits on the shared canvas and would survive into the next pass, so it is
        // removed by itself, ahead of the objects it was given.
        engine.DestroyImmediate(component);
        engine.DestroyImmediate(viewport->GetGameObject());
        engine.DestroyImmediate(header->GetGameObject());
        engine.DestroyImmediate(sticky->GetGameObject());
        loop.Step();
    }
}

class FocusItemTest : public ScrollHelpersTest {
protected:
    ScrollRectFocusItem& Carousel(int count) {
        viewport = &Box("Viewport", {0, 0}, {600, 200});
        viewport->GetGameObject().AddComponent<RectMask2D>();
        content = &RectTransform::Create("Content", *viewport);
        // Anchored and pivoted at the left edge, the content's anchored x is the distance from the
        // viewport's left side to the first item.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({2000, 200});
        auto& layout = content->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        layout.SetSpacing(10);
        // The layout takes each item's width from its preferred width, which is the value the
        // focus helper changes. Without expansion, the rest of the 2000-wide content stays empty
        // and does not stretch the items.
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        scroll = &viewport->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        // Centring an item near the start pushes the content's left edge into the viewport, for
        // example to x = 65 for item 1 of three. A clamped list would pull it back to 0.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        auto& focus = viewport->GetGameObject().AddComponent<ScrollRectFocusItem>();
        ScrollRectFocusItem::Parts parts;
        parts.ScrollRect = scroll;
        parts.Viewport = viewport;
        parts.ContentRect = content;
        parts.HorizontalLayout = &layout;
        focus.SetParts(parts);
        // Subscribed before any item is added, so start-up may already leave entries here; tests
        // that care clear the list first.
        subscription = focus.FocusItemEvent().Subscribe([this](const int& index) { published.push_back(index); });
        loop.Step();
        for (int i = 0; i < count; ++i) {
            RectTransform& item = Box("Item" + std::to_string(i), {0, 0}, {100, 100}, content);
            auto& size = item.GetGameObject().AddComponent<LayoutElement>();
            size.SetPreferredWidth(100);
            size.SetPreferredHeight(100);
            item.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
            items.push_back(&item);
            focus.AddItem(item, i);
        }
        loop.Step();
        return focus;
    }
    ~FocusItemTest() override { subscription.Dispose(); }
    std::vector<float> Widths() const {
        std::vector<float> widths;
        for (RectTransform* item : items) widths.push_back(item->GetComponent<LayoutElement>()->PreferredWidth());
        return widths;
    }
    // Zero means centred, as 300 is half of the 600-wide viewport. With item 1 of three in focus
    // the widths are 140, 170 and 140, so its centre lies at 140 + 10 + 85 = 235, and a content x
    // of 65 gives 235 + 65 - 300 = 0.
    float DistanceFromCentre(int index) const {
        return items[static_cast<size_t>(index)]->AnchoredPosition().x + content->AnchoredPosition().x - 300.0f;
    }

    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> items;
    std::vector<int> published;
    Disposable subscription;
};

TEST_F(FocusItemTest, FocusedItemGrowsAndItsNeighboursALittle) {
    ScrollRectFocusItem& focus = Carousel(3);
    focus.ScaleItem(2);
    // The focused item is 170 wide, a direct neighbour 140 and the others 100. Moving the focus
    // must also shrink items that lose their place, as item 2 does in the next check.
    EXPECT_EQ(Widths(), (std::vector<float>{100, 140, 170}));
    focus.ScaleItem(1);
    EXPECT_EQ(Widths(), (std::vector<float>{140, 170, 140}));
    focus.ScaleItem(3);
    EXPECT_EQ(Widths(), (std::vector<float>{140, 170, 140})) << "an index outside the items is ignored";
}

TEST_F(FocusItemTest, DragEndSnapsTheNearerItemAndPublishesItEvenUnchanged) {
    ScrollRectFocusItem& focus = Carousel(3);
    focus.FocusItem(1, true);
    loop.Step();
    published.clear();
    EXPECT_NEAR(DistanceFromCentre(1), 0.0f, 0.5f);

    // Part of the way towards the next item, nearer to the one in focus.
    Drag(Centre(*viewport), {-40, 0}, 4);
    EXPECT_NEAR(DistanceFromCentre(1), 0.0f, 0.5f);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), 1);
    EXPECT_EQ(focus.FocusedIndex(), 1);

    published.clear();
    // Now item 1 ends about 130 off centre while item 2, which began 165 away, is only about 35
    // off, so the focus moves on.
    Drag(Centre(*viewport), {-130, 0}, 6);
    EXPECT_NEAR(DistanceFromCentre(2), 0.0f, 0.5f);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), 2);
    EXPECT_EQ(focus.FocusedIndex(), 2);
}

TEST_F(FocusItemTest, ClickOnAnItemFocusesIt) {
    ScrollRectFocusItem& focus = Carousel(3);
    TestInput::Tap(Centre(*items[2]));
    loop.Step();
    EXPECT_EQ(focus.FocusedIndex(), 2);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), 2);
    EXPECT_EQ(Widths(), (std::vector<float>{100, 140, 170}));
    // Focus and widths are settled one step after the tap, but the position is checked a step
    // later, once the layout has placed the resized items.
    loop.Step();
    EXPECT_NEAR(DistanceFromCentre(2), 0.0f, 0.5f);
}

}  // namespace
