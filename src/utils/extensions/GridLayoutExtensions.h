#pragma once

#include "platform/ui/GridLayoutGroup.h"

namespace VMR::Core::Utils::Extensions {

// Measurements of a grid layout from its own cell size, spacing, padding and constraint.
class GridLayoutExtensions {
public:
    // At least 1. The fit test is strict: an exact fit counts one item fewer.
    static int DeductItemCountByRow(const Platform::GridLayoutGroup& grid);
    static int DeductRowCount(const Platform::GridLayoutGroup& grid, int itemCount, int itemByRow = 0);
    static float DeductTotalHeight(const Platform::GridLayoutGroup& grid, int itemCount, int itemByRow = 0);
    static void MultiplyCellSize(Platform::GridLayoutGroup& grid, float baseRatio, float newRatio);
};

}  // namespace VMR::Core::Utils::Extensions
