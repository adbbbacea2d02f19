/*
 * Builds the overlay's object tree in code and wires it to its controller and container.
 * Registering the scene stores the build function; when it runs, it loads the parameters, creates
 * a hidden panel with a page template and two buttons, and hands their handles to the controller
 * on the canvas root. The installer then binds that controller and the manager, which fills the
 * pages and has the panel shown. Nothing is visible until then.
 */
#include "inventory/result/CollectionProgressScene.h"

#include <memory>
#include <string>

#include "assets/AddressablesService.h"
#include "inventory/result/CollectionProgressManager.h"
#include "inventory/result/CollectionProgressParameters.h"
#include "inventory/result/CollectionProgressUIController.h"
#include "inventory/result/CollectionProgressWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// Opaque: nothing of the screen below shows through the pages.
constexpr Color PROGRESS_SHADE{0.02f, 0.02f, 0.05f, 1.0f};
constexpr Color PROGRESS_PAGE{0.10f, 0.11f, 0.16f, 1.0f};
constexpr Color PROGRESS_KEY{0.25f, 0.28f, 0.36f, 1.0f};
constexpr Color PROGRESS_INK{0.95f, 0.95f, 0.95f, 1.0f};

// Places a button by its offset from the bottom centre of the parent. The position is applied
// again after the anchors are changed, because it is measured from them.
Button& ProgressButton(const std::string& name, RectTransform& parent, Vector2 position, const std::string& label) {
    RectTransform& rect = E::Box(name, parent, position, {320, 100});
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition(position);
    E::Paint(rect, PROGRESS_KEY);
    E::Label("Label", rect, {0, 0}, {320, 100}, 36, PROGRESS_INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

// One count line: before, gained, after, side by side.
void ProgressLine(RectTransform& page, const std::string& name, float y, Handle<Text>& before, Handle<Text>& gained, Handle<Text>& after) {
    RectTransform& line = E::Box(name, page, {0, y}, {900, 80});
    // Three columns 280 wide at -300, 0 and 300 leave gaps of 20 and reach from -440 to 440,
    // inside the line's 900.
    before = &E::Label("Before", line, {-300, 0}, {280, 80}, 40, PROGRESS_INK);
    gained = &E::Label("Gained", line, {0, 0}, {280, 80}, 40, PROGRESS_INK);
    after = &E::Label("After", line, {300, 0}, {280, 80}, 40, PROGRESS_INK);
}

// Builds the page that the controller later copies once per statistic. The counts and colours are
// handed to the widget here, so a new element of the page needs a handle in its parts as well.
CollectionProgressWidget& BuildPage(RectTransform& container, const CollectionProgressParameters& parameters) {
    RectTransform& page = E::Stretch("WidgetTemplate", container);
    E::Paint(page, PROGRESS_PAGE);
    // The page is only a backdrop and must not take pointer input; the box picture below is
    // treated the same way.
    page.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    CollectionProgressWidget::Parts parts;
    parts.Rect = &page;
    // Inside the page, above its total line.
    RectTransform& box = E::Box("Box", page, {0, 225}, {340, 340});
    Image& boxImage = box.GetGameObject().AddComponent<Image>();
    boxImage.SetRaycastTarget(false);
    parts.Box = &boxImage;
    // The label reaches up to 10 + 35 = 45, just under the box, whose lower edge is at 225 - 170 =
    // 55. Changing either size means checking the other.
    parts.TotalNewCardsCount = &E::Label("TotalNewCardsCount", page, {0, 10}, {900, 70}, 48, PROGRESS_INK);
    ProgressLine(page, "CardLine", -90, parts.PreviousCardCount, parts.NewCardsCount, parts.FinalCardsCount);
    ProgressLine(page, "FoilLine", -190, parts.PreviousFoilCardCount, parts.NewFoilCardsCount, parts.FinalFoilCardsCount);
    parts.WhiteColor = parameters.White();
    parts.GreenColor = parameters.Green();
    auto& widget = page.GetGameObject().AddComponent<CollectionProgressWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

void BuildCollectionProgress(SceneBuildContext& context) {
    const CollectionProgressParameters parameters = CollectionProgressParameters::LoadOrDefault();
    RectTransform& root = E::CanvasRoot(context, "CollectionProgressCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    RectTransform& panel = E::Stretch("Panel", root);
    E::Paint(panel, PROGRESS_SHADE);
    RectTransform& container = E::Box("StatsWidgetsContainer", panel, {0, 60}, {1000, 820});
    // A sliding page shows only within the container.
    container.GetGameObject().AddComponent<RectMask2D>();
    // The template sits in the same container as its copies; the controller switches it off when
    // it starts.
    CollectionProgressWidget& pageTemplate = BuildPage(container, parameters);
    // At 320 wide and centred 180 to either side of the middle, the two buttons are 40 apart.
    Button& continueButton = ProgressButton("ContinueButton", panel, {180, 110}, "Continue");
    Button& skipButton = ProgressButton("SkipButton", panel, {-180, 110}, "Skip");
    // Hidden until the controller's ShowStats, so the player never sees a panel without pages
    // while the pictures load.
    panel.GetGameObject().SetActive(false);

    CollectionProgressUIController::Parts parts;
    parts.Panel = &panel.GetGameObject();
    parts.ContinueBtn = &continueButton;
    parts.SkipBtn = &skipButton;
    parts.StatsWidgetsContainer = &container;
    parts.WidgetTemplate = &pageTemplate;
    parts.AnimationDuration = static_cast<float>(parameters.AnimationDuration);
    parts.DelayBetweenAnimations = static_cast<float>(parameters.DelayBetweenAnimations);
    // The controller goes on the root, which stays active, and not on the panel that has just been
    // switched off.
    auto& ui = root.GetGameObject().AddComponent<CollectionProgressUIController>();
    ui.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<CollectionProgressInstaller>(ui)));
}

}  // namespace

CollectionProgressInstaller::CollectionProgressInstaller(CollectionProgressUIController& ui) : _ui(&ui) {}

void CollectionProgressInstaller::InstallLocalBindings(DiContainer& container) {
    // Created at once because its work starts from its own subscriptions, not from a call by
    // another object of this scene.
    container.BindInterfacesAndSelfTo<CollectionProgressManager>().AsSingle().NonLazy();
    container.Bind<CollectionProgressUIController>().FromInstance(*_ui);
}

void CollectionProgressScene::Register(SceneManager& scenes) {
    // The check makes a repeated registration harmless; it looks up the scene name, while the
    // registration itself takes the path.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildCollectionProgress);
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
