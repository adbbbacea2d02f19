/*
 * Walks the running client from the dashboard to the collection and back by tapping footer tabs.
 * Each tap comes after a wait for the state it needs, and a wait that fails ends the walk there.
 * The steps share one RouteSteps object, which carries this route's log name and waiting time.
 */
#include "shell/scripted/CollectionRoute.h"

#include <memory>
#include <string>

#include "collection/shell/NewCollectionConsts.h"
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

namespace CollectionRouteSteps {

const RouteSteps STEPS{CollectionRoute::LOG, CollectionRoute::WAIT_SECONDS};

bool TabVisible(const std::string& path) { return RouteSteps::Visible("LayoutScene", path); }

// Does nothing when the tab is not found, which is why the walk waits for TabVisible before it
// calls this.
void TapTab(const std::string& path, const std::string& name) {
    if (GameObject* tab = RouteSteps::Find("LayoutScene", path)) STEPS.Tap(*tab, name);
}

}  // namespace CollectionRouteSteps

Task<> CollectionRoute::WalkAsync(DiContainer& container) {
    namespace Steps = CollectionRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // Both halves are needed: the scene name alone could already match while the navigation is
    // still busy.
    const auto settled = [navigation](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::COLLECTION_TAB, "Collection tab")) co_return;
    const std::string_view root = NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE;
    // The root scene alone is not enough; the filters and sets scenes have to be loaded as well.
    // The lambda may refer to locals because they live in this coroutine while it is suspended on
    // the wait.
    if (!co_await Steps::STEPS.WaitForAsync(
            [&] {
                return settled(root) && RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE) &&
                       RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
            },
            "the collection's start branch"))
        co_return;
    Log::Info("the collection shows its start branch", LOG);
    // Keeps the collection on screen for a while before the way back starts.
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::TabVisible(RouteSteps::ARENA_TAB); }, "the footer's Arena tab")) co_return;
    Steps::TapTab(RouteSteps::ARENA_TAB, "the Arena tab");
    // Tapping the tab only starts the change, so the return counts once the dashboard has settled
    // again.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
