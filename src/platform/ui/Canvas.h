#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DisplayChanges.h"
#include "platform/core/RaycastChanges.h"
#include "platform/engine/Handle.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class Camera;
class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree, or a nested canvas that may draw in its own order. A root canvas in a
// screen-space mode sizes its rectangle to the screen divided by its scale factor.
class Canvas : public UIBehaviour {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        _sortingLayerName = std::move(name);
        SettingChanged();
    }
    int SortingLayerValue() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        if (order != _sortingOrder) SettingChanged();
        _sortingOrder = order;
    }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) {
        if (value != _overrideSorting) SettingChanged();
        _overrideSorting = value;
    }
    // For a root canvas the scaler (when present) writes it; nested canvases report their root's.
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sorting layer and order apply here: this one when it is a root or overrides.
    const Canvas& SortingCanvas() const;
    // The render mode of the root canvas.
    RenderMode EffectiveRenderMode() const;
    // The camera that sees this canvas for pointer purposes; null for an overlay.
    Camera* EventCamera() const;
    // A nested canvas set to camera mode with a camera: its subtree keeps its place on the screen, but is
    // drawn in that camera's pass at the plane distance, sorted by depth against what the camera draws.
    // Pointer hits stay those of its root.
    bool IsNestedOnCamera() const;

    // Fits a root screen-space canvas to the screen (the UI runtime does this every frame).
    void Refresh();
    // Refits every canvas and runs pending layout now.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    // A setting that moves where the canvas draws and what it hits, or in which order.
    static void SettingChanged() {
        DisplayChanges::Mark();
        RaycastChanges::Mark();
    }
    // The scaler on this object, looked up again only once the object's components have changed.
    CanvasScaler* Scaler();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Object> _worldCamera;
    float _planeDistance = 100.0f;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    CanvasScaler* _scaler = nullptr;
    std::uint64_t _scalerGeneration = 0;
};

}  // namespace VMR::Platform
