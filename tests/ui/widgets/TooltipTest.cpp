/*
 * Checks when a tooltip box shows and where it sits. Make builds an element with a box as its
 * child and hands both to the Tooltip, which reacts to clicks or hovering on the element and
 * applies its visibility to the box's CanvasGroup. One group of tests drives the pointer and
 * compares the IsVisible flag with the group's alpha, which can differ while the tooltip is not
 * initialised. The other places elements in rows, grids and columns and reads the box's local
 * position after the first step, when the shift has been applied.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/Tooltip.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Common::Tooltip;
using VMR::Core::UI::Clickable;
using VMR::Core::UI::Hoverable;

namespace {

// A base x other than zero lets a shift be told from a plain overwrite: the box ends at 5 - 40 =
// -35, stays at 5, or ends at 5 + 40 = 45.
const Vector3 BASE{5, 60, 0};
const Vector3 OFFSET{40, 0, 0};

class TooltipTest : public UiFixture {
protected:
    // An element with its tooltip box above it; the element may sit in a row of `rowSize` under `layout`.
    // The element clicks, or hovers: a tap also moves the pointer over it, so one of the two at a time.
    Tooltip& Make(RectTransform& element, LayoutGroup* layout = nullptr, bool hideOnAnyClick = false, bool hover = false) {
        auto* clickable = hover ? nullptr : &element.GetGameObject().AddComponent<Clickable>();
        auto* hoverable = hover ? &element.GetGameObject().AddComponent<Hoverable>() : nullptr;
        // The tests find the box again by this name, here and in BoxPosition, so the two must stay
        // the same.
        RectTransform& box = Box("Box", {0, 0}, {80, 40}, &element);
        box.SetLocalPosition(BASE);
        group = &box.GetGameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(0.0f);
        auto& button = box.GetGameObject().AddComponent<Button>();
        auto& tooltip = element.GetGameObject().AddComponent<Tooltip>();
        Tooltip::Parts parts;
        parts.MainParent = &element;
        parts.Container = &box;
        parts.Layout = layout;
        parts.ExternalClickable = clickable;
        parts.ExternalHoverable = hoverable;
        parts.TooltipGroup = group;
        parts.TooltipButton = &button;
        tooltip.SetParts(parts);
        tooltip.Offset = OFFSET;
        tooltip.HideOnAnyClick = hideOnAnyClick;
        // Takes effect at the first step, so a test can still switch it off after Make returns.
        tooltip.InitAtStart = true;
        return tooltip;
    }
    static Vector3 BoxPosition(const Tooltip& tooltip) { return tooltip.GetTransform().Find("Box")->LocalPosition(); }

    // Belongs to the tooltip built last; a test that calls Make twice can no longer reach the
    // first one's group through it.
    CanvasGroup* group = nullptr;
};

TEST_F(TooltipTest, LeftClickShowsAndASecondHides) {
    RectTransform& element = Box("Element", {0, -200}, {100, 100});
    Tooltip& tooltip = Make(element);
    loop.Step();
    EXPECT_FALSE(tooltip.IsVisible);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    TestInput::Tap(Centre(element));
    loop.Step();
    EXPECT_TRUE(tooltip.IsVisible);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());

    TestInput::Tap(Centre(element));
    loop.Step();
    EXPECT_FALSE(tooltip.IsVisible);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());

    TestInput::Tap(Centre(element));
    loop.Step();
    // The box must be showing again before it is tapped, or the final check would pass without the
    // tap doing anything.
    ASSERT_TRUE(tooltip.IsVisible);
    TestInput::Tap(Centre(dynamic_cast<RectTransform&>(*element.Find("Box"))));
    loop.Step();
    EXPECT_FALSE(tooltip.IsVisible) << "a click on the box hides it";
}

TEST_F(TooltipTest, HoverShowsWhileTheBoxLetsThePointerThrough) {
    RectTransform& element = Box("Element", {0, -200}, {100, 100});
    Tooltip& tooltip = Make(element, nullptr, false, true);
    loop.Step();
    auto* boxImage = element.Find("Box")->GetGameObject().GetComponent<Image>();
    TestInput::Hover(Centre(element));
    loop.Step();
    EXPECT_TRUE(tooltip.IsVisible);
    // While hovering shows the box, its image is no raycast target; it becomes one again once the
    // pointer has left.
    EXPECT_FALSE(boxImage->RaycastTarget());
    TestInput::Hover({-900, 500});
    loop.Step();
    EXPECT_FALSE(tooltip.IsVisible);
    EXPECT_TRUE(boxImage->RaycastTarget());
}

TEST_F(TooltipTest, HideOnAnyClickHidesOnARightClickAnywhere) {
    RectTransform& element = Box("Element", {0, -200}, {100, 100});
    Tooltip& tooltip = Make(element, nullptr, true);
    loop.Step();
    tooltip.SetVisible(true);
    loop.Step();
    EXPECT_TRUE(tooltip.IsVisible);
    // Far from the element and with the other button, so the element's own click handling cannot
    // be what hides the box.
    TestInput::Tap({-800, 400}, 0, InputButton::Right);
    loop.Step();
    EXPECT_FALSE(tooltip.IsVisible);
}

TEST_F(TooltipTest, NotInitialisedKeepsTheBoxHiddenWhileTheEventFollows) {
    RectTransform& element = Box("Element", {0, -200}, {100, 100});
    Tooltip& tooltip = Make(element);
    tooltip.InitAtStart = false;
    std::vector<bool> seen;
    auto subscription = tooltip.VisibilityChangeEvent().Subscribe([&](const bool& visible) { seen.push_back(visible); });
    loop.Step();
    // Put back to 0 after start, so that the check below sees just what the tap does to the group.
    // The flag and the event must follow the tap while the alpha stays put.
    group->SetAlpha(0.0f);
    TestInput::Tap(Centre(element));
    loop.Step();
    EXPECT_TRUE(tooltip.IsVisible);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(seen.back(), true);
    tooltip.SetInitialized(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "only the next application shows it";
}

TEST_F(TooltipTest, BoxIsShiftedByTheElementsPlaceInItsRow) {
    struct Case {
        std::string Name;
        bool Grid;
        int RowSize;
        int Index;
        float Sign;
    };
    // In a row the first element shifts its box by -1 offset, the last by +1 and one in between
    // not at all; an only child counts as first. In a grid of 4 columns the column decides: index
    // 4 is 4 % 4 = 0 and gives -1, index 5 is column 1 and gives +1, while columns 2 and 3 give 0.
    const Case cases[] = {
        {"only child of a row", false, 1, 0, -1}, {"first of three", false, 3, 0, -1}, {"middle of three", false, 3, 1, 0},
        {"last of three", false, 3, 2, 1},        {"grid column 0", true, 8, 4, -1},   {"grid column 1", true, 8, 5, 1},
        {"grid column 2", true, 8, 2, 0},         {"grid column 3", true, 8, 7, 0},
    };
    for (const Case& test : cases) {
        RectTransform& row = Box("Row", {0, 0}, {800, 400});
        LayoutGroup* layout = nullptr;
        if (test.Grid) {
            auto& grid = row.GetGameObject().AddComponent<GridLayoutGroup>();
            grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(4);
            layout = &grid;
        } else {
            layout = &row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        }
        Tooltip* tooltip = nullptr;
        for (int i = 0; i < test.RowSize; ++i) {
            RectTransform& element = Box("Element" + std::to_string(i), {0, 0}, {100, 100}, &row);
            // The tooltip is made before its later siblings exist, so its place has to be worked
            // out at the step, once the row is full. Counted here, the middle of three would pass
            // for the last of two and shift by +1.
            if (i == test.Index) tooltip = &Make(element, layout);
        }
        loop.Step();
        const Vector3 expected = BASE + OFFSET * test.Sign;
        EXPECT_FLOAT_EQ(BoxPosition(*tooltip).x, expected.x) << test.Name;
        EXPECT_FLOAT_EQ(BoxPosition(*tooltip).y, expected.y) << test.Name;
        // Takes the tooltip with it, so the pointer is not used past this line.
        engine.DestroyImmediate(row.GetGameObject());
    }
}

TEST_F(TooltipTest, WithoutALayoutOrUnderAVerticalOneTheBoxNeverMoves) {
    RectTransform& column = Box("Column", {0, 0}, {200, 800});
    auto& vertical = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& first = Box("First", {0, 0}, {100, 100}, &column);
    // As first child this element would get x = -35 in a horizontal row; under a vertical layout
    // it keeps 5.
    Tooltip& inColumn = Make(first, &vertical);
    RectTransform& loose = Box("Loose", {300, 0}, {100, 100});
    Tooltip& alone = Make(loose);
    loop.Step();
    EXPECT_FLOAT_EQ(BoxPosition(inColumn).x, BASE.x);
    EXPECT_FLOAT_EQ(BoxPosition(alone).x, BASE.x);
}

TEST_F(TooltipTest, AbsentClickableLeavesTheEarlierAttachment) {
    RectTransform& element = Box("Element", {0, -200}, {100, 100});
    Tooltip& tooltip = Make(element);
    loop.Step();
    // Passing null after start does not detach the clickable attached earlier, so the tap still
    // shows the box.
    tooltip.SetExternalClickable(nullptr);
    TestInput::Tap(Centre(element));
    loop.Step();
    EXPECT_TRUE(tooltip.IsVisible);
}

}  // namespace
