/*
 * Drives the running UI through a fixed round trip as a coroutine: from the dashboard to the first
 * set's card designs, on to the set missions, and back to the dashboard. The way in taps buttons
 * that are looked up by scene and object path, while the two steps out of the collection call its
 * services directly. Between actions the walk waits on predicates that read live scene or service
 * state, and a wait that reports false ends it on the spot. The collection's services come from
 * its root scene, so they are resolved after the set has been opened.
 */
#include "shell/scripted/SetsRoute.h"

#include <string>

#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/pages/products/NewCollectionProductsScene.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace SetsRouteSteps {

const RouteSteps STEPS{SetsRoute::LOG, SetsRoute::WAIT_SECONDS};

// The normal box of the first set shown.
GameObject* FirstSetBox() {
    const std::string row = std::string(Scenes::Main::NewCollection::Branches::Sets::NewCollectionSetsScene::CANVAS) +
                            "/MainContainer/SetsMainContainer/SetsScroll/SetsContainer";
    GameObject* list = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, row);
    if (!list) return nullptr;
    const Transform& widgets = list->GetTransform();
    // Child order decides which set counts as first. An active widget without a matching active
    // box does not end the search; the loop goes on to the next widget.
    for (int i = 0; i < widgets.ChildCount(); ++i) {
        GameObject& widget = widgets.GetChild(i).GetGameObject();
        if (!widget.ActiveInHierarchy()) continue;
        // The boxes sit under a "Boxes" child when the widget has one; otherwise the widget's own
        // children are searched.
        const Transform& boxes = widget.GetTransform().Find("Boxes") ? *widget.GetTransform().Find("Boxes") : widget.GetTransform();
        for (int box = 0; box < boxes.ChildCount(); ++box) {
            GameObject& candidate = boxes.GetChild(box).GetGameObject();
            if (candidate.Name() == "CardCollectionContainer" && candidate.ActiveInHierarchy()) return &candidate;
        }
    }
    return nullptr;
}

GameObject* MissionButton() {
    const std::string path = std::string(Scenes::Main::NewCollection::Branches::Products::NewCollectionProductsScene::CANVAS) +
                             "/CanvasContainer/SetContainer/MissionContainer/MissionButton";
    GameObject* button = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE, path);
    // Null covers both a missing and an inactive button. The walk passes this function itself to
    // the tap step, not a pointer, so the button can be looked up at the time of the tap.
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

}  // namespace SetsRouteSteps

// The container is read before the first suspension, but the raw service pointers taken from it
// are used later, so those services must outlive the walk. A step that fails leaves the UI where
// it stands; nothing navigates back.
Task<> SetsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = SetsRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // Both halves are needed: while navigation is still busy, a matching scene name does not count
    // as having arrived.
    const auto settled = [navigation](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::COLLECTION_TAB, "Collection tab")) co_return;
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstSetBox() != nullptr; }, "the sets screen's boxes")) co_return;
    Log::Info("the sets screen shows its boxes", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Tells that the scene is loaded, not that it has content; the wait on the product list
    // further down covers that.
    const auto productsShown = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstSetBox, "the first set's box", productsShown, "the set's card designs")) co_return;
    Scene* root = RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* products = root && root->Container() ? root->Container()->TryResolve<Scenes::Main::NewCollection::NewCollectionProductsService>() : nullptr;
    auto* branches = root && root->Container() ? root->Container()->TryResolve<Scenes::Main::NewCollection::NewCollectionNavigationService>() : nullptr;
    if (!products || !branches) {
        Log::Error("no collection to walk the set with", LOG);
        co_return;
    }
    const auto listed = [products] {
        // A null list and an empty one both read as not there yet.
        const auto& shown = products->ProductsRx().Value();
        return shown && !shown->empty();
    };
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    Log::Info("the set's card designs are shown", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Into the set missions and back, as their quit does.
    const auto missionsShown = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_MISSIONS_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::MissionButton, "the set missions button", missionsShown, "the set missions")) co_return;
    const auto stepsShown = [] {
        Scene* scene = RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_MISSIONS_SCENE);
        auto* view = scene && scene->Container() ? scene->Container()->TryResolve<Scenes::Main::NewCollection::Missions::NewCollectionMissionsUIController>()
                                                 : nullptr;
        // Ready means two or more widgets with a threshold text on the last. One widget is never
        // enough; with three, the third one's text decides.
        if (!view || view->Widgets().size() < 2) return false;
        // The last step has its texts once its reward is made.
        const auto* last = view->Widgets().back().Get();
        const auto* text = last ? last->GetParts().ThresholdText.Get() : nullptr;
        return text && !text->GetText().empty();
    };
    if (!co_await Steps::STEPS.WaitForAsync(stepsShown, "the set missions' steps")) co_return;
    Log::Info("the set missions show their steps", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    branches->Back();
    // Reads the products service, not the scene on screen: what is asked for is a non-empty list.
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs again")) co_return;
    // Closed as the designs' quit does: back to the sets screen, then the Arena tab.
    products->CloseSerie();
    // FirstSetBox wants the box active in the hierarchy, so a sets screen that is loaded but
    // hidden does not pass.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstSetBox() != nullptr; }, "the sets screen again")) co_return;
    // The footer comes back with its tabs after the set's quit-only one: let it settle before a tap.
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); }, "the footer's Arena tab"))
        co_return;
    // The tab is looked up again after the wait. If it is gone by now no tap is made, and the wait
    // for the dashboard below decides how the walk ends.
    if (GameObject* tab = RouteSteps::Find("LayoutScene", RouteSteps::ARENA_TAB)) Steps::STEPS.Tap(*tab, "the Arena tab");
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    // Reached after every step has succeeded, so this line in the log marks a complete walk.
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
