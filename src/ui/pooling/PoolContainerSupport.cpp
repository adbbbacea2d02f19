/*
 * Turns a scroll position into an entry position and checks a pooled container's set-up. The
 * functions keep no state; the checks answer through the log and their return value, and IndexOf
 * relies on the positive row height that CheckRowHeight demands.
 */
#include "ui/pooling/PoolContainerSupport.h"

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/pooling/PoolScrollRect.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI::PoolContainerSupport {

using Utils::Logging::Log;

// Counts the whole rows in both distances, then carries one if their remainders together cross a
// row edge. View 500, progress 0.5, contentY 270, row height 100 and 3 per row leave remainders 50
// and 70, so the result is 3 * (2 + 1 + 2) = 15. It is not clamped: a negative contentY can give a
// negative position.
int IndexOf(float viewHeight, float contentY, float progress, int itemByRow, float rowHeight) {
    const float span = viewHeight * progress;
    const float a = std::fmod(span, rowHeight);
    const float c = std::fmod(contentY, rowHeight);
    int carry = 0;
    if (c > 0.0f && a + c > rowHeight) {
        carry = 1;
    } else if (c < 0.0f && a + c < 0.0f) {
        // With contentY -70 and a span of 250, 50 - 70 falls below 0, giving row 0 - 1 + 2 = 1.
        carry = -1;
    }
    return itemByRow * (static_cast<int>(std::trunc(contentY / rowHeight)) + carry +
                        static_cast<int>(std::trunc(span / rowHeight)));
}

std::string PathOf(const Platform::Component& owner) {
    return Utils::Extensions::TransformExtensions::GetHierarchyPath(owner.GetTransform(), true);
}

bool CheckContent(const Platform::Component& owner, const PoolScrollRect* scroll, const Platform::LayoutGroup* layout) {
    if (!scroll || !scroll->Content()) {
        Log::Error("No pool scroll view with a content on " + PathOf(owner), LOG);
        return false;
    }
    // Extra children are logged but do not fail the check.
    if (scroll->Content()->GetTransform().ChildCount() > 1) Log::Error("Content has too many children!", "");
    if (!layout) {
        Log::Error("No suitable layout group on given content " + PathOf(owner), LOG);
        return false;
    }
    return true;
}

// The negated comparison also refuses NaN, which `rowHeight <= 0` would let through.
bool CheckRowHeight(const Platform::Component& owner, float rowHeight) {
    // Every pool size and window step divides by the row height.
    if (!(rowHeight > 0.0f)) {
        Log::Error("Row height must be above 0 on " + PathOf(owner), LOG);
        return false;
    }
    return true;
}

}  // namespace VMR::Core::UI::PoolContainerSupport
