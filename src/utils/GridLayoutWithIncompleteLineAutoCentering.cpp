/*
 * Lays children out in rows of equal cells, with as many columns as the inner width holds, and
 * centres each row by its own number of cells. The two input passes measure and report a size;
 * Arrange then places the cells. The horizontal input pass gathers the child list, so it must run
 * before the vertical one and before Arrange.
 */
#include "utils/GridLayoutWithIncompleteLineAutoCentering.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace VMR::Core::Utils {

Platform::Vector2 GridLayoutWithIncompleteLineAutoCentering::InnerSize() const {
    const auto* rect = Platform::RectTransform::Of(&GetTransform());
    const auto size = rect ? rect->GetRect().Size() : Platform::Vector2{};
    return {size.x - static_cast<float>(Padding().Horizontal()), size.y - static_cast<float>(Padding().Vertical())};
}

// n cells need n * cell + (n - 1) * spacing, so adding one spacing to the width lets a division
// count them: 500 wide with cells of 110 and gaps of 25 gives 525 / 135 = 3.88, hence 3. A result
// below 2 or not finite becomes 1, so callers can divide by it.
int GridLayoutWithIncompleteLineAutoCentering::Columns() const {
    const float columns = std::floor((InnerSize().x + spacing.x) / (spacing.x + cellSize.x));
    if (!std::isfinite(columns) || columns < 2.0f) return 1;
    return static_cast<int>(columns);
}

void GridLayoutWithIncompleteLineAutoCentering::CalculateLayoutInputHorizontal() {
    GridLayoutGroup::CalculateLayoutInputHorizontal();  // gathers the children
    const int columns = Columns();
    const float width = spacing.x * static_cast<float>(columns - 1) + cellSize.x * static_cast<float>(columns) +
                        static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(width, width, -1.0f, 0);
}

void GridLayoutWithIncompleteLineAutoCentering::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(_rectChildren.size());
    // Zero rows would count as minus one gap, so an empty grid reports its padding alone.
    if (children == 0) {
        const auto padding = static_cast<float>(Padding().Vertical());
        SetLayoutInputForAxis(padding, padding, -1.0f, 1);
        return;
    }
    const int columns = Columns();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (children + columns - 1) / columns;
    const float height = spacing.y * static_cast<float>(rows - 1) + cellSize.y * static_cast<float>(rows) +
                         static_cast<float>(Padding().Vertical());
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutWithIncompleteLineAutoCentering::Arrange() {
    const int children = static_cast<int>(_rectChildren.size());
    const auto inner = InnerSize();
    if (children == 0 || inner.x <= 0.0f || inner.y <= 0.0f) return;
    const int columns = Columns();
    const int rows = (children + columns - 1) / columns;
    if (rows < 1) return;
    const float blockHeight = spacing.y * static_cast<float>(rows - 1) + cellSize.y * static_cast<float>(rows);
    const float top = static_cast<float>(Padding().Top) + (inner.y - blockHeight) * 0.5f;
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        // The last row takes what is left: 1 of 7 children is 110 wide and starts (500 - 110) / 2
        // = 195 past the padding, against 60 for a full row.
        const int count = std::min(columns, children - placed);
        const float rowWidth = spacing.x * static_cast<float>(count - 1) + cellSize.x * static_cast<float>(count);
        const float left = static_cast<float>(Padding().Left) + (inner.x - rowWidth) * 0.5f;
        for (int j = 0; j < count; ++j, ++placed) {
            auto* child = _rectChildren[static_cast<size_t>(placed)].Get();
            // A null child still uses up its slot, so later children keep their places.
            if (!child) continue;
            SetChildAlongAxis(*child, 0, left + (cellSize.x + spacing.x) * static_cast<float>(j), cellSize.x);
            SetChildAlongAxis(*child, 1, top + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
        }
    }
}

void GridLayoutWithIncompleteLineAutoCentering::OnEnable() {
    GridLayoutGroup::OnEnable();
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
    SetLayoutHorizontal();
    SetLayoutVertical();
}

}  // namespace VMR::Core::Utils
