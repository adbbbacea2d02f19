/*
 * Builds the loading overlay's object tree in code and registers that builder with the scene
 * manager. Build makes one canvas with two stretched children, the blocking cover and the animated
 * screen, both switched off. Their controllers sit on the canvas, so hiding the children does not
 * deactivate them. The animated screen starts with just its container and group; AnimatedParts is
 * handed over as a callback that fills in the cards and lines later.
 */
#include "overlays/loading/LoadingScene.h"

#include <memory>

#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/OpeningCardDisplayer.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/loading/LoadingInstaller.h"
#include "overlays/loading/ui/BlockingLoadingUIController.h"
#include "overlays/loading/ui/LoadingUIController.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Transition::Loading {

using namespace Platform;
using Context::CanvasOrder;
using E = Context::OverlayElements;
using OpeningResult::OpeningCardDisplayer;

namespace {

OpeningCardDisplayer& CardView(std::string name, Transform& parent, float x) {
    RectTransform& rect = E::Box(std::move(name), parent, {x, 40}, {240, 340});
    OpeningCardDisplayer::Parts parts;
    RectTransform& face = E::Stretch("CardDisplayer", rect);
    E::Paint(face, {0.85f, 0.82f, 0.75f, 1.0f});
    parts.CardDisplayer = face.GetGameObject().AddComponent<Services::Cards::NewCardUIDisplayer>();
    RectTransform& back = E::Stretch("CardBack", rect);
    E::Paint(back, {0.22f, 0.18f, 0.35f, 1.0f});
    parts.CardBack = back.GetGameObject().GetComponent<Image>();
    parts.CardbackClickable = back.GetGameObject().AddComponent<Core::UI::Clickable>();
    parts.CardbackHoverable = back.GetGameObject().AddComponent<Core::UI::Hoverable>();
    parts.CardbackDraggable = back.GetGameObject().AddComponent<Core::UI::Draggable>();
    RectTransform& glow = E::Stretch("Glow", rect);
    E::Paint(glow, {1.0f, 0.9f, 0.6f, 0.5f});
    // The glow covers the same area as the back, so with raycasts off it does not take pointer
    // input from the click, hover and drag components there once it is shown.
    glow.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    glow.GetGameObject().SetActive(false);
    parts.Glow = glow.GetGameObject().GetComponent<Image>();
    parts.Group = rect.GetGameObject().AddComponent<CanvasGroup>();
    OpeningCardDisplayer& card = rect.GetGameObject().AddComponent<OpeningCardDisplayer>();
    card.SetParts(std::move(parts));
    return card;
}

// The animated screen's cards and lines, under its container.
void AnimatedParts(UI::LoadingUIController::Parts& parts) {
    // Without a container nothing is made and the card and text handles stay empty, which
    // LoadingManager allows for by checking each before use.
    GameObject* container = parts.Container.Get();
    if (!container) return;
    Transform& animated = container->GetTransform();
    // The cards are 240 wide and placed 300 apart, which leaves a gap of 60 between neighbours.
    parts.FirstCard = CardView("FirstCard", animated, -300);
    parts.SecondCard = CardView("SecondCard", animated, 0);
    parts.ThirdCard = CardView("ThirdCard", animated, 300);
    parts.LoadingText = E::Label("LoadingText", animated, {0, -240}, {600, 60}, 36, Color::White());
    Text& custom = E::Label("CustomText", animated, {0, -310}, {1200, 50}, 26, Color::White());
    // Stays hidden until LoadingManager::Initialize has put the message in it.
    custom.GetGameObject().SetActive(false);
    parts.CustomText = custom;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "LoadingCanvas", CanvasOrder::LOADING);
    E::ScaleWithScreen(canvas);

    RectTransform& blocking = E::Stretch("Blocking", canvas);
    E::Paint(blocking, {0.0f, 0.0f, 0.0f, 0.55f});
    Text& message = E::Label("Message", blocking, {0, 0}, {1200, 80}, 34, Color::White());
    blocking.GetGameObject().SetActive(false);
    auto& uiBlocking = canvas.GetGameObject().AddComponent<UI::BlockingLoadingUIController>();
    uiBlocking.SetParts(blocking.GetGameObject(), message);

    RectTransform& animated = E::Stretch("Animated", canvas);
    E::Paint(animated, {0.05f, 0.05f, 0.08f, 1.0f});
    UI::LoadingUIController::Parts parts;
    // AnimatedParts hangs the cards under this container, so it has to be set before the maker
    // runs.
    parts.Container = animated.GetGameObject();
    parts.Group = animated.GetGameObject().AddComponent<CanvasGroup>();
    animated.GetGameObject().SetActive(false);
    auto& ui = canvas.GetGameObject().AddComponent<UI::LoadingUIController>();
    ui.SetParts(std::move(parts));
    ui.SetPartsMaker(AnimatedParts);
    // GetCardBackKey picks among these by season: 1, 2 and 3 in this order, and any other number,
    // such as 7, takes the last one. The third is also the back the cards start with.
    ui.SolvaneCardBackKey = "sprite-cardback-solvane";
    ui.KorvellCardBackKey = "sprite-cardback-korvell";
    ui.VarrowCardBackKey = "sprite-cardback-varrow";
    ui.IronDuskCardBackKey = "sprite-cardback-irondusk";

    // The installer keeps handles to both controllers, so they are made before it.
    context.SetInstaller(
        Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<LoadingInstaller>(ui, uiBlocking)));
}

}  // namespace

// A repeated call does nothing. The check goes by NAME and the registration by PATH, whose file
// name without the extension is the same text.
void LoadingScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::Loading
