/*
 * Shreds the duplicates of one card design through the collection's screens, then quits back home.
 * Services from the collection's root scene supply the data, such as the listed designs and the
 * stack's copies, while the controllers of the details, stack and shred scenes supply the buttons
 * and texts. Each step pairs a lookup for the button to tap with a condition that proves the next
 * screen is ready. These lookups fetch the controller again at every call and answer null while
 * its scene or part is missing, so they can be polled before the scene has loaded.
 */
#include "scripted/ShredRoute.h"

#include <string>

#include "cards/CardModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductDetailsController.h"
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
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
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

// Gives the part's object only if the handle still resolves and the object and its parents are
// active; otherwise null, which callers read as "not yet".
template <class T>
GameObject* Shown(const Handle<T>& part) {
    T* found = part.Get();
    return found && found->GetGameObject().ActiveInHierarchy() ? &found->GetGameObject() : nullptr;
}

// A button the player can press now.
GameObject* Usable(const Handle<Button>& part) {
    // A button can be visible and still disabled, so being shown is not enough. The second Get is
    // reached only after Shown has found the part.
    GameObject* shown = Shown(part);
    return shown && part.Get()->IsInteractable() ? shown : nullptr;
}

// The pointer leads into the controller, so it is good only while the details scene stays loaded.
// Fetch it again after a wait rather than keeping it.
const Collection::Branches::ProductDetails::ProductDetailsController::Parts* DetailsParts() {
    auto* view = RouteSteps::FromScene<Collection::Branches::ProductDetails::ProductDetailsController>(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    return view ? &view->GetParts() : nullptr;
}

NewCollectionCardStackUIController* StackView() {
    return RouteSteps::FromScene<NewCollectionCardStackUIController>(NewCollectionConsts::NEW_COLLECTION_CARD_STACK_SCENE);
}

NewCollectionShredUIController* ShredView() { return RouteSteps::FromScene<NewCollectionShredUIController>(NewCollectionConsts::NEW_COLLECTION_SHRED_SCENE); }

// A missing text reads as an empty string, which lets the conditions below treat "no label" and
// "label not filled yet" alike.
std::string TextOf(const Handle<Text>& text) { return text.Get() ? text.Get()->GetText() : std::string(); }

}  // namespace ShredRouteSteps

Task<> ShredRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ShredRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await CollectionSteps::OpenFirstSetAsync(Steps::STEPS)) co_return;
    // All three are fetched once and used across the later waits, so the collection's root scene
    // has to stay loaded while the stack and shred scenes open above it.
    auto* products = RouteSteps::FromScene<Collection::NewCollectionProductsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* designs = RouteSteps::FromScene<Collection::ProductDetailsService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    auto* stack = RouteSteps::FromScene<Collection::NewCollectionCardStackService>(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE);
    if (!products || !designs || !stack) {
        Log::Error("no collection to walk the shred with", LOG);
        co_return;
    }
    const auto listed = CollectionSteps::DesignsListed(*products);
    // The loop below dereferences the product list without a test; it relies on this wait having
    // succeeded.
    if (!co_await Steps::STEPS.WaitForAsync(listed, "the set's card designs")) co_return;
    // A design with duplicates, so that keeping one leaves something to shred.
    std::string ian;
    // The first match wins: with counts of 1, 1 and 3, the third design is taken, and keeping one
    // copy leaves two to shred. Entries without a card model or an IAN are passed over, as the
    // details cannot be opened for them.
    for (const auto& product : *products->ProductsRx().Value()) {
        if (product.CardModel && product.CardModel->IAN && product.CardModel->Count > 1) {
            ian = *product.CardModel->IAN;
            break;
        }
    }
    if (ian.empty()) {
        Log::Error("the first set has no design with duplicates", LOG);
        co_return;
    }
    // The details are opened through the service, not by a tap on the design, so the design need
    // not be scrolled into view.
    designs->Open(ian, Collection::ItemNavTab::Overview);
    const auto stackButton = [] {
        const auto* parts = Steps::DetailsParts();
        return parts ? Steps::Usable(parts->StackButton) : nullptr;
    };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return stackButton() != nullptr; }, "the design's stack button")) co_return;
    co_await Steps::STEPS.SettleAsync();
    // The copies arrive in the service and the count is written by the view, so both are checked.
    // The log line after the tap reads that count and would otherwise print it empty or reach for
    // a view that is not there.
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
    // The stack's button is tapped until the shred scene offers a usable mode button, which shows
    // both that the scene has loaded and that it accepts input.
    if (!co_await Steps::STEPS.TapUntilAsync(shredButton, "the stack's shred button", [&] { return modeButton() != nullptr; }, "the shred's mode choice"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    const auto confirmButton = [] {
        auto* view = Steps::ShredView();
        return view ? Steps::Usable(view->GetParts().ConfirmShredAllDuplicateCardsButton) : nullptr;
    };
    // The preview counts as ready once the confirm button can be pressed and the match text is
    // both visible and filled. Text left in a hidden label does not pass.
    const auto previewed = [&] {
        auto* view = Steps::ShredView();
        return view && confirmButton() && Steps::Shown(view->GetParts().CardsMatchFoundCountText) &&
               !Steps::TextOf(view->GetParts().CardsMatchFoundCountText).empty();
    };
    if (!co_await Steps::STEPS.TapUntilAsync(modeButton, "the all-duplicates mode", previewed, "the duplicates preview")) co_return;
    Log::Info("the duplicates preview keeps " + Steps::TextOf(Steps::ShredView()->GetParts().KeepQuantityCount) + ": " +
                  Steps::TextOf(Steps::ShredView()->GetParts().CardsMatchFoundCountText),
              LOG);
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);

    // The popup's container is checked before its button, so the button counts only while the
    // popup itself is open.
    const auto popupConfirm = [] {
        auto* view = Steps::ShredView();
        return view && Steps::Shown(view->GetParts().ShredDuplicateConfirmPopupContainer) ? Steps::Usable(view->GetParts().ShredDuplicateConfirmButton)
                                                                                         : nullptr;
    };
    // This first button only opens the confirmation; the shred follows from the popup's own button
    // in the next step.
    if (!co_await Steps::STEPS.TapUntilAsync(confirmButton, "the shred button", [&] { return popupConfirm() != nullptr; }, "the shred's confirmation"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The reward overlay is taken as the proof that the shred went through, so the success line is
    // logged only after it has opened.
    if (!co_await Steps::STEPS.TapUntilAsync(popupConfirm, "the confirmation's confirm button", RouteSteps::RewardOverlayOpen, "the shred's rewards"))
        co_return;
    Steps::STEPS.Reached("the duplicates were shredded");
    if (!co_await Steps::STEPS.WaitForAsync([] { return !RouteSteps::RewardOverlayOpen(); }, "the end of the reward overlay", 60.0, false)) co_return;
    // Once the rewards are closed, the shred scene is expected back at its mode choice. Waiting
    // for that panel keeps the quit below from being sent while the scene is still changing.
    const auto choiceAgain = [] {
        auto* view = Steps::ShredView();
        return view && Steps::Shown(view->GetParts().ShredModeSelectionPanel) != nullptr;
    };
    if (!co_await Steps::STEPS.WaitForAsync(choiceAgain, "the shred's mode choice again")) co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);

    // The quit goes through the layout service, as a click on the footer would. The shred scene
    // must then be unloaded before the way home starts, because that walk begins from the stack.
    layout->TriggerClick(Layout::LayoutClickType::Quit);
    if (!co_await Steps::STEPS.WaitForAsync([] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_SHRED_SCENE) == nullptr; },
                                            "the stack after the shred"))
        co_return;
    // The stack, then the design's details, show the quit footer.
    co_await Steps::STEPS.QuitBackHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted
