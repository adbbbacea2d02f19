/*
 * Builds the deck picker's canvas in code and registers that builder with the scene manager. Build
 * lays down the shade, the list row, one tile and the no-deck text, gives the last three to a
 * DeckSelectionController, and leaves an installer in the context to bind that view. The tile is a
 * template: the controller hides it in Awake and puts copies of it in the row. Elements reach the
 * tile widget and the controller through their Parts, so an element has to exist before its Parts
 * are handed over.
 */
#include "matchmaking/DeckSelectionScene.h"

#include <memory>
#include <string>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "matchmaking/DeckSelectionController.h"
#include "matchmaking/DeckSelectionInstaller.h"
#include "matchmaking/DeckSelectionTileParameters.h"
#include "cards/DeckSelectionWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

using namespace Platform;
using E = Context::OverlayElements;
using Services::Matchmaking::DeckSelectionWidget;

namespace {

constexpr Vector2 PICKER_REFERENCE{1920, 1080};
constexpr Color PICKER_SHADE{0.02f, 0.02f, 0.05f, 0.88f};
constexpr Color PICKER_TILE{0.13f, 0.15f, 0.22f, 1.0f};
constexpr Color PICKER_PANEL{0.0f, 0.0f, 0.0f, 0.65f};
constexpr Color PICKER_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color PICKER_GOLD{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color PICKER_CHECK{0.09f, 0.94f, 0.58f, 1.0f};
constexpr Vector2 PICKER_TILE_SIZE{300, 420};
// With 300-wide tiles, five decks take 5 x 300 + 4 x 40 = 1660 of the list's 1800 units.
constexpr float PICKER_SPACING = 40;
// Above the footer, whose quit stays reachable below the list.
constexpr float PICKER_LIST_Y = 40;

// Pictures let the pointer through, so that hovering and clicking reach the root of the tile. They
// keep their sprite's proportions unless the caller turns that off.
Image& PickerPicture(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    Image& image = E::Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

DeckSelectionTileParameters PickerTileParameters() {
    const std::string path = Application::ReadOnlyDataPath() + "/" + std::string(DeckSelectionTileParameters::FILE);
    // Without the record the tiles keep their size: the file's error line says why.
    return DeckSelectionTileParameters::Load(path).value_or(DeckSelectionTileParameters{});
}

DeckSelectionWidget& BuildPickerTile(Transform& parent) {
    // Static, so one settings object serves each tile and lives until the program ends.
    static const Services::Cards::CardViewSettings ART_SETTINGS{};
    const auto tuning = PickerTileParameters();
    RectTransform& root = E::Box("DeckTemplate", parent, {0, 0}, PICKER_TILE_SIZE);
    // The root takes the pointer; what scales is the deck inside it, so the hover area stays still.
    Image& hitArea = root.GetGameObject().AddComponent<Image>();
    // Transparent, yet still a raycast target, unlike the pictures inside the deck.
    hitArea.SetColor(Color::Clear());
    RectTransform& deck = E::Stretch("Deck", root);
    Image& backing = deck.GetGameObject().AddComponent<Image>();
    backing.SetColor(PICKER_TILE);
    backing.SetRaycastTarget(false);

    DeckSelectionWidget::Parts parts;
    parts.DeckRect = &deck;
    auto& art = Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("Artwork", deck, {0, 60}, {260, 260}, {340, 300},
                                                                             ART_SETTINGS);
    parts.Artwork = &art;
    parts.Box = &PickerPicture("Box", deck, {-112, -86}, {26, 26}, Color::White());
    parts.Blast = &PickerPicture("Blast", deck, {100, 160}, {64, 64}, Color::White());
    Image& info = PickerPicture("Info", deck, {20, -150}, {240, 100}, PICKER_PANEL);
    // The panel fills its whole 240 x 100 box whatever the sprite's proportions, as the name and
    // power texts, 60 and 32 high, need that room.
    info.SetPreserveAspect(false);
    parts.Info = &info;
    // Two lines at most inside the panel: a long name wraps instead of running out of the tile.
    Text& name = E::Label("Name", info.RectRef(), {0, 18}, {228, 60}, 22, PICKER_INK);
    name.SetWrapText(true);
    parts.Name = &name;
    parts.Power = &E::Label("Power", info.RectRef(), {0, -32}, {220, 32}, 24, PICKER_GOLD);
    Image& check = PickerPicture("Check", deck, {-110, 170}, {48, 48}, PICKER_CHECK);
    // Off in the template, so a tile shows no check before SetSelected has run.
    check.GetGameObject().SetActive(false);
    parts.Check = &check;
    parts.Click = &root.GetGameObject().AddComponent<UI::Clickable>();
    parts.Hover = &root.GetGameObject().AddComponent<UI::Hoverable>();
    parts.HoverScale = tuning.HoverScale;
    parts.HoverDuration = tuning.HoverDuration;
    // The widget sits on the root, so switching or destroying its game object takes the whole tile
    // along.
    auto& tile = root.GetGameObject().AddComponent<DeckSelectionWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, std::string(DeckSelectionScene::CANVAS), Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root, PICKER_REFERENCE);
    RectTransform& shade = E::Stretch("Background", root);
    Image& shadeImage = shade.GetGameObject().AddComponent<Image>();
    shadeImage.SetColor(PICKER_SHADE);
    // The footer's quit lies beneath this overlay and must still take its taps.
    shadeImage.SetRaycastTarget(false);

    RectTransform& list = E::Box("Decks", root, {0, PICKER_LIST_Y}, {1800, PICKER_TILE_SIZE.y});
    auto& row = list.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(PICKER_SPACING);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // The row only places the tiles: with control and expansion off, they keep their 300 x 420
    // size and the gap of 40, centred as a group.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);

    // Outside the row: only its copies are laid out.
    DeckSelectionWidget& tile = BuildPickerTile(root);

    Text& noDeck = E::Label("NoDeckText", root, {0, PICKER_LIST_Y}, {1200, 120}, 40, PICKER_INK);
    noDeck.SetWrapText(true);
    auto& localizable = noDeck.GetGameObject().AddComponent<Services::Localization::Localizable>();
    localizable.SetAuthoredKey("play/deck-selection/no-deck");
    localizable.SetTextElement(&noDeck);
    // Stays hidden until the manager finds the deck list empty.
    noDeck.GetGameObject().SetActive(false);

    DeckSelectionController::Parts parts;
    // Boxes is left empty: Show takes the box and info pictures from the deck model.
    parts.Container = &list;
    parts.Template = &tile;
    parts.NoDeckText = &noDeck;
    auto& view = root.GetGameObject().AddComponent<DeckSelectionController>();
    view.SetParts(std::move(parts));
    auto installer = std::make_shared<DeckSelectionInstaller>(view);
    // The shared pointer in the lambda keeps the installer alive after Build returns.
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

// Returns a visible tile, since hiding the template is the controller's work, not the builder's.
DeckSelectionWidget& DeckSelectionScene::BuildTile(Transform& parent) { return BuildPickerTile(parent); }

void DeckSelectionScene::Register(SceneManager& scenes) {
    // The check goes by NAME and the registration by PATH, whose file name without extension is
    // that same name, so the two constants have to change together.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
