/*
 * Builds the deck list scene in code and registers the builder with the scene manager. Build makes
 * the canvas, then the panel with its count and scrolled grid, the tile template and the two
 * overlays, collecting handles in a Parts value as it goes. Once the elements exist, the
 * controller is added to the canvas and given those parts, and an installer carries it to the
 * container. The order of creation matters, since later siblings are drawn over earlier ones.
 */
#include "collection/decks/NewCollectionDeckSelectionScene.h"

#include <memory>
#include <string>

#include "collection/decks/NewCollectionDeckSelectionController.h"
#include "collection/decks/NewCollectionDeckSelectionInstaller.h"
#include "collection/decks/NewCollectionDeckWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "matchmaking/DeckSelectionScene.h"
#include "cards/DeckSelectionWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace DeckSelectionSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color LOCKED{0.09f, 0.10f, 0.13f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color WARNING{0.93f, 0.45f, 0.18f, 1.0f};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Vector2 TILE{300, 420};
// Tiles are drawn smaller than they are built, so that two whole rows fit the list's viewport.
constexpr float TILE_SCALE = 0.76f;
// 300 x 420 at 0.76 gives 228 x 319.2. Two rows and one gap take 2 * 319.2 + 30 = 668.4, just
// inside the viewport's height of 670; a scale of 0.77 would already need 676.8.
constexpr Vector2 CELL{TILE.x * TILE_SCALE, TILE.y * TILE_SCALE};
constexpr float GAP = 30;

// Labels with words go through here with a localization key; the signs "+" and "!" are set
// directly as text.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// The label is 16 narrower and 8 lower than the button, so a 400 x 160 button holds a 384 x 152
// label. The Button sits on the painted box itself, which makes the whole box the click area.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Authored(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK), std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// The "+" of the new-deck tile is a sign, not a word.
Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

// One state of a tile: built at the tile's full size and scaled into its cell.
RectTransform& StateBox(const std::string& name, Transform& parent) {
    RectTransform& state = E::Box(name, parent, {0, 0}, TILE);
    // Scaling the state shrinks its children's texts, sizes and offsets together, so they can be
    // laid out in the full 300 x 420 space. The tile's root stays unscaled at CELL, the size the
    // grid works with.
    state.SetLocalScale(Vector3::One() * TILE_SCALE);
    return state;
}

RectTransform& StatePanel(const std::string& name, Transform& parent, Color color) {
    RectTransform& panel = StateBox(name, parent);
    E::Paint(panel, color);
    // The background takes no pointer input, which leaves the pointer to the controls placed on
    // it.
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    return panel;
}

// Builds the template with its three states stacked in one root of cell size. The handles
// collected in parts let the widget choose between them, as the manager asks through
// SetWidgetState.
NewCollectionDeckWidget& BuildTile(Transform& parent) {
    RectTransform& root = E::Box("DeckTileTemplate", parent, {0, 0}, CELL);
    NewCollectionDeckWidget::Parts parts;
    RectTransform& locked = StatePanel("UnavailableState", root, LOCKED);
    Text& lockText = E::Label("Text", locked, {0, 0}, {260, 60}, 30, SOFT);
    Authored(lockText, "collection/deck-list/locked");
    lockText.SetRaycastTarget(false);
    parts.UnavailableState = &locked;

    RectTransform& fresh = StatePanel("NewDeckState", root, SLOT);
    parts.NewDeckButton = &SignButton("NewDeckButton", fresh, {0, 0}, {220, 220}, "+");
    Text& freshText = E::Label("Text", fresh, {0, -160}, {260, 50}, 28, INK);
    Authored(freshText, "collection/deck-list/new-deck");
    freshText.SetRaycastTarget(false);
    parts.NewDeckState = &fresh;

    RectTransform& filled = StateBox("FilledDeckState", root);
    parts.FilledDeckState = &filled;
    auto& deck = Transition::DeckSelection::DeckSelectionScene::BuildTile(filled);
    // The tile is drawn smaller here than in the duel's picker: its name grows back to a readable size.
    if (Text* name = deck.GetParts().Name.Get()) {
        // TILE_SCALE alone brings the 26 down to about 19.8 and the 228 wide name box to about
        // 173, within the cell's 228.
        name->SetFontSize(26);
        name->RectRef().SetSizeDelta({228, 64});
    }
    parts.FilledDeckWidget = &deck;
    // Made after the picker's tile, so that the mark is drawn over it.
    RectTransform& warning = E::Box("FilledDeckWarning", filled, {118, 178}, {44, 44});
    E::Paint(warning, WARNING);
    warning.GetComponent<Image>()->SetRaycastTarget(false);
    Text& mark = E::Label("Text", warning, {0, 0}, {40, 40}, 30, INK);
    mark.SetText("!");
    mark.SetRaycastTarget(false);
    parts.FilledDeckWarning = &warning;

    auto& tile = root.GetGameObject().AddComponent<NewCollectionDeckWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionDeckSelectionScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionDeckSelectionController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -10}, {1500, 760});
    E::Paint(main, PANEL);
    main.GetComponent<Image>()->SetRaycastTarget(false);
    parts.MainContainer = &main;
    Text& title = E::Label("Title", main, {-500, 345}, {460, 56}, 40, INK);
    Authored(title, "collection/deck-list/title");
    title.SetRaycastTarget(false);
    Text& count = E::Label("DeckCountText", main, {560, 345}, {300, 56}, 36, INK);
    count.SetRaycastTarget(false);
    parts.DeckCountText = &count;

    RectTransform& viewport = E::Box("Viewport", main, {0, -35}, {1440, 670});
    // Cuts off the tiles that scroll past the viewport's edges; without it they would run over the
    // title and the count.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    RectTransform& content = RectTransform::Create("DeckListContainer", viewport);
    // Anchored along the viewport's top edge over its full width, with the pivot at the top as
    // well: when the list gets taller it grows downward and the first row keeps its place.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(CELL);
    grid.SetSpacing({GAP, GAP});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns take 4 * 228 + 3 * 30 = 1002 of the viewport's 1440; the alignment below
    // centres them in the rest. A fifth would still fit, at 1260.
    grid.SetConstraintCount(4);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    // The height follows the grid, which gives the scroll its range: 10 tiles make 3 rows, or 3 *
    // 319.2 + 2 * 30 = 1017.6 against a viewport of 670.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    parts.DeckListContainer = &content;
    // Outside the grid: only its copies are laid out.
    NewCollectionDeckWidget& tile = BuildTile(canvas);
    parts.DeckSelectionTemplate = &tile;

    // The full-list notice opens from the choice's wizard button: it lies over the choice.
    RectTransform& choice = E::Stretch("NewDeckChoiceContainer", canvas);
    E::Paint(choice, SHADE);
    Text& choiceText = E::Label("Text", choice, {0, 170}, {1000, 80}, 44, INK);
    Authored(choiceText, "collection/deck-list/new-deck");
    parts.EmptyDeckButton = &KeyButton("EmptyDeckButton", choice, {-230, 0}, {400, 160}, "collection/deck-list/blank-deck");
    parts.AutoDeckButton = &KeyButton("AutoDeckButton", choice, {230, 0}, {400, 160}, "collection/deck-list/auto-deck");
    parts.BackButton = &KeyButton("BackButton", choice, {0, -190}, {240, 80}, "collection/deck-list/back");
    // Starts switched off. The manager turns it on from the new-deck tile, or in Initialize when
    // the bundle asks for the choice.
    choice.GetGameObject().SetActive(false);
    parts.NewDeckChoiceContainer = &choice;

    RectTransform& full = E::Stretch("DeckListIsFullContainer", canvas);
    E::Paint(full, SHADE);
    Text& fullText = E::Label("Text", full, {0, 60}, {1000, 120}, 40, INK);
    Authored(fullText, "collection/deck-list/full");
    fullText.SetWrapText(true);
    parts.CloseDeckListIsFullButton = &KeyButton("CloseButton", full, {0, -90}, {260, 80}, "collection/deck-list/close");
    // Starts switched off; OpenAutoDeck turns it on when the number of decks equals the limit.
    full.GetGameObject().SetActive(false);
    parts.DeckListIsFullContainer = &full;

    auto& view = canvas.GetGameObject().AddComponent<NewCollectionDeckSelectionController>();
    // Moves the handles into the view, so parts must not be read after this and each one has to be
    // filled in before it.
    view.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionDeckSelectionInstaller>(Handle<NewCollectionDeckSelectionController>(&view))));
}

}  // namespace DeckSelectionSceneLayout

// Does nothing once the scene is registered. The check goes by the scene's name and the
// registration by its path, so the two must denote the same scene.
void NewCollectionDeckSelectionScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_DECK_SELECTION_SCENE)) scenes.Register(std::string(PATH), DeckSelectionSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
