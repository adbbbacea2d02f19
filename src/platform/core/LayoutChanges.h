#pragma once

#include <cstdint>

namespace VMR::Platform {

// The mark that a size the layout reads may have changed without moving the ray cast marks (which cover
// the tree, activity, transforms and rects): a graphic's layout sizes (text, sprite), a layout element's
// values, a controller asked to rebuild. The layout pass takes no controller's inputs again while neither
// mark moved. A setter of such a value marks it.
class LayoutChanges {
public:
    static void Mark() { ++s_count; }
    static uint64_t Count() { return s_count; }

private:
    // The loop's thread only, as the layout.
    static inline uint64_t s_count = 1;
};

}  // namespace VMR::Platform
