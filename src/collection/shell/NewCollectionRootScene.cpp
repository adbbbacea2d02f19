/*
 * Builds the collection's scenes in code and hands their builders to the scene manager. Register
 * puts in the root first, then the items branch, then the branches that have their own classes,
 * and ends by filling the gaps with placeholders. The builders here run with a build context: each
 * one makes a canvas, hangs its widgets on it and, where the scene needs services, sets an
 * installer. Both branch builders name the root as parent scene, which is how they reach its event
 * system and shared bindings. Placeholders must come last, since they are given only to names that
 * nobody has registered by then.
 */
#include "collection/shell/NewCollectionRootScene.h"

#include <string>

#include "collection/decks/NewCollectionAutoDeckScene.h"
#include "collection/decks/NewCollectionBlastInfoScene.h"
#include "collection/decks/NewCollectionBlastMenuScene.h"
#include "collection/decks/NewCollectionDeckContentScene.h"
#include "collection/decks/NewCollectionDeckEditionScene.h"
#include "collection/decks/NewCollectionDeckSelectionScene.h"
#include "collection/operations/NewCollectionCraftRewardScene.h"
#include "collection/operations/NewCollectionMergeScene.h"
#include "collection/operations/selection/NewCollectionCardsSelectionScene.h"
#include "collection/operations/shred/NewCollectionShredScene.h"
#include "collection/operations/stack/NewCollectionCardStackScene.h"
#include "collection/pages/missions/NewCollectionSetMissionsScene.h"
#include "collection/pages/details/NewCollectionProductDetailsScene.h"
#include "collection/pages/item/NewCollectionItemDetailsScene.h"
#include "collection/pages/products/NewCollectionProductsScene.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionRootInstaller.h"
#include "collection/shell/filters/NewCollectionFiltersScene.h"
#include "collection/shell/items/NewCollectionItemsController.h"
#include "collection/shell/items/NewCollectionItemsInstaller.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace CollectionSceneLayout {

// Channels run from 0 to 1, and the last one is alpha, so each of these colours is opaque. Here
// BACKDROP fills the root, PANEL both branch panels, ROW the list rows and KEY the back button;
// INK is for main text and SOFT for the placeholder's note.
constexpr Color BACKDROP{0.06f, 0.08f, 0.12f, 1.0f};
constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color ROW{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};

// Branch screens lie under the layout bars, on a 1920 x 1080 reference.
RectTransform& BranchCanvas(SceneBuildContext& context, const std::string& name, int order) {
    RectTransform& canvas = E::CanvasRoot(context, name, order);
    E::ScaleWithScreen(canvas);
    return canvas;
}

// Sets no parent scene, unlike the branch builders: this scene is the parent they name.
void BuildRoot(SceneBuildContext& context) {
    // One order below the canvases of the branches built here, so the backdrop is drawn behind
    // them.
    RectTransform& canvas = BranchCanvas(context, "NewCollectionRootCanvas", Context::CanvasOrder::MAIN_SCENES - 1);
    RectTransform& backdrop = E::Stretch("Backdrop", canvas);
    E::Paint(backdrop, BACKDROP);
    // Paint has to run first, because the image is used here without a null check. With raycasts
    // off, the full-screen backdrop takes no pointer hits.
    backdrop.GetComponent<Image>()->SetRaycastTarget(false);
    // The scene before this one took its event system with it; the branches share this one.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    context.SetInstaller(NewCollectionRootInstaller::AsSceneInstaller());
}

// Builds the list screen: a panel with a masked, scrolling viewport, one row to serve as template,
// and a back button. The controller gets these as parts, and the installer gets the controller.
void BuildItems(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = BranchCanvas(context, "NewCollectionItemsCanvas", Context::CanvasOrder::MAIN_SCENES);
    RectTransform& panel = E::Box("ItemsPanel", canvas, {0, -20}, {900, 760});
    E::Paint(panel, PANEL);
    Branches::Items::NewCollectionItemsController::Parts parts;
    // With offsets measured from centre to centre, the viewport spans -360 to 300 in a panel whose
    // top is at 380. That leaves a strip of 80 units, in which the back button takes 317 to 373.
    RectTransform& viewport = E::Box("Viewport", panel, {0, -30}, {860, 660});
    // Clips the rows that scroll past the viewport's edges.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    RectTransform& content = RectTransform::Create("Content", viewport);
    // Anchored along the viewport's top edge with the pivot at the top, so added height extends
    // downwards. The zero size means full viewport width and no height yet; the height has to be
    // set once the rows are known.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    scroll.SetContent(&content);
    RectTransform& row = RectTransform::Create("RowTemplate", content);
    row.SetAnchors({0, 1}, {1, 1});
    // The width is relative to the stretched anchors: 860 - 10 = 850, enough for the label's 820.
    // Taking 6 off the height leaves a gap of 6 between rows placed ROW_HEIGHT apart.
    row.SetSizeDelta({-10, Branches::Items::NewCollectionItemsController::ROW_HEIGHT - 6});
    E::Paint(row, ROW);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    Text& label = E::Label("Text", row, {0, 0}, {820, 50}, 28, INK);
    label.SetRaycastTarget(false);
    RectTransform& back = E::Box("BackButton", panel, {-370, 345}, {140, 56});
    E::Paint(back, KEY);
    E::Label("Label", back, {0, 0}, {130, 50}, 28, INK).SetText("Back");
    parts.Scroll = scroll;
    parts.Viewport = viewport;
    parts.Content = content;
    parts.RowTemplate = row;
    parts.BackButton = back.GetGameObject().AddComponent<Button>();
    // The view must exist before the installer below, which carries a handle to it. A new
    // installer is made on each build, so its handle belongs to the view of that build.
    auto& view = panel.GetGameObject().AddComponent<Branches::Items::NewCollectionItemsController>();
    view.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<Branches::Items::NewCollectionItemsInstaller>(Handle<Branches::Items::NewCollectionItemsController>(&view))));
}

// The name serves as the title and as the stem of the object names: "Demo" would give "DemoCanvas"
// and "DemoPlaceholder". It sets no installer and has no button, so the screen itself offers no
// way back.
void BuildPlaceholder(SceneBuildContext& context, const std::string& name) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = BranchCanvas(context, name + "Canvas", Context::CanvasOrder::MAIN_SCENES);
    RectTransform& panel = E::Box(name + "Placeholder", canvas, {0, -10}, {1500, 700});
    E::Paint(panel, PANEL);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Text& title = E::Label("Title", panel, {0, 40}, {1400, 90}, 52, INK);
    title.SetText(name);
    title.SetRaycastTarget(false);
    Text& note = E::Label("Note", panel, {0, -60}, {1400, 60}, 30, SOFT);
    note.SetText("This screen is on its way.");
    note.SetRaycastTarget(false);
}

}  // namespace CollectionSceneLayout

// The root and the items branch are guarded here, so an earlier registration of either one stays
// in place. The calls for the other branches are made without a check at this level.
void NewCollectionRootScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_ROOT_SCENE)) scenes.Register(std::string(PATH), CollectionSceneLayout::BuildRoot);
    // The check takes a bare scene name while registration takes a path, so the file part of the
    // path is made from the same constant as the check.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_ITEMS_SCENE))
        scenes.Register(std::string(NewCollectionBranchPlaceholders::FOLDER) + std::string(C::NEW_COLLECTION_ITEMS_SCENE) + ".scene",
                        CollectionSceneLayout::BuildItems);
    Branches::DeckSelection::NewCollectionDeckSelectionScene::Register(scenes);
    Branches::DeckContent::NewCollectionDeckContentScene::Register(scenes);
    Branches::DeckEdition::NewCollectionDeckEditionScene::Register(scenes);
    Branches::BlastInfo::NewCollectionBlastInfoScene::Register(scenes);
    Branches::AutoDeck::NewCollectionAutoDeckScene::Register(scenes);
    Branches::Blast::NewCollectionBlastMenuScene::Register(scenes);
    Branches::Sets::NewCollectionSetsScene::Register(scenes);
    Branches::Products::NewCollectionProductsScene::Register(scenes);
    Branches::ProductDetails::NewCollectionProductDetailsScene::Register(scenes);
    Branches::ItemDetails::NewCollectionItemDetailsScene::Register(scenes);
    Missions::NewCollectionSetMissionsScene::Register(scenes);
    Branches::CardStack::NewCollectionCardStackScene::Register(scenes);
    Branches::Shred::NewCollectionShredScene::Register(scenes);
    Branches::CardsSelection::NewCollectionCardsSelectionScene::Register(scenes);
    Filters::NewCollectionFiltersScene::Register(scenes);
    CraftReward::NewCollectionCraftRewardScene::Register(scenes);
    Branches::Merge::NewCollectionMergeScene::Register(scenes);
    // Has to stay after all the calls above: run earlier, it would claim the names of branches
    // that have a real screen.
    NewCollectionBranchPlaceholders::RegisterMissing(scenes);
}

void NewCollectionBranchPlaceholders::RegisterMissing(SceneManager& scenes) {
    // The items and filters scenes are not in this list, so neither gets a placeholder; both rely
    // on their own registration above.
    static constexpr std::string_view BRANCHES[] = {
        C::NEW_COLLECTION_SETS_SCENE,           C::NEW_COLLECTION_PRODUCTS_SCENE,
        C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE, C::NEW_COLLECTION_ITEM_DETAILS_SCENE,  C::NEW_COLLECTION_CARDS_SELECTION_SCENE,
        C::NEW_COLLECTION_DECK_SELECTION_SCENE, C::NEW_COLLECTION_DECK_CONTENT_SCENE,   C::NEW_COLLECTION_DECK_EDITION_SCENE,
        C::NEW_COLLECTION_AUTO_DECK_SCENE,      C::NEW_COLLECTION_SHRED_SCENE,          C::NEW_COLLECTION_MISSIONS_SCENE,
        C::NEW_COLLECTION_CARD_STACK_SCENE,     C::NEW_COLLECTION_CRAFT_REWARD_SCENE,   C::NEW_COLLECTION_MERGE_SCENE,
        C::NEW_COLLECTION_BLAST_MENU_SCENE,     C::NEW_COLLECTION_BLAST_INFO_SCENE};
    for (std::string_view branch : BRANCHES) {
        if (scenes.IsRegistered(branch)) continue;
        const std::string name(branch);
        // The builder keeps its own copy of the name, because it can run long after this loop's
        // local string is gone.
        scenes.Register(std::string(FOLDER) + name + ".scene",
                        [name](SceneBuildContext& context) { CollectionSceneLayout::BuildPlaceholder(context, name); });
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
