/*
 * Stretches a rectangle to its anchors and then cuts it down to a maximum, once at start and again
 * on each resize event.
 */
#include "ui/pointer/MaxResizeElement.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::UI {

using Platform::RectTransform;
using Platform::Vector2;

// The rectangle and the subscription are left out; the copy gets its own in Start.
MaxResizeElement::MaxResizeElement(const MaxResizeElement& other)
    : Platform::Behaviour(other),
      ClampHeight(other.ClampHeight),
      MaxHeight(other.MaxHeight),
      ClampWidth(other.ClampWidth),
      MaxWidth(other.MaxWidth),
      _platform(other._platform) {}

void MaxResizeElement::Start() {
    _rect = GetGameObject().GetComponent<RectTransform>();
    // Without a platform system the cap is applied once and not renewed.
    if (_platform) {
        _resize = _platform->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { Apply(); });
    }
    Apply();
}

void MaxResizeElement::Apply() {
    RectTransform* rect = _rect.Get();
    if (!rect) return;
    if (ClampHeight) {
        // Span the anchors first, so the height read is the one the screen gives.
        rect->SetOffsetMin(Vector2(rect->OffsetMin().x, 0.0f));
        rect->SetOffsetMax(Vector2(rect->OffsetMax().x, 0.0f));
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::min(rect->GetRect().height, MaxHeight));
    }
    if (ClampWidth) {
        // Offsets left by the last cap would distort the reading. Under anchors spanning the
        // parent, a cap of 600 in 900 leaves -300; in a parent of 500 that would read 200 instead
        // of 500.
        rect->SetOffsetMin(Vector2(0.0f, rect->OffsetMin().y));
        rect->SetOffsetMax(Vector2(0.0f, rect->OffsetMax().y));
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::min(rect->GetRect().width, MaxWidth));
    }
}

}  // namespace VMR::Core::UI
