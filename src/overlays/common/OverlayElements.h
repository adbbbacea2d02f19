#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Camera;
class GameObject;
class RawImage;
class RectTransform;
class SceneBuildContext;
class Text;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context {

// The few element kinds the overlay scene builders lay out in code, as the editor would.
class OverlayElements {
public:
    // A screen-space root canvas with its ray caster, at that sorting order.
    static Platform::RectTransform& CanvasRoot(Platform::SceneBuildContext& context, std::string name, int sortingOrder);
    // The canvas scales with the screen from that reference size, matching the larger side (as every
    // screen of the client is laid out).
    static void ScaleWithScreen(Platform::RectTransform& canvas, Platform::Vector2 reference = {1920, 1080});
    // A child filling its parent.
    static Platform::RectTransform& Stretch(std::string name, Platform::Transform& parent);
    // A child anchored at its parent's centre.
    static Platform::RectTransform& Box(std::string name, Platform::Transform& parent, Platform::Vector2 position,
                                        Platform::Vector2 size);
    // An image that takes ray casts.
    static void Paint(Platform::RectTransform& rect, Platform::Color color);
    static Platform::Text& Label(std::string name, Platform::Transform& parent, Platform::Vector2 position,
                                 Platform::Vector2 size, float fontSize, Platform::Color color);
    // The camera draws into a screen-sized picture at the back of the canvas, over an opaque backdrop:
    // the screen canvases of the scene underneath would otherwise cover its 3D, or show through the
    // picture's see-through pixels.
    static Platform::RawImage& CameraView(Platform::RectTransform& canvas, Platform::Camera& camera, const std::string& name,
                                          Platform::Color backdrop);
};

}  // namespace VMR::Core::Scenes::Context
