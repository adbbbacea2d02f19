/*
 * Builds the toast scene in code: a canvas, a stretched container, one toast in it that serves as
 * the template, and the controller on the canvas root. Build creates the parts first, then the
 * components that refer to them, and last hands over the installer that binds the controller.
 * Register passes Build to the scene manager.
 */
#include "overlays/toast/ToastScene.h"

#include <memory>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/toast/ToastInstaller.h"
#include "overlays/toast/ToastUIController.h"
#include "overlays/toast/ToastWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Toast {

using namespace Platform;
using E = OverlayElements;

namespace {

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "ToastCanvas", CanvasOrder::TOASTS);
    E::ScaleWithScreen(canvas);
    RectTransform& container = E::Stretch("Toasts", canvas);

    // Anchored at the bottom centre: its anchored y is its height above the bottom edge.
    RectTransform& toast = E::Box("Toast", container, {0, -300}, {900, 120});
    toast.SetAnchorMin({0.5f, 0});
    toast.SetAnchorMax({0.5f, 0});
    toast.SetPivot({0.5f, 0});
    // Set again because the position is measured from the new anchors and pivot. At -300 a toast
    // 120 high spans -300 to -180, wholly below the screen's edge.
    toast.SetAnchoredPosition({0, -300});
    GameObject& object = toast.GetGameObject();
    Canvas& own = object.AddComponent<Canvas>();
    // Lets the toast follow the order given with each message instead of its parent canvas.
    own.SetOverrideSorting(true);
    // A nested canvas needs its own raycaster for the hide button to receive clicks.
    object.AddComponent<GraphicRaycaster>();
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    E::Paint(toast, {0.1f, 0.1f, 0.12f, 0.92f});
    Text& label = E::Label("Label", toast, {-40, 0}, {780, 110}, 30, Color::White());
    RectTransform& hide = E::Box("HideButton", toast, {390, 0}, {80, 80});
    E::Paint(hide, {0.35f, 0.38f, 0.45f, 1.0f});
    E::Label("Label", hide, {0, 0}, {80, 80}, 30, Color::White()).SetText("X");
    Button& hideButton = hide.GetGameObject().AddComponent<Button>();
    ToastWidget& widget = object.AddComponent<ToastWidget>();
    widget.SetParts(own, label, hideButton, group);

    ToastUIController& ui = canvas.GetGameObject().AddComponent<ToastUIController>();
    ui.SetParts(widget, container);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<ToastInstaller>(ui)));
}

}  // namespace

void ToastScene::Register(SceneManager& scenes) {
    // The check goes by name and the registration by path, so both constants must keep meaning the
    // same scene.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Toast
