/*
 * Finds the graphics of a canvas under a pointer and keeps the list of enabled raycasters.
 * BaseRaycaster adds itself to a shared list on enabling and leaves it on disabling, and All()
 * hands out the ones still alive. GraphicRaycaster::Raycast collects the graphics belonging to its
 * canvas, drops those that fail a test and appends one result for each that remains. The results
 * are not sorted here; each carries the layer, order, depth and hierarchy path needed to compare
 * it with others.
 */
#include <algorithm>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiPlatform.h"

namespace VMR::Platform {

namespace {
// One list shared by all raycasters, created on first use. It holds handles, so a destroyed
// raycaster can be recognised and dropped.
std::vector<Handle<BaseRaycaster>>& Registered() {
    static std::vector<Handle<BaseRaycaster>> raycasters;
    return raycasters;
}

// Sibling indexes from the root down to the transform: the third child of a root with index 0
// gives {0, 2}. The walk goes upwards, hence the reversal.
std::vector<int> HierarchyOrderOf(const Transform& transform) {
    std::vector<int> order;
    for (const Transform* at = &transform; at; at = at->Parent()) order.push_back(at->GetSiblingIndex());
    std::reverse(order.begin(), order.end());
    return order;
}

// Graphics under the canvas object whose nearest canvas is that canvas; nested canvases bring their
// own raycaster.
void Collect(const Transform& at, const Canvas& canvas, std::vector<Graphic*>& found) {
    const GameObject& object = at.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    // Every pointer that stays on screen asks this each frame: no lists, and no failing dynamic_casts.
    if (&object != &canvas.GetGameObject()) {
        // An enabled nested canvas ends the descent, leaving out its own graphics and everything
        // below. A disabled one does not, so its graphics count for the outer canvas.
        for (const auto& component : object.Components()) {
            const auto* nested = ComponentCast<const Canvas>(component.get());
            if (nested && nested->IsActiveAndEnabled()) return;
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = ComponentCast<Graphic>(component.get())) found.push_back(graphic);
    }
    for (int i = 0; i < at.ChildCount(); ++i) Collect(at.GetChild(i), canvas, found);
}
}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    auto& registered = Registered();
    // Dead handles go first, so the returned pointers are not null. They are plain pointers and
    // hold only as long as the raycasters live.
    std::erase_if(registered, [](const Handle<BaseRaycaster>& h) { return !h.IsAlive(); });
    std::vector<BaseRaycaster*> all;
    for (const auto& handle : registered) all.push_back(handle.Get());
    return all;
}

// True for an empty list; a single live raycaster whose hits do not follow the marks makes it
// false.
bool BaseRaycaster::AllFollowMarks() {
    for (const auto& handle : Registered()) {
        const BaseRaycaster* raycaster = handle.Get();
        if (raycaster && !raycaster->HitsFollowMarks()) return false;
    }
    return true;
}

void BaseRaycaster::OnEnable() {
    RaycastChanges::Mark();
    auto& registered = Registered();
    // Enabling twice must not list a raycaster twice, or each of its hits would be reported twice.
    if (std::find(registered.begin(), registered.end(), this) == registered.end()) registered.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    RaycastChanges::Mark();
    std::erase_if(Registered(), [this](const Handle<BaseRaycaster>& h) { return !h.IsAlive() || h.Get() == this; });
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Camera* camera = EventCamera();
    const Canvas& sorting = canvas->SortingCanvas();
    // Without a camera the canvas is treated as an overlay, and its hits keep distance 0.
    const bool overlay = canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay || !camera;

    std::vector<Graphic*> graphics;
    Collect(GetTransform(), *canvas, graphics);
    const Ray ray = UiPlatform::ScreenPointToRay(camera, eventData.Position);
    for (Graphic* graphic : graphics) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        const RectTransform* rect = graphic->GetRectTransform();
        if (!rect) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, eventData.Position, camera)) continue;
        if (!graphic->Raycast(eventData.Position, camera)) continue;
        const Vector3 forward = rect->Rotation() * Vector3::Forward();
        // A graphic seen from behind does not take the pointer.
        if (_ignoreReversedGraphics && Vector3::Dot(ray.direction, forward) <= 0.0f) continue;
        float distance = 0.0f;
        if (!overlay) {
            const float denominator = Vector3::Dot(forward, ray.direction);
            // Distance along the ray to the plane of the rectangle. With the ray starting at z 0
            // along +z and a rectangle at z 10 facing the same way, this is 10 / 1 = 10. A ray
            // parallel to the plane would divide by zero and gets 0 instead.
            distance = denominator != 0.0f ? Vector3::Dot(forward, rect->Position() - ray.origin) / denominator : 0.0f;
            // A negative distance means the plane lies behind the start of the ray.
            if (distance < 0.0f) continue;
        }
        RaycastResult result;
        result.Target = Handle<GameObject>(&graphic->GetGameObject());
        result.Module = Handle<BaseRaycaster>(this);
        result.Distance = distance;
        result.SortingLayer = sorting.SortingLayerValue();
        result.SortingOrder = sorting.SortingOrder();
        result.ScreenSpaceOverlay = overlay;
        result.CameraDepth = UiPlatform::CameraDepth(camera);
        result.HierarchyOrder = HierarchyOrderOf(graphic->GetTransform());
        result.WorldPosition = ray.GetPoint(distance);
        // A rectangle's forward axis points away from a viewer in front of it, so the normal
        // towards the viewer is its opposite.
        result.WorldNormal = -forward;
        result.ScreenPosition = eventData.Position;
        results.push_back(std::move(result));
    }
}

}  // namespace VMR::Platform
