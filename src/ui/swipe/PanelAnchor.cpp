/*
 * Moves one rectangle between two complete layouts: Get reads its anchors, offsets and pivot as
 * one value, Lerp blends two such values and Set writes one back. The constructor takes the
 * current layout as the start, and the caller supplies the end.
 */
#include "ui/swipe/PanelAnchor.h"

#include <algorithm>

namespace VMR::Core::Scenes::Common::Swipe::Panel {

using Models::SwipeAnchorParam;
using Platform::Vector2;

PanelAnchor::PanelAnchor(Platform::RectTransform& rect, const SwipeAnchorParam& endState,
                         Models::SwipeDirection interactableDirection)
    : InteractableDirection(interactableDirection) {
    RectPanel = &rect;
    // RectPanel has to be set first, since Get reads through it and would otherwise return a
    // default layout.
    StartState = Get();
    EndState = endState;
}

SwipeAnchorParam PanelAnchor::Get() const {
    SwipeAnchorParam param;
    if (const Platform::RectTransform* rect = RectPanel.Get()) {
        param.AnchorMin = rect->AnchorMin();
        param.AnchorMax = rect->AnchorMax();
        param.OffsetMin = rect->OffsetMin();
        param.OffsetMax = rect->OffsetMax();
        param.Pivot = rect->Pivot();
    }
    return param;
}

void PanelAnchor::Set(const SwipeAnchorParam& value) {
    Platform::RectTransform* rect = RectPanel.Get();
    if (!rect) return;
    // Offsets first to zero, so changing the anchors does not drag old offsets along.
    rect->SetOffsetMin(Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(Vector2(0.0f, 0.0f));
    rect->SetAnchorMin(value.AnchorMin);
    rect->SetAnchorMax(value.AnchorMax);
    // Offsets are distances from the anchors, so the wanted ones can only go in once the anchors
    // are final.
    rect->SetOffsetMin(value.OffsetMin);
    rect->SetOffsetMax(value.OffsetMax);
    rect->SetPivot(value.Pivot);
}

// Progress is clamped once here, so the unclamped blends stay between the two layouts: a progress
// of 1.3 gives the end layout.
SwipeAnchorParam PanelAnchor::Lerp(const SwipeAnchorParam& start, const SwipeAnchorParam& end, float progress) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    SwipeAnchorParam result;
    result.AnchorMin = Vector2::LerpUnclamped(start.AnchorMin, end.AnchorMin, t);
    result.AnchorMax = Vector2::LerpUnclamped(start.AnchorMax, end.AnchorMax, t);
    result.OffsetMin = Vector2::LerpUnclamped(start.OffsetMin, end.OffsetMin, t);
    result.OffsetMax = Vector2::LerpUnclamped(start.OffsetMax, end.OffsetMax, t);
    result.Pivot = Vector2::LerpUnclamped(start.Pivot, end.Pivot, t);
    return result;
}

SwipeAnchorParam PanelAnchor::GetDestination(Models::SwipeDirection, const List&) const { return SwipeAnchorParam(); }

}  // namespace VMR::Core::Scenes::Common::Swipe::Panel
