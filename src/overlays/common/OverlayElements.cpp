/*
 * Builds UI elements in code by creating rect transforms and adding components to their game
 * objects. CanvasRoot() makes the root, to which ScaleWithScreen() can then be applied; Stretch()
 * and Box() make the children that Paint(), Label() and CameraView() give something to draw. The
 * functions keep no state and return references to the new elements for further setup.
 */
#include "overlays/common/OverlayElements.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context {

using namespace Platform;

// The canvas gets no scaler here; a caller that wants one calls ScaleWithScreen() on the returned
// rect.
RectTransform& OverlayElements::CanvasRoot(SceneBuildContext& context, std::string name, int sortingOrder) {
    GameObject& root = context.CreateRoot(std::move(name));
    RectTransform& rect = RectTransform::Ensure(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    root.AddComponent<GraphicRaycaster>();
    return rect;
}

void OverlayElements::ScaleWithScreen(RectTransform& canvas, Vector2 reference) {
    // A scaler is added on every call, so call this once for a canvas.
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(reference);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
}

RectTransform& OverlayElements::Stretch(std::string name, Transform& parent) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    // Anchors on the parent's opposite corners with zero offsets make the edges coincide, so the
    // child follows when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

RectTransform& OverlayElements::Box(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    // Scenes are built of hundreds of these: one placement, not three.
    return RectTransform::Create(std::move(name), parent, position, size);
}

void OverlayElements::Paint(RectTransform& rect, Color color) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
}

Text& OverlayElements::Label(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize,
                             Color color) {
    RectTransform& rect = Box(std::move(name), parent, position, size);
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(TextAnchor::MiddleCenter);
    // Text lets ray casts through, so a label lying on a button does not take the button's clicks.
    text.SetRaycastTarget(false);
    return text;
}

RawImage& OverlayElements::CameraView(RectTransform& canvas, Camera& camera, const std::string& name, Color backdrop) {
    // The size is read once, here. At least one pixel is asked for each way, so a screen reporting
    // 0 x 720 gives a 1 x 720 texture rather than an empty one.
    auto view = RenderTexture::Create(name, std::max(1, Screen::Width()), std::max(1, Screen::Height()));
    camera.TargetTexture = view;
    // The backdrop must be created before the picture: later siblings draw on top, so the other
    // order would hide the camera's image.
    Paint(Stretch("Backdrop", canvas), backdrop);
    RawImage& picture = Stretch("CameraView", canvas).GetGameObject().AddComponent<RawImage>();
    picture.SetTexture(view);
    // Only the picture lets ray casts pass; the backdrop behind it, made by Paint(), still takes
    // them.
    picture.SetRaycastTarget(false);
    return picture;
}

}  // namespace VMR::Core::Scenes::Context
