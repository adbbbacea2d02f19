/*
 * Checks a grid layout that centres its rows one by one, including a last row with fewer cells.
 * The layout passes are called by hand, first the inputs and then the placement, so no frame has
 * to run. Expected numbers follow from the defaults seen here: cells of 110 by 110 with a spacing
 * of 25.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/RectTransform.h"
#include "utils/GridLayoutWithIncompleteLineAutoCentering.h"

using VMR::Core::Utils::GridLayoutWithIncompleteLineAutoCentering;
using namespace VMR::Platform;

namespace {
// A child's cell relative to the parent's top-left corner, y growing downwards.
Vector2 CellFromTopLeft(const RectTransform& child) {
    // The child must have a parent, and that parent must be a RectTransform; the reference cast
    // throws otherwise.
    const Rect parent = dynamic_cast<const RectTransform&>(*child.Parent()).GetRect();
    const Rect own = child.GetRect();
    const Vector3 local = child.LocalPosition();
    // Rectangles grow upwards, so the distance is parent top minus child top. With parent.y = -200
    // and a height of 400 the top is 200, and a child whose top edge is at 122.5 gives 77.5.
    return {local.x + own.x - parent.x, (parent.y + parent.height) - (local.y + own.y + own.height)};
}
}  // namespace

TEST(GridLayoutWithIncompleteLineAutoCenteringTest, EveryRowIsCentred) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& rect = RectTransform::Create("Grid");
    rect.SetSizeDelta({500, 400});
    auto& grid = rect.GetGameObject().AddComponent<GridLayoutWithIncompleteLineAutoCentering>();
    std::vector<RectTransform*> children;
    for (int i = 0; i < 5; ++i) children.push_back(&RectTransform::Create("Cell" + std::to_string(i), rect));
    grid.CalculateLayoutInputHorizontal();
    grid.CalculateLayoutInputVertical();
    grid.SetLayoutHorizontal();
    grid.SetLayoutVertical();

    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 3 * 110 + 2 * 25);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 2 * 110 + 25);
    // Rows of 3 and 2, block of 245 centred in 400.
    const float top = (400.0f - 245.0f) * 0.5f;
    // Three cells take 380 of 500, so that row starts at (500 - 380) / 2 = 60 and advances by 135.
    // Two cells take 245 and start at 127.5.
    const std::vector<Vector2> expected = {{60, top}, {195, top}, {330, top}, {127.5f, top + 135}, {262.5f, top + 135}};
    for (size_t i = 0; i < children.size(); ++i) {
        const auto cell = CellFromTopLeft(*children[i]);
        EXPECT_NEAR(cell.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(cell.y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(children[i]->GetRect().Size(), (Vector2{110, 110}));
    }
}

TEST(GridLayoutWithIncompleteLineAutoCenteringTest, NarrowGridHasOneColumnAndEmptyGridOnlyPadding) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& rect = RectTransform::Create("Grid");
    // The width of 100 is less than one cell, yet the grid still keeps one column.
    rect.SetSizeDelta({100, 400});
    auto& grid = rect.GetGameObject().AddComponent<GridLayoutWithIncompleteLineAutoCentering>();
    grid.SetPadding({3, 4, 5, 6});
    grid.CalculateLayoutInputHorizontal();
    grid.CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 11.0f);
    // Without children the width still counts one column, 110 plus 3 + 4 of padding, while the
    // height is just the padding, 5 + 6 = 11.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 110.0f + 7.0f);
    RectTransform::Create("Cell", rect);
    RectTransform::Create("Cell", rect);
    grid.CalculateLayoutInputHorizontal();
    grid.CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 2 * 110 + 25 + 11.0f);
}
