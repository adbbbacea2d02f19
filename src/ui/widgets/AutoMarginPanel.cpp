/*
 * Finds the panel and the nearest rect above it at start, then recomputes the side margins from
 * the parent's width, once directly and again on each resize event.
 */
#include "ui/widgets/AutoMarginPanel.h"

#include "platform/engine/GameObject.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::RectTransformExtensions;

void AutoMarginPanel::Start() {
    _panel = GetGameObject().GetComponent<Platform::RectTransform>();
    Platform::Transform* parent = GetTransform().Parent();
    _parent = parent ? parent->GetComponentInParent<Platform::RectTransform>(true) : nullptr;
    if (_platform) _resize = _platform->ResizeEvent.Subscribe([this](const Platform::Unit&) { Layout(); });
    Layout();
}

void AutoMarginPanel::Layout() {
    Platform::RectTransform* panel = _panel.Get();
    const Platform::RectTransform* parent = _parent.Get();
    if (!panel || !parent) return;
    const float width = parent->GetRect().width;
    // With a preferred width of 600 and a padding of 50, a parent of 1000 gives margins of 200;
    // one of 650 is under 700, so the margins stay 50.
    const float margin = width < PreferredWidth + 2.0f * MinPadding ? MinPadding : (width - PreferredWidth) / 2.0f;
    RectTransformExtensions::SetLeft(*panel, margin);
    RectTransformExtensions::SetRight(*panel, margin);
}

}  // namespace VMR::Core::Scenes::Common::UI
