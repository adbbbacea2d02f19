/*
 * Tours the deck list and the panels of a deck's page, starting and ending on the dashboard.
 * WalkAsync asks for a new deck, backs out to the list, opens the first filled deck and then opens
 * and closes the blast, statistics, card-back, element wheel and showcase panels in turn. The path
 * helpers build object paths under the scenes' canvases, and their Shows counterparts turn these
 * into the conditions that STEPS waits for. A panel has to be closed before the next is opened,
 * and a wait that fails ends the walk at that point.
 */
#include "shell/scripted/DecksRoute.h"

#include <string>

#include "collection/decks/NewCollectionDeckContentScene.h"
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
#include "shell/navigation/SceneUtils.h"
#include "shell/scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace DecksRouteSteps {

constexpr const char* QUIT = "LayoutCanvas/QuitFooter/Body/QuitButton";
// Built from the route's own log tag and wait limit, so its steps report and time out as this
// route, independently of the STEPS in the other route files.
const RouteSteps STEPS{DecksRoute::LOG, DecksRoute::WAIT_SECONDS};

std::string DeckListPath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckSelectionScene::CANVAS) + "/" + part;
}

// Asks for the object in the deck list scene only, so the same part name, such as "MainContainer",
// can be used for the deck page through DeckPageShows without mixing the two up.
bool DeckListShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, DeckListPath(part)); }

std::string DeckPagePath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckContent::NewCollectionDeckContentScene::CANVAS) + "/" + part;
}

bool DeckPageShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, DeckPagePath(part)); }

// The first tile of the list that shows a deck.
GameObject* FirstDeckTile() {
    GameObject* list = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, DeckListPath("MainContainer/Viewport/DeckListContainer"));
    // No list means no tile yet. The walk uses this function as the lookup for a tap, so null has
    // to be an ordinary answer here.
    if (!list) return nullptr;
    const Transform& tiles = list->GetTransform();
    for (int i = 0; i < tiles.ChildCount(); ++i) {
        GameObject& tile = tiles.GetChild(i).GetGameObject();
        if (!tile.ActiveInHierarchy()) continue;
        const Transform& parts = tile.GetTransform();
        for (int part = 0; part < parts.ChildCount(); ++part) {
            GameObject& state = parts.GetChild(part).GetGameObject();
            // The filled state is looked for among the tile's direct children only; nesting it
            // deeper in the tile would make a filled deck go unseen. Being present is not enough,
            // as the state must also be shown.
            if (state.Name() == "FilledDeckState" && state.ActiveInHierarchy()) return &tile;
        }
    }
    return nullptr;
}

}  // namespace DecksRouteSteps

// Only the start of the walk touches the container. The navigation, layout and bundle pointers
// taken from it live in the coroutine's frame and are followed after suspensions, so the services
// must stay alive until the walk has ended.
Task<> DecksRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DecksRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    auto* bundle = container.TryResolve<Scenes::Main::NewCollection::NewCollectionDeckBundleService>();
    if (!navigation || !layout || !bundle) {
        Log::Error("no navigation, layout or deck hand-over to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // Both halves are needed: navigation may already name the wanted scene while it is still busy,
    // and a step begun then could meet a screen in transition. The pointer is captured by value,
    // so the lambda does not depend on the local variable.
    const auto settled = [navigation](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    // Capturing by reference is sound across the suspension, because the lambda's targets are
    // locals of this coroutine and stay in its frame until the wait is over.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    // The dashboard's ranked panel and its new-deck button end in this request.
    Log::Info("asking for a new deck from the dashboard", LOG);
    bundle->ShowDeckCreationChoice();
    if (!co_await Steps::STEPS.WaitForAsync(
            [&] {
                // Navigation reports the collection's root scene as the current one, while the
                // deck list is a further scene loaded beside it. That is why the root is checked
                // by name and the list by LoadedScene; the last test then asks for the choice
                // itself, not just the scene that holds it.
                return settled(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE) &&
                       RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE) &&
                       Steps::DeckListShows("NewDeckChoiceContainer");
            },
            "the deck list's new-deck choice"))
        co_return;
    Log::Info("NewCollectionDeckSelectionScene shows its new-deck choice", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Backing out is needed because the walk wants an existing deck: the tiles that FirstDeckTile
    // searches lie under MainContainer, which is the part awaited here.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, Steps::DeckListPath("NewDeckChoiceContainer/BackButton")); },
            "the choice's back button", [] { return Steps::DeckListShows("MainContainer"); }, "the deck list"))
        co_return;
    Log::Info("the deck list shows its decks", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // This step ends as soon as the first slot is showing, filled or not. Whether the deck has
    // been read is left to the separate wait below, so a page that does not open and a page that
    // stays unfilled stop the walk at different steps.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::FirstDeckTile(); }, "the first deck's tile",
                                             [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                                                         Steps::DeckPageShows("MainContainer/BlastSlot0"); },
                                             "the deck page"))
        co_return;
    // The page reads its deck under the blocking overlay; the first blast shows once it is painted.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::DeckPageShows("MainContainer/BlastSlot0/Filled"); }, "the deck's blasts")) co_return;
    Log::Info("NewCollectionDeckContentScene shows the deck", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // This slot's panel sets the pattern for the ones after it: the opening step waits for the
    // panel to show, the closing step waits for the same test negated, and the next opening starts
    // from the bare page.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("MainContainer/BlastSlot0")); },
            "the first blast slot", [] { return Steps::DeckPageShows("BlastPanel"); }, "the blast panel"))
        co_return;
    Log::Info("the deck page shows its blast panel", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("BlastPanel/Panel/CloseButton")); },
            "the blast panel's close button", [] { return !Steps::DeckPageShows("BlastPanel"); }, "the deck page without its panel"))
        co_return;
    // The button lies under MainContainer while the panel is a sibling of that container, so the
    // path tapped and the path awaited share only the canvas.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("MainContainer/OpenStatsBtn")); },
            "the statistics button", [] { return Steps::DeckPageShows("StatsContainer"); }, "the statistics panel"))
        co_return;
    Log::Info("the deck page shows its statistics", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("StatsContainer/StatsPanel/CloseStatsBtn")); },
            "the statistics' close button", [] { return !Steps::DeckPageShows("StatsContainer"); }, "the deck page"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("MainContainer/CardBackArea")); },
            "the card-back area", [] { return Steps::DeckPageShows("CardBackPanel"); }, "the card-back panel"))
        co_return;
    Log::Info("the deck page shows its card backs", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Confirmed as it opened: nothing changes and nothing is sent.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("CardBackPanel/Panel/ConfirmButton")); },
            "the card-back panel's confirm button", [] { return !Steps::DeckPageShows("CardBackPanel"); }, "the deck page"))
        co_return;
    // The card-back panel must be gone by now, as this button belongs to the page beneath it; the
    // step above has already waited for that.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("MainContainer/HeptagramBtn")); },
            "the element wheel's button", [] { return Steps::DeckPageShows("HeptagramContainer"); }, "the element wheel"))
        co_return;
    Log::Info("the deck page shows its element wheel", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The wheel is the one panel here that is closed by tapping the container itself and not a
    // button inside it, so the tapped path and the path in the condition are the same.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("HeptagramContainer")); },
            "the element wheel's shade", [] { return !Steps::DeckPageShows("HeptagramContainer"); }, "the deck page"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE, Steps::DeckPagePath("MainContainer/FavoriteCardArea")); },
            "the showcased card", [] { return Steps::DeckPageShows("FavoriteCardSelection"); }, "the showcase selection"))
        co_return;
    Log::Info("the deck page shows its showcase selection", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] {
                return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE,
                                        Steps::DeckPagePath("FavoriteCardSelection/Panel/CloseFavoriteCardSelectionBtn"));
            },
            "the showcase selection's close button", [] { return !Steps::DeckPageShows("FavoriteCardSelection"); }, "the deck page"))
        co_return;
    // Closing saves the showcase under the blocking overlay.
    co_await Steps::STEPS.SettleAsync();
    // Quitting right after the showcase closes would compete with its save, hence the settling
    // before this tap. The list's MainContainer being shown is the proof that the page was left.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                             [] { return Steps::DeckListShows("MainContainer"); }, "the deck list again"))
        co_return;
    Log::Info("back on the deck list", LOG);
    co_await Steps::STEPS.SettleAsync();
    // The same quit button as before now leads out of the deck list, so the step must not begin
    // until the list has settled. It ends when the footer offers its Arena tab, which the next
    // step taps.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return RouteSteps::Find("LayoutScene", Steps::QUIT); }, "the footer's quit",
                                             [] { return RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); }, "the footer's Arena tab"))
        co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::ARENA_TAB, "Arena tab")) co_return;
    // Uses the test the walk began with, so the route ends in the state it started from: the
    // dashboard is current and navigation is idle.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
