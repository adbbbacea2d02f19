/*
 * Enters the collection from the dashboard, waits until its scenes are up, holds the screen for
 * SHOW_SECONDS and goes home, with the shared RouteSteps doing the tapping and waiting. The steps
 * run strictly in turn, and a failed one returns before the next.
 */
#include "scripted/CollectionRoute.h"

#include <functional>
#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace CollectionRouteSteps {

const RouteSteps STEPS{CollectionRoute::LOG, CollectionRoute::WAIT_SECONDS};

}  // namespace CollectionRouteSteps

Task<> CollectionRoute::WalkAsync(DiContainer& container) {
    namespace Steps = CollectionRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    // The root scene being settled is not enough: the filters and the sets are scenes of their
    // own, so one poll asks for all three together. The navigation pointer is captured by value,
    // as the function is moved into the wait.
    std::function<bool()> started = [navigation] {
        return RouteSteps::SettledNow(*navigation, NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE) &&
               RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE) && RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
    };
    if (!co_await Steps::STEPS.WaitForAsync(std::move(started), "the collection's start branch")) co_return;
    Steps::STEPS.Reached("the collection shows its start branch");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    co_await Steps::STEPS.ArenaTabHomeAsync(*navigation);
}

}  // namespace VMR::Core::Services::Scripted
