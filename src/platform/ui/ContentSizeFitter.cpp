/*
 * Implements two controllers that resize their own rectangle during layout: one from the content's
 * minimum or preferred size, the other from an aspect ratio. Setters store the new value and mark
 * the layout dirty. The layout pass then comes back through the horizontal and vertical calls,
 * which lead to Fit for one axis or to UpdateRect for the whole rectangle.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    SetDirty();
}

// Axis 0 is horizontal and 1 vertical. An unconstrained axis returns before the rectangle is
// touched, so a size set elsewhere stays.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectRef();
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _aspectMode = mode;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The lower bound keeps the divisions by the ratio in UpdateRect finite; 0 or a negative ratio
    // becomes 0.001.
    _aspectRatio = std::max(ratio, 0.001f);
    SetDirty();
}

void AspectRatioFitter::OnEnable() {
    LayoutController::OnEnable();
    // Applies the ratio at once instead of waiting for a layout pass to call in.
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& rect = RectRef();
    const Vector2 parentSize = rect.ParentSize();
    switch (_aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            // The ratio is width / height: a width of 200 at ratio 2 gives a height of 100.
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Size().x / _aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Size().y * _aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Stretched over the parent, then shrunk (fit) or grown (envelope) on one axis.
            rect.SetAnchors(Vector2::Zero(), Vector2::One());
            rect.SetAnchoredPosition(Vector2::Zero());
            Vector2 delta;
            const bool parentIsWider = parentSize.y * _aspectRatio < parentSize.x;
            // In a 400 x 200 parent at ratio 1 the parent is wider. Fit takes the x branch, 200 -
            // 400 = -200, and ends at 200 x 200; envelope takes the y branch, 400 - 200 = 200, and
            // ends at 400 x 400. The other axis keeps a delta of zero and so the parent's size.
            if (parentIsWider != (_aspectMode == AspectMode::FitInParent)) {
                delta.y = parentSize.x / _aspectRatio - parentSize.y;
            } else {
                delta.x = parentSize.y * _aspectRatio - parentSize.x;
            }
            rect.SetSizeDelta(delta);
            return;
        }
    }
}

}  // namespace VMR::Platform
