/*
 * Builds the zoom overlay in code: a shade over the screen, the artwork with a tap area on it, the
 * name panel and a quit button. Build hands these parts to a controller on the canvas root and
 * wraps that controller in the scene's installer. The installer, also defined here, binds the
 * controller and the manager that drives it.
 */
#include "overlays/zoom/ZoomScene.h"

#include <memory>
#include <string>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/zoom/ZoomInstaller.h"
#include "cards/DisplayCardsService.h"
#include "overlays/zoom/ZoomManager.h"
#include "overlays/zoom/ZoomService.h"
#include "shell/navigation/NavigationService.h"
#include "overlays/zoom/ZoomUIController.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Zoom {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.92f};
constexpr Color PANEL{0.10f, 0.11f, 0.16f, 0.9f};
constexpr Color KEY{0.25f, 0.28f, 0.36f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.75f, 0.75f, 0.80f, 1.0f};

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "ZoomCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    RectTransform& background = E::Stretch("Background", root);
    E::Paint(background, SHADE);

    Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
    // The full art, as large as a phone screen's height allows.
    auto& art = Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("Art", root, {0, 60}, {840, 640},
                                                                           {1120, 860}, settings);
    RectTransform& artButtonRect = E::Stretch("ArtButton", art.GetTransform());
    Image& hit = artButtonRect.GetGameObject().AddComponent<Image>();
    // Zero alpha draws nothing, yet the image gives the button a surface for taps to land on.
    hit.SetColor({0, 0, 0, 0});
    auto& artButton = artButtonRect.GetGameObject().AddComponent<Button>();

    // Centred at -340 with a height of 150, the panel reaches from -415 to -265. Inside it the
    // name takes 0 to 60 and the artist -57 to -13, so the two lines do not touch.
    RectTransform& info = E::Box("InfoContainer", root, {0, -340}, {840, 150});
    E::Paint(info, PANEL);
    // Lets taps on the panel's background through to what lies beneath, so it does not block the
    // art button where they overlap.
    info.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Text& cardName = E::Label("CardName", info, {0, 30}, {800, 60}, 40, INK);
    Text& artistName = E::Label("ArtistName", info, {0, -35}, {800, 44}, 28, SOFT);

    RectTransform& quit = E::Box("QuitButton", root, {0, 0}, {110, 110});
    // With both anchors in the top right corner, the position of -80, -80 is measured from that
    // corner and holds at any canvas size.
    quit.SetAnchorMin({1, 1});
    quit.SetAnchorMax({1, 1});
    quit.SetAnchoredPosition({-80, -80});
    E::Paint(quit, KEY);
    E::Label("Label", quit, {0, 0}, {110, 110}, 44, INK).SetText("X");
    auto& quitButton = quit.GetGameObject().AddComponent<Button>();

    ZoomUIController::Parts parts;
    parts.InfoContainer = info.GetGameObject();
    parts.CardName = cardName;
    parts.ArtistName = artistName;
    parts.Art = art;
    parts.ArtButton = artButton;
    parts.QuitButton = quitButton;
    auto& ui = root.GetGameObject().AddComponent<ZoomUIController>();
    // Must happen before the controller's Start, which attaches its listeners to the buttons it
    // finds in the parts.
    ui.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<ZoomInstaller>(ui)));
}

}  // namespace

ZoomInstaller::ZoomInstaller(ZoomUIController& ui) : _ui(&ui) {}

void ZoomInstaller::InstallLocalBindings(DiContainer& container) {
    // Binds the view already built in the scene, so the manager works on the objects on screen.
    container.Bind<ZoomUIController>().FromInstance(*_ui);
    // One manager serves both its interfaces and its own type, so Initialize and Dispose reach the
    // same object.
    container.BindInterfacesAndSelfTo<ZoomManager>().AsSingle();
}

void ZoomScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::Zoom
