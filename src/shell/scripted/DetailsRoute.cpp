/*
 * Goes from the dashboard into the collection, opens a set, shows one card design's details, then
 * switches the sets screen to the owned copies and opens one copy's item page before returning. It
 * mixes two ways of driving the app: taps on scene objects found by path, and direct calls to
 * services resolved from a loaded scene's own container. Those services can be resolved only once
 * the collection's root scene is up, so their lookup comes after the first taps. A failed wait or
 * a missing service ends the walk early.
 */
#include "shell/scripted/DetailsRoute.h"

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
#include "shell/navigation/SceneUtils.h"
#include "shell/scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;
namespace Collection = Scenes::Main::NewCollection;

namespace DetailsRouteSteps {

const RouteSteps STEPS{DetailsRoute::LOG, DetailsRoute::WAIT_SECONDS};

// Adds MainContainer as well as the canvas, so callers leave it out: "ToolBar/ModeSwitch" becomes
// the canvas path followed by "/MainContainer/ToolBar/ModeSwitch".
std::string SetsPath(const std::string& rest) { return std::string(Collection::Branches::Sets::NewCollectionSetsScene::CANVAS) + "/MainContainer/" + rest; }

// Takes a null parent and answers null, so the result of a Find can be passed straight in. The
// skip name is for lists whose template sits among the real entries.
GameObject* FirstActiveChild(GameObject* parent, std::string_view skip = {}) {
    if (!parent) return nullptr;
    const Transform& children = parent->GetTransform();
    for (int i = 0; i < children.ChildCount(); ++i) {
        GameObject& child = children.GetChild(i).GetGameObject();
        if (child.ActiveInHierarchy() && child.Name() != skip) return &child;
    }
    return nullptr;
}

// The normal box of the first set shown.
GameObject* FirstSetBox() {
    GameObject* widget = FirstActiveChild(RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("SetsMainContainer/SetsScroll/SetsContainer")));
    if (!widget) return nullptr;
    const Transform* boxes = widget->GetTransform().Find("Boxes");
    // A widget without a "Boxes" child is searched directly, so the box is found whether it lies
    // in a row of its own or right under the widget. Only the first shown widget is searched; if
    // it has no matching box, the next ones are not tried.
    const Transform& row = boxes ? *boxes : widget->GetTransform();
    for (int i = 0; i < row.ChildCount(); ++i) {
        GameObject& candidate = row.GetChild(i).GetGameObject();
        if (candidate.Name() == "CardCollectionContainer" && candidate.ActiveInHierarchy()) return &candidate;
    }
    return nullptr;
}

// A hidden switch is reported as null, so a result other than null means that it is there and
// shown.
GameObject* ModeSwitch() {
    GameObject* found = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("ToolBar/ModeSwitch"));
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

GameObject* FirstOwnedCopy() {
    return FirstActiveChild(
        RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("GlobalCollectionContainer/GlobalCardsScroll/Content")),
        "EntryTemplate");
}

// Looks a service up in the scene's own container, not in the one given to WalkAsync. It answers
// null when the scene is not loaded, has no container or does not offer the type, so callers need
// a single check.
template <class T>
T* FromScene(std::string_view scene) {
    Scene* loaded = RouteSteps::LoadedScene(scene);
    return loaded && loaded->Container() ? loaded->Container()->TryResolve<T>() : nullptr;
}

// A loaded details scene is not enough: its controller must resolve, its swiper part must be set,
// and that part's object must be active.
bool PagerShown() {
    auto* view = FromScene<Collection::Branches::ProductDetails::ProductDetailsController>(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    const auto* pager = view ? view->GetParts().SwiperRect.Get() : nullptr;
    return pager && pager->GetGameObject().ActiveInHierarchy();
}

bool ItemShown() {
    auto* view = FromScene<Collection::Branches::ItemDetails::ItemDetailsUIController>(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    const auto* name = view ? view->GetParts().CardName.Get() : nullptr;
    // The name must be shown and also hold text, so a page that is up but has not been given its
    // card yet does not count as shown.
    return name && name->GetGameObject().ActiveInHierarchy() && !name->GetText().empty();
}

}  // namespace DetailsRouteSteps

Task<> DetailsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DetailsRouteSteps;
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
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstSetBox() != nullptr; }, "the sets screen's boxes")) co_return;
    const auto productsShown = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstSetBox, "the first set's box", productsShown, "the set's card designs")) co_return;
    auto* products = Steps::FromScene<Collection::NewCollectionProductsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* designs = Steps::FromScene<Collection::ProductDetailsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    if (!products || !designs) {
        Log::Error("no collection to walk the card pages with", LOG);
        co_return;
    }
    // The scene can be loaded before its designs have arrived, so a missing list and an empty one
    // both mean "not yet". The pointer is copied into the lambda.
    const auto listed = [products] {
        const auto& shown = products->ProductsRx().Value();
        return shown && !shown->empty();
    };
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    // Taking the front is valid because the wait above has just seen a list with entries. The
    // reference points into that list and is used up before the next suspension, after which the
    // list might have been replaced.
    const auto& first = products->ProductsRx().Value()->front();
    // Both the model and its IAN can be unset and are dereferenced below, so they are tested in
    // that order.
    if (!first.CardModel || !first.CardModel->IAN) {
        Log::Error("the set's first design has no IAN", LOG);
        co_return;
    }
    designs->Open(*first.CardModel->IAN, Collection::ItemNavTab::Overview);
    if (!co_await Steps::STEPS.WaitForAsync(Steps::PagerShown, "the design's details")) co_return;
    Log::Info("the design's details show their pager", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    designs->Close();
    // Closing is taken as done only when the details scene is no longer loaded; the set is closed
    // after that, so the two are undone in the reverse of the order they were opened.
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE) == nullptr; },
                                            "the set's card designs again"))
        co_return;
    products->CloseSerie();
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::ModeSwitch() != nullptr && Steps::FirstSetBox() != nullptr; }, "the sets screen again"))
        co_return;
    co_await RouteSteps::PauseAsync(1.0);
    // The switch is looked up afresh because a pause has passed since the wait saw it. It gets a
    // single tap, and the wait for an owned copy below shows whether the mode changed.
    if (GameObject* mode = Steps::ModeSwitch()) Steps::STEPS.Tap(*mode, "the global mode switch");
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstOwnedCopy() != nullptr; }, "the owned copies")) co_return;
    co_await RouteSteps::PauseAsync(1.0);
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstOwnedCopy, "the first owned copy", Steps::ItemShown, "the copy's item details")) co_return;
    Log::Info("the copy's item details are shown", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // Leaves the item page by raising the layout's quit click directly, without looking up the
    // footer button that the deck routes tap.
    layout->TriggerClick(Layout::LayoutClickType::Quit);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE) == nullptr; },
                                            "the sets screen after the item page"))
        co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB); }, "the footer's Arena tab"))
        co_return;
    // The wait above has just seen the tab, and the lookup is checked again because Find may
    // return null. The dashboard wait below then decides whether the tap worked.
    if (GameObject* tab = RouteSteps::Find("LayoutScene", RouteSteps::ARENA_TAB)) Steps::STEPS.Tap(*tab, "the Arena tab");
    if (!co_await Steps::STEPS.WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
