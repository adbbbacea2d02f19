/*
 * Derives item counts and total height from a grid's layout settings, and scales its cells. The
 * measurements build on each other: the height asks for the rows, and the rows ask for the items
 * per row when the caller passes less than 1.
 */
#include "utils/extensions/GridLayoutExtensions.h"

#include "platform/ui/RectTransform.h"

namespace VMR::Core::Utils::Extensions {

using Platform::GridLayoutGroup;

int GridLayoutExtensions::DeductItemCountByRow(const GridLayoutGroup& grid) {
    if (grid.GetConstraint() == GridLayoutGroup::Constraint::FixedColumnCount) return grid.ConstraintCount();
    const auto* rect = Platform::RectTransform::Of(&grid.GetTransform());
    const float width = rect ? rect->GetRect().width : 0.0f;
    float available = width - static_cast<float>(grid.Padding().Left + grid.Padding().Right);
    const float step = grid.Spacing().x + grid.CellSize().x;
    int count = 0;
    // The first item needs only its cell, later ones a gap too. With 330 available, cells of 100
    // and spacing 10, the remainder goes 230, 120, 10 and the count is 3; with 320 it stops at 110
    // with 2.
    while (available > step) {
        const float need = count == 0 ? grid.CellSize().x : step;
        // A zero need would never shrink the remainder, so the loop would not end.
        if (need == 0.0f) break;
        available -= need;
        ++count;
    }
    return count < 1 ? 1 : count;
}

int GridLayoutExtensions::DeductRowCount(const GridLayoutGroup& grid, int itemCount, int itemByRow) {
    if (itemByRow < 1) itemByRow = DeductItemCountByRow(grid);
    // Rounds up, so a partly filled row counts: 7 items by 3 give 9 / 3 = 3.
    return (itemCount + itemByRow - 1) / itemByRow;
}

float GridLayoutExtensions::DeductTotalHeight(const GridLayoutGroup& grid, int itemCount, int itemByRow) {
    const int rows = DeductRowCount(grid, itemCount, itemByRow);
    const auto& padding = grid.Padding();
    return static_cast<float>(padding.Top) + grid.Spacing().y * static_cast<float>(rows - 1) +
           static_cast<float>(padding.Bottom) + grid.CellSize().y * static_cast<float>(rows);
}

void GridLayoutExtensions::MultiplyCellSize(GridLayoutGroup& grid, float baseRatio, float newRatio) {
    // Adds half the ratio change: from 1 to 2 the factor is 2.5 / 2 = 1.25, and equal ratios give
    // 1. newRatio must not be zero.
    const float factor = (newRatio + (newRatio - baseRatio) * 0.5f) / newRatio;
    grid.SetSpacing(grid.Spacing() * factor);
    grid.SetCellSize(grid.CellSize() * factor);
}

}  // namespace VMR::Core::Utils::Extensions
