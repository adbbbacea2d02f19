/*
 * Builds the whole selection scene in code and registers that builder with the scene manager.
 * Build creates the canvas, then the main container with its tool bar, two overlapping grids,
 * status signs and drawer, and last the selected-cards panel beside it. Each helper writes the
 * controls it makes into one shared Parts value, which later steps read and which is finally moved
 * into the controller. The order therefore matters: the drawer must exist before the follow
 * component is wired, and the controller before the installer takes its handle. Positions are
 * offsets in canvas units, worked out so that bar, grid, key and drawer do not overlap while the
 * drawer is closed.
 */
#include "collection/operations/selection/NewCollectionCardsSelectionScene.h"

#include <memory>
#include <string>

#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/operations/NewCollectionFullCardSelectionLockWidget.h"
#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/operations/selection/NewCollectionCardsSelectionInstaller.h"
#include "collection/operations/selection/NewCollectionDeckEditionHeptagramButtonFollow.h"
#include "collection/operations/selection/NewCollectionGlobalLockSelectionCardsPoolContainer.h"
#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeAnchor.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection {

using namespace Platform;
using namespace View;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace CardsSelectionSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color DRAWER{0.15f, 0.18f, 0.26f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color LOCK{0.95f, 0.62f, 0.20f, 1.0f};
// Not quite opaque, so the main container shows faintly through the selected-cards panel laid over
// it.
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.92f};
constexpr Color CLEAR{0, 0, 0, 0};
constexpr float GAP = 12;
constexpr int COLUMNS = 10;
constexpr Vector2 SQUARE_CELL{150, 150};
// The full card's 300 x 420 at half size.
constexpr Vector2 FULL_CELL{150, 210};
// Between the header and the footer of the 1080 reference.
constexpr Vector2 MAIN{1700, 780};
// Ten cells and eleven gaps, nine between the columns and one at each edge: 10 * 150 + 11 * 12 =
// 1632, which fits the 1700 of MAIN. An eleventh column would need 11 * 150 + 12 * 12 = 1794 and
// overflow it.
constexpr float GRID_WIDTH = COLUMNS * SQUARE_CELL.x + (COLUMNS + 1) * GAP;
// Under the filter shortcut bar that runs across the top of the screen, above the drawer and the key
// that follows it.
constexpr Vector2 GRID{GRID_WIDTH, 460};
// The bar is 70 high, so it covers 265 to 335 and leaves 20 above the top of the grid at 245.
constexpr float TOOL_BAR_Y = 300;
// At a height of 460 the grid covers -215 to 245. Its lower edge stays just above the
// show-selection key, which is 56 high around -245 and so tops out at -217. Two rows of full cards
// fit: 2 * 210 + 3 * 12 = 456.
constexpr float GRID_Y = 15;
constexpr Vector2 DRAWER_SIZE{1660, 96};
constexpr float DRAWER_Y = 12;
// How far the open drawer rises.
constexpr float DRAWER_RISE = 110;
// The show-selection key rests just above the closed drawer and rides this far above the drawer's base.
constexpr Vector2 FOLLOWER_REST{700, -245};
// Measured from the drawer's base to the key's centre: 96 + 30 = 126. The key is 56 high, so its
// lower edge rides 2 above the top of the drawer.
constexpr float FOLLOW_DISTANCE = DRAWER_SIZE.y + 30;

// Hands the same text back so that a call can be chained on it, as the no-cards sign does with
// SetWrapText.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// A pooled scroll view with a grid content of fixed columns; the pool goes on the view.
template <class TPool, class TEntry, class BuildEntry>
TPool& BuildGrid(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Vector2 cell, int columns, BuildEntry build) {
    constexpr int gap = static_cast<int>(GAP);
    const PooledGrid grid = BuildPooledGrid(name, parent, position, size, cell, columns, {GAP, GAP}, {gap, gap, gap, gap});
    TEntry& entry = build(grid.Content);
    auto& pool = grid.View.GetGameObject().AddComponent<TPool>();
    pool.SetTemplate(&entry);
    return pool;
}

// The Merge list's trailing empty entry offers its add control in place of a card.
NewCollectionSquarePoolEntry& SquareEntry(Transform& content) {
    auto& entry = NewCollectionSquarePoolEntry::BuildTemplate("EntryTemplate", content, SQUARE_CELL);
    // The control hangs under the displayer's own transform, so an entry without a displayer keeps
    // AddControl unset. It starts inactive, since an ordinary entry shows a card; at 130 by 130 it
    // leaves a margin of 10 inside the cell.
    if (auto* widget = entry.Displayer.Get()) {
        Button& add = SignButton("AddControl", widget->GetTransform(), {0, 0}, {SQUARE_CELL.x - 20, SQUARE_CELL.y - 20}, "+");
        add.GetGameObject().SetActive(false);
        entry.AddControl = &add;
    }
    return entry;
}

// The lock marker: a badge in the card's top-right corner.
NewCollectionFullCardSelectionLockWidget& LockEntry(Transform& content) {
    auto& entry = NewCollectionFullCardSelectionLockWidget::BuildTemplate("EntryTemplate", content, FULL_CELL);
    // The badge is looked up by name in the widget's template. If that child is renamed, the grid
    // still works but the marker silently loses its colour and its sign.
    if (Transform* locked = entry.GetTransform().Find("LockedContainer")) {
        if (auto* image = locked->GetGameObject().GetComponent<Image>()) image->SetColor(LOCK);
        auto* rect = RectTransform::Of(locked);
        if (rect) Still(E::Label("Sign", *rect, {0, 0}, rect->SizeDelta(), 26, INK)).SetText("\u25A3");
    }
    return entry;
}

// The track carries both the Clickable and the ToggleSwitch, and the knob and the two icons are
// its children. The icons sit 40 either side of the centre, and the switch receives them along
// with the two colours.
Common::ToggleSwitch& BuildLockSwitch(Transform& parent, Vector2 position) {
    RectTransform& track = Painted("LockStateToggleSwitch", parent, position, {160, 60}, FIELD);
    auto& clickable = track.GetGameObject().AddComponent<Core::UI::Clickable>();
    Text& locked = Still(E::Label("LockIcon", track, {-40, 0}, {50, 50}, 30, INK));
    locked.SetText("\u25A3");
    Text& unlocked = Still(E::Label("UnlockIcon", track, {40, 0}, {50, 50}, 30, SOFT));
    unlocked.SetText("\u25A1");
    // Placed so the two pivots of the switch rest the knob inside the track at either end.
    RectTransform& knob = Painted("Knob", track, {29, 0}, {70, 52}, KEY);
    // Leaves the pointer to the track, which holds the Clickable.
    knob.GetComponent<Image>()->SetRaycastTarget(false);
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    // First among the siblings, the knob is drawn behind the two icons, so the sign it rests under
    // stays readable.
    knob.SetAsFirstSibling();
    auto& toggle = track.GetGameObject().AddComponent<Common::ToggleSwitch>();
    toggle.SetParts(&clickable, &knob, &locked, &unlocked);
    toggle.SetColors(INK, SOFT);
    // Lock mode first: the list opens on the unlocked copies.
    toggle.SetStartValue(true);
    return toggle;
}

// The controls are laid from left to right without overlap in a bar reaching from -830 to 830: the
// title ends at -300, the count runs from -260 to 40, the switch from 280 to 440, the filter key
// from 460 to 640 and the last place from 660 to 820.
void BuildToolBar(RectTransform& main, NewCollectionCardsSelectionController::Parts& parts) {
    RectTransform& bar = E::Box("ToolBar", main, {0, TOOL_BAR_Y}, {1660, 70});
    // The title is placed from its reference, 90 below it.
    RectTransform& reference = E::Box("TitleReference", bar, {-560, -90}, {10, 10});
    parts.TitleReference = &reference;
    Text& title = Still(E::Label("Title", bar, {-560, 0}, {520, 60}, 34, INK));
    title.SetAlignment(TextAnchor::MiddleLeft);
    parts.Title = &title;
    parts.TitleTransform = title.GetGameObject().GetComponent<RectTransform>();
    Text& count = Still(E::Label("SelectCardCount", bar, {-110, 0}, {300, 60}, 28, SOFT));
    parts.SelectCardCount = &count;
    parts.LockStateToggleSwitch = &BuildLockSwitch(bar, {360, 0});
    parts.FilterBtn = &KeyButton("FilterButton", bar, {550, 0}, {180, 56}, "collection/filters", 24);
    parts.SeeBtn = &KeyButton("SeeButton", bar, {740, 0}, {160, 56}, "collection/crafting/merge/see", 24);
    // This key and the see key share one place and size, so showing both at once would stack them;
    // the two belong to different kinds of selection.
    parts.ValidLockBtn = &KeyButton("ValidLockButton", bar, {740, 0}, {160, 56}, "collection/unlock/validate", 24);
}

// The shred controls ride a drawer the player swipes up; the show-selection key follows it.
void BuildDrawer(RectTransform& main, NewCollectionCardsSelectionController::Parts& parts) {
    RectTransform& drawer = RectTransform::Create("ShredSwipePanel", main);
    drawer.SetAnchors({0.5f, 0}, {0.5f, 0});
    // Anchored and pivoted at the bottom edge, the drawer has its base as its position. The follow
    // component reads that position, so another pivot would shift the key by the same amount.
    drawer.SetPivot({0.5f, 0});
    drawer.SetSizeDelta(DRAWER_SIZE);
    drawer.SetAnchoredPosition({0, DRAWER_Y});
    // Only the shred kind fills the drawer: its paint is the shred container's.
    E::Paint(drawer, CLEAR);
    auto& swipe = drawer.GetGameObject().AddComponent<Common::Swipe::SwipeAnchor>();
    const float halfWidth = DRAWER_SIZE.x * 0.5f;
    // The end state keeps the closed size and raises it by DRAWER_RISE: 830 to either side, from
    // 122 up to 218 above the bottom of the main container, with the pivot still on the lower
    // edge. Keep the pivot and anchors equal to those set above, or the drawer would change shape
    // as it moves.
    swipe.EndState = Common::Swipe::Models::SwipeAnchorParam(0.5f, 0.5f, 0, 0, -halfWidth, halfWidth, DRAWER_Y + DRAWER_RISE,
                                                             DRAWER_Y + DRAWER_RISE + DRAWER_SIZE.y, 0.5f, 0);
    parts.ShredSwipePanel = &swipe;
    RectTransform& shred = Painted("ShredContainer", drawer, {0, 0}, DRAWER_SIZE, DRAWER);
    // Touches between the controls pass through the container to the drawer, which holds the
    // swipe.
    shred.GetComponent<Image>()->SetRaycastTarget(false);
    parts.ShredContainer = &shred;

    RectTransform& all = Painted("SelectAllToggle", shred, {-640, 0}, {300, 60}, FIELD);
    auto& toggle = all.GetGameObject().AddComponent<Toggle>();
    // Sets the starting state without raising a change event.
    toggle.SetIsOnWithoutNotify(false);
    RectTransform& mark = Mark("ActiveMark", all, {-120, 0}, {36, 36}, KEY);
    // The mark is not attached to the Toggle here; it goes into the parts separately, so showing
    // and hiding it is up to the code that holds them.
    parts.SelectAllActiveMark = &mark;
    Authored(Still(E::Label("Label", all, {30, 0}, {220, 50}, 24, INK)), "collection/shred/select-all");
    parts.SelectAllToggle = &toggle;
    parts.ResetBtn = &KeyButton("ResetButton", shred, {-340, 0}, {220, 60}, "collection/shred/reset", 24);
    parts.SelectBtn = &KeyButton("SelectButton", shred, {680, 0}, {240, 64}, "collection/shred/title", 30);
}

// A sibling of the main container with the same place and size, built after it so that it is drawn
// on top. Its grid covers -360 to 240, which leaves the top row free for the count and the leave
// key.
void BuildSelectedCardsPanel(RectTransform& canvas, NewCollectionCardsSelectionController::Parts& parts) {
    RectTransform& panel = Painted("SelectedCardsPanel", canvas, {0, -10}, MAIN, SHADE);
    // Its top row lies where the tool bar does, under the filter shortcut bar.
    Text& count = Still(E::Label("Count", panel, {-500, TOOL_BAR_Y}, {600, 60}, 32, INK));
    count.SetAlignment(TextAnchor::MiddleLeft);
    parts.SelectedCardsPanelCount = &count;
    parts.LeaveSelectedCardsBtn = &KeyButton("LeaveButton", panel, {700, TOOL_BAR_Y}, {200, 56}, "common/quit", 24);
    parts.SelectedPooler = &BuildGrid<NewCollectionSelectedCardsPoolContainer, NewCollectionSquarePoolEntry>(
        "SelectedCardsScroll", panel, {0, -60}, {GRID_WIDTH, 600}, SQUARE_CELL, COLUMNS, [](Transform& content) -> NewCollectionSquarePoolEntry& {
            // The plain template without an add control: this list shows picks already made, so it
            // does not go through SquareEntry.
            return NewCollectionSquarePoolEntry::BuildTemplate("EntryTemplate", content, SQUARE_CELL);
        });
    // Hidden from the start, once its children are in place.
    panel.GetGameObject().SetActive(false);
    parts.SelectedCardsPanel = &panel;
}

// Runs once per scene build. Whatever the controller needs must be in parts before SetParts,
// because the value is moved away there and must not be read afterwards.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    // Over the branch that opened it, under the shred scene's popups.
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionCardsSelectionScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionCardsSelectionController::Parts parts;

    RectTransform& main = Painted("MainContainer", canvas, {0, -10}, MAIN, PANEL);
    // The panel takes the touches that miss its controls, so they do not reach the branch
    // underneath.
    main.GetComponent<Image>()->SetRaycastTarget(true);
    parts.ColumnLayout = &main;
    BuildToolBar(main, parts);
    parts.Pooler = &BuildGrid<NewCollectionCardsSelectionBasePoolContainer, NewCollectionSquarePoolEntry>(
        "CardsScroll", main, {0, GRID_Y}, GRID, SQUARE_CELL, COLUMNS, SquareEntry);
    // Occupies the same rectangle as the square grid, so just one of the two should be active; the
    // square one is active at first.
    parts.GlobalLockPooler = &BuildGrid<NewCollectionGlobalLockSelectionCardsPoolContainer, NewCollectionFullCardSelectionLockWidget>(
        "LockCardsScroll", main, {0, GRID_Y}, GRID, FULL_CELL, COLUMNS, LockEntry);
    parts.GlobalLockPooler.Get()->GetGameObject().SetActive(false);

    // The spinner and the sign below share the grid's centre. Both start hidden, and their images
    // ignore touches so that the grid under them can still be scrolled.
    RectTransform& spinner = Painted("LoadingSpinner", main, {0, GRID_Y}, {120, 120}, KEY);
    spinner.GetComponent<Image>()->SetRaycastTarget(false);
    spinner.GetGameObject().SetActive(false);
    parts.LoadingSpinner = &spinner;
    RectTransform& none = Painted("NoCardsFound", main, {0, GRID_Y}, {600, 120}, FIELD);
    none.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Text", none, {0, 0}, {560, 80}, 30, SOFT)), "collection/no-cards-found").SetWrapText(true);
    none.GetGameObject().SetActive(false);
    parts.NoCardsFound = &none;

    BuildDrawer(main, parts);
    // A child of the main container like the drawer, not of the drawer itself: the follow compares
    // the local positions of the two, which works just when they have the same parent.
    parts.ShowSelectedCardsBtn = &KeyButton("ShowSelectedCardsButton", main, FOLLOWER_REST, {220, 56}, "collection/shred/selected-cards", 24);
    auto& follow = main.GetGameObject().AddComponent<NewCollectionDeckEditionHeptagramButtonFollow>();
    // Reads back the drawer and the key from parts, so it must come after both are built. The
    // handles are used without a null check for that reason.
    follow.SetParts(parts.ShredSwipePanel.Get(), parts.ShredSwipePanel.Get()->GetGameObject().GetComponent<RectTransform>(),
                    parts.ShowSelectedCardsBtn.Get()->GetGameObject().GetComponent<RectTransform>());
    // Replaces the component's default of 50, which would leave the key lying over a drawer that
    // is 96 high.
    follow.distanceAboveButton = FOLLOW_DISTANCE;
    parts.HeptagramFollow = &follow;
    BuildSelectedCardsPanel(canvas, parts);

    auto& controller = canvas.GetGameObject().AddComponent<NewCollectionCardsSelectionController>();
    controller.SetParts(std::move(parts));
    // The installer can be made just now, as it carries a handle to the controller added above.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionCardsSelectionInstaller>(Handle<NewCollectionCardsSelectionController>(&controller))));
}

}  // namespace CardsSelectionSceneLayout

// Safe to repeat, since a scene already known is left alone. The test uses the scene's name and
// the registration its path, so both constants must stand for the same scene or the test would
// never match.
void NewCollectionCardsSelectionScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_CARDS_SELECTION_SCENE))
        scenes.Register(std::string(PATH), CardsSelectionSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection
