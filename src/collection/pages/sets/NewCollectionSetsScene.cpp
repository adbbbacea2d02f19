/*
 * Builds the whole sets page in code: canvas, tool bar, the row of set boxes, the pooled card grid
 * and the pop-out menu. Register hands Build to the scene manager, and Build does the rest from
 * the outside in. While it creates objects it collects handles to them in a Parts record, which
 * goes to the controller near the end; the installer then receives the controller and the menu.
 * BuildSetWidget does the same on a smaller scale for the template box, whose animator is filled
 * from a JSON record. Positions are offsets from the parent's centre unless anchors say otherwise.
 */
#include "collection/pages/sets/NewCollectionSetsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "collection/operations/NewCollectionCardDisplayerPoolEntry.h"
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/pages/sets/NewCollectionSetsInstaller.h"
#include "collection/pages/sets/SetWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "overlays/audio/AudioService.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "ui/widgets/StickyButtonsOnScroll.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace SetsSceneLayout {

using namespace NewCollection::PageElements;

namespace Json = Utils::Json;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color BOX_FRAME{0.18f, 0.21f, 0.30f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color CLAIM{0.93f, 0.30f, 0.25f, 1.0f};
constexpr Color CHECK{0.30f, 0.80f, 0.45f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
// Zero alpha: for an image that has to be there to catch the pointer without being seen.
constexpr Color CLEAR{0, 0, 0, 0};
// Leaves room for both boxes: each is 300 wide and they sit 22 to either side of the centre, so
// together they cover 344 of the 380.
constexpr Vector2 SET_WIDGET{380, 600};
constexpr Vector2 BOX{300, 470};
constexpr Vector2 GLOBAL_CELL{180, 252};
// Eight cells of 180, seven gaps of 22 and 24 at each side take 1440 + 154 + 48 = 1642 of the
// grid's 1660. A ninth column would need 202 more, so the cell width and this count have to change
// together.
constexpr int GLOBAL_COLUMNS = 8;

// One animator state as read from the JSON file. Next names another state by its text, so renaming
// a state means changing the records that point to it as well.
struct AnimatorStateRecord {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::string Next;

    static const Json::RecordTable<AnimatorStateRecord>& JsonTable() {
        // A function-local static: built on the first call, once even with several threads, and
        // then shared by reference. A new member needs a line here too, or it is not read and
        // keeps its default.
        static const Json::RecordTable<AnimatorStateRecord> table{Json::Rules::Media, {
            Json::Field<&AnimatorStateRecord::Name>("Name"),
            Json::Field<&AnimatorStateRecord::Length>("Length"),
            Json::Field<&AnimatorStateRecord::Loop>("Loop"),
            Json::Field<&AnimatorStateRecord::Next>("Next"),
        }};
        return table;
    }
};

// An event tied to a state by name. Function is plain text that ends up in
// NewCollectionSetWidgetAnimationProxy::OnAnimationEvent, where a name that matches neither known
// constant does nothing.
struct AnimatorEventRecord {
    std::string State;
    float Time = 0.0f;
    std::string Function;

    static const Json::RecordTable<AnimatorEventRecord>& JsonTable() {
        static const Json::RecordTable<AnimatorEventRecord> table{Json::Rules::Media, {
            Json::Field<&AnimatorEventRecord::State>("State"),
            Json::Field<&AnimatorEventRecord::Time>("Time"),
            Json::Field<&AnimatorEventRecord::Function>("Function"),
        }};
        return table;
    }
};

// The root of the file: two flat lists, with events kept beside the states instead of inside them
// and joined by the state's name.
struct AnimatorRecord {
    std::vector<AnimatorStateRecord> States;
    std::vector<AnimatorEventRecord> Events;

    static const Json::RecordTable<AnimatorRecord>& JsonTable() {
        static const Json::RecordTable<AnimatorRecord> table{Json::Rules::Media, {
            Json::Field<&AnimatorRecord::States>("States"),
            Json::Field<&AnimatorRecord::Events>("Events"),
        }};
        return table;
    }
};

// The swap animations as authored; a missing record has logged its line and the boxes swap unanimated.
void ApplyAnimatorRecord(Animator& animator) {
    // The file name is a string_view, which has no plus operator with std::string here, hence the
    // explicit conversion. The second argument names the reader for the log.
    const std::optional<AnimatorRecord> record = Utils::RecordFile::Read<AnimatorRecord>(
        Application::ReadOnlyDataPath() + "/" + std::string(NewCollectionSetsScene::ANIMATOR_FILE), "NewCollectionSetsScene");
    // Leaves the animator with no states or events. SwapBoxes still works then, since its
    // reordering waits on a delay and not on the animation.
    if (!record) return;
    // States go in first because each event refers to one of them by name.
    for (const auto& state : record->States) animator.AddState(state.Name, state.Length, state.Loop, state.Next);
    for (const auto& event : record->Events) animator.AddEvent(event.State, event.Time, event.Function);
}

// Returns the same label, so a call can be chained, as Build does with SetWrapText. The key is
// taken by value and moved on.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// The normal box's three progress rows, from its bottom up, and its picture above them.
constexpr float ROW_HEIGHT = 44;
// Distance between row centres: with rows 44 high, it leaves a gap of 6.
constexpr float ROW_STEP = 50;
// Centre of the lowest row, measured from the box's centre: -235 + 30 = -205. The row then spans
// -227 to -183, which leaves 8 below it, the same as BOX_INSET.
constexpr float FIRST_ROW_Y = -BOX.y * 0.5f + 30;
constexpr float BOX_INSET = 8;
constexpr float ART_TOP = BOX.y * 0.5f - BOX_INSET;
// Top edge of the third row plus one row gap: -205 + 100 + 22 + 6 = -77. With ART_TOP at 227 the
// picture area is 304 high and centred at 75, and it follows when a row size changes.
constexpr float ART_BOTTOM = FIRST_ROW_Y + 2 * ROW_STEP + ROW_HEIGHT * 0.5f + (ROW_STEP - ROW_HEIGHT);

// One progress row of the normal box: what is counted (a sign), the count, its checkmark and its marker.
void ProgressRow(const std::string& name, RectTransform& box, float y, const std::string& sign, Handle<Text>& count,
                 Handle<RectTransform>& checkmark, Handle<RectTransform>& claimable) {
    // The row is 280 wide, so its content has to stay within 140 of the centre: the sign covers
    // -130 to -70, the count -65 to 65, the checkmark 77 to 103 and the marker 114 to 132.
    RectTransform& row = Painted(name, box, {0, y}, {BOX.x - 20, ROW_HEIGHT}, FIELD);
    // The button sits on the box behind the rows; a row that caught the pointer would take clicks
    // meant for it.
    row.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Sign", row, {-100, 0}, {60, 40}, 26, SOFT)).SetText(sign);
    count = &Still(E::Label("Count", row, {0, 0}, {130, 40}, 26, SOFT));
    // The checkmark and the marker have places of their own because both can show at once.
    // SetCardCollectionData later turns each on or off.
    checkmark = &Mark("Checkmark", row, {90, 0}, {26, 26}, CHECK);
    claimable = &Mark("Claimable", row, {123, 0}, {18, 18}, CLAIM);
}

// Builds the box pair that the page copies for each set. Every child that the widget later changes
// is recorded in parts, because the widget finds its children through those handles and not by
// name.
SetWidget& BuildSetWidget(Transform& parent) {
    RectTransform& root = E::Box("SetWidgetTemplate", parent, {0, 0}, SET_WIDGET);
    SetWidget::Parts parts;
    // A separate node for the two boxes, so that animation and reordering leave the swap button
    // and the dots alone. It spans -215 to 295 in the root, clear of the swap button, whose top is
    // at -242.
    RectTransform& boxes = E::Box("Boxes", root, {0, 40}, {SET_WIDGET.x, BOX.y + 40});

    // First child: drawn behind the normal box until a swap brings it forward.
    RectTransform& prestige = Painted("PrestigeCollectionContainer", boxes, {22, 18}, BOX, BOX_FRAME);
    parts.PrestigeCollectionContainer = &prestige;
    RectTransform& prestigeArt = E::Box("Background", prestige, {0, 0}, {BOX.x - 16, BOX.y - 16});
    auto& prestigeImage = prestigeArt.GetGameObject().AddComponent<Image>();
    // Art does not take the pointer, so a click on the picture reaches the button on the box
    // around it.
    prestigeImage.SetRaycastTarget(false);
    parts.PrestigeBackgroundImage = &prestigeImage;
    parts.PrestigeOpenSetButton = &prestige.GetGameObject().AddComponent<Button>();

    // Shifted opposite to the prestige box, 44 across and 36 down in all, so an edge of the box
    // behind stays visible. Created second, it is drawn in front at the start.
    RectTransform& card = Painted("CardCollectionContainer", boxes, {-22, -18}, BOX, BOX_FRAME);
    parts.CardCollectionContainer = &card;
    // Ends above the rows: a taller picture shows at their sides.
    RectTransform& cardArt =
        E::Box("Background", card, {0, (ART_TOP + ART_BOTTOM) * 0.5f}, {BOX.x - 2 * BOX_INSET, ART_TOP - ART_BOTTOM});
    auto& cardImage = cardArt.GetGameObject().AddComponent<Image>();
    cardImage.SetRaycastTarget(false);
    parts.CardBackgroundImage = &cardImage;
    // Rows are placed from the top down at -105, -155 and -205. Each call fills three handles of
    // its own, so mixing them up would show one count's checkmark beside another.
    ProgressRow("Foil", card, FIRST_ROW_Y + 2 * ROW_STEP, "\u2726", parts.CardFoilCountText, parts.CardFoilCheckmarkRect,
                parts.CardFoilClaimableRect);
    ProgressRow("Cards", card, FIRST_ROW_Y + ROW_STEP, "\u25A3", parts.CardCardCountText, parts.CardCardCheckmarkRect, parts.CardCardClaimableRect);
    ProgressRow("MaxGrade", card, FIRST_ROW_Y, "S", parts.CardMaxGradeCountText, parts.CardMaxGradeCheckmarkRect, parts.CardMaxGradeClaimableRect);
    parts.CardOpenSetButton = &card.GetGameObject().AddComponent<Button>();

    parts.SwapBoxesButton = &SignButton("SwapBoxesButton", root, {-60, -SET_WIDGET.y * 0.5f + 30}, {90, 56}, "\u21C4");
    RectTransform& dots = E::Box("DotsContainer", root, {70, -SET_WIDGET.y * 0.5f + 30}, {80, 30});
    // The dots differ in colour only and are fixed here; SetWidget shows or hides their container
    // as a whole.
    Painted("Dot1", dots, {-18, 0}, {16, 16}, INK).GetComponent<Image>()->SetRaycastTarget(false);
    Painted("Dot2", dots, {18, 0}, {16, 16}, SOFT).GetComponent<Image>()->SetRaycastTarget(false);
    parts.DotsContainer = &dots;

    auto& animator = boxes.GetGameObject().AddComponent<Animator>();
    ApplyAnimatorRecord(animator);
    parts.Animator = &animator;
    auto& widget = root.GetGameObject().AddComponent<SetWidget>();
    // Parts is moved away, so every handle has to be filled in before this line.
    widget.SetParts(std::move(parts));
    // The animator is on Boxes while the widget is on the root, so this proxy sits beside the
    // animator and passes its event names up to the widget.
    boxes.GetGameObject().AddComponent<NewCollectionSetWidgetAnimationProxy>().SetHandler(&widget);
    return widget;
}

Common::ToggleSwitch& BuildModeSwitch(Transform& parent, Vector2 position) {
    RectTransform& track = Painted("ModeSwitch", parent, position, {160, 60}, FIELD);
    // The track takes the clicks for the whole switch, which is why the knob and the icons lying
    // on it are kept from catching the pointer.
    auto& clickable = track.GetGameObject().AddComponent<Core::UI::Clickable>();
    Text& sets = Still(E::Label("SetsIcon", track, {-40, 0}, {50, 50}, 30, INK));
    sets.SetText("\u25A4");
    Text& global = Still(E::Label("GlobalIcon", track, {40, 0}, {50, 50}, 30, SOFT));
    global.SetText("\u25A6");
    // Placed so the two pivots of the switch rest the knob inside the track at either end.
    RectTransform& knob = Painted("Knob", track, {29, 0}, {70, 52}, KEY);
    knob.GetComponent<Image>()->SetRaycastTarget(false);
    // The anchored position stays at 29, so the pivot decides where the knob lies: its left edge
    // is at 29 minus pivot times 70. A pivot of 0.5, for instance, gives -6 to 64, and a larger
    // one moves the knob left.
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    // Created after the icons, the knob would be drawn over them; as first child it lies beneath.
    knob.SetAsFirstSibling();
    auto& toggle = track.GetGameObject().AddComponent<Common::ToggleSwitch>();
    // The global icon goes before the sets icon: global is the switched-on side and sets the
    // switched-off side.
    toggle.SetParts(&clickable, &knob, &global, &sets);
    toggle.SetColors(INK, SOFT);
    // Agrees with what was built above: the off pivot on the knob and the sets icon in the
    // brighter INK.
    toggle.SetStartValue(false);
    return toggle;
}

void Build(SceneBuildContext& context) {
    // The page is attached to the collection's root scene.
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionSetsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionSetsController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = Painted("MainContainer", canvas, {0, -10}, {1700, 780}, PANEL);
    main.GetComponent<Image>()->SetRaycastTarget(false);
    // The bar covers 310 to 380 in the panel, and both mode areas below end at 300, which leaves a
    // gap of 10. A taller bar means moving or shrinking those areas.
    RectTransform& bar = E::Box("ToolBar", main, {0, 345}, {1660, 70});
    // Bar positions run from -830 to 830. The switch covers -820 to -660 and the deck button -610
    // to -390; on the right the filter button covers 420 to 620 and the lock button 630 to 830,
    // flush with the end.
    parts.ModeSwitch = &BuildModeSwitch(bar, {-740, 0});
    parts.DeckSelectionButton = &KeyButton("DeckSelectionButton", bar, {-500, 0}, {220, 60}, "collection/deck-list/title");
    parts.FilterButton = &KeyButton("FilterButton", bar, {520, 0}, {200, 60}, "collection/filters");
    parts.MultiLockButton = &KeyButton("MultiLockButton", bar, {730, 0}, {200, 60}, "collection/deck-list/locked");

    // The sets mode: the boxes in a row that scrolls sideways.
    RectTransform& sets = E::Box("SetsMainContainer", main, {0, -40}, {1660, 680});
    parts.SetsMainContainer = &sets;
    RectTransform& setsView = E::Box("SetsScroll", sets, {0, 0}, {1660, 680});
    // Invisible, but it gives the viewport a surface for the pointer, so a drag that starts in a
    // gap between boxes still scrolls.
    setsView.GetGameObject().AddComponent<Image>().SetColor(CLEAR);
    setsView.GetGameObject().AddComponent<RectMask2D>();
    auto& setsScroll = setsView.GetGameObject().AddComponent<ScrollRect>();
    setsScroll.SetVertical(false);
    setsScroll.SetViewport(&setsView);
    RectTransform& row = RectTransform::Create("SetsContainer", setsView);
    // Anchored and pivoted at the viewport's left middle, so the row grows to the right as sets
    // are added and its first box stays at the left edge.
    row.SetAnchors({0, 0.5f}, {0, 0.5f});
    row.SetPivot({0, 0.5f});
    // The width starts at zero because the ContentSizeFitter below sets it from the children; the
    // height is fixed to one widget.
    row.SetSizeDelta({0, SET_WIDGET.y});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetPadding({30, 30, 0, 0});
    // The group places the copies without resizing them, so they keep 380 by 600. Three sets need
    // 3 * 380 + 2 * 30 + 60 = 1260 and fit the 1660 view; four need 1670 and begin to scroll.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    row.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    setsScroll.SetContent(&row);
    parts.SetsContainer = &row;
    parts.SetsScroll = &setsScroll;
    RectTransform& setsLoading = Painted("SetsLoading", sets, {0, 0}, {120, 120}, KEY);
    setsLoading.GetComponent<Image>()->SetRaycastTarget(false);
    // Indicators are built switched off and shown through their handle in parts; the spinner and
    // the empty-list panel below follow the same rule.
    setsLoading.GetGameObject().SetActive(false);
    parts.SetsLoading = &setsLoading;
    // Outside the row: only its copies are laid out.
    parts.SetTemplate = &BuildSetWidget(sets);

    // The global mode: every owned copy in a pooled grid.
    RectTransform& global = E::Box("GlobalCollectionContainer", main, {0, -40}, {1660, 680});
    parts.GlobalCollectionContainer = &global;
    const PooledGrid grid = BuildPooledGrid("GlobalCardsScroll", global, {0, 0}, {1660, 680}, GLOBAL_CELL, GLOBAL_COLUMNS, {22, 22}, {24, 24, 12, 12});
    // The template gets the same cell size as the grid, so an entry fills its cell exactly.
    auto& entry = CardsSelection::View::NewCollectionCardDisplayerPoolEntry::BuildTemplate("EntryTemplate", grid.Content, GLOBAL_CELL);
    auto& pool = grid.View.GetGameObject().AddComponent<NewCollectionGlobalCardsPoolContainer>();
    pool.SetTemplate(&entry);
    parts.Pooler = &pool;
    parts.GlobalCardsScroll = &grid.Scroll;
    RectTransform& spinner = Painted("CollectionSpinner", global, {0, 0}, {120, 120}, KEY);
    spinner.GetComponent<Image>()->SetRaycastTarget(false);
    spinner.GetGameObject().SetActive(false);
    parts.CollectionSpinner = &spinner;
    RectTransform& none = Painted("CollectionNoCardsFoundRect", global, {0, 0}, {600, 120}, FIELD);
    // The text comes from a localization key and may be longer in some languages, so it wraps
    // within its 560.
    Authored(Still(E::Label("Text", none, {0, 0}, {560, 80}, 30, SOFT)), "collection/no-cards-found").SetWrapText(true);
    none.GetGameObject().SetActive(false);
    parts.CollectionNoCardsFoundRect = &none;

    // Each mode's buttons hold below the tool bar while its list scrolls; switching modes puts the other list back at its top.
    auto sticky = [&](const char* name, ScrollRect& list, std::vector<RectTransform*> buttons) {
        // Each mode gets a tiny object of its own to carry the component, tied to that mode's list
        // and buttons and to the shared bar.
        auto& component = E::Box(name, main, {0, 0}, {1, 1}).GetGameObject().AddComponent<Common::UI::StickyButtonsOnScroll>();
        component.SetParts(&list, buttons, &bar);
        return &component;
    };
    // Reads the buttons back out of parts, so it has to run after they are built and before parts
    // is moved to the controller.
    parts.SetsSticky = sticky("SetsSticky", setsScroll, {parts.DeckSelectionButton.Get()->GetRectTransform()});
    parts.GlobalSticky = sticky("GlobalSticky", grid.Scroll, {parts.FilterButton.Get()->GetRectTransform(), parts.MultiLockButton.Get()->GetRectTransform()});

    auto& menu = UI::NewCollectionGeneralRollingMenuUIController::Build(canvas);
    auto& controller = canvas.GetGameObject().AddComponent<NewCollectionSetsController>();
    controller.SetParts(std::move(parts));
    // The installer keeps handles to the two components made above, so the controller and the menu
    // must exist before it is created.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionSetsInstaller>(
        Handle<NewCollectionSetsController>(&controller), Handle<UI::NewCollectionGeneralRollingMenuUIController>(&menu))));
}

}  // namespace SetsSceneLayout

void NewCollectionSetsScene::Register(SceneManager& scenes) {
    // The check lets this be called more than once without registering the scene again. Only the
    // builder is passed on here; no object is created yet.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_SETS_SCENE)) scenes.Register(std::string(PATH), SetsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
