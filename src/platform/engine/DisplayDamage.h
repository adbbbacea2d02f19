#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/DisplayChanges.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {

class Component;
class Transform;

// A box of the screen in pixels from its bottom left; empty when it has no area.
struct ScreenBox {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    bool Empty() const { return Right <= Left || Top <= Bottom; }
    // Whether the two have no point in common, edges included.
    bool Apart(const ScreenBox& other) const {
        return Right < other.Left || Top < other.Bottom || Left > other.Right || Bottom > other.Top;
    }
    void Add(const ScreenBox& other) {
        if (other.Empty()) return;
        if (Empty()) {
            *this = other;
            return;
        }
        Left = std::min(Left, other.Left);
        Bottom = std::min(Bottom, other.Bottom);
        Right = std::max(Right, other.Right);
        Top = std::max(Top, other.Top);
    }
    bool operator==(const ScreenBox&) const = default;
};

// The placed change marks: a change of what an object shows, with the object, so the display redraws only
// where it was drawn in the last frame and where it draws now (DisplayChanges' plain marks say nothing of
// where, and draw the whole frame). It lists the transforms whose subtrees changed and the boxes that
// destroyed objects were drawn in, and keeps where each object was drawn. Past its bound, or after another
// display emptied the list, the whole frame is drawn.
class DisplayDamage {
public:
    // Changes the list holds before it gives up and asks for a whole frame.
    static constexpr size_t MaxChanged = 256;

    // What `transform` or something below it shows changed.
    static void Changed(Transform& transform);
    // The same for a component that draws or fades what is below it; a plain mark while it is not active,
    // as a detached or hidden one cannot be placed.
    static void Changed(const Component& component);
    // Runs a setter of the component that marks plainly (a graphic's dirty flags are inline), and places
    // its mark at the component's object after all; only a single mark is, as more say the setter
    // changed something else too. A hidden or detached component's mark stays plain.
    template <class F>
    static void Placed(const Component& component, F&& setter) {
        const uint64_t before = DisplayChanges::Count();
        setter();
        if (DisplayChanges::Count() == before + 1) PlaceMark(component);
    }
    // Plain marks placed that way: the display takes them off the plain count.
    static uint64_t PlacedPlainCount() { return s_placedPlain; }
    // A subtree about to go: its last drawn boxes are redrawn.
    static void Vacated(Transform& root);
    // Placed marks so far; a display draws again when they moved on.
    static uint64_t Count() { return s_count; }

    static const std::vector<Handle<Transform>>& ChangedTransforms() { return s_changed; }
    static const ScreenBox& VacatedBox() { return s_vacated; }
    static bool Overflowed() { return s_overflowed; }
    // Empties the list once a frame has shown it, at the placed count of that frame.
    static void Clear();
    // The placed count the list was last emptied at: a display that did not empty it there missed changes.
    static uint64_t ClearedAt() { return s_clearedAt; }

    // Where the transform's own graphics were drawn on screen in the last frame; empty when it drew none.
    static ScreenBox DrawnBox(const Transform& transform);
    static void SetDrawnBox(const Transform& transform, const ScreenBox& box);
    // While a frame is drawn: when the transform's own graphics were drawn in the frame before it, wholly
    // apart from `region` (the boxes of the changes the frame redraws, off the screen too), that box stands
    // for this frame too (true). Nothing that changed lies apart from those, so they draw there as they were.
    static bool KeepDrawnBoxApart(const Transform& transform, const ScreenBox& region);
    // A transform takes another's place in the tree (a rect transform for a plain one), or is freed.
    static void Replaced(const Transform& old, const Transform& replacement);
    static void Forget(const Transform& transform);
    // The number of the frame being drawn: a drawn box is current only when it was set in the last one.
    static uint64_t Frame() { return s_frame; }
    static void NextFrame() { ++s_frame; }

private:
    static void PlaceMark(const Component& component);

    static inline uint64_t s_count = 1;
    static inline uint64_t s_placedPlain = 0;
    static inline uint64_t s_clearedAt = 0;
    static inline uint64_t s_frame = 1;
    static inline bool s_overflowed = false;
    static inline ScreenBox s_vacated;
    static inline std::vector<Handle<Transform>> s_changed;
};

}  // namespace VMR::Platform
