/*
 * Shows the two kinds of card page in one walk: the details of a set's first design, then the item
 * page of an owned copy. WalkAsync mixes two ways of acting: it taps the set, the mode switch and
 * the copy as a player would, but opens and closes the design's details and the set by calling the
 * collection's services directly. Either way it then waits on what the scenes show, through
 * lookups such as PagerShown and ItemShown. The services live in the collection's root scene, so
 * they are resolved only after the walk has entered it.
 */
#include "scripted/DetailsRoute.h"

#include <string>

#include "cards/CardModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/NewCollectionProductDetailsScene.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;
namespace Collection = Scenes::Main::NewCollection;

namespace DetailsRouteSteps {

const RouteSteps STEPS{DetailsRoute::LOG, DetailsRoute::WAIT_SECONDS};

std::string SetsPath(const std::string& rest) { return std::string(Collection::Branches::Sets::NewCollectionSetsScene::CANVAS) + "/MainContainer/" + rest; }

// Takes a null parent, so the result of a Find can be passed in unchecked; a container that is not
// loaded then reads as having no child.
GameObject* FirstActiveChild(GameObject* parent, std::string_view skip = {}) {
    if (!parent) return nullptr;
    const Transform& children = parent->GetTransform();
    for (int i = 0; i < children.ChildCount(); ++i) {
        GameObject& child = children.GetChild(i).GetGameObject();
        if (child.ActiveInHierarchy() && child.Name() != skip) return &child;
    }
    return nullptr;
}

// Passes over EntryTemplate, the list's pattern entry, which would otherwise be taken for a copy
// if it were active.
GameObject* FirstOwnedCopy() {
    return FirstActiveChild(
        RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("GlobalCollectionContainer/GlobalCardsScroll/Content")),
        "EntryTemplate");
}

// Goes from the scene's controller to its swiper and gives false at the first null on the way, so
// it can be polled before the scene is loaded.
bool PagerShown() {
    auto* view = RouteSteps::FromScene<Collection::Branches::ProductDetails::ProductDetailsController>(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    const auto* pager = view ? view->GetParts().SwiperRect.Get() : nullptr;
    return pager && pager->GetGameObject().ActiveInHierarchy();
}

// Asks for a visible name with text in it: the page counts as shown only once a card has been
// written into it, not as soon as its scene is loaded.
bool ItemShown() {
    auto* view = RouteSteps::FromScene<Collection::Branches::ItemDetails::ItemDetailsUIController>(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    const auto* name = view ? view->GetParts().CardName.Get() : nullptr;
    return name && name->GetGameObject().ActiveInHierarchy() && !name->GetText().empty();
}

}  // namespace DetailsRouteSteps

Task<> DetailsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DetailsRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await CollectionSteps::OpenFirstSetAsync(Steps::STEPS)) co_return;
    auto* products = RouteSteps::FromScene<Collection::NewCollectionProductsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* designs = RouteSteps::FromScene<Collection::ProductDetailsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    if (!products || !designs) {
        Log::Error("no collection to walk the card pages with", LOG);
        co_return;
    }
    // DesignsListed gives a condition to poll, not an answer. The wait on it has to come first,
    // because the code below takes front() of the list without testing for a null or empty one.
    const auto listed = CollectionSteps::DesignsListed(*products);
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    // This reference points into the service's current list. It is last read in the Open call
    // below, before the next co_await, so it is not held while other code runs between frames.
    const auto& first = products->ProductsRx().Value()->front();
    if (!first.CardModel || !first.CardModel->IAN) {
        Log::Error("the set's first design has no IAN", LOG);
        co_return;
    }
    // Calls the service instead of tapping the design's tile, so the IAN tested above is what
    // selects the page.
    designs->Open(*first.CardModel->IAN, Collection::ItemNavTab::Overview);
    if (!co_await Steps::STEPS.WaitForAsync(Steps::PagerShown, "the design's details")) co_return;
    Steps::STEPS.Reached("the design's details show their pager");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    designs->Close();
    // Waits for the details scene to be unloaded before the set is closed, so the two ways back do
    // not overlap.
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE) == nullptr; },
                                            "the set's card designs again"))
        co_return;
    products->CloseSerie();
    // Asks for the mode switch and a set box together: the switch is what the walk needs next, and
    // the box tells that the list of sets is filled again.
    if (!co_await Steps::STEPS.WaitForAsync([] { return CollectionSteps::ModeSwitch() != nullptr && CollectionSteps::FirstSetBox() != nullptr; }, "the sets screen again"))
        co_return;
    co_await RouteSteps::PauseAsync(1.0);
    // Looked up again because a pause lies between the wait and the tap. If the switch is gone, no
    // tap is made and the wait for the owned copies below ends the walk.
    if (GameObject* mode = CollectionSteps::ModeSwitch()) Steps::STEPS.Tap(*mode, "the global mode switch");
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstOwnedCopy() != nullptr; }, "the owned copies")) co_return;
    co_await RouteSteps::PauseAsync(1.0);
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstOwnedCopy, "the first owned copy", Steps::ItemShown, "the copy's item details")) co_return;
    Steps::STEPS.Reached("the copy's item details are shown");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Leaves the item page by the layout's quit click rather than by a button on the page; the
    // scene's unloading then proves that it worked.
    layout->TriggerClick(Layout::LayoutClickType::Quit);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE) == nullptr; },
                                            "the sets screen after the item page"))
        co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Runs while the sets screen is still up, before the Arena tab leaves it.
    if (!co_await CollectionSteps::SetModeAsync(Steps::STEPS)) co_return;
    co_await Steps::STEPS.ArenaTabHomeAsync(*navigation);
}

}  // namespace VMR::Core::Services::Scripted
