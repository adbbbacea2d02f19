/*
 * Opens the collection's filter panel from the dashboard, selects an element and a power range in
 * it, closes it and goes back. Opening goes through the filters service that Hub finds in the root
 * scene, while the toggles and the back button are tapped as scene objects. PanelX gives the
 * panel's slide position, which WalkAsync polls to tell open from closed, so the taps inside the
 * panel come only after it has fully opened.
 */
#include "shell/scripted/FiltersRoute.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/filters/NewCollectionFiltersScene.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Scenes::Main::NewCollection::Filters::NewCollectionFiltersScene;
using Utils::Logging::Log;

namespace FiltersRouteSteps {

const RouteSteps STEPS{FiltersRoute::LOG, FiltersRoute::WAIT_SECONDS};

// Without a part this is the path of the panel itself, which PanelX reads; with one, the part is
// added after a slash, so it must not begin with its own.
std::string PanelPath(const std::string& part = {}) {
    std::string path = std::string(NewCollectionFiltersScene::CANVAS) + "/FiltersPanelArea/" + std::string(NewCollectionFiltersScene::PANEL);
    return part.empty() ? path : path + "/" + part;
}

// Null until the collection's root scene is loaded, has a container and offers the service. The
// walk therefore uses it first as a readiness test and then as a lookup.
Scenes::Main::NewCollection::Filters::NewCollectionFiltersService* Hub() {
    Scene* root = RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    return root && root->Container() ? root->Container()->TryResolve<Scenes::Main::NewCollection::Filters::NewCollectionFiltersService>() : nullptr;
}

// Where the panel's slide stands: 0 open, 1 closed.
float PanelX() {
    GameObject* panel = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE, PanelPath());
    const auto* rect = panel ? dynamic_cast<const RectTransform*>(&panel->GetTransform()) : nullptr;
    // The slide moves the anchor, so its left edge is the position. The -1 for a missing panel
    // lies outside the 0 to 1 range on purpose of the callers' tests: it is not above 0.999, so
    // not closed, and the open test's lower bound of 0 rejects it too.
    return rect ? rect->AnchorMin().x : -1.0f;
}

// A part that cannot be found is logged and the walk goes on, unlike a failed wait, which ends it.
// The function returns nothing, so the caller cannot tell the two outcomes apart.
void TapInPanel(const std::string& part, const std::string& name) {
    if (GameObject* target = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE, PanelPath(part)))
        STEPS.Tap(*target, name);
    else
        Log::Error("the filter panel shows no " + name, FiltersRoute::LOG);
}

}  // namespace FiltersRouteSteps

Task<> FiltersRoute::WalkAsync(DiContainer& container) {
    namespace Steps = FiltersRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const auto settled = [navigation](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::COLLECTION_TAB, "Collection tab")) co_return;
    // The panel counts as ready only when it is found in its closed position. Starting from there
    // makes the later open test meaningful, since it can then be met only by a slide that has run.
    if (!co_await Steps::STEPS.WaitForAsync(
            [&] {
                return settled(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE) && RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE) &&
                       RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE) && Steps::Hub() && Steps::PanelX() > 0.999f;
            },
            "the collection with its closed filter panel"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The deck editor's requests, then its filter button's.
    auto* hub = Steps::Hub();
    // Looked up again after settling and checked again, since the pointer is about to be used and
    // the earlier test only held at the time of the wait.
    if (!hub) co_return;
    // The presets are chosen before the panel is opened, so it slides in already set up for deck
    // edition.
    hub->ChangeMainFiltersShowState(Scenes::Main::NewCollection::Filters::MainFiltersPreset::DECK_EDITION);
    hub->ShowFilterShortcut(Scenes::Main::NewCollection::Filters::FilterShortcutPreset::DECK_EDITION);
    hub->Open();
    // The small tolerance allows for floating-point values at the end of the slide. At 0.4 the
    // panel is neither open nor closed and the wait goes on; at 0.0005 it counts as open.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::PanelX() >= 0.0f && Steps::PanelX() < 0.001f; }, "the open filter panel")) co_return;
    Steps::TapInPanel("ElementFilter/ElementFilterToggles/ElementToggle_FIRE", "FIRE toggle");
    co_await RouteSteps::PauseAsync(0.2);
    Steps::TapInPanel("PowerRangeFilter/PowerRangeFilterToggles/PowerRangeToggle_HIGH", "625-1000 toggle");
    Log::Info("the filter panel shows FIRE and 625-1000 selected", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    Steps::TapInPanel(std::string(NewCollectionFiltersScene::BACK_BUTTON), "back button");
    // Two things have to come back: the panel to its closed position and the footer to its tabs.
    // The second matters because the next step taps the Arena tab.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::PanelX() > 0.999f && RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); },
                                            "the closed panel and the footer's Arena tab"))
        co_return;
    Log::Info("the filter panel is closed", LOG);
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::ARENA_TAB, "Arena tab")) co_return;
    // Tapping the tab only starts the change of scene, so the route is over once navigation names
    // the dashboard and is no longer busy.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
