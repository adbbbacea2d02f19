/*
 * Builds the card stack scene in code and registers its builder with the scene manager. Build lays
 * out the canvas, the tool bar, the pooled grid and the two initially hidden overlays, and
 * collects handles to them in one Parts value. Those parts go to the view controller, and the
 * controller's handle goes to the installer, so the controller has to be complete before the
 * installer is set.
 */
#include "collection/operations/stack/NewCollectionCardStackScene.h"

#include <memory>
#include <string>

#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "collection/operations/stack/NewCollectionCardStackInstaller.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/operations/stack/NewCollectionnCardStackPoolContainer.h"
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
#include "shell/localization/Localizable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace CardStackSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color LOCK{0.95f, 0.62f, 0.20f, 1.0f};
// The square card is laid out at 160 and scaled to the cell.
constexpr float SQUARE = 160;
// The grid's cell size, a little under the 160 of the square's own layout: a card filling the cell
// is scaled by 150 / 160, about 0.94.
constexpr Vector2 CELL{150, 150};
constexpr float GAP = 12;
constexpr int COLUMNS = 10;
// Between the header and the footer of the 1080 reference.
constexpr Vector2 MAIN{1700, 780};
// Ten cells, the nine gaps between them and the padding at both ends: 10 * 150 + 11 * 12 = 1632,
// which fits the 1700 of MAIN. A change to CELL, GAP or COLUMNS has to stay under that width.
constexpr Vector2 GRID{COLUMNS * CELL.x + (COLUMNS + 1) * GAP, 630};
// The filter shortcut bar the stack asks for runs across the top of the screen: the tool bar sits under it.
constexpr float TOOL_BAR_Y = 300;
// Centred 50 below the middle, the 630 high grid reaches from -365 to 265. The tool bar, 60 high
// at 300, begins at 270, so only 5 units part them.
constexpr float GRID_Y = -50;

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// The square's locked mark is an empty container: a badge in its top-right corner.
void PaintLockMark(const Services::Cards::SquareCardUIDisplayer& square) {
    // With a centre at 160 * 0.5 - 24 = 56 and a side of 40, the badge ends at 76, four units
    // inside the square's edge at 80. As a child of the container it shows and hides together with
    // it.
    auto* locked = square.GetParts().LockedContainer.Get();
    if (!locked) return;
    RectTransform& badge = E::Box("LockBadge", locked->GetTransform(), {SQUARE * 0.5f - 24, SQUARE * 0.5f - 24}, {40, 40});
    E::Paint(badge, LOCK);
    // The badge must not take the pointer, or a click on that corner would miss the card beneath.
    badge.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Sign", badge, {0, 0}, {36, 36}, 26, INK)).SetText("\u25A3");
}

// Puts the scroll grid, the entry template and the pool together. The template gets its lock mark
// before the pool receives it, so that entries made from it carry the mark too.
NewCollectionnCardStackPoolContainer& BuildGrid(RectTransform& main) {
    // The padding is given in whole units and the spacing as floats. A fractional GAP would be cut
    // here, 12.5 to 12, and no longer match the width reckoned in GRID.
    constexpr int gap = static_cast<int>(GAP);
    const PooledGrid grid = BuildPooledGrid("CardsScroll", main, {0, GRID_Y}, GRID, CELL, COLUMNS, {GAP, GAP}, {gap, gap, gap, gap});
    auto& entry = CardsSelection::View::NewCollectionSquarePoolEntry::BuildTemplate("EntryTemplate", grid.Content, CELL);
    if (auto* square = entry.Displayer->Square()) PaintLockMark(*square);
    auto& pool = grid.View.GetGameObject().AddComponent<NewCollectionnCardStackPoolContainer>();
    pool.SetTemplate(&entry);
    return pool;
}

// Runs when the scene manager builds the scene. Parts left unset here stay empty handles, which
// the controller skips without an error.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionCardStackScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionCardStackUIController::Parts parts;
    parts.Canvas = &canvas;

    RectTransform& main = Painted("MainContainer", canvas, {0, -10}, MAIN, PANEL);
    // The panel is only a backdrop, so it lets the pointer through.
    main.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& bar = E::Box("ToolBar", main, {0, TOOL_BAR_Y}, {1660, 60});
    Text& count = Still(E::Label("CardCount", bar, {-700, 0}, {220, 60}, 34, INK));
    count.SetAlignment(TextAnchor::MiddleLeft);
    parts.CardCount = &count;
    parts.ShredBtn = &KeyButton("ShredButton", bar, {730, 0}, {200, 56}, "collection/shred/title");
    parts.Pooler = &BuildGrid(main);

    RectTransform& spinner = Painted("LoadingSpinner", main, {0, GRID_Y}, {120, 120}, KEY);
    spinner.GetComponent<Image>()->SetRaycastTarget(false);
    // Starts hidden; the manager shows it for the time of a fetch or a fill.
    spinner.GetGameObject().SetActive(false);
    parts.LoadingSpinner = &spinner;
    RectTransform& none = Painted("NoCardsFoundRect", main, {0, GRID_Y}, {600, 120}, FIELD);
    none.GetComponent<Image>()->SetRaycastTarget(false);
    // Wrapping lets a long translation run on within the 560 by 80 box instead of past its sides.
    Authored(Still(E::Label("Text", none, {0, 0}, {560, 80}, 30, SOFT)), "collection/no-cards-found").SetWrapText(true);
    // Hidden until a fetch has really come back empty, so that the panel does not flash up during
    // the first load.
    none.GetGameObject().SetActive(false);
    parts.NoCardsFoundRect = &none;

    auto& controller = canvas.GetGameObject().AddComponent<NewCollectionCardStackUIController>();
    controller.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionCardStackInstaller>(Handle<NewCollectionCardStackUIController>(&controller))));
}

}  // namespace CardStackSceneLayout

// The guard lets this be called again once the scene is known. The lookup goes by scene name while
// the registration takes the path, so the two constants have to keep meaning the same scene.
void NewCollectionCardStackScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_CARD_STACK_SCENE)) scenes.Register(std::string(PATH), CardStackSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
