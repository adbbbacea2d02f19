/*
 * Builds the overlay scene in code: one canvas with a black cover for scene changes and a corner
 * label of three text lines. The cover's controller goes to the installer, through which
 * OverlayManager gets it, while the texts go to VersionUIController.
 */
#include "overlays/overlay/OverlayScene.h"

#include <memory>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/overlay/OverlayInstaller.h"
#include "overlays/overlay/OverlayUIController.h"
#include "overlays/overlay/VersionUIController.h"
#include "net/NetworkSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Overlay {

using namespace Platform;
using E = OverlayElements;

namespace {

// Replaces the label's placement so that its lower-left corner sits 12 in from the parent's left
// edge and y above its bottom.
Text& CornerLabel(std::string name, Transform& parent, float y) {
    Text& text = E::Label(std::move(name), parent, {0, 0}, {700, 30}, 20, {1, 1, 1, 0.8f});
    auto& rect = RectTransform::Ensure(text.GetGameObject());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({12, y});
    text.SetAlignment(TextAnchor::LowerLeft);
    return text;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "OverlayCanvas", CanvasOrder::TRANSITION_COVER);
    E::ScaleWithScreen(canvas);
    RectTransform& cover = E::Stretch("Cover", canvas);
    E::Paint(cover, Color::Black());
    // Transparent and letting input through until the first scene change covers the screen.
    CanvasGroup& group = cover.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    // The cover is hidden by its alpha and not by deactivating it, so this controller on the same
    // object stays active.
    OverlayUIController& ui = cover.GetGameObject().AddComponent<OverlayUIController>();
    ui.SetCanvasGroup(group);

    // Pinned by its lower-left corner until a screen names another spot for it.
    RectTransform& label = E::Box("Version", canvas, {0, 0}, {724, 100});
    label.SetAnchorMin({0, 0});
    label.SetAnchorMax({0, 0});
    label.SetPivot({0, 0});
    label.SetAnchoredPosition({0, 0});
    // The lines are 28 apart, and the top one ends at 64 + 30 = 94, within the box's height of
    // 100.
    Text& version = CornerLabel("VersionText", label, 8);
    Text& frameRate = CornerLabel("FrameRateText", label, 36);
    Text& requests = CornerLabel("RequestsText", label, 64);
    label.GetGameObject().AddComponent<VersionUIController>().SetTexts(version, frameRate, requests);

    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<OverlayInstaller>(ui)));
}

}  // namespace

// Skips a scene name that is already registered, so calling it again is harmless.
void OverlayScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Overlay
