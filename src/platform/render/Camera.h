#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace VMR::Platform {

class RenderTexture;

// What a camera clears before drawing: the stand-in has no sky, so Skybox clears to the background
// colour for the first camera drawn and only depth for later ones.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A viewpoint. Screen points are in pixels of the screen (origin bottom left) with z the distance in
// front of the camera; the camera covers the screen's rect unless given its own.
class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    bool Orthographic = false;
    float FieldOfView = 60.0f;  // vertical, degrees
    float OrthographicSize = 5.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    float Depth = 0.0f;
    int CullingMask = ~0;
    Color BackgroundColor = Color(0.19f, 0.3f, 0.47f, 0.0f);
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    // The part of the screen (or of the target texture) drawn to, in fractions of it.
    Rect ViewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    // In pixels; empty means the viewport rect.
    Rect PixelRectOverride;
    // Drawn into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> TargetTexture;

    Rect PixelRect() const;
    float Aspect() const;

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();
    // The enabled cameras' settings folded into one number: they are plain fields that mark no change, and
    // there are few cameras, so what depends on them compares this from frame to frame.
    static uint64_t SettingsHash();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VMR::Platform
