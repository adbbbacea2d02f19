/*
 * Builds the products scene in code and registers it with the scene manager. Build lays out two
 * areas in one container, the set's box on the left and the grid of designs beside it, and each
 * builder writes handles to what it makes into a shared Parts record. The finished record moves
 * into the controller, and the installer then receives the controller and the menu. Positions and
 * sizes are fixed numbers, so areas that share a parent must be changed together.
 */
#include "collection/pages/products/NewCollectionProductsScene.h"

#include <memory>
#include <string>

#include "collection/pages/products/NewCollectionProductPoolContainer.h"
#include "collection/pages/products/NewCollectionProductPoolEntry.h"
#include "collection/pages/products/NewCollectionProductsController.h"
#include "collection/pages/products/NewCollectionProductsInstaller.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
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

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace ProductsSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color BOX_FRAME{0.18f, 0.21f, 0.30f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color CLAIM{0.93f, 0.30f, 0.25f, 1.0f};
constexpr Color CHECK{0.30f, 0.80f, 0.45f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
// The rows and containers inside the box take their widths from this, less a margin: 360 for a
// counter row, 380 for the containers.
constexpr float SET_WIDTH = 420;
// Six columns of 168 take 1008 of the grid's 1160 units, which leaves 152 for the gaps and the
// margins. A wider cell or another column has to fit in that.
constexpr Vector2 CELL{168, 280};
constexpr int COLUMNS = 6;

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Hangs from the top of its parent, so a parent that changes height keeps it in place.
RectTransform& FromTop(RectTransform& rect, float top) {
    const Vector2 size = rect.SizeDelta();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
    rect.SetSizeDelta(size);
    return rect;
}

// One counter of the box: what is counted (a sign), the count and its completion mark.
void Counter(const std::string& name, RectTransform& flags, float y, const std::string& sign, Handle<Text>& count,
             Handle<RectTransform>& complete) {
    RectTransform& row = Painted(name, flags, {0, y}, {SET_WIDTH - 60, 40}, FIELD);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Sign", row, {-130, 0}, {60, 36}, 26, SOFT)).SetText(sign);
    count = &Still(E::Label("Count", row, {0, 0}, {160, 36}, 26, SOFT));
    complete = &Mark("Complete", row, {130, 0}, {26, 26}, CHECK);
}

void BuildSet(RectTransform& canvas, NewCollectionProductsController::Parts& parts) {
    RectTransform& set = Painted("SetContainer", canvas, {-650, 0}, {SET_WIDTH, NewCollectionProductsController::BOX_HEIGHT}, PANEL);
    set.GetComponent<Image>()->SetRaycastTarget(false);
    // The box's top stays under the header whatever height the set gives it.
    set.SetPivot({0.5f, 1});
    // With the pivot on the top edge, y is where that edge sits: a box of 680 runs from 380 down
    // to -300, and a prestige box of 540 from 380 to -160.
    set.SetAnchoredPosition({-650, 380});
    parts.SetContainer = &set;
    // Starts 20 below the box's top and is 400 high, so it ends at 420, just above the counters at
    // 430.
    RectTransform& frame = FromTop(Painted("BoxFrame", set, {0, 0}, {300, 400}, BOX_FRAME), 20);
    frame.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& box = E::Box("BoxImage", frame, {0, 0}, {284, 384});
    auto& image = box.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    parts.BoxImage = &image;
    // Covers 440 to 500 from the top, inside the 540 of a prestige box. It shares that space with
    // the counters, so the two must not be shown together; PaintSet shows one or the other.
    RectTransform& prestige = FromTop(Painted("PrestigeTitle", set, {0, 0}, {SET_WIDTH - 60, 60}, FIELD), 440);
    prestige.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Text", prestige, {0, 0}, {SET_WIDTH - 80, 50}, 30, GLOW)), "collection/products/prestige");
    prestige.GetGameObject().SetActive(false);
    parts.PrestigeTextRect = &prestige;

    // Runs from 430 to 570, which is past the end of a prestige box and is one more reason to hide
    // it there.
    RectTransform& flags = FromTop(E::Box("FlagContainer", set, {0, 0}, {SET_WIDTH - 40, 140}), 430);
    parts.FlagContainer = &flags;
    // Rows 40 high placed 46 apart leave gaps of 6; together they span 132 of the container's 140.
    Counter("Foil", flags, 46, "\u2726", parts.FoilCountText, parts.FoilComplete);
    Counter("Cards", flags, 0, "\u25A3", parts.CardsCountText, parts.CardsComplete);
    Counter("Grade", flags, -46, "S", parts.GradeCountText, parts.GradeComplete);

    // Runs from 584 to 664, below the counters and within the 680 of an ordinary box.
    RectTransform& missions = FromTop(E::Box("MissionContainer", set, {0, 0}, {SET_WIDTH - 40, 80}), 584);
    parts.MissionContainer = &missions;
    parts.MissionButton = &KeyButton("MissionButton", missions, {0, 0}, {300, 64}, "collection/products/missions");
    parts.ClaimableNotification = &Mark("ClaimableNotification", missions, {150, 26}, {26, 26}, CLAIM);
}

void BuildGrid(RectTransform& canvas, NewCollectionProductsController::Parts& parts) {
    RectTransform& area = Painted("ProductsContainer", canvas, {180, -10}, {1160, 780}, PANEL);
    area.GetComponent<Image>()->SetRaycastTarget(false);
    parts.FilterButton = &KeyButton("FilterButton", area, {470, 350}, {200, 60}, "collection/filters");
    const PooledGrid grid = BuildPooledGrid("ProductsScroll", area, {0, -40}, {1160, 700}, CELL, COLUMNS, {18, 18}, {20, 20, 12, 12});
    auto& entry = NewCollectionProductPoolEntry::BuildTemplate("EntryTemplate", grid.Content, CELL);
    auto& pool = grid.View.GetGameObject().AddComponent<NewCollectionProductPoolContainer>();
    // The pool is given its template while the scene is built, ahead of the manager's first Fill.
    pool.SetTemplate(&entry);
    parts.Pooler = &pool;
    RectTransform& spinner = Mark("LoadingSpinner", area, {0, -40}, {120, 120}, KEY);
    parts.LoadingSpinner = &spinner;
    RectTransform& none = Painted("NoCardsFoundRect", area, {0, -40}, {600, 120}, FIELD);
    Authored(Still(E::Label("Text", none, {0, 0}, {560, 80}, 30, SOFT)), "collection/no-cards-found").SetWrapText(true);
    // Starts hidden, so the message does not appear before a list has arrived; ShowNoCardsFound
    // brings it up.
    none.GetGameObject().SetActive(false);
    parts.NoCardsFoundRect = &none;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionProductsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionProductsController::Parts parts;
    // This container, not the canvas, is what EnableCanvas switches. The controller sits on the
    // canvas object, so it stays active while the content is hidden, and the menu built inside the
    // container hides with it.
    RectTransform& container = E::Stretch("CanvasContainer", canvas);
    parts.CanvasContainer = &container;
    BuildSet(container, parts);
    BuildGrid(container, parts);
    auto& menu = UI::NewCollectionGeneralRollingMenuUIController::Build(container);
    auto& controller = canvas.GetGameObject().AddComponent<NewCollectionProductsController>();
    // Must follow BuildSet and BuildGrid: the record is moved away here, and the controller reads
    // the label colours at this moment.
    controller.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionProductsInstaller>(
        Handle<NewCollectionProductsController>(&controller), Handle<UI::NewCollectionGeneralRollingMenuUIController>(&menu))));
}

}  // namespace ProductsSceneLayout

// Registers the builder under PATH unless the scene's name is already known, so calling it again
// changes nothing.
void NewCollectionProductsScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_PRODUCTS_SCENE)) scenes.Register(std::string(PATH), ProductsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
