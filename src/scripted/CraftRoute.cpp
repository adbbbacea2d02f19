/*
 * Powers up one copy to the target rank and awakens another, driving the real screens from the
 * global card list through the item page to the craft view and back. The finders return an object
 * only while it can be used, so one function serves both as the wait's condition and as the tap's
 * target. Two event counters in WalkAsync tell when the craft operations have ended, which the
 * screens alone do not. The order matters: each copy is searched for in the list, so the walk must
 * be back there before the second one, and it restores the set mode before going home.
 */
#include "scripted/CraftRoute.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "cards/CardModel.h"
#include "collection/operations/CraftRewardUIController.h"
#include "collection/pages/item/ItemDetailsRules.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/pages/sets/NewCollectionSetsScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "craft/AwakeCardInfo.h"
#include "craft/CraftController.h"
#include "craft/CraftManager.h"
#include "craft/CraftNumberWidget.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;
namespace Collection = Scenes::Main::NewCollection;
namespace CraftScene = Scenes::Main::Craft::Scene;

namespace CraftRouteSteps {

const RouteSteps STEPS{CraftRoute::LOG, CraftRoute::WAIT_SECONDS};

// The three overloads take a plain pointer, an object's handle or a component's handle; each
// passes null through, so finders can nest them without testing first.
GameObject* Shown(GameObject* object) { return object && object->ActiveInHierarchy() ? object : nullptr; }

GameObject* Shown(const Handle<GameObject>& part) { return Shown(part.Get()); }

template <class T>
GameObject* Shown(const Handle<T>& part) {
    T* found = part.Get();
    return found ? Shown(&found->GetGameObject()) : nullptr;
}

Collection::Branches::Sets::NewCollectionSetsController* Sets() {
    return RouteSteps::FromScene<Collection::Branches::Sets::NewCollectionSetsController>(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
}

GameObject* ModeSwitch() {
    auto* sets = Sets();
    return sets ? Shown(sets->GetParts().ModeSwitch) : nullptr;
}

// Whether the object's centre lies inside the rectangle: the pool keeps rows beyond the scroll view.
bool CentreInside(const GameObject& object, const RectTransform& area) {
    // An object without a rectangle counts as outside, since there is no centre to compare.
    const auto* rect = RectTransform::Of(&object.GetTransform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    const auto bounds = area.GetWorldCorners();
    // Corners 0 and 2 are opposite ones, so their mean is the centre: (0, 0) and (100, 200) give
    // (50, 100). The comparison below is strict, so a centre exactly on the edge is outside.
    const float x = (corners[0].x + corners[2].x) * 0.5f, y = (corners[0].y + corners[2].y) * 0.5f;
    return x > bounds[0].x && x < bounds[2].x && y > bounds[0].y && y < bounds[2].y;
}

// A copy in view in the global list that the craft view takes without a chain step before it: off-chain,
// unlocked, craftable, of a rank the predicate accepts.
GameObject* ShownCopy(const std::function<bool(int rank)>& rank) {
    auto* sets = Sets();
    auto* pooler = sets ? sets->Pooler() : nullptr;
    const ScrollRect* scroll = sets ? sets->GetParts().GlobalCardsScroll.Get() : nullptr;
    const RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    // A scroll view with no viewport of its own is measured by its own rectangle instead.
    if (scroll && !view) view = RectTransform::Of(&scroll->GetTransform());
    if (!pooler || !view) return nullptr;
    for (const auto& handle : pooler->GetEntries()) {
        auto* entry = handle.Get();
        const auto& card = entry ? entry->Model : nullptr;
        // Pooled entries may hold no card, be inactive or lie outside the view, so these tests
        // come before the card's own.
        if (!card || !Shown(&entry->GetGameObject()) || !CentreInside(entry->GetGameObject(), *view)) continue;
        if (card->BlockchainState != DTO::TcgCommon::BlockchainState::NOT_MINTABLE || card->IsLocked) continue;
        if (!Collection::Branches::ItemDetails::ItemDetailsRules::CardIsCraftable(*card, card->IsLocked) || !Scenes::Main::Craft::CraftManager::CanCraftCard(*card))
            continue;
        // The rank is asked last, and the first match in the pool's order wins. The entry's object
        // is returned and not the card, because it becomes the tap target.
        if (rank(card->Rank)) return &entry->GetGameObject();
    }
    return nullptr;
}

Collection::Branches::ItemDetails::ItemDetailsUIController* Page() {
    return RouteSteps::FromScene<Collection::Branches::ItemDetails::ItemDetailsUIController>(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE);
}

CraftScene::CraftController* Craft() { return RouteSteps::FromScene<CraftScene::CraftController>(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE); }

GameObject* CraftButton() {
    auto* page = Page();
    // A craft button under a showing lock panel is reported as missing, so OpenCraftAsync keeps
    // waiting for it and does not tap it.
    return page && !Shown(page->GetParts().CraftLockPanel) ? Shown(page->GetParts().CraftButton) : nullptr;
}

bool CraftShown() {
    auto* craft = Craft();
    return craft && Shown(craft->CraftGlobalContainer());
}

GameObject* Number(int rank) {
    auto* craft = Craft();
    // Ranks count from 1 and widgets from 0: rank 4 needs at least four widgets and reads index 3.
    // The rank must be 1 or more, as 0 would wrap round in the unsigned index.
    if (!craft || !CraftShown() || static_cast<int>(craft->NumberWidgets().size()) < rank) return nullptr;
    return Shown(craft->NumberWidgets()[static_cast<size_t>(rank - 1)]->GetParts().Button);
}

GameObject* Validation() {
    auto* craft = Craft();
    // While the spinner shows there is no button to give, so a non-null result also tells the walk
    // that the price is in.
    if (!craft || !CraftShown() || Shown(craft->SpinnerSceneObject())) return nullptr;
    const Button* button = craft->GetParts().ValidationButton.Get();
    return button && button->Interactable() ? Shown(&button->GetGameObject()) : nullptr;
}

GameObject* RewardNext() {
    auto* reward = RouteSteps::FromScene<Collection::CraftReward::CraftRewardUIController>(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    const Button* next = reward ? reward->GetParts().NextBtn.Get() : nullptr;
    return next && next->Interactable() ? Shown(&next->GetGameObject()) : nullptr;
}

// Tells only that the scene is not loaded, so it is a sign of having left the page just when the
// page was open before, as in QuitToListAsync.
bool PageGone() { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE) == nullptr; }

// Scrolls the global list on by about a row, as a drag would.
void ScrollOn() {
    auto* sets = Sets();
    ScrollRect* scroll = sets ? sets->GetParts().GlobalCardsScroll.Get() : nullptr;
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    const RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return;
    const auto outer = content->GetWorldCorners();
    const auto inner = view->GetWorldCorners();
    // The distance the content can move: 3000 high in a view of 1000 leaves 2000, so a step of 400
    // lowers the normalized position by 0.2. The position runs from 1 at the top to 0 at the
    // bottom, hence the subtraction and the floor at 0.
    const float travel = (outer[2].y - outer[0].y) - (inner[2].y - inner[0].y);
    // Content that fits the view has nowhere to go, and a travel of zero must not reach the
    // division below.
    if (travel <= 0.0f) return;
    scroll->SetVerticalNormalizedPosition(std::max(0.0f, scroll->VerticalNormalizedPosition() - CraftRoute::SCROLL_STEP / travel));
}

// The pool has its entries before any copy is in: the list shows once its answer is in and its spinner gone.
bool CopiesListed() {
    auto* sets = Sets();
    auto* pooler = sets ? sets->Pooler() : nullptr;
    return pooler && pooler->LoadedCount() > 0 && !pooler->GetEntries().empty() && !Shown(sets->GetParts().CollectionSpinner);
}

// From the global list, scrolled on until such a copy is in view, through its item page to its craft view.
Task<bool> OpenCraftAsync(std::function<GameObject*()> copy, std::string copyName) {
    // Takes its own copy of the finder, which is needed again below by the loop and as the tap's
    // target.
    std::function<bool()> listed = [copy] { return copy() != nullptr; };
    if (!co_await STEPS.WaitForAsync(CopiesListed, "the owned copies")) co_return false;
    // A list filled this frame is laid out only later: until then its rows all read as in view.
    co_await STEPS.SettleAsync();
    // Stops as soon as a copy is in view, or after MAX_SCROLLS steps. Running out is not judged
    // here: the wait that follows decides, and names the copy if it fails.
    for (int step = 0; step < CraftRoute::MAX_SCROLLS && !copy(); ++step) {
        ScrollOn();
        co_await RouteSteps::PauseAsync(0.4);
    }
    if (!co_await STEPS.WaitForAsync(std::move(listed), copyName)) co_return false;
    co_await STEPS.SettleAsync();
    // Asks for the craft button as well as the page, because the next tap needs that button.
    if (!co_await STEPS.TapUntilAsync(copy, copyName, [] { return Page() != nullptr && CraftButton() != nullptr; }, "its item page")) co_return false;
    co_await STEPS.SettleAsync();
    co_return co_await STEPS.TapUntilAsync(CraftButton, "the craft button", CraftShown, "the craft view");
}

// Quits the craft view, then the item page, back to the list.
Task<bool> QuitToListAsync(Layout::LayoutService& layout) {
    // One click closes one level, the craft view first and then the item page; the pause lets the
    // first take effect before the second is sent. Only the final state is checked.
    layout.TriggerClick(Layout::LayoutClickType::Quit);
    co_await RouteSteps::PauseAsync(0.5);
    layout.TriggerClick(Layout::LayoutClickType::Quit);
    co_return co_await STEPS.WaitForAsync(PageGone, "the sets screen after the item page");
}

}  // namespace CraftRouteSteps

Task<> CraftRoute::WalkAsync(DiContainer& container) {
    namespace Steps = CraftRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    auto* craft = container.TryResolve<Craft::CraftService>();
    if (!navigation || !layout || !craft) {
        Log::Error("no navigation, layout or craft service to walk with", LOG);
        co_return;
    }
    // Counted in the walk's own frame, which outlives the subscriptions.
    int powerUps = 0, awakenings = 0;
    // The handlers capture these pointers by value and so write to the counters in the coroutine's
    // frame, across each co_await.
    int* poweredUp = &powerUps;
    int* awakened = &awakenings;
    // Declared after the counters so that it is destroyed before them on each co_return. The
    // subscriptions are made before the first tap, so no event of this walk comes too early to be
    // counted.
    CompositeDisposable subscriptions;
    subscriptions.Add(craft->PowerUpCardEvent().Subscribe([poweredUp](const auto&) { ++*poweredUp; }));
    subscriptions.Add(craft->AwakeCardEvent().Subscribe([awakened](const Craft::AwakeCardInfo&) { ++*awakened; }));

    if (!co_await Steps::STEPS.EnterCollectionAsync(*navigation, *layout)) co_return;
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::ModeSwitch() != nullptr; }, "the sets screen")) co_return;
    co_await RouteSteps::PauseAsync(1.0);
    // Looked up again after the pause, since the object found by the wait may have gone in the
    // meantime.
    if (GameObject* mode = Steps::ModeSwitch()) Steps::STEPS.Tap(*mode, "the global mode switch");

    // A power-up to rank 4.
    const auto belowTarget = [] { return Steps::ShownCopy([](int rank) { return rank < TARGET_RANK; }); };
    // With a target of 4, copies of rank 1 to 3 qualify; one already at 4 has nothing left to gain
    // here.
    if (!co_await Steps::OpenCraftAsync(belowTarget, "an off-chain copy below rank 4")) co_return;
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::Number(TARGET_RANK); }, "the wheel's number 4",
                                             [] { return Steps::Validation() != nullptr; }, "the power-up's price"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // A single tap and not a repeated one: the power-up event, and no change on the screen, tells
    // that the operation went through.
    if (GameObject* validation = Steps::Validation()) Steps::STEPS.Tap(*validation, "the power-up's validation");
    if (!co_await Steps::STEPS.WaitForAsync([poweredUp] { return *poweredUp > 0; }, "the power-up's end")) co_return;
    Steps::STEPS.Reached("the copy is powered up to rank 4");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::QuitToListAsync(*layout)) co_return;
    co_await RouteSteps::PauseAsync(1.0);

    // An awakening of a copy at the top rank.
    const auto topRank = [] { return Steps::ShownCopy([](int rank) { return rank == 5; }); };
    if (!co_await Steps::OpenCraftAsync(topRank, "an off-chain copy of rank 5")) co_return;
    // No number is picked this time: for a copy of rank 5 the validation button is waited for
    // directly.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::Validation() != nullptr; }, "the awakening's price")) co_return;
    co_await Steps::STEPS.SettleAsync();
    if (GameObject* validation = Steps::Validation()) Steps::STEPS.Tap(*validation, "the awakening's validation");
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::RewardNext() != nullptr; }, "the craft reward screen")) co_return;
    Steps::STEPS.Reached("the craft reward screen shows the awakened card");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    const auto rewardGone = [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE) == nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::RewardNext, "the reward screen's next button", rewardGone, "the craft view again")) co_return;
    // Checked after the reward screen has gone, yet an event that came while it still showed is
    // not lost, because the counter keeps it.
    if (!co_await Steps::STEPS.WaitForAsync([awakened] { return *awakened > 0; }, "the awakening's end")) co_return;
    // The awakening's extra rewards come in the reward overlay, which covers the footer until it is closed.
    if (!co_await Steps::STEPS.WaitForAsync([] { return !RouteSteps::RewardOverlayOpen(); }, "the end of the extra rewards' overlay", 60.0, false))
        co_return;
    Steps::STEPS.Reached("the copy is awakened");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::QuitToListAsync(*layout)) co_return;
    // The list loads again before the player leaves it, as it did before each copy was opened.
    if (!co_await Steps::STEPS.WaitForAsync(Steps::CopiesListed, "the owned copies again")) co_return;
    // Left in the set mode, as the next visit of the collection expects it.
    if (!co_await CollectionSteps::SetModeAsync(Steps::STEPS)) co_return;
    // The footer tab is tapped last, once the overlay is closed and the list is back in its set
    // mode.
    co_await Steps::STEPS.ArenaTabHomeAsync(*navigation);
}

}  // namespace VMR::Core::Services::Scripted
