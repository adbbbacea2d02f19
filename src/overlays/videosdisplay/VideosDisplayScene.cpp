/*
 * Builds the video overlay's scene in code: a black full-screen button at the back, the video
 * image over it and a skip button on top. The controller on the canvas root receives these parts,
 * and the installer binds it together with the manager that drives it. Creation order matters, as
 * later siblings are drawn over earlier ones.
 */
#include "overlays/videosdisplay/VideosDisplayScene.h"

#include <memory>
#include <string>

#include "overlays/audio/AudioService.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/videosdisplay/VideosDisplayManager.h"
#include "overlays/videosdisplay/VideosDisplayService.h"
#include "overlays/videosdisplay/VideosDisplayUIController.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/injection/BaseLocalInstaller.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Core::Scenes::Transition::VideosDisplay {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// Slightly transparent, so the video shows through the skip button.
constexpr Color KEY{0.15f, 0.15f, 0.18f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// Binds the controller already in the scene and leaves the container to create a single manager
// around it.
class VideosDisplayInstaller final : public Injection::BaseLocalInstaller {
public:
    explicit VideosDisplayInstaller(VideosDisplayUIController& ui) : _ui(&ui) {}
    void InstallLocalBindings(DiContainer& container) override {
        container.Bind<VideosDisplayUIController>().FromInstance(*_ui);
        container.BindInterfacesAndSelfTo<VideosDisplayManager>().AsSingle();
    }

private:
    Handle<VideosDisplayUIController> _ui;
};

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "VideosDisplayCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    // Fills the canvas, so a tap outside the skip button lands here.
    RectTransform& background = E::Stretch("BgBtn", root);
    E::Paint(background, BLACK);
    auto& bgButton = background.GetGameObject().AddComponent<Button>();

    RectTransform& video = E::Stretch("Video", root);
    RawImage& image = video.GetGameObject().AddComponent<RawImage>();
    // Taps go through to the button behind.
    image.SetRaycastTarget(false);

    RectTransform& skip = E::Box("SkipBtn", root, {0, 0}, {220, 90});
    // Anchored to the bottom right corner. With a centred pivot, a box of 220 by 90 at -150, 100
    // ends 40 units from the right edge and 55 above the bottom.
    skip.SetAnchorMin({1, 0});
    skip.SetAnchorMax({1, 0});
    skip.SetAnchoredPosition({-150, 100});
    E::Paint(skip, KEY);
    E::Label("Label", skip, {0, 0}, {220, 90}, 32, INK).SetText("Skip");
    auto& skipButton = skip.GetGameObject().AddComponent<Button>();
    // Hidden at first; the manager enables it when the controller reports that it should show.
    skip.GetGameObject().SetActive(false);

    VideosDisplayUIController::Parts parts;
    parts.VideoRenderer = image;
    parts.SkipBtn = skipButton;
    parts.BgBtn = bgButton;
    parts.VideoTransform = video;
    auto& ui = root.GetGameObject().AddComponent<VideosDisplayUIController>();
    ui.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<VideosDisplayInstaller>(ui)));
}

}  // namespace

void VideosDisplayScene::Register(SceneManager& scenes) {
    // Repeated calls register the scene once.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
