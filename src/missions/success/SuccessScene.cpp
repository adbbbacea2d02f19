/*
 * Builds the object tree of the achievements overlay and wires it to its controllers. Small
 * helpers make one label, plate, button, gauge or row each, and the larger builders join them into
 * templates and panels. References to the made components are gathered in Parts structs, which are
 * moved into the widgets and controllers once filled. Build runs all of this for the scene manager
 * and ends by giving the scene an installer that knows both controllers and the claimed mark's
 * image.
 */
#include "missions/success/SuccessScene.h"

#include <memory>
#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "missions/success/SuccessInstaller.h"
#include "missions/success/ui/SuccessMissionPool.h"
#include "missions/success/ui/SuccessMissionUIController.h"
#include "missions/success/ui/SuccessMissionUIWidget.h"
#include "missions/success/ui/SuccessSubMissionWidget.h"
#include "missions/success/ui/SuccessSubMissionsUIController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Core::Scenes::Transition::Success {

namespace SuccessSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;
using FilterToggle = Main::NewCollection::Filters::NewCollectionFilterToggle;

constexpr Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
constexpr Color ROW{0.15f, 0.18f, 0.25f, 1.0f};
constexpr Color TRACK{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
// Used both for the background of a claimable row and for the completed icon of a step.
constexpr Color CLAIMABLE{0.09f, 0.42f, 0.28f, 1.0f};
constexpr Color CLAIMED{0.10f, 0.11f, 0.14f, 1.0f};
constexpr Color GAUGE{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr float ROW_HEIGHT = 180.0f;
// The list is 1760 wide and its layout pads 20 on the left and on the right, which leaves 1720.
// The layout does not resize its children, so a change to the container's width or to the padding
// must be repeated here.
constexpr float ROW_WIDTH = 1720.0f;
// Slightly lower than a row, so a tile fits into ROW_HEIGHT with 5 to spare above and below.
constexpr Vector2 TILE{170, 170};

// Labels never take taps, so a tap on a button's caption reaches the button beneath. An empty text
// is not set at all: such labels are the ones whose content comes later, mostly through a Parts
// struct.
Text& Words(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color, const std::string& text = "") {
    Text& label = E::Label(std::move(name), parent, position, size, fontSize, color);
    label.SetRaycastTarget(false);
    if (!text.empty()) label.SetText(text);
    return label;
}

// A painted box that lets taps through. Paint has to run first, because the image whose raycast
// flag is cleared is the one it puts on the box.
RectTransform& Plate(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    return rect;
}

// Unlike a plate, the box keeps its image as a raycast target, since the button receives its taps
// through it. Position and size count from the parent's centre, so the label at {0, 0} with the
// same size covers the whole box.
Button& Press(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Words("Label", rect, {0, 0}, size, 28, INK, label);
    return rect.GetGameObject().AddComponent<Button>();
}

// A horizontal gauge whose fill image is cut at its fill amount.
Image& Gauge(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    // The track is the full-width plate behind. The fill image is the one returned, so callers
    // drive the gauge by setting its fill amount between 0 and 1.
    RectTransform& track = Plate(std::move(name), parent, position, size, TRACK);
    RectTransform& fill = E::Stretch("Fill", track);
    Image& image = fill.GetGameObject().AddComponent<Image>();
    image.SetColor(GAUGE);
    // The fill amount only has an effect on an image of the Filled type; with another type the bar
    // would show at full width whatever the amount.
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    image.SetRaycastTarget(false);
    return image;
}

// The group only places its children and leaves their sizes alone, so every child must bring its
// own size. Two reward tiles with a spacing of 12 take 170 + 12 + 170 = 352, centred in a row of
// 380 with 14 free on each side.
RectTransform& Row(std::string name, Transform& parent, Vector2 position, Vector2 size, float spacing) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    auto& row = rect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    return rect;
}

// A reward tile: the displayer over the amount; with a button when its taps open the reward's details.
NewReward::UI::NewRewardWidget& RewardTile(Transform& parent, bool tappable) {
    RectTransform& root = E::Box("RewardTemplate", parent, {0, 0}, TILE);
    root.GetGameObject().AddComponent<Image>().SetColor(TRACK);
    NewReward::UI::NewRewardWidget::Parts parts;
    // The reward displayers are drawn at 160 points: the tile holds one whole.
    parts.DisplayerContainer = &E::Box("DisplayerContainer", root, {0, 0}, {160, 160});
    // The amount lies over the lower right corner and the state badge over the upper left one.
    // Both stay inside the tile, which reaches 85 from its centre: the amount spans 20 to 80
    // across, the badge -80 to -52.
    RectTransform& amount = E::Box("AmountContainer", root, {50, -66}, {60, 30});
    parts.AmountContainer = &amount;
    parts.Amount = &Words("Amount", amount, {0, 0}, {60, 30}, 20, INK);
    RectTransform& badge = E::Box("BlockchainStateContainer", root, {-66, 66}, {28, 28});
    parts.BlockchainStateContainer = &badge;
    Image& state = badge.GetGameObject().AddComponent<Image>();
    state.SetPreserveAspect(true);
    state.SetRaycastTarget(false);
    parts.BlockchainState = &state;
    // A tappable tile keeps its image as a raycast target and so catches taps before the row's
    // claim button behind it. Otherwise the image must let taps through, or a tile without a
    // button would swallow them.
    if (tappable) {
        parts.Button = &root.GetGameObject().AddComponent<Button>();
    } else {
        root.GetComponent<Image>()->SetRaycastTarget(false);
    }
    auto& tile = root.GetGameObject().AddComponent<NewReward::UI::NewRewardWidget>();
    tile.SetParts(std::move(parts));
    // Only its copies show.
    root.GetGameObject().SetActive(false);
    return tile;
}

// One row of the list: the step's texts and gauge, the claimable or claimed look, and its reward tiles.
Main::Mission::UI::SuccessMissionsPoolEntry& EntryTemplate(Transform& content, Handle<Image>& checkmark) {
    RectTransform& root = E::Box("EntryTemplate", content, {0, 0}, {ROW_WIDTH, ROW_HEIGHT});
    // Anchors of {0, 1} tie the row to the upper left corner of the content, from where the
    // vertical list lays out its rows.
    root.SetAnchors({0, 1}, {0, 1});
    auto& entry = root.GetGameObject().AddComponent<Main::Mission::UI::SuccessMissionsPoolEntry>();
    // Everything visible hangs on this child, which is handed to the entry as its content at the
    // end. The root carries only the pool entry and the row's size.
    RectTransform& body = E::Stretch("Content", root);
    E::Paint(body, ROW);
    UI::SuccessMissionUIWidget::Parts parts;
    // The whole row is the claim button. Its taps arrive through the body's own image, which is
    // why the backgrounds, icons and labels laid over it are all made to ignore raycasts.
    parts.ClaimButton = &body.GetGameObject().AddComponent<Button>();
    // Siblings are drawn in the order they are made. The two state backgrounds must come before
    // the icon and the texts, or they would cover them when switched on.
    RectTransform& claimable = E::Stretch("ClaimableBackground", body);
    E::Paint(claimable, CLAIMABLE);
    claimable.GetComponent<Image>()->SetRaycastTarget(false);
    parts.ClaimableBackground = &claimable.GetGameObject();
    RectTransform& claimed = E::Stretch("ClaimedBackground", body);
    E::Paint(claimed, CLAIMED);
    claimed.GetComponent<Image>()->SetRaycastTarget(false);
    parts.ClaimedBackground = &claimed.GetGameObject();
    RectTransform& icon = E::Box("CategoryIcon", body, {-790, 0}, {110, 110});
    Image& iconImage = icon.GetGameObject().AddComponent<Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    parts.CategoryIcon = &iconImage;
    // The columns are set so that they do not overlap: the icon ends at -735, title and
    // description run from -710 to -90, the step count from -75 to 85 and the claimed mark from
    // 142 to 198.
    parts.Title = &Words("Title", body, {-400, 52}, {620, 44}, 28, INK);
    Words("StepsLabel", body, {-20, 52}, {110, 36}, 20, SOFT, "Steps");
    parts.TotalStepCount = &Words("TotalStepCount", body, {60, 52}, {50, 36}, 22, INK);
    parts.Description = &Words("Description", body, {-400, 4}, {620, 40}, 22, SOFT);
    parts.GaugeFill = &Gauge("Gauge", body, {-400, -50}, {620, 20});
    // The progress numbers and the "Completed" text occupy the same place, so only one of the two
    // objects may be active at a time. The row starts with the numbers.
    RectTransform& progress = E::Box("ProgressContainerTextRect", body, {20, -50}, {180, 36});
    parts.ProgressContainerTextRect = &progress.GetGameObject();
    parts.CurrentProgress = &Words("CurrentProgress", progress, {-55, 0}, {70, 36}, 24, INK);
    Words("Slash", progress, {0, 0}, {30, 36}, 24, SOFT, "/");
    parts.NextTreshold = &Words("NextTreshold", progress, {55, 0}, {70, 36}, 24, SOFT);
    RectTransform& finished = E::Box("FinishedTextRect", body, {20, -50}, {180, 36});
    Words("Label", finished, {0, 0}, {180, 36}, 24, INK, "Completed");
    parts.FinishedTextRect = &finished.GetGameObject();
    RectTransform& mark = E::Box("ClaimedCheckmark", body, {170, 0}, {56, 56});
    Image& markImage = mark.GetGameObject().AddComponent<Image>();
    markImage.SetPreserveAspect(true);
    markImage.SetRaycastTarget(false);
    // No sprite is set on the mark here. The handle lets the installer reach the template's image;
    // copies made after a sprite is set on it carry that sprite too.
    checkmark = &markImage;
    parts.ClaimedCheckmark = &mark.GetGameObject();
    // Two reward areas share one centre, and the service chooses between them by the number of
    // rewards. The narrow one spans 370 to 750, the wide one 280 to 840, which still clears the
    // claimed mark and ends before the row's edge at 860.
    RectTransform& single = E::Box("RewardContainer", body, {560, 0}, {380, ROW_HEIGHT});
    parts.RewardContainer = &single.GetGameObject();
    parts.RewardContent = &Row("RewardContent", single, {0, 0}, {380, ROW_HEIGHT}, 12);
    // The template hangs on the container and not on the row inside it, so the layout group never
    // has to place it. The wide area below does the same.
    parts.RewardTemplate = &RewardTile(single, true);
    RectTransform& multiple = E::Box("MultipleRewardsContainer", body, {560, 0}, {560, ROW_HEIGHT});
    E::Paint(multiple, PANEL);
    multiple.GetComponent<Image>()->SetRaycastTarget(false);
    parts.MultipleRewardsContainer = &multiple.GetGameObject();
    parts.MultipleRewardsContent = &Row("MultipleRewardsContent", multiple, {0, 0}, {560, ROW_HEIGHT}, 12);
    parts.MultipleRewardTemplate = &RewardTile(multiple, true);
    // The parts that depend on state start hidden, so a fresh copy has the plain look of an
    // unfinished step until its widget is given data.
    multiple.GetGameObject().SetActive(false);
    claimable.GetGameObject().SetActive(false);
    claimed.GetGameObject().SetActive(false);
    mark.GetGameObject().SetActive(false);
    finished.GetGameObject().SetActive(false);
    auto& item = body.GetGameObject().AddComponent<UI::SuccessMissionUIWidget>();
    // The parts are moved into the widget, so each of them has to be filled before this call.
    item.SetParts(std::move(parts));
    entry.Displayer = &item;
    entry.SetContent(&body.GetGameObject());
    return entry;
}

FilterToggle& Choice(std::string name, Transform& parent, Vector2 position, const std::string& label, bool selected) {
    RectTransform& rect = E::Box(std::move(name), parent, position, {300, 70});
    E::Paint(rect, TRACK);
    // A strip along the lower edge: the box is 70 high and reaches down to -35, and the glow
    // covers -35 to -27.
    RectTransform& glow = Plate("Glow", rect, {0, -31}, {300, 8}, KEY);
    Words("Label", rect, {0, 0}, {300, 70}, 26, INK, label);
    auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
    // Sets the first state without raising the toggle's change event, so building the scene does
    // not count as a choice by the player.
    toggle.SetIsOnWithoutNotify(selected);
    auto& filter = rect.GetGameObject().AddComponent<FilterToggle>();
    filter.SetParts({&toggle, &glow.GetGameObject(), nullptr});
    // The editor's first look: the whole list, no category.
    glow.GetGameObject().SetActive(selected);
    // The label is the only text under the box, so the lookup by type finds it. The argument lets
    // inactive objects be searched as well.
    rect.GetComponentInChildren<Text>(true)->SetColor(selected ? FilterToggle::SELECT_COLOR : FilterToggle::UNSELECT_COLOR);
    return filter;
}

// Fills the filter fields of the caller's parts and leaves the rest of the struct untouched. The
// panel has the same place and size as the list container and is made after it, so once shown it
// covers the list and its opaque image keeps taps from reaching the rows.
void BuildFilters(RectTransform& canvas, UI::SuccessMissionUIController::Parts& parts) {
    RectTransform& panel = E::Box("FiltersPanel", canvas, {0, -50}, {1760, 720});
    E::Paint(panel, PANEL);
    parts.FiltersPanel = &panel.GetGameObject();
    Words("StatusTitle", panel, {0, 250}, {1000, 44}, 30, SOFT, "Status");
    parts.StatusAllFilterButton = &Choice("StatusAll", panel, {-340, 170}, "All", true);
    // The field names differ from what is shown: StatusInProgressFilterButton holds the
    // "Claimable" choice, and StatusFinishedFilterButton the "Completed" one.
    parts.StatusInProgressFilterButton = &Choice("StatusClaimable", panel, {0, 170}, "Claimable", false);
    parts.StatusFinishedFilterButton = &Choice("StatusCompleted", panel, {340, 170}, "Completed", false);
    Words("CategoryTitle", panel, {0, 40}, {1000, 44}, 30, SOFT, "Category");
    // Choices are 300 wide and set 340 apart, which leaves gaps of 40. Four of them around the
    // centre start at -510 and together span -660 to 660, well inside the panel's half width of
    // 880.
    parts.DuelCategoryFilterButton = &Choice("CategoryDuel", panel, {-510, -40}, "Duel", false);
    parts.ProfileCatergoryFilterButton = &Choice("CategoryPlayer", panel, {-170, -40}, "Player", false);
    parts.CardsCategoryFilterButton = &Choice("CategoryCards", panel, {170, -40}, "Cards", false);
    parts.CraftingCategoryFilterButton = &Choice("CategoryCrafting", panel, {510, -40}, "Crafting", false);
    parts.ConfirmBtn = &Press("ConfirmButton", panel, {0, -250}, {300, 64}, "Confirm", KEY);
    panel.GetGameObject().SetActive(false);
}

// One step of the steps panel. Neither its image nor its reward tiles take taps, as the tiles are
// built without a button.
UI::SuccessSubMissionWidget& StepTemplate(Transform& parent) {
    RectTransform& root = E::Box("StepTemplate", parent, {0, 0}, {240, 300});
    E::Paint(root, ROW);
    root.GetComponent<Image>()->SetRaycastTarget(false);
    UI::SuccessSubMissionWidget::Parts parts;
    RectTransform& arrow = Plate("Arrow", root, {0, 130}, {220, 24}, Color::White());
    parts.Arrow = arrow.GetComponent<Image>();
    parts.SucessPoints = &Words("SucessPoints", root, {20, 84}, {160, 40}, 28, INK);
    // Both icons lie on the same spot. The completed one is made later and is drawn over the other
    // while both are active.
    parts.ActualIcon = &Plate("ActualIcon", root, {-80, 84}, {26, 26}, SOFT).GetGameObject();
    parts.CompletedIcon = &Plate("CompletedIcon", root, {-80, 84}, {26, 26}, CLAIMABLE).GetGameObject();
    parts.RewardContainer = &Row("RewardContainer", root, {0, -50}, {230, 180}, 6);
    parts.RewardTemplate = &RewardTile(root, false);
    auto& widget = root.GetGameObject().AddComponent<UI::SuccessSubMissionWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// The panel's view sits on the canvas: it must start while the panel is still hidden.
UI::SuccessSubMissionsUIController& BuildSteps(RectTransform& canvas) {
    // Made after the list and the filter panel, so it is drawn over both when shown.
    RectTransform& panel = E::Box("StepsPanel", canvas, {0, -50}, {1760, 760});
    E::Paint(panel, PANEL);
    UI::SuccessSubMissionsUIController::Parts parts;
    parts.Container = &panel.GetGameObject();
    parts.Title = &Words("Title", panel, {0, 335}, {1400, 50}, 34, INK);
    parts.Desc = &Words("Desc", panel, {0, 285}, {1400, 40}, 24, SOFT);
    parts.GaugeFill = &Gauge("Gauge", panel, {-330, 225}, {900, 22});
    parts.CurrentTreshold = &Words("CurrentTreshold", panel, {200, 225}, {110, 36}, 26, INK);
    Words("ThresholdSlash", panel, {260, 225}, {20, 36}, 26, SOFT, "/");
    parts.TargetTreshold = &Words("TargetTreshold", panel, {320, 225}, {110, 36}, 26, SOFT);
    Words("StepLabel", panel, {520, 225}, {120, 36}, 26, SOFT, "Step");
    parts.CurrentStep = &Words("CurrentStep", panel, {600, 225}, {50, 36}, 26, INK);
    Words("StepSlash", panel, {640, 225}, {20, 36}, 26, SOFT, "/");
    parts.TotalStepCount = &Words("TotalStepCount", panel, {680, 225}, {50, 36}, 26, SOFT);
    // The row of rewards and the "All rewards claimed" text below share one place and size, so
    // just one of them may show. The text starts hidden.
    parts.RewardsContainer = &Row("RewardsContainer", panel, {0, 110}, {900, 180}, 12);
    RectTransform& allClaimed = E::Box("AllRewardsClaimedContainer", panel, {0, 110}, {900, 180});
    Words("Label", allClaimed, {0, 0}, {900, 50}, 30, INK, "All rewards claimed");
    parts.AllRewardsClaimedContainer = &allClaimed.GetGameObject();
    allClaimed.GetGameObject().SetActive(false);
    // The row is 310 high for steps of 300. Five steps with four separators between them take 5 x
    // 240 + 4 x 40 + 8 x 10 = 1440 of its 1700.
    parts.SubMissionsContainer = &Row("SubMissionsContainer", panel, {0, -150}, {1700, 310}, 10);
    // The templates lie outside the rows, so they take no place in them.
    parts.RewardTemplate = &RewardTile(panel, false);
    parts.WidgetTemplate = &StepTemplate(panel);
    parts.SeparatorTemplate = &Plate("SeparatorTemplate", panel, {0, 0}, {40, 8}, SOFT).GetGameObject();
    parts.QuitBtn = &Press("QuitButton", panel, {0, -335}, {260, 60}, "Close", KEY);
    panel.GetGameObject().SetActive(false);
    auto& sub = canvas.GetGameObject().AddComponent<UI::SuccessSubMissionsUIController>();
    sub.SetParts(std::move(parts));
    return sub;
}

// The order of the calls is also the drawing order: background, summary, list, filter panel, steps
// panel. Moving a panel before the list would put it behind the rows.
void Build(SceneBuildContext& context) {
    // Below the bars, as the settings are: the header and the quit footer stay above it and usable, while
    // the reward overlays its claims open still come over it.
    RectTransform& canvas = E::CanvasRoot(context, "SuccessCanvas", Context::CanvasOrder::SETTINGS);
    E::ScaleWithScreen(canvas);
    // Opaque to taps: the profile's place stays covered.
    E::Paint(E::Stretch("Background", canvas), BACKGROUND);

    // Collected over the whole function, partly by BuildFilters, and moved into the controller
    // near the end. A new field must be set before that point.
    UI::SuccessMissionUIController::Parts parts;
    // Spans 325 to 405 in height, 15 above the upper edge of the list container, which lies at -50
    // + 360 = 310.
    RectTransform& summary = Plate("Summary", canvas, {0, 365}, {1760, 80}, PANEL);
    Words("AchievedLabel", summary, {-700, 0}, {240, 44}, 26, SOFT, "Achieved");
    parts.CurrentAchievedMission = &Words("CurrentAchievedMission", summary, {-545, 0}, {70, 44}, 28, INK);
    Words("AchievedSlash", summary, {-495, 0}, {30, 44}, 28, SOFT, "/");
    parts.MaxMissionCount = &Words("MaxMissionCount", summary, {-445, 0}, {70, 44}, 28, SOFT);
    Words("PointsLabel", summary, {-230, 0}, {200, 44}, 26, SOFT, "Points");
    parts.CurrentAchievementsPoints = &Words("CurrentAchievementsPoints", summary, {-75, 0}, {100, 44}, 28, INK);
    Words("PointsSlash", summary, {-10, 0}, {30, 44}, 28, SOFT, "/");
    parts.MaxAchievementsPoints = &Words("MaxAchievementsPoints", summary, {55, 0}, {100, 44}, 28, SOFT);
    parts.FiltersButton = &Press("FiltersButton", summary, {420, 0}, {240, 60}, "Filters", TRACK);
    parts.ClaimAllButton = &Press("ClaimAllButton", summary, {720, 0}, {280, 60}, "Claim all", KEY);

    RectTransform& container = E::Box("Container", canvas, {0, -50}, {1760, 720});
    parts.Container = &container.GetGameObject();
    RectTransform& view = E::Stretch("List", container);
    // Fully transparent but still a raycast target, so a drag that begins in a gap between two
    // rows also reaches the scroll view.
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    // The 720 repeats the container's height, so the two must change together. Rows belong under
    // the returned content, not under the view.
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVerticalFullWidth(view, 720);
    auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Rows follow each other every 180 + 12 = 192. With 10 of padding above, the third row ends at
    // 574 and the fourth at 766, so three rows fit whole into the 720 of the view.
    list.SetSpacing(12);
    list.SetPadding({20, 20, 10, 10});
    // Rows keep the size given in EntryTemplate; the group only stacks them and does not stretch
    // them to fill the height.
    list.SetChildControlHeight(false);
    list.SetChildControlWidth(false);
    list.SetChildForceExpandHeight(false);
    // Filled by EntryTemplate through its reference parameter, so it is empty until that call and
    // must not be passed on earlier.
    Handle<Image> checkmark;
    auto& entry = EntryTemplate(content, checkmark);
    auto& pool = view.GetGameObject().AddComponent<Main::Mission::UI::SuccessMissionPoolContainer>();
    pool.SetTemplate(&entry);
    parts.Pooler = &pool;
    // Hidden until the first list arrives.
    container.GetGameObject().SetActive(false);
    BuildFilters(canvas, parts);
    auto& sub = BuildSteps(canvas);

    auto& ui = canvas.GetGameObject().AddComponent<UI::SuccessMissionUIController>();
    ui.SetParts(std::move(parts));
    // The installer gets plain pointers to components that belong to the canvas, so they are good
    // only as long as the scene's objects exist. It is made last because both controllers must
    // already hold their parts.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<SuccessInstaller>(&ui, &sub, checkmark)));
}

}  // namespace SuccessSceneLayout

void SuccessScene::Register(Platform::SceneManager& scenes) {
    // The check goes by NAME but the registration by PATH, whose file name without its extension
    // is the same word. Keep the two in step, or a repeated call would no longer find the first
    // registration.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), SuccessSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Transition::Success
