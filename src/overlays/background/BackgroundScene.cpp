#include "overlays/background/BackgroundScene.h"

#include <string>

#include "overlays/background/BackgroundPanelController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Context::Background {

using namespace Platform;
using E = OverlayElements;

namespace {

constexpr Color PANEL{0.07f, 0.08f, 0.13f, 1.0f};

// A panel of the screen's height along one side, its width following its aspect ratio.
AspectRatioFitter& Panel(std::string name, Transform& parent, float side) {
    RectTransform& panel = RectTransform::Create(std::move(name), parent);
    panel.SetAnchors({side, 0}, {side, 1});
    panel.SetPivot({side, 0.5f});
    panel.SetSizeDelta({0, 0});
    panel.SetAnchoredPosition({0, 0});
    E::Paint(panel, PANEL);
    panel.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    AspectRatioFitter& fitter = panel.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    return fitter;
}

// The panels are drawn by a camera of their own, first of all cameras: a 3D scene (the duel's board) then
// draws over them, as it would over any backdrop, where an overlay canvas would cover its sides.
Camera& PanelCamera(SceneBuildContext& context) {
    GameObject& object = context.CreateRoot("BackgroundCamera");
    auto& camera = object.AddComponent<Camera>();
    camera.Orthographic = true;
    camera.Depth = -100.0f;
    camera.CullingMask = 0;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    return camera;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "BackgroundCanvas", CanvasOrder::BACKGROUND_PANELS);
    E::ScaleWithScreen(canvas);
    Canvas& root = *canvas.GetGameObject().GetComponent<Canvas>();
    root.SetRenderMode(RenderMode::ScreenSpaceCamera);
    root.SetWorldCamera(&PanelCamera(context));
    root.SetPlaneDistance(1.0f);
    AspectRatioFitter& left = Panel("LeftPanel", canvas, 0.0f);
    AspectRatioFitter& right = Panel("RightPanel", canvas, 1.0f);
    canvas.GetGameObject().AddComponent<BackgroundPanelController>().SetParts(left, right);
}

}  // namespace

void BackgroundScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Background
