/*
 * Walks from the footer into the collection, opens the first set, visits that set's missions, then
 * unwinds the same way: missions, designs, sets screen, Arena tab. Each stage waits for something
 * the next one needs, so the order of the waits matters as much as the order of the taps. A stage
 * that does not succeed ends the walk with a plain return rather than an exception, so the route
 * runner goes on to its next route.
 */
#include "scripted/SetsRoute.h"

#include <string>

#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/pages/products/NewCollectionProductsScene.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace SetsRouteSteps {

const RouteSteps STEPS{SetsRoute::LOG, SetsRoute::WAIT_SECONDS};

// Passed as a function to the tap step below, so the button can be looked up anew instead of being
// held as a pointer. An inactive button, or one under an inactive parent, counts as absent.
GameObject* MissionButton() {
    const std::string path = std::string(Scenes::Main::NewCollection::Branches::Products::NewCollectionProductsScene::CANVAS) +
                             "/CanvasContainer/SetContainer/MissionContainer/MissionButton";
    GameObject* button = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE, path);
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

}  // namespace SetsRouteSteps

Task<> SetsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = SetsRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    // Only navigation is tested, yet layout is dereferenced next: the two must be resolved
    // together or navigation must be null.
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await CollectionSteps::SetBoxesAsync(Steps::STEPS)) co_return;
    Steps::STEPS.Reached("the sets screen shows its boxes");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await CollectionSteps::TapFirstSetAsync(Steps::STEPS)) co_return;
    // Both pointers are held across the awaits below, up to CloseSerie, so the collection's root
    // scene has to stay loaded for the whole visit.
    auto* products = RouteSteps::FromScene<Scenes::Main::NewCollection::NewCollectionProductsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* branches = RouteSteps::FromScene<Scenes::Main::NewCollection::NewCollectionNavigationService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    if (!products || !branches) {
        Log::Error("no collection to walk the set with", LOG);
        co_return;
    }
    // One condition used twice: on first arrival at the designs, and after Back to tell that the
    // missions were left.
    const auto listed = CollectionSteps::DesignsListed(*products);
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    Steps::STEPS.Reached("the set's card designs are shown");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Into the set missions and back, as their quit does.
    const auto missionsShown = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_MISSIONS_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::MissionButton, "the set missions button", missionsShown, "the set missions")) co_return;
    // The loaded scene alone does not mean its steps exist, hence this second wait. The view is
    // looked up on each check, as it may not be there yet.
    const auto stepsShown = [] {
        auto* view = RouteSteps::FromScene<Scenes::Main::NewCollection::Missions::NewCollectionMissionsUIController>(
            NewCollectionConsts::NEW_COLLECTION_MISSIONS_SCENE);
        // One widget is not enough: with three, the third one's threshold text decides; with none
        // or one, the wait goes on.
        if (!view || view->Widgets().size() < 2) return false;
        // The last step has its texts once its reward is made.
        const auto* last = view->Widgets().back().Get();
        const auto* text = last ? last->GetParts().ThresholdText.Get() : nullptr;
        return text && !text->GetText().empty();
    };
    if (!co_await Steps::STEPS.WaitForAsync(stepsShown, "the set missions' steps")) co_return;
    Steps::STEPS.Reached("the set missions show their steps");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    branches->Back();
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs again")) co_return;
    // Closed as the designs' quit does: back to the sets screen, then the Arena tab.
    products->CloseSerie();
    if (!co_await Steps::STEPS.WaitForAsync([] { return CollectionSteps::FirstSetBox() != nullptr; }, "the sets screen again")) co_return;
    // The footer comes back with its tabs after the set's quit-only one: let it settle before a tap.
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The result is not looked at, since no step depends on it.
    co_await Steps::STEPS.ArenaTabHomeAsync(*navigation);
}

}  // namespace VMR::Core::Services::Scripted
