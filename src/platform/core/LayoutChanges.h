#pragma once

#include "platform/core/ChangeMark.h"

namespace VMR::Platform {

// The mark that a size the layout reads may have changed without moving the ray cast marks (which cover
// the tree, activity, transforms and rects): a graphic's layout sizes (text, sprite), a layout element's
// values, a controller asked to rebuild. The layout pass takes no controller's inputs again while neither
// mark moved. A setter of such a value marks it.
using LayoutChanges = ChangeMark<struct LayoutChangesTag>;

}  // namespace VMR::Platform
