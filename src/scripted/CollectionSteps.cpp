/*
 * Finds and taps the collection's objects for the routes that share these steps. Nothing is stored
 * here: each finder searches the loaded scenes again and gives null or false when its object is
 * not there, which lets it serve as a wait's condition or a tap's target. The waits run on the
 * caller's RouteSteps, so their bounds and log name are the caller's. For the sets,
 * OpenFirstSetAsync chains mode, boxes and tap in that order; for the decks, ResolveDeckWalk
 * supplies the bundle that AskForNewDeckAsync needs.
 */
#include "scripted/CollectionSteps.h"

#include "collection/decks/NewCollectionDeckContentScene.h"
#include "collection/decks/NewCollectionDeckSelectionScene.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted::CollectionSteps {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;
namespace Branches = Scenes::Main::NewCollection::Branches;

GameObject* FirstSetBox() {
    const std::string path = std::string(Branches::Sets::NewCollectionSetsScene::CANVAS) + "/MainContainer/SetsMainContainer/SetsScroll/SetsContainer";
    GameObject* container = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, path);
    if (!container) return nullptr;
    const Transform& sets = container->GetTransform();
    for (int i = 0; i < sets.ChildCount(); ++i) {
        GameObject& widget = sets.GetChild(i).GetGameObject();
        if (!widget.ActiveInHierarchy()) continue;
        // The boxes sit either under a "Boxes" child or directly under the widget, so the widget
        // itself is the row when that child is missing.
        const Transform* boxes = widget.GetTransform().Find("Boxes");
        const Transform& row = boxes ? *boxes : widget.GetTransform();
        for (int j = 0; j < row.ChildCount(); ++j) {
            GameObject& candidate = row.GetChild(j).GetGameObject();
            // An inactive container is passed over and the search goes on: if the first widget has
            // only hidden ones, the second widget's first active one is returned.
            if (candidate.Name() == "CardCollectionContainer" && candidate.ActiveInHierarchy()) return &candidate;
        }
    }
    return nullptr;
}

std::string SetsPath(const std::string& rest) { return std::string(Branches::Sets::NewCollectionSetsScene::CANVAS) + "/MainContainer/" + rest; }

GameObject* ModeSwitch() {
    GameObject* found = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("ToolBar/ModeSwitch"));
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// False also while the container cannot be found, so it means "set mode" only once the sets screen
// is known to show; SetModeAsync waits for the mode switch first for that reason.
bool GlobalModeShown() {
    GameObject* global = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("GlobalCollectionContainer"));
    return global && global->ActiveInHierarchy();
}

Task<bool> SetModeAsync(const RouteSteps& steps) {
    if (!co_await steps.WaitForAsync([] { return ModeSwitch() != nullptr; }, "the sets screen's mode switch")) co_return false;
    // The same switch leads both ways, so it is tapped only from the global list; a tap in the set
    // mode would leave it.
    if (!GlobalModeShown()) co_return true;
    // Tapped once nothing covers it: a reward overlay over the list would take the tap.
    std::function<GameObject*()> uncovered = [] {
        GameObject* mode = ModeSwitch();
        return mode && RouteSteps::Reachable(*mode) ? mode : nullptr;
    };
    const bool shown =
        co_await steps.TapUntilAsync(std::move(uncovered), "the set mode switch", [] { return !GlobalModeShown(); }, "the sets screen in its set mode");
    co_return shown;
}

bool ProductsLoaded() { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE) != nullptr; }

Task<bool> SetBoxesAsync(const RouteSteps& steps) {
    // The screen opens in the mode last chosen: a route before this one may have left the global list.
    if (!co_await SetModeAsync(steps)) co_return false;
    std::function<bool()> boxes = [] { return FirstSetBox() != nullptr; };
    const bool shown = co_await steps.WaitForAsync(std::move(boxes), "the sets screen's boxes");
    co_return shown;
}

Task<bool> TapFirstSetAsync(const RouteSteps& steps, std::function<bool()> shown, std::string what) {
    // The finder itself is passed, not its result, so the box is looked up when it is needed and a
    // rebuilt list leaves no stale pointer.
    const bool opened = co_await steps.TapUntilAsync(FirstSetBox, "the first set's box", std::move(shown), std::move(what));
    co_return opened;
}

Task<bool> OpenFirstSetAsync(const RouteSteps& steps) {
    if (!co_await SetBoxesAsync(steps)) co_return false;
    const bool opened = co_await TapFirstSetAsync(steps);
    co_return opened;
}

// The returned function holds a reference, so the service must outlive each wait that uses it. A
// list not yet set and an empty one both count as not listed.
std::function<bool()> DesignsListed(Scenes::Main::NewCollection::NewCollectionProductsService& products) {
    return [&products] {
        const auto& shown = products.ProductsRx().Value();
        return shown && !shown->empty();
    };
}

std::string ListPath(const char* part) { return std::string(Branches::DeckSelection::NewCollectionDeckSelectionScene::CANVAS) + "/" + part; }

bool ListShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, ListPath(part)); }

std::string PagePath(const char* part) { return std::string(Branches::DeckContent::NewCollectionDeckContentScene::CANVAS) + "/" + part; }

bool PageShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, PagePath(part)); }

// Finds the object without asking whether it is visible, unlike ListShows; a caller that needs it
// on screen has to test that as well.
GameObject* InList(const char* part) { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, ListPath(part)); }

GameObject* InPage(const char* part) { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, PagePath(part)); }

GameObject* FirstDeckTile() {
    GameObject* list = InList("MainContainer/Viewport/DeckListContainer");
    if (!list) return nullptr;
    const Transform& tiles = list->GetTransform();
    for (int i = 0; i < tiles.ChildCount(); ++i) {
        GameObject& tile = tiles.GetChild(i).GetGameObject();
        if (!tile.ActiveInHierarchy()) continue;
        const Transform& parts = tile.GetTransform();
        for (int part = 0; part < parts.ChildCount(); ++part) {
            GameObject& state = parts.GetChild(part).GetGameObject();
            // The active state child decides, but the tile around it is returned. With a first
            // tile whose "FilledDeckState" is inactive and a second whose is active, the result is
            // the second tile.
            if (state.Name() == "FilledDeckState" && state.ActiveInHierarchy()) return &tile;
        }
    }
    return nullptr;
}

bool NewDeckChoiceShows() {
    return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE) && ListShows("NewDeckChoiceContainer");
}

DeckWalk ResolveDeckWalk(const RouteSteps& steps, DiContainer& container) {
    // Filled by position, so this order must follow the fields of DeckWalk: navigation, layout,
    // bundle.
    DeckWalk walk{container.TryResolve<Navigation::NavigationService>(), container.TryResolve<Layout::LayoutService>(),
                  container.TryResolve<Scenes::Main::NewCollection::NewCollectionDeckBundleService>()};
    if (walk.Navigation && walk.Layout && walk.Bundle) return walk;
    Log::Error("no navigation, layout or deck hand-over to walk with", steps.LogName);
    // Nothing partly filled is handed out, so a caller may test one member for all three.
    return {};
}

Task<bool> AskForNewDeckAsync(const RouteSteps& steps, Scenes::Main::NewCollection::NewCollectionDeckBundleService& bundle,
                              std::function<bool()> ready) {
    Log::Info("asking for a new deck from the dashboard", steps.LogName);
    // The request is sent once, straight to the bundle service and without a tap; after it only
    // the caller's condition is waited for.
    bundle.ShowDeckCreationChoice();
    const bool shown = co_await steps.WaitForAsync(std::move(ready), "the deck list's new-deck choice");
    co_return shown;
}

}  // namespace VMR::Core::Services::Scripted::CollectionSteps
