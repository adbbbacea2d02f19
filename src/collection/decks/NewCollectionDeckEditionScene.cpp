/*
 * Builds the deck editor's scene in code and registers the builder with the scene manager. Build
 * creates the canvas, then the pool, the strip and the buttons, then the popups, while the helpers
 * return references to what they made so that calls can nest. Pointers to the finished pieces
 * gather in one Parts value, which is moved into the controller once it is complete. Creation
 * order matters on the canvas, because later siblings draw over earlier ones. The last step gives
 * the installer handles to the three views.
 */
#include "collection/decks/NewCollectionDeckEditionScene.h"

#include <memory>
#include <string>

#include "cards/display/CardViewTemplates.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckEditionCardsPoolContainer.h"
#include "collection/decks/NewCollectionDeckEditionController.h"
#include "collection/decks/NewCollectionDeckEditionInstaller.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/decks/NewCollectionDeckStatisticsPanel.h"
#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;
using Services::Cards::SquareCardUIDisplayer;
using NewCollection::PageElements::BuildPooledGrid;
using NewCollection::PageElements::PooledGrid;

namespace DeckEditionSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color SAVE{0.20f, 0.62f, 0.36f, 1.0f};
// The one colour here with an alpha below 1: at 0.85 a popup's backdrop darkens the screen and
// still lets 15 percent of it through.
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color EMPTY{0.24f, 0.28f, 0.38f, 1.0f};
// Between the strip's frame and an empty slot: a card on its way, not a free place.
constexpr Color LOADING{0.20f, 0.23f, 0.32f, 1.0f};
constexpr Color SELECTED{0.95f, 0.80f, 0.30f, 1.0f};
constexpr Color SWAP{0.93f, 0.45f, 0.18f, 1.0f};
// The square card is laid out at 160.
constexpr float SQUARE = 160;
// The pool: six columns of cells left of the strip.
constexpr int POOL_COLUMNS = 6;
constexpr Vector2 POOL_CELL{150, 150};
constexpr float POOL_GAP = 12;
// Offsets are from the centre of MainContainer. The pool is 984 wide, so it runs from -792 to 192,
// just inside the container's left edge at -800.
constexpr Vector2 POOL_CENTRE{-300, -20};
// The strip: five columns of six rows, laid out at the square's size and scaled down.
constexpr int STRIP_COLUMNS = 5;
constexpr float STRIP_GAP = 16;
constexpr float STRIP_SCALE = 0.5f;
// The strip's frame is 456 wide and so runs from 292 to 748, which leaves 100 between it and the
// pool.
constexpr Vector2 STRIP_CENTRE{520, 10};
// The strip's buttons under it, clear of the footer.
constexpr float BUTTON_ROW = -320;
// The row of titles and buttons above the pool and the strip.
constexpr float TOP_ROW = 320;

// Ties the label to a localization key instead of fixed text and passes the Text on, so it can be
// wrapped around or inside Still.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// A label lies over its button or panel; with its raycast target off, a click on the words goes to
// what is behind them.
Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

// The painted box is left as it is for raycasts, unlike in Decorate, because the box is what the
// player clicks. The label is inset: a 200 by 60 button gets 184 by 52 for its text.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, Color color = KEY) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, color);
    Authored(Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 26, INK)), std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// Like KeyButton, but the text is set as given and not looked up by key, which suits a bare sign
// such as "i".
Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK)).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

// Paint has to run first: the Image is dereferenced without a check, so it must already be on the
// object. Turning its raycasts off keeps decoration from taking clicks meant for the card or
// button there.
void Decorate(RectTransform& rect, Color color) {
    E::Paint(rect, color);
    rect.GetComponent<Image>()->SetRaycastTarget(false);
}

// The square's marks are empty containers: the in-deck mark is a frame, the swap mark a badge, the
// loading one a plain slot.
void PaintMarks(const SquareCardUIDisplayer& square) {
    // Marks are painted once, on a template, so that copies made from it carry them. Each
    // container is tested first, so a square lacking one of them still gets the others.
    const auto& parts = square.GetParts();
    if (auto* selected = parts.Selected.Get()) {
        Transform& frame = selected->GetTransform();
        // Half the card less half a bar: 80 - 5 = 75. A bar 10 thick centred there covers 70 to
        // 80, so the frame ends flush with the card's edge.
        const float edge = SQUARE * 0.5f - 5;
        for (const auto& [position, size] : {std::pair<Vector2, Vector2>{{0, edge}, {SQUARE, 10}},
                                             {{0, -edge}, {SQUARE, 10}},
                                             {{edge, 0}, {10, SQUARE}},
                                             {{-edge, 0}, {10, SQUARE}}})
            Decorate(E::Box("Bar", frame, position, size), SELECTED);
    }
    if (auto* swap = parts.SwapContainer.Get()) {
        RectTransform& badge = E::Box("Badge", swap->GetTransform(), {0, 0}, {76, 76});
        Decorate(badge, SWAP);
        Still(E::Label("Sign", badge, {0, 0}, {72, 72}, 48, INK)).SetText("\u21C4");
    }
    // The cast is unchecked, so these containers must be UI objects whose transform really is a
    // RectTransform.
    if (auto* empty = parts.EmptyContainer.Get()) Decorate(static_cast<RectTransform&>(empty->GetTransform()), EMPTY);
    // Each change redraws the strip: its cards show this while their pictures come, not a blank strip.
    if (auto* skeleton = parts.SkeletonContainer.Get()) Decorate(static_cast<RectTransform&>(skeleton->GetTransform()), LOADING);
}

// Returns the shade, not the panel, so that one SetActive shows or hides the whole popup; it
// starts hidden. The panel must remain the shade's first child, because Build finds it with
// GetChild(0).
RectTransform& Popup(const std::string& name, RectTransform& canvas, Vector2 size, const std::string& messageKey) {
    RectTransform& shade = E::Stretch(name, canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("Panel", shade, {0, 0}, size);
    E::Paint(panel, PANEL);
    // Placed from the panel's centre: at a height of 380 the message sits at 190 - 90 = 100, well
    // above the close button at -120.
    Text& message = Authored(Still(E::Label("Message", panel, {0, size.y * 0.5f - 90}, {size.x - 60, 110}, 32, INK)), messageKey);
    message.SetWrapText(true);
    shade.GetGameObject().SetActive(false);
    return shade;
}

NewCollectionDeckEditionCardsPoolContainer& BuildPool(RectTransform& main, NewCollectionDeckEditionController::Parts& parts) {
    // Six cells, five gaps between them and one gap of padding at each side: 900 + 60 + 24 = 984.
    const Vector2 size{POOL_COLUMNS * POOL_CELL.x + (POOL_COLUMNS - 1) * POOL_GAP + 2 * POOL_GAP, 600};
    Still(Authored(E::Label("PoolTitle", main, {POOL_CENTRE.x, TOP_ROW}, {300, 56}, 34, INK), "collection/deck-edition/pool"));
    // The padding is given in whole units while the spacing stays a float. Keep POOL_GAP a whole
    // number, or the cast drops the fraction and the width above no longer matches.
    constexpr int gap = static_cast<int>(POOL_GAP);
    const PooledGrid grid =
        BuildPooledGrid("CardList", main, POOL_CENTRE, size, POOL_CELL, POOL_COLUMNS, {POOL_GAP, POOL_GAP}, {gap, gap, gap, gap});
    auto& entry = CardsSelection::View::NewCollectionSquarePoolEntry::BuildTemplate("EntryTemplate", grid.Content, POOL_CELL);
    // The marks go on before SetTemplate hands the entry to the pool, so that no entry is made
    // from an unpainted template.
    if (auto* square = entry.Displayer->Square()) PaintMarks(*square);
    auto& pool = grid.View.GetGameObject().AddComponent<NewCollectionDeckEditionCardsPoolContainer>();
    pool.SetTemplate(&entry);
    // Shares the grid's centre and is created after it, so when shown it lies over the middle of
    // the list.
    RectTransform& none = E::Box("NoCardsFound", main, POOL_CENTRE, {size.x - 80, 160});
    Decorate(none, SLOT);
    Authored(Still(E::Label("Message", none, {0, 0}, {size.x - 120, 120}, 32, SOFT)), "collection/deck-edition/no-cards").SetWrapText(true);
    none.GetGameObject().SetActive(false);
    parts.NoCardsFoundPanel = &none.GetGameObject();
    parts.CardListPooler = &pool;
    return pool;
}

void BuildStrip(RectTransform& main, NewCollectionDeckEditionController::Parts& parts) {
    // Division rounded up, so a part-filled last row still gets its place: 30 cards give 34 / 5 =
    // 6 rows, 31 would give 7.
    constexpr int rows = (NewCollectionDeckEditionService::MAX_CARDS_IN_DECK + STRIP_COLUMNS - 1) / STRIP_COLUMNS;
    // Full size before scaling: 864 by 1040 for six rows. At half scale plus 24 the frame becomes
    // 456 by 544, a margin of 12 on every side.
    const Vector2 laidOut{STRIP_COLUMNS * SQUARE + (STRIP_COLUMNS - 1) * STRIP_GAP, rows * SQUARE + (rows - 1) * STRIP_GAP};
    RectTransform& frame = E::Box("DeckStrip", main, STRIP_CENTRE, {laidOut.x * STRIP_SCALE + 24, laidOut.y * STRIP_SCALE + 24});
    Decorate(frame, SLOT);
    Still(Authored(E::Label("DeckTitle", main, {STRIP_CENTRE.x - 120, TOP_ROW}, {220, 56}, 34, INK), "collection/deck-edition/deck"));
    RectTransform& container = E::Box("SlotContainer", frame, {0, 0}, laidOut);
    // Shrinking the container and not the cells lets each card keep its layout at 160 while it
    // shows at 80.
    container.SetLocalScale({STRIP_SCALE, STRIP_SCALE, 1});
    auto& grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({SQUARE, SQUARE});
    grid.SetSpacing({STRIP_GAP, STRIP_GAP});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(STRIP_COLUMNS);
    // The template stays out of the strip: the slots are its copies under the container.
    auto& slot = Services::Cards::CardViewTemplates::BuildSquare("SlotTemplate", frame);
    PaintMarks(slot);
    parts.SlotContainer = &container;
    parts.SlotTemplate = &slot;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionDeckEditionScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    // Filled piece by piece below and moved into the controller by SetParts; a pointer set after
    // that move would not reach it.
    NewCollectionDeckEditionController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -35}, {1600, 720});
    Decorate(main, PANEL);
    BuildPool(main, parts);
    BuildStrip(main, parts);
    parts.CardCountText = &Still(E::Label("CardCountText", main, {STRIP_CENTRE.x + 30, TOP_ROW}, {120, 56}, 34, INK));
    parts.DeckPowerText = &Still(E::Label("DeckPowerText", main, {STRIP_CENTRE.x + 180, TOP_ROW}, {140, 56}, 34, SOFT));
    parts.FilterBtn = &KeyButton("FilterBtn", main, {POOL_CENTRE.x + 360, TOP_ROW}, {200, 60}, "collection/filters");
    // Kept out of Parts: this button goes to BuildStatistics, whose panel it opens.
    Button& openStats = SignButton("OpenStatsBtn", main, {POOL_CENTRE.x - 420, TOP_ROW}, {90, 60}, "i");
    parts.HeptagramBtn = &KeyButton("HeptagramBtn", main, {POOL_CENTRE.x - 250, TOP_ROW}, {220, 60}, "collection/deck/elements");
    // The three buttons together span -228 to 228 around the strip's centre, exactly the frame's
    // 456, with 8 between neighbours. Widening one means moving the others.
    parts.ResetBtn = &KeyButton("ResetBtn", main, {STRIP_CENTRE.x - 163, BUTTON_ROW}, {130, 60}, "collection/deck-edition/reset");
    parts.AutoDeckBtn = &KeyButton("AutoDeckBtn", main, {STRIP_CENTRE.x, BUTTON_ROW}, {180, 60}, "collection/deck-edition/auto-deck");
    parts.SaveBtn = &KeyButton("SaveBtn", main, {STRIP_CENTRE.x + 163, BUTTON_ROW}, {130, 60}, "collection/deck-edition/save", SAVE);

    RectTransform& locked = Popup("DeckLockedPopup", canvas, {900, 380}, "collection/deck/locked");
    parts.DeckLockedPopup = &locked.GetGameObject();
    // The button is a child of the popup's panel, so it appears and disappears with the shade.
    parts.CloseDeckLockedPopupBtn =
        &KeyButton("CloseDeckLockedPopupBtn", static_cast<RectTransform&>(locked.GetTransform().GetChild(0)), {0, -120}, {320, 80},
                   "collection/deck-list/close");
    const auto wheel = PageElements::BuildElementWheel(canvas);
    parts.HeptagramContainer = &wheel.Shade;
    parts.HeptagramBackgroundBtn = &wheel.ShadeClick;
    auto& heptagram = wheel.View;
    auto& view = canvas.GetGameObject().AddComponent<NewCollectionDeckEditionController>();
    view.SetParts(std::move(parts));
    // Built before the locked popup is moved to the end of the siblings; a panel added to the
    // canvas after that move would draw over the popup.
    auto& stats = DeckContent::DeckContentSceneLayout::BuildStatistics(canvas, openStats);
    // A refusal comes while the player may have a panel open: the locked panel draws over them.
    locked.GetTransform().SetAsLastSibling();
    NewCollectionDeckEditionInstaller::Views views{Handle<NewCollectionDeckEditionController>(&view),
                                                   Handle<NewCollectionDeckContentStatisticsController>(&stats),
                                                   Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramController>(&heptagram)};
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionDeckEditionInstaller>(std::move(views))));
}

}  // namespace DeckEditionSceneLayout

// A repeated call does nothing. The test goes by scene name and the registration by full path, so
// the two constants must go on naming the same scene.
void NewCollectionDeckEditionScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_DECK_EDITION_SCENE)) scenes.Register(std::string(PATH), DeckEditionSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
