#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/GridLayoutGroup.h"

namespace VMR::Core::Utils {

// A grid whose every row, the incomplete last one included, is centred, and whose block of rows is
// centred vertically. Its own cell size and spacing take the place of the base grid's.
class GridLayoutWithIncompleteLineAutoCentering : public Platform::GridLayoutGroup {
public:
    Platform::Vector2 cellSize{110.0f, 110.0f};
    Platform::Vector2 spacing{25.0f, 25.0f};

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Arrange(); }
    void SetLayoutVertical() override { Arrange(); }

protected:
    void OnEnable() override;

private:
    int Columns() const;
    Platform::Vector2 InnerSize() const;
    void Arrange();
};

}  // namespace VMR::Core::Utils
