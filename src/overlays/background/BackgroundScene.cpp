#include "overlays/background/BackgroundScene.h"

#include <string>

#include "overlays/background/BackgroundPanelController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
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

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "BackgroundCanvas", CanvasOrder::BACKGROUND_PANELS);
    AspectRatioFitter& left = Panel("LeftPanel", canvas, 0.0f);
    AspectRatioFitter& right = Panel("RightPanel", canvas, 1.0f);
    canvas.GetGameObject().AddComponent<BackgroundPanelController>().SetParts(left, right);
}

}  // namespace

void BackgroundScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Background
