/*
 * Walks from the dashboard to a card design of the first set that has duplicates, shreds them
 * through the stack's shred screen and returns to the dashboard. Screen state is read through the
 * controllers that the scenes' containers resolve, fetched anew in the tests, while three
 * collection services are taken once from the root scene and kept. Most taps are paired with a
 * test for the screen they should open, and that test often finds the next button to tap as well.
 * A failed step ends the walk where it is; after the shred, quit clicks lead back until the
 * footer's tabs show.
 */
#include "shell/scripted/ShredRoute.h"

#include <string>

#include "cards/CardModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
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
using Collection::Branches::Shred::View::NewCollectionShredUIController;
using Collection::Branches::CardStack::NewCollectionCardStackUIController;

namespace ShredRouteSteps {

const RouteSteps STEPS{ShredRoute::LOG, ShredRoute::WAIT_SECONDS};

// The rest is relative to MainContainer and takes no leading slash.
std::string SetsPath(const std::string& rest) { return std::string(Collection::Branches::Sets::NewCollectionSetsScene::CANVAS) + "/MainContainer/" + rest; }

// The normal box of the first set shown.
GameObject* FirstSetBox() {
    GameObject* container = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE, SetsPath("SetsMainContainer/SetsScroll/SetsContainer"));
    if (!container) return nullptr;
    GameObject* widget = nullptr;
    const Transform& widgets = container->GetTransform();
    // Settles on the first active widget before looking at its boxes. If that widget has no active
    // box the result is null and later widgets are not tried, so a caller that polls this waits
    // for the first set itself.
    for (int i = 0; i < widgets.ChildCount() && !widget; ++i)
        if (widgets.GetChild(i).GetGameObject().ActiveInHierarchy()) widget = &widgets.GetChild(i).GetGameObject();
    if (!widget) return nullptr;
    const Transform* boxes = widget->GetTransform().Find("Boxes");
    // A widget without a "Boxes" child is searched through its own children.
    const Transform& row = boxes ? *boxes : widget->GetTransform();
    for (int i = 0; i < row.ChildCount(); ++i) {
        GameObject& candidate = row.GetChild(i).GetGameObject();
        if (candidate.Name() == "CardCollectionContainer" && candidate.ActiveInHierarchy()) return &candidate;
    }
    return nullptr;
}

// Null while the scene is not loaded, has no container or cannot resolve T, so it can be polled as
// a scene comes up. Page controllers are fetched again for each test because their scenes load and
// unload during the walk; a pointer kept across a wait could outlive its scene.
template <class T>
T* FromScene(std::string_view scene) {
    Scene* loaded = RouteSteps::LoadedScene(scene);
    return loaded && loaded->Container() ? loaded->Container()->TryResolve<T>() : nullptr;
}

// Turns a part into its object while that is active, and into null for an empty handle or an
// inactive object. The result serves both as a yes-or-no test and as a tap target.
template <class T>
GameObject* Shown(const Handle<T>& part) {
    T* found = part.Get();
    return found && found->GetGameObject().ActiveInHierarchy() ? &found->GetGameObject() : nullptr;
}

// A button the player can press now.
GameObject* Usable(const Handle<Button>& part) {
    GameObject* shown = Shown(part);
    // The order matters: a non-null result from Shown proves that the handle holds a button, which
    // the second half then dereferences.
    return shown && part.Get()->IsInteractable() ? shown : nullptr;
}

// The parts belong to the controller, so the pointer must not be kept once the details scene may
// be gone.
const Collection::Branches::ProductDetails::ProductDetailsController::Parts* DetailsParts() {
    auto* view = FromScene<Collection::Branches::ProductDetails::ProductDetailsController>(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    return view ? &view->GetParts() : nullptr;
}

NewCollectionCardStackUIController* StackView() {
    return FromScene<NewCollectionCardStackUIController>(NewCollectionConsts::NEW_COLLECTION_CARD_STACK_SCENE);
}

NewCollectionShredUIController* ShredView() { return FromScene<NewCollectionShredUIController>(NewCollectionConsts::NEW_COLLECTION_SHRED_SCENE); }

// An empty handle reads as an empty string, so one empty() test covers both a missing label and an
// unfilled one.
std::string TextOf(const Handle<Text>& text) { return text.Get() ? text.Get()->GetText() : std::string(); }

bool RewardOverlayOpen() { return RouteSteps::Find("NewRewardScene", "NewRewardCanvas") != nullptr; }

}  // namespace ShredRouteSteps

Task<> ShredRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ShredRouteSteps;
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
    // Resolved once the products scene is up and kept for later steps, so the root scene has to
    // stay loaded while they are in use.
    auto* products = Steps::FromScene<Collection::NewCollectionProductsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* designs = Steps::FromScene<Collection::ProductDetailsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* stack = Steps::FromScene<Collection::NewCollectionCardStackService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    if (!products || !designs || !stack) {
        Log::Error("no collection to walk the shred with", LOG);
        co_return;
    }
    const auto listed = [products] {
        // Neither a null list nor an empty one counts as listed.
        const auto& shown = products->ProductsRx().Value();
        return shown && !shown->empty();
    };
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    // A design with duplicates, so that keeping one leaves something to shred.
    std::string ian;
    // The list can be dereferenced because the wait above ended on it being non-null and
    // non-empty.
    for (const auto& product : *products->ProductsRx().Value()) {
        // Takes the first match in list order. A count of 1 would leave nothing once one copy is
        // kept; a count of 3 leaves two. The model and its IAN may both be absent, so they are
        // tested before the count is read.
        if (product.CardModel && product.CardModel->IAN && product.CardModel->Count > 1) {
            ian = *product.CardModel->IAN;
            break;
        }
    }
    if (ian.empty()) {
        Log::Error("the first set has no design with duplicates", LOG);
        co_return;
    }
    // Opened through the service by its IAN, so no card has to be found on screen and tapped.
    designs->Open(ian, Collection::ItemNavTab::Overview);
    // Null until the details are up and the button can be pressed. It serves first as the test of
    // a wait and then as the target of the tap.
    const auto stackButton = [] {
        const auto* parts = Steps::DetailsParts();
        return parts ? Steps::Usable(parts->StackButton) : nullptr;
    };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return stackButton() != nullptr; }, "the design's stack button")) co_return;
    co_await Steps::STEPS.SettleAsync();
    // Asks both sides: the service must hold a non-empty list and the view must have filled in its
    // count. The log line after the tap relies on this, as it dereferences StackView() without a
    // test.
    const auto stackShown = [stack] {
        auto* view = Steps::StackView();
        const auto& cards = stack->CardsRx().Value();
        return view && cards && !cards->empty() && !Steps::TextOf(view->GetParts().CardCount).empty();
    };
    if (!co_await Steps::STEPS.TapUntilAsync(stackButton, "the stack button", stackShown, "the design's stack")) co_return;
    Log::Info("the stack of " + ian + " lists " + Steps::TextOf(Steps::StackView()->GetParts().CardCount) + " copies", LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);

    const auto shredButton = [] {
        auto* view = Steps::StackView();
        return view ? Steps::Usable(view->GetParts().ShredBtn) : nullptr;
    };
    const auto modeButton = [] {
        auto* view = Steps::ShredView();
        return view ? Steps::Usable(view->GetParts().AllDuplicatesModeButton) : nullptr;
    };
    // The mode button has two roles here: its being usable shows that the shred screen is ready,
    // and it is the next thing to tap. The two confirm buttons further down are chained in the
    // same way.
    if (!co_await Steps::STEPS.TapUntilAsync(shredButton, "the stack's shred button", [&] { return modeButton() != nullptr; }, "the shred's mode choice"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    const auto confirmButton = [] {
        auto* view = Steps::ShredView();
        return view ? Steps::Usable(view->GetParts().ConfirmShredAllDuplicateCardsButton) : nullptr;
    };
    // The count label has to be both shown and filled, so text in a hidden label does not pass for
    // a preview. The confirm button must be usable too, since it is tapped next.
    const auto previewed = [&] {
        auto* view = Steps::ShredView();
        return view && confirmButton() && Steps::Shown(view->GetParts().CardsMatchFoundCountText) &&
               !Steps::TextOf(view->GetParts().CardsMatchFoundCountText).empty();
    };
    if (!co_await Steps::STEPS.TapUntilAsync(modeButton, "the all-duplicates mode", previewed, "the duplicates preview")) co_return;
    // Reads the shred view without a null test because the step above ended with the view found.
    // It has to stay ahead of the pause, after which that would no longer be certain.
    Log::Info("the duplicates preview keeps " + Steps::TextOf(Steps::ShredView()->GetParts().KeepQuantityCount) + ": " +
                  Steps::TextOf(Steps::ShredView()->GetParts().CardsMatchFoundCountText),
              LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);

    const auto popupConfirm = [] {
        auto* view = Steps::ShredView();
        // The button counts while its popup's container is shown; otherwise the result is null,
        // whatever state the button is in.
        return view && Steps::Shown(view->GetParts().ShredDuplicateConfirmPopupContainer) ? Steps::Usable(view->GetParts().ShredDuplicateConfirmButton)
                                                                                         : nullptr;
    };
    if (!co_await Steps::STEPS.TapUntilAsync(confirmButton, "the shred button", [&] { return popupConfirm() != nullptr; }, "the shred's confirmation"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    if (!co_await Steps::STEPS.TapUntilAsync(popupConfirm, "the confirmation's confirm button", Steps::RewardOverlayOpen, "the shred's rewards"))
        co_return;
    Log::Info("the duplicates were shredded", LOG);
    // The step before ended with the overlay seen open, so its absence here means that it has
    // closed, not that it is still to come.
    if (!co_await Steps::STEPS.WaitForAsync([] { return !Steps::RewardOverlayOpen(); }, "the end of the reward overlay", 60.0, false)) co_return;
    // The mode panel coming back shows that the shred screen is at its start again and can be
    // left.
    const auto choiceAgain = [] {
        auto* view = Steps::ShredView();
        return view && Steps::Shown(view->GetParts().ShredModeSelectionPanel) != nullptr;
    };
    if (!co_await Steps::STEPS.WaitForAsync(choiceAgain, "the shred's mode choice again")) co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);

    layout->TriggerClick(Layout::LayoutClickType::Quit);
    // Leaving is judged by the shred scene being unloaded, not by what is drawn in its place.
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SHRED_SCENE) == nullptr; },
                                            "the stack after the shred"))
        co_return;
    // Null while the footer shows quit in place of its tabs. It ends the loop below and is then
    // the target of the last tap.
    auto arena = [] { return RouteSteps::Visible("LayoutScene", RouteSteps::ARENA_TAB) ? RouteSteps::Find("LayoutScene", RouteSteps::ARENA_TAB) : nullptr; };
    // The stack, then the design's details, show the quit footer: quit back until the tabs show.
    for (int quits = 0; quits < 4 && !arena(); ++quits) {
        // Two quits cover the usual way: from the stack to the details, then from the details to
        // the tabs. The limit of four leaves room for rounds that pass without a quit because
        // navigation was busy.
        co_await Steps::STEPS.SettleAsync();
        // The tabs are checked again because they may have appeared during the settling; a further
        // quit would then go to a screen that is already the right one.
        if (!navigation->IsBusy() && !arena()) layout->TriggerClick(Layout::LayoutClickType::Quit);
        // Gives the quit time to take effect before the loop looks for the tabs again.
        co_await RouteSteps::PauseAsync(1.0);
    }
    // The loop may also end with its rounds used up and no tabs in sight. The getter then still
    // gives null, and this step decides whether the walk succeeds.
    if (!co_await Steps::STEPS.TapUntilAsync(arena, "the Arena tab", [&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted
