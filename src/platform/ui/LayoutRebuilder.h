#pragma once

namespace VMR::Platform {

class RectTransform;

// Runs layout over a tree: sizes are gathered bottom-up and rectangles set top-down, the horizontal
// axis first, then the vertical one (which may depend on widths, as wrapped text does).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }
    // Queues the tree for the layout pass that follows late update.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The highest ancestor reached through parents that carry a layout group.
    static RectTransform& GetLayoutRoot(RectTransform& rect);
    static void Rebuild(RectTransform& rect);
};

}  // namespace VMR::Platform
