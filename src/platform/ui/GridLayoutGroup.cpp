/*
 * Lays children out in equal cells. The two Calculate methods report the space the grid asks for,
 * first the width and then the height; the two SetLayout methods then apply it. The horizontal
 * pass only sets anchors and sizes, and the vertical pass works out columns and rows and places
 * every child on both axes. The height of a flexible grid depends on the width the rectangle
 * already has, so the horizontal steps must come before the vertical ones.
 */
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

namespace {
using UiAxis::At;
// Division rounded up: 7 children at 3 per line need 2 + 1 = 3 lines. A line length of zero or
// less gives 0 instead of a division by zero.
int CeilCount(int count, int per) { return per <= 0 ? 0 : count / per + (count % per > 0 ? 1 : 0); }
// Whole cells that fit across a length.
int FitCount(float length, float padding, float cell, float spacing) {
    // Cells that take no room, or less than none, fit without limit; dividing by their size would
    // fail or turn negative.
    if (cell + spacing <= 0.0f) return std::numeric_limits<int>::max();
    // n cells have only n - 1 gaps, so one spacing is added before dividing. Length 340, padding
    // 20, cell 100 and spacing 10 give 330 / 110 = 3. The small extra keeps a rounding error from
    // losing an exactly fitting cell, and at least one cell is always reported.
    return std::max(1, Mathf::FloorToInt((length - padding + spacing + 0.001f) / (cell + spacing)));
}
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    _constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, since the count is used as a divisor when lines are worked out.
    _constraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(_rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilCount(count, _constraintCount);
    } else {
        minColumns = 1;
        // A flexible grid prefers to be about square: 10 children ask for 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Each column brings a spacing and the last one is taken back: 3 columns of 100 with spacing
    // 10 need 330 - 10 = 320 plus padding. The -1 means no opinion on flexible width.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilCount(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the current width of the rectangle, so a flexible grid must have been given its
        // width before this runs.
        const int columns =
            FitCount(RectRef().Size().x, static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        minRows = CeilCount(count, columns);
    }
    const float space =
        static_cast<float>(Padding().Vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    std::vector<RectTransform*> children;
    for (const auto& handle : _rectChildren) {
        if (RectTransform* child = handle.Get()) children.push_back(child);
    }
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            // Both anchors sit at the parent's top left corner. With the anchors together, the
            // size delta is the child's whole size.
            child->SetAnchors(Vector2::Up(), Vector2::Up());
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    // The clamps below use the count as their upper bound, which must not be less than 1.
    if (count == 0) return;
    const Vector2 size = RectRef().Size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        if (count > cellCountX) cellCountY = CeilCount(count, cellCountX);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) cellCountX = CeilCount(count, cellCountY);
    } else {
        cellCountX = FitCount(size.x, static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        cellCountY = FitCount(size.y, static_cast<float>(Padding().Vertical()), _cellSize.y, _spacing.y);
    }
    // The corner's number holds both directions: odd values are on the right, values from 2 up are
    // at the bottom. LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The cells in use, not the cells that would fit, so the block is aligned by its real
        // size: 3 children where 5 columns fit make a block 3 wide.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilCount(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilCount(count, cellsPerMainAxis)));
    }
    const float requiredX = static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x;
    const float requiredY = static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int column = 0;
        int row = 0;
        if (_startAxis == Axis::Horizontal) {
            // With 3 cells per line, child 5 lands in column 2 of row 1 when filling horizontally,
            // and in column 1 of row 2 when filling vertically.
            column = i % cellsPerMainAxis;
            row = i / cellsPerMainAxis;
        } else {
            column = i / cellsPerMainAxis;
            row = i % cellsPerMainAxis;
        }
        // Filling from the right or from the bottom mirrors the index: in a block 3 wide, column 0
        // becomes column 2.
        if (cornerX == 1) column = actualX - 1 - column;
        if (cornerY == 1) row = actualY - 1 - row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + (At(_cellSize, 0) + At(_spacing, 0)) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + (At(_cellSize, 1) + At(_spacing, 1)) * static_cast<float>(row), _cellSize.y);
    }
}

}  // namespace VMR::Platform
