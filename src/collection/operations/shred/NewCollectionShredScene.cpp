/*
 * Builds the shred UI in code when the scene is loaded: a display with the mode choice and the
 * duplicates panel, a confirmation over it, and a separate popup for single copies. Helper
 * functions create the objects and store pointers to them in a Parts struct, which is then moved
 * into the controller that drives them. The containers that open on demand start inactive, while
 * the objects carrying the two controllers stay active. The installer finally receives handles to
 * both controllers.
 */
#include "collection/operations/shred/NewCollectionShredScene.h"

#include <memory>
#include <string>
#include <utility>

#include "cards/rewards/NewRewardWidget.h"
#include "collection/operations/shred/NewCollectionShredInstaller.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/localization/Localizable.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;
using Filters::NewCollectionFilterToggle;
using View::NewCollectionShredUIController;
using View::NewCollectionUnitShredPopupUIController;

namespace ShredSceneLayout {

using namespace NewCollection::PageElements;

// Colours are red, green, blue and alpha from 0 to 1. Most are opaque; the glow lets the toggle
// show through at 0.45, and the shade dims what lies behind a popup at 0.85.
constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color TOGGLE{0.18f, 0.21f, 0.30f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 0.45f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color WARN{0.95f, 0.62f, 0.20f, 1.0f};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color TRACK{0.16f, 0.19f, 0.27f, 1.0f};
// The title, the subtitle and several panel sizes are computed from this size, but the rows inside
// the panels use fixed offsets, so a change here calls for a check of those rows as well.
constexpr Vector2 DISPLAY{1300, 780};
// The displayer scale and the amount offset in RewardTile are worked out for this size and must
// change with it.
constexpr Vector2 TILE{110, 110};

// Binds a localization key to the text and returns a text reference, so calls can be chained or
// the address stored in a part.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

Text& Caption(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, float fontSize = 26,
              Color color = SOFT) {
    return Authored(Still(E::Label(name, parent, position, size, fontSize, color)), std::move(key));
}

// A filter toggle: its back, a glow over it while selected, and its label on top.
NewCollectionFilterToggle& FilterToggle(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& label,
                                        bool isKey) {
    // The toggle, its image and the filter component share this one object; the glow and the label
    // are its children, created in drawing order.
    RectTransform& rect = Painted(name, parent, position, size, TOGGLE);
    auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
    // Set without notifying, and matched by the inactive glow below, so a new filter starts
    // unselected in both state and looks.
    toggle.SetIsOnWithoutNotify(false);
    RectTransform& glow = E::Stretch("Glow", rect);
    E::Paint(glow, GLOW);
    // The glow covers the whole toggle, so it must not take the clicks meant for the toggle
    // beneath it.
    glow.GetComponent<Image>()->SetRaycastTarget(false);
    glow.GetGameObject().SetActive(false);
    Text& text = Still(E::Label("Label", rect, {0, 0}, {size.x - 8, size.y - 6}, 22, NewCollectionFilterToggle::UNSELECT_COLOR));
    // With isKey the label is a localization key; otherwise it is shown as written, as with the
    // rank numbers and the rarity letters, which read the same in each language.
    if (isKey)
        Authored(text, label);
    else
        text.SetText(label);
    auto& filter = rect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
    filter.SetParts({Handle<Toggle>(&toggle), Handle<GameObject>(&glow.GetGameObject()), Handle<Text>(&text)});
    return filter;
}

Transition::NewReward::UI::NewRewardWidget& RewardTile(Transform& parent) {
    RectTransform& root = Painted("RewardTemplate", parent, {0, 0}, TILE, TRACK);
    // The button added below sits on this same object and needs its image to receive clicks.
    root.GetComponent<Image>()->SetRaycastTarget(true);
    Transition::NewReward::UI::NewRewardWidget::Parts parts;
    // The reward displayers are drawn at 160 points: scaled to the tile.
    RectTransform& displayer = E::Box("DisplayerContainer", root, {0, 0}, {160, 160});
    // 160 points at 0.68 come to 108.8, just inside the 110 point tile.
    displayer.SetLocalScale({0.68f, 0.68f, 1.0f});
    parts.DisplayerContainer = &displayer;
    // Offsets run from the tile's centre: 27 + 56/2 = 55 and -41 - 28/2 = -55, so the box ends
    // exactly at the right and bottom edges of the 110 point tile.
    RectTransform& amount = E::Box("AmountContainer", root, {27, -41}, {56, 28});
    parts.AmountContainer = &amount;
    parts.Amount = &Still(E::Label("Amount", amount, {0, 0}, {56, 28}, 20, INK));
    parts.Button = &root.GetGameObject().AddComponent<Button>();
    auto& tile = root.GetGameObject().AddComponent<Transition::NewReward::UI::NewRewardWidget>();
    tile.SetParts(std::move(parts));
    // The template itself stays hidden; it only serves as the pattern for the tiles that are
    // shown.
    root.GetGameObject().SetActive(false);
    return tile;
}

// A row the reward tiles are laid out in, centred.
RectTransform& RewardsRow(Transform& parent, Vector2 position, float width) {
    RectTransform& row = E::Box("RewardsContainer", parent, position, {width, TILE.y});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    // With size control and forced expansion off, tiles keep their own 110 points and the spacing
    // stays 16: three tiles take 3 * 110 + 2 * 16 = 362 points around the centre.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    return row;
}

// Fills the duplicates panel from top to bottom: ranks, rarities, normal and foil, copies to keep,
// match count, rewards and the confirm button. Each control the controller needs is stored in
// parts, so this must run before Build moves parts away.
void BuildDuplicates(RectTransform& display, NewCollectionShredUIController::Parts& parts) {
    // The panel is 670 high and centred at -30. The rank row at 270 inside it therefore lies at
    // 240 in the display, with its top at 268, just under the subtitle, which ends at 275.
    RectTransform& panel = E::Box("ShredAllDuplicateCardContainer", display, {0, -30}, {DISPLAY.x - 40, DISPLAY.y - 110});
    parts.ShredAllDuplicateCardContainer = &panel;
    Caption("RanksCaption", panel, {-470, 270}, {200, 50}, "collection/shred/ranks");
    // Toggles are stored in rank order, so index 0 is rank 1. Rank 1 sits at x = -300 and rank 4
    // at -300 + 3 * 100 = 0; a width of 84 leaves gaps of 16.
    for (int rank = 1; rank <= NewCollectionShredUIController::RANK_COUNT; ++rank)
        parts.RankFilterToggles.emplace_back(
            &FilterToggle("Rank" + std::to_string(rank), panel, {-300.0f + (rank - 1) * 100.0f, 270}, {84, 56}, std::to_string(rank), false));

    RectTransform& rarities = E::Box("RarityContainer", panel, {0, 190}, {DISPLAY.x - 40, 60});
    parts.RarityContainer = &rarities;
    Caption("RaritiesCaption", rarities, {-470, 0}, {200, 50}, "collection/shred/rarities");
    // Pairs each label with the address of the part it fills, so one loop can set six separate
    // fields. The order of the table is the order on screen, from x = -300 to x = 200.
    const std::pair<const char*, Handle<NewCollectionFilterToggle>*> rarityToggles[] = {
        {"C", &parts.CommonBtn}, {"UC", &parts.UncommonBtn}, {"R", &parts.RareBtn},
        {"SR", &parts.SpecialRareBtn}, {"UR", &parts.UltraRareBtn}, {"M", &parts.MythicBtn}};
    float x = -300;
    for (const auto& [label, part] : rarityToggles) {
        *part = &FilterToggle(std::string("Rarity") + label, rarities, {x, 0}, {84, 56}, label, false);
        x += 100;
    }
    parts.NormalBtn = &FilterToggle("NormalToggle", panel, {-200, 110}, {220, 56}, "collection/shred/normal", true);
    parts.FoilBtn = &FilterToggle("FoilToggle", panel, {40, 110}, {220, 56}, "collection/shred/foil", true);

    RectTransform& keep = E::Box("KeepRow", panel, {0, 30}, {700, 60});
    Caption("KeepCaption", keep, {-200, 0}, {280, 50}, "collection/shred/keep");
    parts.ReduceQuantityClickable = &SignButton("ReduceQuantity", keep, {20, 0}, {60, 56}, "\u2212");
    RectTransform& countBox = Painted("KeepQuantity", keep, {110, 0}, {90, 56}, FIELD);
    countBox.GetComponent<Image>()->SetRaycastTarget(false);
    parts.KeepQuantityCount = &Still(E::Label("Count", countBox, {0, 0}, {86, 50}, 30, INK));
    parts.IncreaseQuantityClickable = &SignButton("IncreaseQuantity", keep, {200, 0}, {60, 56}, "+");

    parts.CardsMatchFoundCountText = &Still(E::Label("CardsMatchFoundCount", panel, {0, -40}, {800, 50}, 30, INK));
    RectTransform& warning = E::Box("PreviewWarningContainer", panel, {0, -85}, {800, 40});
    Caption("Text", warning, {0, 0}, {800, 40}, "collection/shred/preview-warning", 22, WARN);
    parts.PreviewWarningContainer = &warning;
    parts.ReceiveText = &Caption("ReceiveText", panel, {0, -125}, {600, 40}, "collection/shred/receive", 24);
    // The row is 1180 wide, room for nine tiles: 9 * 110 + 8 * 16 = 1118. A tenth would need 1244.
    RectTransform& rewards = RewardsRow(panel, {0, -200}, DISPLAY.x - 120);
    parts.RewardsContainer = &rewards;
    // Parented to the panel and not to the row, so the template is never one of the row's own
    // children.
    parts.RewardTemplate = &RewardTile(panel);
    // Takes the same space as the receive text and the upper part of the rewards row, so it starts
    // hidden and should not be shown together with them.
    RectTransform& none = Painted("NoCardMatchFiltersText", panel, {0, -160}, {700, 90}, FIELD);
    none.GetComponent<Image>()->SetRaycastTarget(false);
    Caption("Text", none, {0, 0}, {660, 70}, "collection/shred/no-match", 26).SetWrapText(true);
    none.GetGameObject().SetActive(false);
    parts.NoCardMatchFiltersText = &none;
    parts.ConfirmShredAllDuplicateCardsButton = &KeyButton("ConfirmShredAllDuplicateCardsButton", panel, {0, -300}, {260, 64}, "collection/shred/title");
    // Hidden at first because the mode choice comes before it and fills the same area of the
    // display.
    panel.GetGameObject().SetActive(false);
}

void BuildConfirmation(RectTransform& canvas, NewCollectionShredUIController::Parts& parts) {
    // Stretched over the whole canvas and created after the display, so it lies above it. Hiding
    // the shade hides the question and both buttons with it.
    RectTransform& shade = E::Stretch("ShredDuplicateConfirmPopupContainer", canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = Painted("Panel", shade, {0, 0}, {700, 320}, PANEL);
    parts.ShredDiplicateCardsCountText = &Still(E::Label("CountText", panel, {0, 70}, {640, 90}, 32, INK));
    // The text box is 90 high at font size 32, which leaves room for the count sentence to wrap
    // onto a second line.
    parts.ShredDiplicateCardsCountText.Get()->SetWrapText(true);
    parts.ShredDuplicateCancelButton = &KeyButton("CancelButton", panel, {-150, -90}, {240, 64}, "common/cancel");
    parts.ShredDuplicateConfirmButton = &KeyButton("ConfirmButton", panel, {150, -90}, {240, 64}, "common/confirm");
    shade.GetGameObject().SetActive(false);
    parts.ShredDuplicateConfirmPopupContainer = &shade;
}

NewCollectionUnitShredPopupUIController& BuildUnitPopup(RectTransform& canvas) {
    // The root carries the controller and stays active; only the shade below it is switched on and
    // off, so the controller is running before the popup is first shown.
    RectTransform& root = E::Stretch("UnitShredPopup", canvas);
    NewCollectionUnitShredPopupUIController::Parts parts;
    RectTransform& shade = E::Stretch("Panel", root);
    E::Paint(shade, SHADE);
    RectTransform& panel = Painted("Box", shade, {0, 0}, {820, 520}, PANEL);
    parts.TitleText = &Still(E::Label("Title", panel, {0, 200}, {760, 60}, 34, INK));
    Caption("ReceiveText", panel, {0, 140}, {600, 40}, "collection/shred/receive", 24);
    // 760 points hold six tiles: 6 * 110 + 5 * 16 = 740.
    RectTransform& rewards = RewardsRow(panel, {0, 50}, 760);
    parts.RewardsContainer = &rewards;
    parts.RewardTemplate = &RewardTile(panel);
    RectTransform& warning = E::Box("LastCardWarning", panel, {0, -60}, {760, 50});
    Caption("Text", warning, {0, 0}, {760, 50}, "collection/shred/last-card-warning", 26, WARN);
    // Starts hidden, since the warning applies only to some cards and the controller has to turn
    // it on.
    warning.GetGameObject().SetActive(false);
    parts.LastCardWarning = &warning;
    parts.CancelButton = &KeyButton("CancelButton", panel, {-170, -180}, {260, 64}, "common/cancel");
    parts.ConfirmButton = &KeyButton("ConfirmButton", panel, {170, -180}, {260, 64}, "collection/shred/title");
    shade.GetGameObject().SetActive(false);
    parts.Panel = &shade;
    auto& popup = root.GetGameObject().AddComponent<NewCollectionUnitShredPopupUIController>();
    popup.SetParts(std::move(parts));
    return popup;
}

// Runs as the scene's build callback. Children are created in stacking order: the display, then
// the duplicates confirmation, then the unit popup on top.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    // Above the branch it may be added over (the item page of one copy).
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionShredScene::CANVAS), Context::CanvasOrder::MAIN_SCENES + 1);
    E::ScaleWithScreen(canvas);
    NewCollectionShredUIController::Parts parts;

    // Hidden until the mode choice opens: the unit popup shows alone over the item page.
    RectTransform& display = Painted("ShredDisplayContainer", canvas, {0, -10}, DISPLAY, PANEL);
    parts.ShredDisplayContainer = &display;
    // Placed relative to the top edge: 780 / 2 - 45 puts the title at 345, and the subtitle
    // follows 50 points lower.
    parts.TitleText = &Still(E::Label("Title", display, {0, DISPLAY.y * 0.5f - 45}, {DISPLAY.x - 80, 60}, 38, INK));
    RectTransform& subTitle = E::Box("SubTitle", display, {0, DISPLAY.y * 0.5f - 95}, {600, 40});
    Caption("Text", subTitle, {0, 0}, {600, 40}, "collection/shred/duplicates", 26);
    parts.SubTitle = &subTitle;

    RectTransform& modes = E::Box("ShredModeSelectionPanel", display, {0, -30}, {DISPLAY.x - 80, 360});
    parts.ShredModeSelectionPanel = &modes;
    // Each button is 440 wide and centred 260 from the middle, so the two leave a gap of 80
    // between them.
    parts.SelectCardsnModeButton = &KeyButton("SelectCardsModeButton", modes, {-260, 0}, {440, 280}, "collection/shred/mode/select-cards", 34);
    parts.AllDuplicatesModeButton = &KeyButton("AllDuplicatesModeButton", modes, {260, 0}, {440, 280}, "collection/shred/mode/all-duplicates", 34);
    BuildDuplicates(display, parts);
    display.GetGameObject().SetActive(false);
    BuildConfirmation(canvas, parts);

    // The controller goes on the canvas and not on the display, so it stays active while the
    // display is hidden and can react when the mode choice is requested.
    auto& view = canvas.GetGameObject().AddComponent<NewCollectionShredUIController>();
    // The struct is moved from here, so each part has to be filled in before this line.
    view.SetParts(std::move(parts));
    auto& popup = BuildUnitPopup(canvas);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionShredInstaller>(
        Handle<NewCollectionShredUIController>(&view), Handle<NewCollectionUnitShredPopupUIController>(&popup))));
}

}  // namespace ShredSceneLayout

void NewCollectionShredScene::Register(SceneManager& scenes) {
    // The check makes repeated calls harmless. It goes by scene name while the registration goes
    // by path, so the two constants must keep naming the same scene. Nothing is built here; Build
    // is only handed over.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_SHRED_SCENE)) scenes.Register(std::string(PATH), ShredSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred
