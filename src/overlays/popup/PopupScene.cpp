/*
 * Builds the popup scene in code and registers it with the scene manager. Registration only hands
 * over the build function; when that runs, it creates the canvas, the dialog's elements and the
 * banner, and the order of creation decides what lies on top. Handles to the dialog's elements are
 * gathered in one parts structure, which the view controller receives once it is complete. The
 * installer comes last, because it needs both the controller and the banner.
 */
#include "overlays/popup/PopupScene.h"

#include <memory>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/popup/PopupInstaller.h"
#include "overlays/popup/networkstatus/NetworkStatusBanner.h"
#include "overlays/popup/view/PopUpUIController.h"
#include "overlays/popup/view/PopupTransitionPresenter.h"
#include "platform/di/InstantiationService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Popup {

using namespace Platform;
using E = OverlayElements;

namespace {

constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color PANEL{0.13f, 0.15f, 0.22f, 1.0f};
constexpr Color EMPHASIZED{0.85f, 0.55f, 0.15f, 1.0f};
constexpr Color SECONDARY{0.35f, 0.38f, 0.45f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// Makes a painted, clickable box with a label and returns its object; the caller keeps it as the
// pattern for the buttons of a request. The label is 10 units smaller each way than the box's 260
// by 90.
GameObject& ButtonTemplate(std::string name, Transform& parent, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, {0, 0}, {260, 90});
    E::Paint(rect, color);
    rect.GetGameObject().AddComponent<Button>();
    E::Label("Label", rect, {0, 0}, {250, 80}, 30, INK);
    return rect.GetGameObject();
}

// A check box: its click area holds the tick and the label.
void CheckBox(std::string name, Transform& parent, Vector2 position, Handle<GameObject>& root, Handle<GameObject>& tick,
              Handle<Button>& area, Handle<Text>& label) {
    // Measured from the row's middle, the 700 wide row runs from -350 to 350, the square from -345
    // to -295 and the label from -270 to 350.
    RectTransform& box = E::Box(std::move(name), parent, position, {700, 60});
    RectTransform& click = E::Box("Box", box, {-320, 0}, {50, 50});
    E::Paint(click, INK);
    area = click.GetGameObject().AddComponent<Button>();
    RectTransform& mark = E::Box("Tick", click, {0, 0}, {34, 34});
    E::Paint(mark, EMPHASIZED);
    tick = mark.GetGameObject();
    label = E::Label("Label", box, {40, 0}, {620, 60}, 26, INK);
    root = box.GetGameObject();
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "PopupCanvas", CanvasOrder::POPUPS);
    E::ScaleWithScreen(canvas);

    RectTransform& popup = E::Stretch("Popup", canvas);
    CanvasGroup& group = popup.GetGameObject().AddComponent<CanvasGroup>();
    Animator& animator = popup.GetGameObject().AddComponent<Animator>();
    View::PopupTransitionPresenter::SetUpAnimator(animator);
    // Sits on the animator's own object, as PopupUtils wakes it through the animator whose trigger
    // it sets.
    popup.GetGameObject().AddComponent<View::PopupTransitionPresenter>().SetTargets(animator, group);

    View::PopUpUIController::Parts parts;
    RectTransform& background = E::Stretch("Background", popup);
    E::Paint(background, SHADE);
    parts.BgBtn = background.GetGameObject().AddComponent<Button>();

    RectTransform& panel = E::Box("Panel", popup, {0, 0}, {0, 620});
    // With anchors on both sides at mid-height, the panel's width of 0 is added to the parent's
    // width: it spans the screen and stays 620 high.
    panel.SetAnchorMin({0, 0.5f});
    panel.SetAnchorMax({1, 0.5f});
    E::Paint(panel, PANEL);
    parts.Panel = panel;
    RectTransform& container = E::Stretch("Container", panel);
    parts.Container = container;
    parts.TitleTxt = E::Label("Title", container, {0, 250}, {1200, 70}, 44, INK);
    parts.MessageTxt = E::Label("Message", container, {0, 110}, {1200, 180}, 30, INK);
    RectTransform& warningTitle = E::Box("WarningTitle", container, {0, 190}, {600, 40});
    parts.WarningTitle = warningTitle.GetGameObject();
    CheckBox("WarningCheck", container, {0, -20}, parts.WarningCheck, parts.WarningCheckSprite, parts.WarningCheckButton,
             parts.WarningCheckTxt);
    CheckBox("ReminderCheck", container, {0, -90}, parts.ReminderCheck, parts.ReminderCheckSprite,
             parts.ReminderCheckButton, parts.ReminderCheckTxt);

    RectTransform& buttons = E::Box("Buttons", container, {0, -220}, {1200, 110});
    buttons.SetAnchorMin({0, 0.5f});
    buttons.SetAnchorMax({1, 0.5f});
    // Set again after the anchors: on a stretched axis the size is an addition, so the 1200 given
    // above would make the row 1200 wider than the container.
    buttons.SetSizeDelta({0, 110});
    auto& row = buttons.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(true);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(false);
    parts.ButtonContainer = row;
    parts.ButtonEmphasized = ButtonTemplate("ButtonEmphasized", buttons, EMPHASIZED);
    parts.ButtonSecondary = ButtonTemplate("ButtonSecondary", buttons, SECONDARY);

    RectTransform& quit = E::Box("QuitButton", panel, {0, 0}, {70, 70});
    quit.SetAnchorMin({1, 1});
    quit.SetAnchorMax({1, 1});
    // With a centred pivot, the 70 wide button ends 45 - 35 = 10 units short of the panel's top
    // and right edges.
    quit.SetAnchoredPosition({-45, -45});
    E::Paint(quit, SECONDARY);
    E::Label("Label", quit, {0, 0}, {70, 70}, 36, INK).SetText("X");
    parts.QuitBtn = quit.GetGameObject().AddComponent<Button>();
    parts.Animator = animator;

    auto& ui = popup.GetGameObject().AddComponent<View::PopUpUIController>();
    // The parts are moved away here, so every handle has to be filled in before this line.
    ui.SetParts(std::move(parts));
    // Last on the canvas, so a popup never hides the state of the links.
    auto& banner = NetworkStatus::NetworkStatusBanner::Build(canvas);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<PopupInstaller>(ui, banner)));
}

}  // namespace

void PopupScene::Register(SceneManager& scenes) {
    // A repeated call does nothing once the name is known.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Popup
