/*
 * Fits root canvases to the screen and finds, for a nested one, which canvas above decides its
 * scale, mode, camera and sorting. Setters mark the change, store the value and, on an enabled
 * root, run Refresh, which takes the scale from an enabled scaler and writes the rectangle. The
 * root is not stored but found by walking up the enabled canvases, so enabling, disabling or
 * reparenting one can change the answer.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayer.h"
#include "platform/ui/UiPlatform.h"

namespace VMR::Platform {

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode != _renderMode) SettingChanged();
    _renderMode = mode;
    if (IsActiveAndEnabled() && IsRootCanvas()) Refresh();
}

Camera* Canvas::WorldCamera() const { return UiPlatform::AsCamera(_worldCamera.Get()); }

void Canvas::SetWorldCamera(Camera* camera) {
    SettingChanged();
    _worldCamera = Handle<Object>(UiPlatform::AsObject(camera));
    if (IsActiveAndEnabled() && IsRootCanvas()) Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    if (distance != _planeDistance) SettingChanged();
    _planeDistance = distance;
    if (IsActiveAndEnabled() && IsRootCanvas()) Refresh();
}

int Canvas::SortingLayerValue() const { return SortingLayer::GetLayerValueFromName(_sortingLayerName); }

float Canvas::ScaleFactor() const { return IsRootCanvas() ? _scaleFactor : RootCanvas()._scaleFactor; }

void Canvas::SetScaleFactor(float scale) {
    // Refresh divides the screen size by this, so zero, a negative number or NaN becomes 1. On a
    // screen-space root with an enabled scaler, Refresh then replaces the value.
    scale = scale > 0.0f ? scale : 1.0f;
    if (scale != _scaleFactor) SettingChanged();
    _scaleFactor = scale;
    if (IsActiveAndEnabled() && IsRootCanvas()) Refresh();
}

namespace {

// The last enabled canvas on the object, looked up without a list: the renderer asks every frame.
const Canvas* EnabledCanvasOn(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const auto& component : object.Components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()); canvas && canvas->IsActiveAndEnabled()) found = canvas;
    }
    return found;
}

}  // namespace

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // Disabled canvases above do not count, so a nested canvas becomes a root once those above it
    // are switched off.
    for (const Transform* at = parent; at; at = at->Parent()) {
        if (EnabledCanvasOn(at->GetGameObject())) return false;
    }
    return true;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas()); }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Does not stop at the first hit: an enabled canvas further up replaces the one found before,
    // so the topmost wins.
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        if (const Canvas* canvas = EnabledCanvasOn(at->GetGameObject())) root = canvas;
    }
    return *root;
}

const Canvas& Canvas::SortingCanvas() const {
    if (_overrideSorting) return *this;
    // The nearest enabled ancestor that overrides sorting or is a root wins; nested canvases that
    // do neither are passed over.
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        for (const auto& component : at->GetGameObject().Components()) {
            const auto* canvas = dynamic_cast<const Canvas*>(component.get());
            if (canvas && canvas->IsActiveAndEnabled() && (canvas->_overrideSorting || canvas->IsRootCanvas())) return *canvas;
        }
    }
    return *this;
}

RenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()._renderMode; }

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root._renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.WorldCamera();
        case RenderMode::WorldSpace:
            // Falls back to the main camera, while camera mode above returns null when no camera
            // is set.
            return root.WorldCamera() ? root.WorldCamera() : UiPlatform::MainCamera();
    }
    return nullptr;
}

bool Canvas::IsNestedOnCamera() const {
    return _renderMode == RenderMode::ScreenSpaceCamera && WorldCamera() && !IsRootCanvas();
}

void Canvas::Refresh() {
    if (_renderMode == RenderMode::WorldSpace) return;
    const Vector2 screen = UiPlatform::ScreenSize();
    if (auto* scaler = Scaler(); scaler && scaler->IsActiveAndEnabled()) {
        const float scale = scaler->ComputeScaleFactor(screen, UiPlatform::ScreenDpi());
        _scaleFactor = scale > 0.0f ? scale : 1.0f;
        _referencePixelsPerUnit = scaler->ReferencePixelsPerUnit();
    }
    RectTransform& rect = RectRef();
    // At scale 1.5 a 1920 by 1080 screen gives a 1280 by 720 rectangle, which the local scale
    // below enlarges to the full screen again.
    const Vector2 size = screen / _scaleFactor;
    Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::Identity();
    float worldPerPixel = 1.0f;
    if (_renderMode == RenderMode::ScreenSpaceCamera) {
        Vector3 cameraPosition;
        if (UiPlatform::CameraCanvasPlacement(WorldCamera(), _planeDistance, screen, cameraPosition, rotation,
                                              worldPerPixel)) {
            position = cameraPosition;
        } else {
            // The failed call had these two as outputs, so they are put back to the overlay's
            // values; the position went to a separate variable and still holds the screen's
            // centre.
            rotation = Quaternion::Identity();
            worldPerPixel = 1.0f;
        }
    }
    const float scale = _scaleFactor * worldPerPixel;
    // The size delta is the size itself only when both anchors share one point, and the centred
    // pivot makes the position the rectangle's middle. Values that already match are not written
    // again, as this runs every frame.
    if (rect.AnchorMin() != Vector2::Zero() || rect.AnchorMax() != Vector2::Zero()) {
        rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    if (rect.Pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (rect.Position() != position) rect.SetPosition(position);
    if (rect.Rotation() != rotation) rect.SetRotation(rotation);
    const Vector3 wantedScale(scale, scale, scale);
    if (rect.LocalScale() != wantedScale) rect.SetLocalScale(wantedScale);
}

CanvasScaler* Canvas::Scaler() {
    // Generations start at one, so a canvas that never looked finds its stamp stale.
    const std::uint64_t generation = GetGameObject().ComponentGeneration();
    // A search that finds no scaler is remembered as well, so an object without one is not
    // searched again until its components change.
    if (generation != _scalerGeneration) {
        _scaler = GetComponent<CanvasScaler>();
        _scalerGeneration = generation;
    }
    return _scaler;
}

void Canvas::ForceUpdateCanvases() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    if (CanvasUpdateRegistry* registry = CanvasUpdateRegistry::Find(engine->Loop())) {
        // Canvases are refitted first, so that layout runs on their new sizes.
        registry->RefreshCanvases();
        registry->PerformLayout();
    }
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::AddCanvas(*this);
    if (IsRootCanvas()) Refresh();
}

void Canvas::OnDisable() { CanvasUpdateRegistry::RemoveCanvas(*this); }

void Canvas::OnTransformParentChanged() {
    if (IsActiveAndEnabled() && IsRootCanvas()) Refresh();
}

}  // namespace VMR::Platform
