/*
 * Walks the running app from the dashboard to the deck list, a deck's page and its editor, then
 * back the same way. The path helpers and finders answer for one object on a screen, with null
 * when it is not there yet, so WalkAsync can hand them to STEPS both as things to tap and as
 * conditions to wait for. The order of the steps matters: a step starts from the screen the one
 * before it reached, and a failed wait ends the walk where it stands. The editor's save button is
 * awaited but not tapped.
 */
#include "shell/scripted/DeckEditionRoute.h"

#include <string>

#include "collection/decks/NewCollectionDeckContentScene.h"
#include "collection/decks/NewCollectionDeckEditionScene.h"
#include "collection/decks/NewCollectionDeckSelectionScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "shell/navigation/NavigationService.h"
#include "shell/scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace DeckEditionRouteSteps {

constexpr const char* QUIT = "LayoutCanvas/QuitFooter/Body/QuitButton";
// A const object at namespace scope has internal linkage, so this STEPS stays apart from the ones
// in the other route files. The functions below do not get that by default; the route's own
// namespace is what keeps FirstDeckTile from clashing with the function of the same name in
// DecksRoute.cpp.
const RouteSteps STEPS{DeckEditionRoute::LOG, DeckEditionRoute::WAIT_SECONDS};

// The part is given relative to the scene's canvas and without a leading slash, since the slash is
// added here: "MainContainer" becomes the canvas path followed by "/MainContainer".
std::string ListPath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckSelectionScene::CANVAS) + "/" + part;
}
std::string PagePath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckContent::NewCollectionDeckContentScene::CANVAS) + "/" + part;
}
std::string EditorPath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckEdition::NewCollectionDeckEditionScene::CANVAS) + "/" + part;
}
bool ListShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, ListPath(part)); }
bool PageShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, PagePath(part)); }
bool EditorShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath(part)); }

// The first shown child of a container other than its template.
GameObject* FirstShown(std::string_view scene, const std::string& container, std::string_view templateName) {
    GameObject* parent = RouteSteps::Find(scene, container);
    // A missing container counts as nothing shown, not as an error, which lets a caller ask again
    // while the scene is still loading.
    if (!parent) return nullptr;
    const Transform& children = parent->GetTransform();
    for (int i = 0; i < children.ChildCount(); ++i) {
        GameObject& child = children.GetChild(i).GetGameObject();
        if (child.ActiveInHierarchy() && child.Name() != templateName) return &child;
    }
    return nullptr;
}

// A tile counts as a deck only if it is shown and has a direct child named FilledDeckState that is
// shown too. With a hidden tile first, then one without a shown FilledDeckState, then a filled
// one, the third is returned. The result is null when no deck is there to tap.
GameObject* FirstDeckTile() {
    GameObject* list = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, ListPath("MainContainer/Viewport/DeckListContainer"));
    if (!list) return nullptr;
    const Transform& tiles = list->GetTransform();
    for (int i = 0; i < tiles.ChildCount(); ++i) {
        GameObject& tile = tiles.GetChild(i).GetGameObject();
        if (!tile.ActiveInHierarchy()) continue;
        const Transform& parts = tile.GetTransform();
        for (int part = 0; part < parts.ChildCount(); ++part) {
            GameObject& state = parts.GetChild(part).GetGameObject();
            if (state.Name() == "FilledDeckState" && state.ActiveInHierarchy()) return &tile;
        }
    }
    return nullptr;
}

// Null means either that the editor is not up or that its pool has no shown entry. The walk relies
// on this twice, first to know that the editor is ready and later to pick the card to tap. The
// template is passed over because it is no card of the pool.
GameObject* FirstPoolCard() {
    return FirstShown(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath("MainContainer/CardList/Content"), "EntryTemplate");
}
// Goes through the whole strip and keeps overwriting its answer, so the last match wins: with
// slots filled, filled, empty it returns the second. A slot without a child named "Empty" counts
// as filled.
GameObject* LastFilledSlot() {
    GameObject* strip = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath("MainContainer/DeckStrip/SlotContainer"));
    if (!strip) return nullptr;
    GameObject* last = nullptr;
    const Transform& slots = strip->GetTransform();
    for (int i = 0; i < slots.ChildCount(); ++i) {
        GameObject& slot = slots.GetChild(i).GetGameObject();
        const Transform& parts = slot.GetTransform();
        bool empty = false;
        for (int part = 0; part < parts.ChildCount(); ++part)
            if (parts.GetChild(part).GetGameObject().Name() == "Empty" && parts.GetChild(part).GetGameObject().ActiveSelf()) empty = true;
        // The slot must be shown in the hierarchy, while its "Empty" marker was judged by its own
        // flag alone. A hidden slot is therefore rejected here, whatever its marker says.
        if (slot.ActiveInHierarchy() && !empty) last = &slot;
    }
    return last;
}

}  // namespace DeckEditionRouteSteps

// Runs as one coroutine that reads the container only before its first suspension. The bundle and
// layout services are used after later suspensions, so they have to outlive the walk, not just the
// call that starts it.
Task<> DeckEditionRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DeckEditionRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    auto* bundle = container.TryResolve<Scenes::Main::NewCollection::NewCollectionDeckBundleService>();
    if (!navigation || !layout || !bundle) {
        Log::Error("no navigation, layout or deck hand-over to walk with", LOG);
        co_return;
    }
    // Kept in a variable because the same condition opens and closes the walk: the dashboard must
    // be settled before the deck request goes out, and again after the Arena tab is tapped.
    const auto dashboard = RouteSteps::SettledOn(*navigation, "DashboardV2Scene");
    if (!co_await Steps::STEPS.WaitForAsync(dashboard, "the dashboard")) co_return;
    Log::Info("asking for a new deck from the dashboard", LOG);
    bundle->ShowDeckCreationChoice();
    // The request above returns no result that is looked at, so its effect is read from the
    // screen: the deck list scene must be loaded and its new-deck choice showing.
    if (!co_await Steps::STEPS.WaitForAsync(
            [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE) && Steps::ListShows("NewDeckChoiceContainer"); },
            "the deck list's new-deck choice"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, Steps::ListPath("NewDeckChoiceContainer/BackButton")); },
            "the choice's back button", [] { return Steps::ListShows("MainContainer"); }, "the deck list"))
        co_return;
    // The tap needs at least one filled deck in the list, and the condition needs that deck's
    // first blast slot to be filled. Waiting for the filled slot, not just for the scene, means
    // the page has its deck before the editor is opened from it.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::FirstDeckTile(); }, "the first deck's tile",
                                             [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                                                         Steps::PageShows("MainContainer/BlastSlot0/Filled"); },
                                             "the deck page"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // A loaded editor scene is not enough to go on, because the later steps tap a pool card; the
    // condition therefore also asks for a first card in the pool.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::PagePath("MainContainer/OpenCardsEditionBtn")); },
            "the editor button", [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE) && Steps::FirstPoolCard() != nullptr; },
            "the deck editor's pool"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("NewCollectionDeckEditionScene shows its pool and the deck", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // A card out of the deck first: a full deck takes no new design.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::LastFilledSlot(); }, "the deck's last card",
                                             [] { return Steps::EditorShows("MainContainer/SaveBtn"); }, "the save button"))
        co_return;
    Log::Info("the deck's last card is out of the deck", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The save button came up with the card's removal, so the condition here is that it is showing
    // after this tap as well. The pool and the strip themselves are not compared.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::FirstPoolCard(); }, "the first pool card",
                                             [] { return Steps::EditorShows("MainContainer/SaveBtn"); }, "the save button still"))
        co_return;
    Log::Info("the first pool card is toggled in the deck", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, Steps::EditorPath("MainContainer/HeptagramBtn")); },
            "the element wheel's button", [] { return Steps::EditorShows("HeptagramContainer"); }, "the element wheel"))
        co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The wheel is closed through its own container, which is the object tapped, so the condition
    // is the opening one negated.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, Steps::EditorPath("HeptagramContainer")); },
            "the element wheel's shade", [] { return !Steps::EditorShows("HeptagramContainer"); }, "the editor"))
        co_return;
    // The same footer button is tapped three times from here on, and only the awaited screen
    // differs: editor to deck page, deck page to deck list, deck list to the footer with its tabs.
    // This first one asks for the page to be loaded and the editor to be gone, so the next tap
    // does not meet a half-closed editor.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                             [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                                                         !RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE); },
                                             "the deck page again"))
        co_return;
    Log::Info("back on the deck page", LOG);
    co_await Steps::STEPS.SettleAsync();
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                             [] { return Steps::ListShows("MainContainer"); }, "the deck list again"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The Arena tab has to be visible before the footer step below can use it, so its appearance,
    // not a scene change, ends this step.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                             [] { return RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); }, "the footer's Arena tab"))
        co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::ARENA_TAB, "Arena tab")) co_return;
    if (!co_await Steps::STEPS.WaitForAsync(dashboard, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
