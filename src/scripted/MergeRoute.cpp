/*
 * Finds its tap targets through the screens' own controllers and displayers instead of by object
 * paths, and carries one merge from the set list to the reward. The helpers return null or false
 * while a screen is not ready, so they can be polled while scenes load and unload. Leaving takes
 * two steps in order: first out of the merge scene, then from the collection back home.
 */
#include "scripted/MergeRoute.h"

#include <string>
#include <vector>

#include "cards/display/ProductUIDisplayer.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/CraftRewardUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;
namespace Collection = Scenes::Main::NewCollection;

namespace MergeRouteSteps {

const RouteSteps STEPS{MergeRoute::LOG, MergeRoute::WAIT_SECONDS};

// The merge button of the first design whose merge tag shows: only COMBO designs carry one.
GameObject* FirstMergeTag() {
    // The scene is fetched again on each call, so a poll that starts before it has loaded simply
    // gets null until it is there.
    Scene* products = RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE);
    if (!products) return nullptr;
    for (GameObject* root : products->GetRootGameObjects())
        for (auto* displayer : root->GetComponentsInChildren<Core::Services::Cards::ProductUIDisplayer>()) {
            // The tag decides and the button is what gets tapped. A design counts only when both
            // parts are set and its tag is active in the hierarchy, so with tags off, off and on,
            // the third design's button is returned.
            const auto& parts = displayer->GetParts();
            const GameObject* tag = parts.MergeTag.Get();
            Button* button = parts.MergeBtn.Get();
            if (tag && button && tag->ActiveInHierarchy()) return &button->GetGameObject();
        }
    return nullptr;
}

// Data and view are checked apart: the service may hold a value while the controller's own list is
// still empty, and the ring counts as shown only when both are filled.
bool RingShown() {
    auto* data = RouteSteps::FromScene<Collection::Merge::Service::NewCollectionMergeDataService>(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE);
    auto* view = RouteSteps::FromScene<Collection::Merge::UI::MergeUIController>(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE);
    return data && view && data->FoodersRx().Value() != nullptr && !view->GetFooders().empty();
}

// The action is offered only while it is active and interactable, so no tap is spent on a button
// that would not take it. Null also stands for a controller that is not found.
GameObject* MergeAction() {
    auto* view = RouteSteps::FromScene<Collection::Merge::UI::MergeUIController>(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE);
    Button* action = view ? view->GetParts().Action.Get() : nullptr;
    return action && action->GetGameObject().ActiveInHierarchy() && action->IsInteractable() ? &action->GetGameObject() : nullptr;
}

// The walk also takes a non-null result as the sign that the card has been revealed, so this
// serves as both condition and tap target.
GameObject* RewardNext() {
    auto* view = RouteSteps::FromScene<Collection::CraftReward::CraftRewardUIController>(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    Button* next = view ? view->GetParts().NextBtn.Get() : nullptr;
    return next && next->GetGameObject().ActiveInHierarchy() && next->IsInteractable() ? &next->GetGameObject() : nullptr;
}

}  // namespace MergeRouteSteps

Task<> MergeRoute::WalkAsync(DiContainer& container) {
    namespace Steps = MergeRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    // Only navigation is tested, so the walk relies on layout being valid whenever navigation is;
    // both are dereferenced below.
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await CollectionSteps::SetBoxesAsync(Steps::STEPS)) co_return;
    if (!co_await CollectionSteps::TapFirstSetAsync(Steps::STEPS, [] { return Steps::FirstMergeTag() != nullptr; }, "a COMBO design's merge tag"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstMergeTag, "the merge tag", Steps::RingShown, "the merge screen's ring")) co_return;
    Steps::STEPS.Reached("the merge screen shows its ring");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The loaded reward scene is the sign that the action worked. Its next button may become
    // usable later, which is why a separate wait follows.
    const auto rewardShown = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::MergeAction, "the merge action", rewardShown, "the craft reward screen")) co_return;
    Steps::STEPS.Reached("the merge went through; the reward screen is up");
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::RewardNext() != nullptr; }, "the reward screen's next button")) co_return;
    Steps::STEPS.Reached("the reward screen revealed its card");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    const auto rewardGone = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE) == nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::RewardNext, "the reward screen's next button", rewardGone, "the merge screen again"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // This quit goes to the layout service as a click, with no footer object to find. Waiting for
    // the merge scene to unload keeps it apart from the quit that leaves the collection.
    layout->TriggerClick(Layout::LayoutClickType::Quit);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE) == nullptr; },
                                            "the collection after the merge"))
        co_return;
    // The set's designs show the quit footer.
    co_await Steps::STEPS.QuitBackHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted
