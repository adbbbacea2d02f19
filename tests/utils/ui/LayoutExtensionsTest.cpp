/*
 * Checks synchronous helpers for rectangles, layout groups, canvas groups, transforms and
 * components. Most cases set up a small hierarchy, call a helper and compare with numbers worked
 * out from cell size, spacing and padding. The measuring helpers are asked directly, without
 * running a layout pass or a frame. The setters are checked for their neighbours too, since edges
 * share one offset vector and changing one must not disturb the other.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "utils/Layers.h"
#include "utils/extensions/CanvasGroupExtensions.h"
#include "utils/extensions/GridLayoutExtensions.h"
#include "utils/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"
#include "utils/extensions/RectTransformExtensions.h"
#include "utils/extensions/SceneObjectExtensions.h"
#include "utils/extensions/TransformExtensions.h"

using namespace VMR::Core::Utils::Extensions;
using namespace VMR::Platform;

namespace {
class LayoutExtensionsTest : public testing::Test {
protected:
    TestLoop loop;
    // Built from the loop, which therefore has to come first in the class.
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(LayoutExtensionsTest, RectangleEdgesSizeAndPosition) {
    auto& rt = RectTransform::Create("Panel");
    // Right and top are distances inwards from the parent's edges, so they are the negated
    // components of OffsetMax: -20 reads as 20, and setting 30 stores -30.
    rt.SetOffsetMax({-20, -5});
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetRight(rt), 20.0f);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetTop(rt), 5.0f);
    RectTransformExtensions::SetRight(rt, 30);
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -5}));
    RectTransformExtensions::SetTop(rt, 8);
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -8}));
    rt.SetOffsetMin({4, 6});
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetLeft(rt), 4.0f);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetBottom(rt), 6.0f);
    RectTransformExtensions::SetLeft(rt, 10);
    RectTransformExtensions::SetBottom(rt, 12);
    // Left and bottom keep the sign of OffsetMin, unlike right and top, and writing them leaves
    // OffsetMax as it was.
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 12}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -8}));
    RectTransformExtensions::SetWidth(rt, 200);
    RectTransformExtensions::SetHeight(rt, 50);
    EXPECT_EQ(rt.SizeDelta(), (Vector2{200, 50}));
    RectTransformExtensions::SetX(rt, 7);
    RectTransformExtensions::SetY(rt, -3);
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{7, -3}));
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetX(rt), 7.0f);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rt), 50.0f);
}

TEST_F(LayoutExtensionsTest, ScreenRectFromWorldCorners) {
    auto& rt = RectTransform::Create("Panel");
    rt.SetSizeDelta({100, 40});
    const auto corners = rt.GetWorldCorners();
    const auto rect = RectTransformExtensions::GetScreenRect(rt);
    // Corner 0 is the lower left one, which makes it the origin of the screen rectangle. With no
    // canvas above the panel, the size comes through unscaled.
    EXPECT_FLOAT_EQ(rect.x, corners[0].x);
    EXPECT_FLOAT_EQ(rect.y, corners[0].y);
    EXPECT_FLOAT_EQ(rect.width, 100.0f);
    EXPECT_FLOAT_EQ(rect.height, 40.0f);
}

TEST_F(LayoutExtensionsTest, GridMeasurements) {
    auto& rt = RectTransform::Create("Grid");
    rt.SetSizeDelta({1000, 500});
    auto& grid = rt.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    // Nine cells and eight gaps take 980 of the 1000; a tenth cell would need 1090.
    EXPECT_EQ(GridLayoutExtensions::DeductItemCountByRow(grid), 9);
    // 210 is exactly two cells and one gap, 100 + 10 + 100.
    rt.SetSizeDelta({210, 500});
    EXPECT_EQ(GridLayoutExtensions::DeductItemCountByRow(grid), 1);  // an exact fit counts one fewer
    // Narrower than a single cell, and the count still doesn't drop below 1, so it can serve as a
    // divisor.
    rt.SetSizeDelta({50, 500});
    EXPECT_EQ(GridLayoutExtensions::DeductItemCountByRow(grid), 1);
    // A fixed column count takes precedence over the measured width: the rectangle is still 50
    // wide, but the answer is 4.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    EXPECT_EQ(GridLayoutExtensions::DeductItemCountByRow(grid), 4);
    // Ten items in rows of 4 round up to 3 rows. The next call passes 5 per row, which replaces
    // the grid's own count and gives 2.
    EXPECT_EQ(GridLayoutExtensions::DeductRowCount(grid, 10), 3);
    EXPECT_EQ(GridLayoutExtensions::DeductRowCount(grid, 10, 5), 2);
    grid.SetPadding({0, 0, 5, 5});
    // Three rows of 100, two gaps of 10 and 5 + 5 of padding make 330.
    EXPECT_FLOAT_EQ(GridLayoutExtensions::DeductTotalHeight(grid, 10, 4), 330.0f);
    EXPECT_FLOAT_EQ(GridLayoutExtensions::DeductTotalHeight(grid, 0, 4), 0.0f);  // top + bottom - one spacing
    // The resulting factor of 1.25 applies to the spacing as well as the cells, 100 to 125 and 10
    // to 12.5, so the proportions are kept.
    GridLayoutExtensions::MultiplyCellSize(grid, 1.0f, 2.0f);  // (2 + 0.5) / 2
    EXPECT_EQ(grid.CellSize(), (Vector2{125, 125}));
    EXPECT_EQ(grid.Spacing(), (Vector2{12.5f, 12.5f}));
}

TEST_F(LayoutExtensionsTest, RowAndColumnMeasurements) {
    auto& column = RectTransform::Create("Column");
    auto& vertical = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    vertical.SetSpacing(10);
    // With no child to measure, the height is 0 even though a count of 5 is given.
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductTotalHeight(vertical, 5), 0.0f);
    auto& item = RectTransform::Create("Item", column);
    item.SetSizeDelta({80, 40});
    // A row of the column is one item plus the gap that follows it, 40 + 10. Passing false leaves
    // the gap out.
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductRowHeight(vertical), 50.0f);
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductRowHeight(vertical, nullptr, false), 40.0f);
    // The spacing counts along the direction of the group, so the width of a vertical group has
    // none added.
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductRowWidth(vertical), 80.0f);
    // The total has one gap fewer than items: 3 * 40 + 2 * 10 = 140.
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductTotalHeight(vertical, 3), 140.0f);

    auto& row = RectTransform::Create("Row");
    auto& horizontal = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    horizontal.SetSpacing(6);
    auto& other = RectTransform::Create("Template");
    other.SetSizeDelta({30, 20});
    // The row has no children of its own, so a separate object serves as the template. Its width
    // gets the spacing, 30 + 6, and its height doesn't.
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductRowWidth(horizontal, &other.GetGameObject()), 36.0f);
    EXPECT_FLOAT_EQ(HorizontalOrVerticalLayoutGroupExtensions::DeductRowHeight(horizontal, &other.GetGameObject()), 20.0f);
}

TEST_F(LayoutExtensionsTest, CanvasGroupsShowAndHideAtOnce) {
    auto& a = GameObject::Create("A").AddComponent<CanvasGroup>();
    auto& b = GameObject::Create("B").AddComponent<CanvasGroup>();
    // Null entries in the list are skipped, and the groups after them are still handled.
    CanvasGroupExtensions::Show(std::vector<CanvasGroup*>{&a, nullptr, &b}, false);
    for (auto* group : {&a, &b}) {
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->Interactable());
        EXPECT_FALSE(group->BlocksRaycasts());
        EXPECT_FALSE(group->GetGameObject().ActiveSelf());
    }
    // Unlike ShowAsync, this needs no frames: alpha, input flags and active state have all changed
    // when the call returns.
    CanvasGroupExtensions::Show(a, true);
    EXPECT_FLOAT_EQ(a.Alpha(), 1.0f);
    EXPECT_TRUE(a.Interactable());
    EXPECT_TRUE(a.BlocksRaycasts());
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
}

TEST_F(LayoutExtensionsTest, HierarchyPathScaleAndGetOrAdd) {
    auto& canvas = GameObject::Create("Canvas");
    auto& panel = GameObject::Create("Panel", canvas.GetTransform());
    auto& button = GameObject::Create("Button", panel.GetTransform());
    // Read from the object instead of written out, so the expected path doesn't depend on what the
    // engine calls its scene.
    const auto scene = button.GetScene().Name();
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(button.GetTransform(), false), "Canvas/Panel/Button");
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(button.GetTransform()), "Canvas/Panel/Button (" + scene + ")");
    TransformExtensions::SetScale(button.GetTransform(), 1.5f);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));

    auto& first = SceneObjectExtensions::GetOrAddComponent<MeshFilter>(button);
    // The second call has to find the component added by the first; a duplicate would show up in
    // the count of 1 below.
    auto& second = SceneObjectExtensions::GetOrAddComponent<MeshFilter>(button);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(button.GetComponents<MeshFilter>().size(), 1u);
    // Layers are looked up by name, so the constant has to match this spelling exactly.
    EXPECT_EQ(VMR::Core::Utils::Layers::BOARD_CARDS, "BoardCards");
}
