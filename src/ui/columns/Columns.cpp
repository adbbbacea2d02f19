/*
 * Lays out up to three columns from the screen's width to height ratio. Start subscribes to the
 * resize events, then sets widths and order once itself. While a resize goes on only the widths
 * follow; the sibling order is redone when it ends. Missing rects and fitters are skipped, so a
 * layout may have fewer columns.
 */
#include "ui/columns/Columns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"
#include "ui/columns/ColumnsElement.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::UI {

using Platform::AspectRatioFitter;
using Platform::RectTransform;
using Utils::Extensions::RectTransformExtensions;

// The subscriptions are left out, since their callbacks capture the source's this; a copy
// subscribes in its own Start.
Columns::Columns(const Columns& other)
    : Platform::Behaviour(other),
      MainAspect(other.MainAspect),
      MiddleRect(other.MiddleRect),
      MiddleAspect(other.MiddleAspect),
      LeftRect(other.LeftRect),
      LeftAspect(other.LeftAspect),
      RightRect(other.RightRect),
      RightAspect(other.RightAspect),
      _platform(other._platform) {}

void Columns::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(MainAspect, MiddleRect, MiddleAspect, LeftRect, LeftAspect, RightRect, RightAspect);
}

void Columns::Start() {
    if (_platform) {
        _resize = _platform->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnWindowResized(); });
        _resizeEnd = _platform->ResizeEndEvent.AsObservable().Subscribe(
            [this](const Platform::Unit&) { OnWindowResizingEnded(); });
    }
    SetWidths();
    SetSiblingsOrder();
}

// Run from both OnDestroy and the destructor, because the callbacks hold a raw this that must not
// be called afterwards.
void Columns::Unsubscribe() {
    _resize.Dispose();
    _resizeEnd.Dispose();
}

void Columns::SetWidths() {
    const int height = Platform::Screen::Height();
    // A height of zero gives ratio 0, which the clamp and the first branch below turn into
    // MIDDLE_TALLER.
    const float ratio = height > 0 ? static_cast<float>(Platform::Screen::Width()) / static_cast<float>(height) : 0.0f;
    if (RectTransform* middle = MiddleRect.Get()) {
        RectTransformExtensions::SetTop(*middle, 0.0f);
        RectTransformExtensions::SetBottom(*middle, 0.0f);
    }
    if (AspectRatioFitter* main = MainAspect.Get()) main->SetAspectRatio(std::clamp(ratio, MIDDLE_TALLER, MAX_RATIO));

    // These defaults stand for ratios from 0.75 up to 1.5: the middle at its widest and no side
    // columns.
    float middle = MIDDLE_WIDER;
    bool sides = false;
    float side = 0.0f;
    if (ratio < MIDDLE_TALLER) {
        middle = MIDDLE_TALLER;
    } else if (ratio < MIDDLE_WIDER) {
        middle = ratio;
    } else if (ratio >= PLATFORM_SWAP_BREAKPOINT) {
        sides = true;
        // The width left by the middle, split evenly. At 16:9 that is (1.778 - 0.75) / 2, about
        // 0.514; at 1.5 it is 0.375. Wider screens are capped at MAX_RATIO, so the sides grow no
        // further.
        side = (std::min(ratio, MAX_RATIO) - MIDDLE_WIDER) / 2.0f;
    }
    if (AspectRatioFitter* fitter = MiddleAspect.Get()) fitter->SetAspectRatio(middle);
    for (AspectRatioFitter* fitter : {LeftAspect.Get(), RightAspect.Get()}) {
        if (!fitter) continue;
        fitter->GetGameObject().SetActive(sides);
        // Hidden columns keep their last ratio, as side is 0 for them.
        if (sides) fitter->SetAspectRatio(side);
    }
}

void Columns::SetSiblingsOrder() {
    SetSiblingsOrder(LeftRect.Get());
    SetSiblingsOrder(MiddleRect.Get());
    SetSiblingsOrder(RightRect.Get());
}

void Columns::SetSiblingsOrder(RectTransform* column) {
    if (!column) return;
    // Gathered before anything moves, because reordering siblings would shift the indexes this
    // loop reads.
    std::vector<ColumnsElement*> sorted;
    Platform::Transform& transform = column->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto* element = transform.GetChild(i).GetGameObject().GetComponent<ColumnsElement>();
        if (element && element->Priority != 0) sorted.push_back(element);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ColumnsElement* a, const ColumnsElement* b) { return a->Priority < b->Priority; });
    // Each goes last in turn, so the sorted elements end up after the unsorted ones in rising
    // priority: 2, 0, 1 becomes 0, 1, 2. Equal priorities keep their order through the stable
    // sort.
    for (ColumnsElement* element : sorted) element->GetTransform().SetAsLastSibling();
}

bool Columns::IsOnlyMiddleActive() const {
    // An empty or dead handle counts as inactive.
    auto active = [](const auto& handle) { return handle && handle->GetGameObject().ActiveInHierarchy(); };
    return active(MiddleRect) && !active(LeftRect) && !active(RightRect);
}

void Columns::NotchMagic() {
    RectTransform* middle = MiddleRect.Get();
    const int screenHeight = Platform::Screen::Height();
    if (!middle || screenHeight <= 0) return;
    const Platform::Rect safe = Platform::Screen::SafeArea();
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(screenHeight);
    const float top = safe.y + safe.height;
    // Both the ratio and the scale below divide by top, so it has to be positive.
    if (top <= 0.0f) return;
    // On a 1000 x 2000 screen with a safe area at y 100 and 1800 high, top is 1900 and the ratio
    // is (|950 - 1000| + 1000) / 1900, about 0.553.
    if (AspectRatioFitter* fitter = MiddleAspect.Get()) fitter->SetAspectRatio((std::abs(top * width / height - width) + width) / top);
    // With the same numbers the scale is 1 - 200 / 1900, about 0.895; a safe area as high as the
    // screen gives 1.
    const float scale = 1.0f - (height - safe.height) / top;
    middle->SetLocalScale({scale, scale, 1.0f});
    // A pivot at the bottom makes the scale shrink the column towards its lower edge.
    middle->SetPivot({middle->Pivot().x, 0.0f});
    RectTransformExtensions::SetTop(*middle, -safe.y);
    RectTransformExtensions::SetBottom(*middle, safe.y);
}

}  // namespace VMR::Core::UI
