/*
 * Opens the collection's filter panel through its service, works it by taps and goes home by the
 * footer. The panel's slide, read from its anchor, is the walk's evidence for open and closed,
 * while the service and the panel's parts are looked up by scene whenever they are needed. The
 * order matters: the panel must stand closed before it is opened, and be closed again before the
 * footer is used.
 */
#include "scripted/FiltersRoute.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/filters/NewCollectionFiltersScene.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Scenes::Main::NewCollection::Filters::NewCollectionFiltersScene;
using Utils::Logging::Log;

namespace FiltersRouteSteps {

const RouteSteps STEPS{FiltersRoute::LOG, FiltersRoute::WAIT_SECONDS};

// An empty part gives the panel itself; "A/B" gives the panel's path followed by "/A/B". Parts
// come without a leading slash, as it is added here.
std::string PanelPath(const std::string& part = {}) {
    std::string path = std::string(NewCollectionFiltersScene::CANVAS) + "/FiltersPanelArea/" + std::string(NewCollectionFiltersScene::PANEL);
    return part.empty() ? path : path + "/" + part;
}

Scenes::Main::NewCollection::Filters::NewCollectionFiltersService* Hub() {
    return RouteSteps::FromScene<Scenes::Main::NewCollection::Filters::NewCollectionFiltersService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
}

// Where the panel's slide stands: 0 open, 1 closed.
float PanelX() {
    GameObject* panel = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE, PanelPath());
    const auto* rect = panel ? RectTransform::Of(&panel->GetTransform()) : nullptr;
    // A panel or rect that is not there gives -1, a value outside the slide's range, so it can be
    // told from both open and closed.
    return rect ? rect->AnchorMin().x : -1.0f;
}

// A part that is not found costs an error line but does not end the walk, since nothing is
// returned to WalkAsync.
void TapInPanel(const std::string& part, const std::string& name) {
    if (GameObject* target = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE, PanelPath(part)))
        STEPS.Tap(*target, name);
    else
        Log::Error("the filter panel shows no " + name, FiltersRoute::LOG);
}

}  // namespace FiltersRouteSteps

Task<> FiltersRoute::WalkAsync(DiContainer& container) {
    namespace Steps = FiltersRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await Steps::STEPS.WaitForAsync(
            [&] {
                // The panel has to stand closed here, so that the later wait for an open one shows
                // that Open has moved it. Mid-slide, say at 0.5, neither wait is met.
                return RouteSteps::SettledNow(*navigation, NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE) &&
                       RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE) &&
                       RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE) && Steps::Hub() && Steps::PanelX() > 0.999f;
            },
            "the collection with its closed filter panel"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The deck editor's panel, then its filter button's. Its quick-filter bar stays with the deck editor,
    // whose screen makes room for it: over this page it would lie across the page's own buttons.
    auto* hub = Steps::Hub();
    // Looked up anew after the settling wait, because the check above held only for the moment it
    // was made.
    if (!hub) co_return;
    hub->ChangeMainFiltersShowState(Scenes::Main::NewCollection::Filters::MainFiltersPreset::DECK_EDITION);
    hub->Open();
    // The lower bound keeps a missing panel from passing as open: its -1 is below 0.001 too.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::PanelX() >= 0.0f && Steps::PanelX() < 0.001f; }, "the open filter panel")) co_return;
    Steps::TapInPanel("ElementFilter/ElementFilterToggles/ElementToggle_FIRE", "FIRE toggle");
    co_await RouteSteps::PauseAsync(0.2);
    Steps::TapInPanel("PowerRangeFilter/PowerRangeFilterToggles/PowerRangeToggle_HIGH", "625-1000 toggle");
    Steps::STEPS.Reached("the filter panel shows FIRE and 625-1000 selected");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    Steps::TapInPanel(std::string(NewCollectionFiltersScene::BACK_BUTTON), "back button");
    // The tab must show as well, because the walk's last step goes home through it.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::PanelX() > 0.999f && RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); },
                                            "the closed panel and the footer's Arena tab"))
        co_return;
    Steps::STEPS.Reached("the filter panel is closed");
    co_await Steps::STEPS.FooterArenaTabHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted
