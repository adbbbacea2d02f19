/*
 * Values for the column an element prefers and the one it occupies.
 */
#pragma once

namespace VMR::Core::UI {

enum class ColumnType : int {
    Middle = 0,
    Left = 1,
    Right = 2,
};

}  // namespace VMR::Core::UI
