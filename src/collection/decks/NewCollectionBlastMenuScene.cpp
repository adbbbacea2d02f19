/*
 * Builds the blast menu screen in code and registers that builder as a scene. A centred grid holds
 * the entries, and one template entry is built with its icon, season icon, name and button. The
 * view on the canvas receives the grid's container and the template's widget, and the installer
 * receives a handle to that view.
 */
#include "collection/decks/NewCollectionBlastMenuScene.h"

#include <memory>
#include <string>

#include "collection/decks/BlastMenuInstaller.h"
#include "collection/decks/BlastMenuUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace BlastMenuSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color ENTRY{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
// Five entries side by side fit the panel; more wrap to the next row.
constexpr Vector2 ENTRY_SIZE{270, 330};
// Five entries take 5 * 270 + 4 * 24 = 1446 units of the container's 1560; a sixth would need
// 1740.
constexpr float ENTRY_GAP = 24;

// Pictures ignore raycasts so that a click on them reaches the entry's Button, and keep their
// aspect inside the given box.
Image& MenuPicture(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    Image& image = E::Box(name, parent, position, size).GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionBlastMenuScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& main = E::Box("MainContainer", canvas, {0, -35}, {1600, 720});
    E::Paint(main, PANEL);
    main.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& container = E::Box("BlastContainer", main, {0, 0}, {1560, 680});
    auto& grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(ENTRY_SIZE);
    grid.SetSpacing({ENTRY_GAP, ENTRY_GAP});
    grid.SetChildAlignment(TextAnchor::MiddleCenter);

    // The template is a child of the grid container, so while active it would take a cell of its
    // own; the grid sets the place of its children, not the position given here.
    RectTransform& entry = E::Box("BlastTemplate", container, {0, 0}, ENTRY_SIZE);
    E::Paint(entry, ENTRY);
    // The season icon in the top-left corner, above the blast icon's top edge.
    Image& icon = MenuPicture("Icon", entry, {0, 20}, {160, 160});
    // Centred at (-100, 130), it spans y 105 to 155, while the blast icon ends at 20 + 80 = 100.
    Image& season = MenuPicture("Season", entry, {-ENTRY_SIZE.x * 0.5f + 35, ENTRY_SIZE.y * 0.5f - 35}, {50, 50});
    // Spans y -150 to -80, below the blast icon's lower edge at -60, with room for a wrapped name.
    Text& name = E::Label("Name", entry, {0, -ENTRY_SIZE.y * 0.5f + 50}, {ENTRY_SIZE.x - 20, 70}, 26, INK);
    name.SetRaycastTarget(false);
    name.SetWrapText(true);
    auto& widget = entry.GetGameObject().AddComponent<UI::BlastMenuWidget>();
    // The Button is added to the entry itself, so the whole card reacts to a click.
    widget.SetParts(&icon, &season, &name, &entry.GetGameObject().AddComponent<Button>());

    auto& view = canvas.GetGameObject().AddComponent<UI::BlastMenuUIController>();
    view.SetParts(&container, &widget);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<BlastMenuInstaller>(Handle<UI::BlastMenuUIController>(&view))));
}

}  // namespace BlastMenuSceneLayout

void NewCollectionBlastMenuScene::Register(SceneManager& scenes) {
    // Registers only when the scene is not yet known, so calling this again changes nothing.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_BLAST_MENU_SCENE)) scenes.Register(std::string(PATH), BlastMenuSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast
