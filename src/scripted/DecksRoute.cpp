/*
 * Walks from the dashboard to the deck list and through the panels of the first deck's page,
 * opening and closing them one at a time. WalkAsync is one straight run of RouteSteps calls: a tap
 * step gets a lookup for its target, the condition that proves the tap worked and a wording for
 * both, and a false result ends the walk at once. CollectionSteps supplies the lookups on the list
 * and on the page. A panel is seen gone before the next one's button is tapped, so the steps
 * depend on their order.
 */
#include "scripted/DecksRoute.h"

#include <functional>
#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace DecksRouteSteps {

const RouteSteps STEPS{DecksRoute::LOG, DecksRoute::WAIT_SECONDS};

}  // namespace DecksRouteSteps

Task<> DecksRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DecksRouteSteps;
    const auto [navigation, layout, bundle] = CollectionSteps::ResolveDeckWalk(Steps::STEPS, container);
    // The one null check stands for all three results: bundle and layout are dereferenced later
    // without a test of their own, which holds as long as ResolveDeckWalk fails as a whole.
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.OnDashboardAsync(*navigation)) co_return;
    // Asks for two things at once: navigation settled on the collection's root scene, and the
    // choice on show. The pointer is captured by value, so the condition stays usable after it is
    // moved into the next call; choice itself must not be used after that move.
    std::function<bool()> choice = [navigation] {
        return RouteSteps::SettledNow(*navigation, NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE) && CollectionSteps::NewDeckChoiceShows();
    };
    if (!co_await CollectionSteps::AskForNewDeckAsync(Steps::STEPS, *bundle, std::move(choice))) co_return;
    Steps::STEPS.Reached("NewCollectionDeckSelectionScene shows its new-deck choice");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InList("NewDeckChoiceContainer/BackButton"); },
            "the choice's back button", [] { return CollectionSteps::ListShows("MainContainer"); }, "the deck list"))
        co_return;
    Steps::STEPS.Reached("the deck list shows its decks");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // This wait accepts the bare slot, which tells that the page is there; the next one asks for
    // the slot's Filled child, which needs the deck's data. With the two kept apart, a wait that
    // runs out tells which of them did not come.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return CollectionSteps::FirstDeckTile(); }, "the first deck's tile",
                                             [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                                                         CollectionSteps::PageShows("MainContainer/BlastSlot0"); },
                                             "the deck page"))
        co_return;
    // The page reads its deck under the blocking overlay; the first blast shows once it is painted.
    if (!co_await Steps::STEPS.WaitForAsync([] { return CollectionSteps::PageShows("MainContainer/BlastSlot0/Filled"); }, "the deck's blasts")) co_return;
    Steps::STEPS.Reached("NewCollectionDeckContentScene shows the deck");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The slot that proved the page open is now the button: tapping it brings up BlastPanel.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/BlastSlot0"); },
            "the first blast slot", [] { return CollectionSteps::PageShows("BlastPanel"); }, "the blast panel"))
        co_return;
    Steps::STEPS.Reached("the deck page shows its blast panel");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The closing condition is the opening one negated, so the same element decides both. A new
    // panel step should keep this pairing, or the next tap may come while the panel is still up.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("BlastPanel/Panel/CloseButton"); },
            "the blast panel's close button", [] { return !CollectionSteps::PageShows("BlastPanel"); }, "the deck page without its panel"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/OpenStatsBtn"); },
            "the statistics button", [] { return CollectionSteps::PageShows("StatsContainer"); }, "the statistics panel"))
        co_return;
    Steps::STEPS.Reached("the deck page shows its statistics");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The close button's path runs through StatsContainer, so this lookup depends on the panel the
    // previous step opened.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("StatsContainer/StatsPanel/CloseStatsBtn"); },
            "the statistics' close button", [] { return !CollectionSteps::PageShows("StatsContainer"); }, "the deck page"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/CardBackArea"); },
            "the card-back area", [] { return CollectionSteps::PageShows("CardBackPanel"); }, "the card-back panel"))
        co_return;
    Steps::STEPS.Reached("the deck page shows its card backs");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Confirmed as it opened: nothing changes and nothing is sent.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("CardBackPanel/Panel/ConfirmButton"); },
            "the card-back panel's confirm button", [] { return !CollectionSteps::PageShows("CardBackPanel"); }, "the deck page"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/HeptagramBtn"); },
            "the element wheel's button", [] { return CollectionSteps::PageShows("HeptagramContainer"); }, "the element wheel"))
        co_return;
    Steps::STEPS.Reached("the deck page shows its element wheel");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // No close button is looked up here: the wheel's own container takes the tap and must then
    // disappear.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("HeptagramContainer"); },
            "the element wheel's shade", [] { return !CollectionSteps::PageShows("HeptagramContainer"); }, "the deck page"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/FavoriteCardArea"); },
            "the showcased card", [] { return CollectionSteps::PageShows("FavoriteCardSelection"); }, "the showcase selection"))
        co_return;
    Steps::STEPS.Reached("the deck page shows its showcase selection");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("FavoriteCardSelection/Panel/CloseFavoriteCardSelectionBtn"); },
            "the showcase selection's close button", [] { return !CollectionSteps::PageShows("FavoriteCardSelection"); }, "the deck page"))
        co_return;
    // Closing saves the showcase under the blocking overlay.
    co_await Steps::STEPS.SettleAsync();
    // Returning is proved by the same condition that ended the choice step near the start: the
    // list's MainContainer shows again.
    if (!co_await Steps::STEPS.QuitUntilAsync([] { return CollectionSteps::ListShows("MainContainer"); }, "the deck list again")) co_return;
    Steps::STEPS.Reached("back on the deck list");
    co_await Steps::STEPS.SettleAsync();
    // Nothing follows this step, so no result is tested here.
    co_await Steps::STEPS.QuitToTabsHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted
