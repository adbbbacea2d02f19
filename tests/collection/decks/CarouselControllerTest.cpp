/*
 * Drives the carousel through simulated frames and pointer input, and checks which item it
 * selects, announces and centres. The fixture builds a viewport, a row of items and two buttons,
 * and collects the announced indexes in Focused. Rows that overflow the viewport loop and snap by
 * themselves, while rows that fit leave dragging to the scroll view. Time moves only when a test
 * steps the loop, so the waits between actions are part of each scenario: they let a running
 * centring finish before the next input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/widgets/CarouselController.h"

namespace {

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Common::UI::CarouselController;

// Decides the mode: five items with gaps of 20 need 5 x 100 + 4 x 20 = 580 and loop in 400, while
// three need 340 and fit in 600.
struct RowShape {
    int Items;
    float Gap;
    float ViewportWidth;
};

// Items of 100 on a row filling a viewport at the canvas centre, with previous and next buttons below.
class CarouselControllerTest : public UiFixture {
protected:
    // Can be called again within one test. Focused is restarted here but Items is only appended
    // to, so such a test must clear Items itself.
    CarouselController& Build(RowShape shape, bool startActive = true) {
        RectTransform& viewport = Box("Viewport", {0, 0}, {shape.ViewportWidth, 200});
        RectTransform& row = RectTransform::Create("Row", viewport);
        // Stretched over the viewport with no extra size and a pivot on the left edge, so the
        // row's x position is its shift from the viewport's left side.
        row.SetAnchors({0, 0}, {1, 1});
        row.SetPivot({0, 0.5f});
        row.SetSizeDelta({0, 0});
        auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        layout.SetSpacing(shape.Gap);
        layout.SetChildAlignment(TextAnchor::MiddleLeft);
        // The layout may only place the items, not resize them. Otherwise they would lose their
        // width of 100, on which the distances in these tests rest.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
        scroll.SetViewport(&viewport);
        scroll.SetContent(&row);
        scroll.SetVertical(false);
        // Switched off before the carousel is added, so the component then joins an inactive
        // object.
        if (!startActive) viewport.GetGameObject().SetActive(false);
        auto& carousel = viewport.GetGameObject().AddComponent<CarouselController>();
        Previous = &Box("Previous", {-150, -160}, {80, 80}).GetGameObject().AddComponent<Button>();
        Next = &Box("Next", {150, -160}, {80, 80}).GetGameObject().AddComponent<Button>();
        carousel.SetParts({&scroll, &viewport, &layout, Previous, Next});
        carousel.SetTuning({AnimationCurve::Linear(0, 0, 1, 1), 1.3f, 1.0f});
        for (int i = 0; i < shape.Items; ++i) {
            RectTransform& item = Box("Item" + std::to_string(i), {0, 0}, {100, 100}, &row);
            // The Clickable is on the item before AddItem receives it, and the last test relies on
            // taps on items being announced.
            item.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
            carousel.AddItem(item, i);
            Items.push_back(&item);
        }
        Focused = {};
        Subscription = carousel.FocusItemEvent().Subscribe([this](int index) { Focused.push_back(index); });
        Row = &row;
        return carousel;
    }
    // Pressed on the viewport, moved by `step` per frame for `frames` frames, released where it stopped.
    void Flick(const CarouselController& carousel, float step, int frames = 4) {
        // The cast holds because Build puts the carousel on the viewport, which is a
        // RectTransform.
        Vector2 at = Centre(static_cast<const RectTransform&>(carousel.GetTransform()));
        TestInput::PointerDown(0, at);
        // Press, moves and release each get a frame of their own, so the movement is seen as a
        // speed per frame and not as one jump.
        loop.Step();
        for (int i = 0; i < frames; ++i) {
            at.x += step;
            TestInput::PointerMove(0, at);
            loop.Step();
        }
        // Released at the last point reached, so the release adds no movement of its own.
        TestInput::PointerUp(0, at);
        loop.Step();
    }
    void Click(Button& button) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(button.GetTransform())));
        loop.StepFrames(2);
    }

    Button* Previous = nullptr;
    Button* Next = nullptr;
    RectTransform* Row = nullptr;
    std::vector<RectTransform*> Items;
    std::vector<int> Focused;
    // Declared last and therefore destroyed before Focused, which its callback writes to.
    Disposable Subscription;
};

// Five items of 100 with gaps of 20 overflow a 400 viewport: the row loops.
constexpr RowShape LOOPING{5, 20, 400};

TEST_F(CarouselControllerTest, SelectAndTheButtonsWrapAtBothEnds) {
    auto& carousel = Build(LOOPING);
    loop.StepFrames(2);
    ASSERT_FALSE(carousel.IsFitMode());
    struct Case {
        const char* What;
        std::function<void()> Act;
        int Expected;
    };
    // The cases share one carousel and run in order. The two button cases first select their own
    // starting item and wait for it to settle, so they do not depend on the case before.
    const std::vector<Case> cases{
        {"Select(-1) picks the last", [&] { carousel.Select(-1); }, 4},
        {"Select(n) picks the first", [&] { carousel.Select(5); }, 0},
        {"Select(2) is taken as it is", [&] { carousel.Select(2); }, 2},
        {"previous on the first picks the last",
         [&] {
             carousel.Select(0);
             loop.StepSeconds(0.6);
             Click(*Previous);
         },
         4},
        {"next on the last picks the first",
         [&] {
             carousel.Select(4);
             loop.StepSeconds(0.6);
             Click(*Next);
         },
         0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.What);
        entry.Act();
        EXPECT_EQ(carousel.SelectedIndex(), entry.Expected);
        ASSERT_FALSE(Focused.empty());
        // Only the last entry is compared, because the list also holds the start-up snap and the
        // earlier cases.
        EXPECT_EQ(Focused.back(), entry.Expected);
        loop.StepSeconds(0.6);
    }
}

TEST_F(CarouselControllerTest, AnEvenRowStartsHalfAnItemOffAndAnOddOneAtZero) {
    // Viewports narrow enough to loop, wide enough that no item moves across on the first frame.
    for (const auto& [shape, offset] : std::vector<std::pair<RowShape, float>>{{{4, 20, 460}, 50.0f}, {{5, 20, 520}, 0.0f}}) {
        SCOPED_TRACE(shape.Items);
        auto& carousel = Build(shape);
        // The first frame places the row from its start, then snaps the nearest item in.
        loop.Step();
        // The offset of 50 is half of an item's width of 100; the gap of 20 plays no part in it.
        EXPECT_FLOAT_EQ(Row->AnchoredPosition().x, offset);
        EXPECT_TRUE(carousel.IsCentering());
        ASSERT_EQ(Focused.size(), 1u);
        Destroy(carousel.GetGameObject());
        // The row and its items hang under the destroyed viewport, so the pointers kept here must
        // not be used again.
        Items.clear();
        loop.Step();
    }
}

TEST_F(CarouselControllerTest, AFlickHandsAtMostThirteenUnitsPerFrameInEitherDirection) {
    for (const float step : {90.0f, -90.0f}) {
        SCOPED_TRACE(step);
        auto& carousel = Build(LOOPING);
        loop.StepSeconds(0.6);
        ASSERT_FALSE(carousel.IsCentering());
        Flick(carousel, step);
        // Ninety units per frame is far above the limit of 13, so the speed is cut to the limit
        // and keeps the sign of the drag.
        EXPECT_FLOAT_EQ(carousel.DragVelocity(), std::copysign(CarouselController::MAX_VELOCITY, step));
        Destroy(carousel.GetGameObject());
        Items.clear();
        loop.Step();
    }
}

TEST_F(CarouselControllerTest, TheInertiaSlowsLinearlyAndSnapsOnceItsStepFallsBelowTheMinimum) {
    auto& carousel = Build(LOOPING);
    loop.StepSeconds(0.6);
    Flick(carousel, 90.0f);
    const size_t before = Focused.size();
    // 13 x (1 - t) stays above 0.8 until t passes 0.938 s.
    loop.StepSeconds(0.9);
    EXPECT_FALSE(carousel.IsCentering());
    EXPECT_EQ(Focused.size(), before);
    // The total is now 0.96 s, where 13 x 0.04 = 0.52 lies below the minimum of 0.8. At 0.9 s the
    // step was still 1.3.
    loop.StepSeconds(0.06);
    EXPECT_TRUE(carousel.IsCentering());
    EXPECT_EQ(Focused.size(), before + 1);
}

TEST_F(CarouselControllerTest, AFrameThatCarriesTheInertiaPastItsTimeEndsItWithoutSnapping) {
    auto& carousel = Build(LOOPING);
    loop.StepSeconds(0.6);
    Flick(carousel, 90.0f);
    const size_t before = Focused.size();
    // After 0.5 s the step is still 6.5. The next frame lands at 1.1 s, past the end of the
    // inertia, so no frame ever sees a step between 0 and 0.8, and that is what would start the
    // snap.
    loop.Step(0.5);
    loop.Step(0.6);
    loop.StepFrames(3);
    EXPECT_FALSE(carousel.IsCentering());
    EXPECT_EQ(Focused.size(), before);
}

TEST_F(CarouselControllerTest, AnItemHalfwayBetweenTwoSnapsToTheOneAddedFirst) {
    // Six items of 100 and gaps of 100 on 1200: the row starts 50 off, items 2 and 3 lie 100 either side
    // of the centre, and no item has to move across on the first frame.
    auto& carousel = Build({6, 100, 1200});
    loop.Step();
    // The items and the gaps between them take 1100, less than the viewport, yet the row loops.
    // With one gap counted for each item it comes to 6 x 200 = 1200.
    ASSERT_FALSE(carousel.IsFitMode());
    // From the left edge, item 2 has its centre at 50 + 2 x 200 + 50 = 500 and item 3 at 700, both
    // 100 away from the middle at 600.
    ASSERT_EQ(Focused, std::vector<int>{2});
    EXPECT_EQ(carousel.SelectedIndex(), 2);
}

TEST_F(CarouselControllerTest, ReselectingTheCentredItemAnnouncesItAgainWithoutMoving) {
    auto& carousel = Build(LOOPING);
    loop.StepSeconds(0.6);
    carousel.Select(3);
    // A centring ends a few units short of its target, so a second, short one may follow it.
    loop.StepSeconds(1.5);
    ASSERT_FALSE(carousel.IsCentering());
    Focused.clear();
    carousel.Select(3);
    // No frame runs between the selection and this check, so the announcement has to come from
    // within Select.
    EXPECT_EQ(Focused, std::vector<int>{3});
    EXPECT_FALSE(carousel.IsCentering());
}

TEST_F(CarouselControllerTest, InFitModeTheScrollViewTakesTheDragAndNoSnapFollows) {
    auto& carousel = Build({3, 20, 600});
    loop.StepFrames(2);
    ASSERT_TRUE(carousel.IsFitMode());
    EXPECT_TRUE(Focused.empty()) << "fit mode snaps only on request";
    // Taken before the drag and compared after 1.5 s, so a movement during the drag is allowed as
    // long as the row comes back.
    const float position = carousel.CurrentPosition();
    Flick(carousel, 60.0f);
    loop.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(carousel.CurrentPosition(), position);
    EXPECT_FALSE(carousel.IsCentering());
    EXPECT_TRUE(Focused.empty());
}

TEST_F(CarouselControllerTest, ASingleItemInFitModeCentresAtTheStart) {
    auto& carousel = Build({1, 20, 600});
    loop.StepFrames(2);
    ASSERT_TRUE(carousel.IsFitMode());
    carousel.Select(0);
    EXPECT_EQ(carousel.TargetPosition(), 0.0f);
    loop.StepSeconds(0.6);
    // With a single item the first is also the last, and an index divided by the last index would
    // be 0 / 0. The check makes sure that no NaN reaches the scroll view.
    EXPECT_FALSE(std::isnan(carousel.GetGameObject().GetComponent<ScrollRect>()->HorizontalNormalizedPosition()));
    EXPECT_TRUE(carousel.GetGameObject().GetComponent<ScrollRect>()->Enabled()) << "the scroll view is back once centred";
}

TEST_F(CarouselControllerTest, ARowWithoutActiveItemsIgnoresSelectAndTheButtons) {
    auto& carousel = Build({0, 20, 400});
    loop.StepFrames(2);
    // With no items there is no count to wrap the index by, so the call must end without choosing
    // or announcing anything.
    carousel.Select(1);
    Click(*Next);
    Click(*Previous);
    EXPECT_TRUE(Focused.empty());
    EXPECT_EQ(carousel.ItemCount(), 0);
}

TEST_F(CarouselControllerTest, ItemsAddedAfterTheStartAreBrowsedSelectedAndReplacedLikeTheFirstOnes) {
    auto& carousel = Build({0, 20, 400});
    loop.StepFrames(2);
    ASSERT_EQ(carousel.ItemCount(), 0);
    // The list comes after the row has shown, as a server answer does.
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Parented to the existing row and not stored in Items, so this test checks by index
            // only.
            RectTransform& item = Box("Late" + std::to_string(i), {0, 0}, {100, 100}, Row);
            item.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
            carousel.AddItem(item, i);
        }
    };
    add(5);
    carousel.Select(3);
    EXPECT_EQ(carousel.ItemCount(), 5) << "a selection takes the new items in at once";
    EXPECT_EQ(carousel.SelectedIndex(), 3);
    EXPECT_FALSE(carousel.IsFitMode());
    loop.StepSeconds(0.6);
    Click(*Next);
    EXPECT_EQ(carousel.SelectedIndex(), 4);
    loop.StepSeconds(0.6);
    Click(*Next);
    EXPECT_EQ(carousel.SelectedIndex(), 0) << "the late row wraps as any other";

    // A new list replaces the old one: the cleared items are no longer browsed.
    carousel.Clear();
    add(2);
    // Unlike the first batch, these items are not followed by a Select, so the frames are what
    // takes them in before the count and the mode are read.
    loop.StepFrames(2);
    EXPECT_EQ(carousel.ItemCount(), 2);
    EXPECT_TRUE(carousel.IsFitMode()) << "two items fit in the viewport";
    Focused.clear();
    carousel.Select(-1);
    EXPECT_EQ(Focused, std::vector<int>{1});
}

TEST_F(CarouselControllerTest, TheCentredItemGrowsToTheBiggerScaleAndAClickOnAnItemAnnouncesIt) {
    auto& carousel = Build(LOOPING);
    loop.StepSeconds(0.6);
    carousel.Select(1);
    loop.StepSeconds(1.5);
    // The tolerance is needed because a centring may end a few units short of its target, which
    // leaves the scale slightly under 1.3.
    EXPECT_NEAR(Items[1]->LocalScale().x, 1.3f, 0.02f);
    EXPECT_LT(Items[0]->LocalScale().x, 1.3f);
    carousel.ScaleItem(4);
    EXPECT_FLOAT_EQ(Items[4]->LocalScale().x, 1.3f);
    // Direct neighbours get the middle between 1 and 1.3. Item 4 is the last of five, so its
    // neighbours are 3 and, across the wrap, 0; item 2 is two steps away and stays at 1.
    EXPECT_FLOAT_EQ(Items[3]->LocalScale().x, 1.15f);
    EXPECT_FLOAT_EQ(Items[0]->LocalScale().x, 1.15f) << "the neighbour across the wrap";
    EXPECT_FLOAT_EQ(Items[2]->LocalScale().x, 1.0f);
    Focused.clear();
    TestInput::Tap(Centre(*Items[1]));
    loop.StepFrames(2);
    ASSERT_FALSE(Focused.empty());
    // The first entry is the tap's own announcement; a snap in the following frames could add more
    // behind it.
    EXPECT_EQ(Focused.front(), 1);
}

}  // namespace
