/*
 * Checks a layout group that puts children of differing sizes into rows with a fixed number of
 * children. Grid builds a group and appends its children to the shared items list, a loop step
 * runs the layout, and TopLeft then gives each child's offset for comparison. Expected values are
 * worked out by hand or, in one test, taken from a plain horizontal or vertical group with the
 * same settings. A test that builds several grids must clear items first, since the checks index
 * it from zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFixture.h"
#include "ui/pointer/GridLayoutAutoFlowComponent.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::GridLayoutAutoFlowComponent;

namespace {

struct Child {
    float Width;
    float Height;
};

// Seven children of assorted preferred sizes, rows of 3, 3 and 1 with spacing (10, 6) and padding 5.
const std::vector<Child> SEVEN = {{40, 20}, {50, 30}, {60, 25}, {30, 10}, {30, 10}, {30, 40}, {100, 15}};

class GridLayoutAutoFlowTest : public UiFixture {
protected:
    GridLayoutAutoFlowComponent& Grid(const std::vector<Child>& children, int count) {
        RectTransform& rect = RectTransform::Create("Grid", canvasRect);
        // Exactly the preferred size of the seven children, so the rows as a whole have no slack
        // and alignment shows only within a row.
        rect.SetSizeDelta({180, 107});
        GridLayoutAutoFlowComponent& grid = rect.GetGameObject().AddComponent<GridLayoutAutoFlowComponent>();
        grid.SetPadding({5, 5, 5, 5});
        grid.spacing({10, 6});
        grid.constraintCount(count);
        // Without forced expansion the children keep their preferred sizes instead of sharing out
        // spare room.
        grid.childForceExpandWidth(false);
        grid.childForceExpandHeight(false);
        for (const Child& child : children) items.push_back(&Element(rect, child));
        return grid;
    }
    static RectTransform& Element(RectTransform& parent, Child size) {
        RectTransform& rect = RectTransform::Create("Item", parent);
        LayoutElement& element = rect.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(size.Width);
        element.SetPreferredHeight(size.Height);
        return rect;
    }
    // Left and top of a child, from its parent's top-left corner (y down).
    static Vector2 TopLeft(const RectTransform& child) {
        // Throws std::bad_cast if the parent is not a RectTransform.
        const Rect parent = dynamic_cast<const RectTransform&>(*child.Parent()).GetRect();
        const Rect own = child.GetRect();
        // Rects are relative to each element's own pivot and y points up, so the child's top edge
        // is subtracted from the parent's and the sign turned. For a centred 40-wide child in a
        // centred 180-wide parent, a local x of -65 gives -65 - 20 + 90 = 5. Rotation and scale
        // are not taken into account.
        const Vector3 local = child.LocalPosition();
        return {local.x + own.x - parent.x, -(local.y + own.y + own.height - (parent.y + parent.height))};
    }

    std::vector<RectTransform*> items;
};

TEST_F(GridLayoutAutoFlowTest, SevenChildrenFlowIntoRowsOfThreeThreeAndOne) {
    GridLayoutAutoFlowComponent& grid = Grid(SEVEN, 3);
    loop.Step();
    // Widest row 40+50+60 + 2 spacings, plus padding; rows 30, 40 and 15 thick, 2 spacings, padding.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 180.0f);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 107.0f);
    // Each child starts after the widths before it: 5, 5 + 40 + 10 = 55, 55 + 50 + 10 = 115. Rows
    // start after the thickest child of the row above: 5 + 30 + 6 = 41, then 41 + 40 + 6 = 87.
    // Columns therefore do not line up from row to row.
    const std::vector<Vector2> expected = {{5, 5},  {55, 5},  {115, 5}, {5, 41},
                                           {45, 41}, {85, 41}, {5, 87}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(TopLeft(*items[i]), expected[i]) << "child " << i;
        EXPECT_EQ(items[i]->Size(), Vector2(SEVEN[i].Width, SEVEN[i].Height)) << "child " << i;
    }
}

TEST_F(GridLayoutAutoFlowTest, CountZeroLaysOutLikeOneBox) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        items.clear();
        const std::vector<Child> three = {{40, 20}, {50, 30}, {60, 25}};
        // A count of zero puts all children into one line, and the count reads back as 3 after the
        // layout.
        GridLayoutAutoFlowComponent& grid = Grid(three, 0);
        grid.startAxis(vertical ? GridLayoutAutoFlowComponent::Axis::Vertical
                                : GridLayoutAutoFlowComponent::Axis::Horizontal);
        grid.SetChildAlignment(TextAnchor::MiddleCenter);
        // Larger than the content, so that centring has slack to divide: 300 - 180 = 120 across in
        // the horizontal pass. A tight fit would hide a wrong alignment.
        grid.GetComponent<RectTransform>()->SetSizeDelta({300, 200});

        RectTransform& boxRect = RectTransform::Create("Box", canvasRect);
        boxRect.SetSizeDelta({300, 200});
        HorizontalOrVerticalLayoutGroup* box = nullptr;
        if (vertical) {
            box = &boxRect.GetGameObject().AddComponent<VerticalLayoutGroup>();
            // The grid's spacing is (10, 6), of which a column uses the y part and a row the x
            // part.
            box->SetSpacing(6);
        } else {
            box = &boxRect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            box->SetSpacing(10);
        }
        box->SetPadding({5, 5, 5, 5});
        box->SetChildAlignment(TextAnchor::MiddleCenter);
        box->SetChildForceExpandWidth(false);
        box->SetChildForceExpandHeight(false);
        std::vector<RectTransform*> boxed;
        for (const Child& child : three) boxed.push_back(&Element(boxRect, child));
        loop.Step();

        EXPECT_EQ(grid.constraintCount(), 3);
        EXPECT_FLOAT_EQ(grid.PreferredWidth(), box->PreferredWidth());
        EXPECT_FLOAT_EQ(grid.PreferredHeight(), box->PreferredHeight());
        for (size_t i = 0; i < boxed.size(); ++i) {
            EXPECT_EQ(TopLeft(*items[i]), TopLeft(*boxed[i])) << "child " << i;
            EXPECT_EQ(items[i]->Size(), boxed[i]->Size()) << "child " << i;
        }
        grid.GetGameObject().SetActive(false);
        boxRect.GetGameObject().SetActive(false);
    }
}

TEST_F(GridLayoutAutoFlowTest, AShortRowAndAThinChildFollowTheAlignment) {
    struct Case {
        TextAnchor Alignment;
        // The slack is 170 - 100 = 70, of which none, half or all is added to the padding: 5, 40
        // or 75.
        float ShortRowLeft;   // the lone child of row 3 (100 wide in 170 of room)
        // The start of 36 is counted inside the padding, so the row begins at 41. The slack of 40
        // - 10 = 30 then adds 0, 15 or 30.
        float ThinChildTop;   // a 10-high child in a 40-thick row that starts at 36
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, 5, 41},
        {TextAnchor::MiddleCenter, 40, 56},
        {TextAnchor::LowerRight, 75, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Alignment));
        items.clear();
        GridLayoutAutoFlowComponent& grid = Grid(SEVEN, 3);
        grid.SetChildAlignment(c.Alignment);
        loop.Step();
        EXPECT_FLOAT_EQ(TopLeft(*items[6]).x, c.ShortRowLeft);
        EXPECT_FLOAT_EQ(TopLeft(*items[3]).y, c.ThinChildTop);
        // The thickest child fills its row whatever the alignment.
        EXPECT_FLOAT_EQ(TopLeft(*items[5]).y, 41.0f);
        grid.GetGameObject().SetActive(false);
    }
}

TEST_F(GridLayoutAutoFlowTest, ASetterGivenItsCurrentValueMarksNothing) {
    GridLayoutAutoFlowComponent& grid = Grid(SEVEN, 3);
    loop.Step();
    // Reading the flag also clears it, which drops the marks left by building the grid.
    grid.TakeChanged();
    grid.spacing({10, 6});
    grid.constraintCount(3);
    // Grid sets neither this nor the start axis, so these two calls count on the component's
    // defaults being true and Horizontal.
    grid.childControlWidth(true);
    grid.startAxis(GridLayoutAutoFlowComponent::Axis::Horizontal);
    EXPECT_FALSE(grid.TakeChanged());
    grid.spacing({10, 8});
    EXPECT_TRUE(grid.TakeChanged());
    // The previous read cleared the flag, so the count change has to set it by itself.
    grid.constraintCount(2);
    EXPECT_TRUE(grid.TakeChanged());
}

}  // namespace
