/*
 * Declares a layout group that arranges its children in cells of one size. Each setter marks the
 * layout dirty, and the four overrides then measure and place the children, horizontal before
 * vertical.
 */
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace VMR::Platform {

// Children in equal cells, filled along the start axis from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numbers matter: the placing code takes the value modulo 2 for left or right and divides
    // it by 2 for upper or lower.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 sets only anchors and sizes; axis 1 sets the positions on both axes.
    void SetCellsAlongAxis(int axis);

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; a flexible grid does not use it. The setter
    // keeps it at 1 or more.
    int _constraintCount = 2;
};

}  // namespace VMR::Platform
