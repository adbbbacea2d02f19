/*
 * Builds the enlarged card's overlay in code and registers it as a scene. Register ties the scene
 * path to BuildCardSingleOverview, which creates the canvas, shade, card container and quit
 * button, hands them to the controller and leaves an installer with the build context. The
 * installer binds that controller together with the manager that animates it.
 */
#include "inventory/result/CardSingleOverviewScene.h"

#include <memory>
#include <string>

#include "cards/DisplayCardsService.h"
#include "inventory/result/CardSingleOverviewController.h"
#include "inventory/result/CardSingleOverviewManager.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

constexpr Color OVERVIEW_SHADE{0.02f, 0.02f, 0.05f, 0.9f};
constexpr Color OVERVIEW_KEY{0.25f, 0.28f, 0.36f, 1.0f};
constexpr Color OVERVIEW_INK{0.95f, 0.95f, 0.95f, 1.0f};

void BuildCardSingleOverview(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "CardSingleOverviewCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    auto& group = root.GetGameObject().AddComponent<CanvasGroup>();
    // Starts invisible; the manager's opening tween raises the alpha from 0 to 1.
    group.SetAlpha(0);
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, OVERVIEW_SHADE);
    RectTransform& container = E::Stretch("DisplayerContainer", root);

    RectTransform& quit = E::Box("QuitButton", root, {0, 0}, {110, 110});
    // Both anchors sit on the top right corner, so the offset below is measured from there and the
    // button stays in that corner at any screen size.
    quit.SetAnchors({1, 1}, {1, 1});
    quit.SetAnchoredPosition({-80, -80});
    E::Paint(quit, OVERVIEW_KEY);
    E::Label("Label", quit, {0, 0}, {110, 110}, 44, OVERVIEW_INK).SetText("X");
    auto& quitButton = quit.GetGameObject().AddComponent<Button>();

    CardSingleOverviewController::Parts parts;
    parts.CanvasGroup = &group;
    parts.DisplayerContainer = &static_cast<Transform&>(container);
    parts.QuitBtn = &quitButton;
    auto& ui = root.GetGameObject().AddComponent<CardSingleOverviewController>();
    ui.SetParts(std::move(parts));
    // Shared with the callback below, which keeps the installer alive after this function returns.
    auto installer = std::make_shared<CardSingleOverviewInstaller>(ui);
    context.SetInstaller([installer](DiContainer& scene) { installer->InstallBindings(scene); });
}

}  // namespace

CardSingleOverviewInstaller::CardSingleOverviewInstaller(CardSingleOverviewController& ui) : _ui(&ui) {}

void CardSingleOverviewInstaller::InstallBindings(DiContainer& container) {
    // Nothing bound here asks for the manager, so it has to be created without waiting for a first
    // request; otherwise the opening would never start.
    container.BindInterfacesAndSelfTo<CardSingleOverviewManager>().AsSingle().NonLazy();
    // Binds the instance built with the scene, so the manager drives the visible view and not a
    // new one.
    container.Bind<CardSingleOverviewController>().FromInstance(*_ui);
}

void CardSingleOverviewScene::Register(SceneManager& scenes) {
    // The check goes by NAME and the registration by PATH, so both constants must stand for the
    // same scene.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildCardSingleOverview);
}

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
