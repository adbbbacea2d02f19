/*
 * Decides whether a layout controller needs to run again. Besides the explicit dirty flag, it
 * flattens the sizes and child states that layout depends on into a list of floats and compares
 * that with the list from the previous check. Enabling registers the controller with the canvas
 * update registry, and disabling removes it.
 */
#include "platform/ui/LayoutController.h"

#include "platform/core/LayoutChanges.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

void LayoutController::SetDirty() {
    _dirty = true;
    LayoutChanges::Mark();
}

// Reading consumes the change: the flag is cleared and the new signature stored, so a second call
// with unchanged inputs returns false. Swapping lets both buffers keep their capacity.
bool LayoutController::TakeChanged() {
    _scratch.clear();
    AppendSignature(_scratch);
    const bool changed = _dirty || _scratch != _signature;
    _signature.swap(_scratch);
    _dirty = false;
    return changed;
}

void LayoutController::AppendSignature(std::vector<float>& signature) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Vector2 size = rect->Size();
    const Vector2 parentSize = rect->ParentSize();
    signature.insert(signature.end(), {size.x, size.y, parentSize.x, parentSize.y});
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(*rect, axis);
        signature.insert(signature.end(), {sizes.Min, sizes.Preferred});
    }
    for (int i = 0; i < rect->ChildCount(); ++i) {
        const auto* child = RectTransform::Of(&rect->GetChild(i));
        if (!child) continue;
        const GameObject& object = child->GetGameObject();
        // Ids are written in sibling order, so that reordering children can show up as a change.
        signature.push_back(static_cast<float>(object.GetInstanceId()));
        signature.push_back(object.ActiveSelf() ? 1.0f : 0.0f);
        // Sizes of an inactive child are left out, so changes to them cause no rebuild until it
        // becomes active.
        if (!object.ActiveInHierarchy()) continue;
        signature.push_back(LayoutUtility::IgnoresLayout(*child) ? 1.0f : 0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(*child, axis);
            signature.insert(signature.end(), {sizes.Min, sizes.Preferred, sizes.Flexible});
        }
        const Vector2 delta = child->SizeDelta();
        const Vector2 pivot = child->Pivot();
        signature.insert(signature.end(), {delta.x, delta.y, pivot.x, pivot.y});
    }
}

void LayoutController::OnEnable() {
    // Makes the first check after enabling report a change even if the signature is the same.
    _dirty = true;
    CanvasUpdateRegistry::AddLayoutController(*this);
}

void LayoutController::OnDisable() {
    CanvasUpdateRegistry::RemoveLayoutController(*this);
    // The parent's layout no longer sees this controller's sizes.
    if (RectTransform* rect = GetRectTransform()) {
        if (auto* parent = RectTransform::Of(rect->Parent())) CanvasUpdateRegistry::MarkLayoutForRebuild(*parent);
    }
}

}  // namespace VMR::Platform
