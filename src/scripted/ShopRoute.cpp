/*
 * Buys two bundles from the shop's showcase and walks back to the dashboard, as one chain of
 * awaited steps. The walk runs the same purchase routine for each bundle, and a step that answers
 * false ends it there, with nothing undone. The helpers keep no state: they look up objects, items
 * and services again by scene name and path at each call, because the shop reloads after a
 * purchase. What shows on screen decides when to go on, but the purchase itself is confirmed
 * through the shop's own buy flow, not by a tap.
 */
#include "scripted/ShopRoute.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/RouteSteps.h"
#include "shop/NewShopScene.h"
#include "shop/content/NewShopContentService.h"
#include "shop/purchase/NewShopBuyPopupManager.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace ShopRouteSteps {

// Paths are matched by object name, so they have to follow the scene's hierarchy. If the showcase
// container is renamed, the walk sees a bundle that never appears, and its wait runs out.
constexpr const char* SHOWCASE = "NewShopCanvas/Body/List/Top/Showcase/ShowcaseContainer";
constexpr const char* NEXT = "NewShopCanvas/Body/List/Top/Showcase/NextButton";
constexpr const char* BUY_PANEL = "NewShopCanvas/BuyPopup/BuyPanel";
constexpr const char* BUY_BUTTON = "NewShopCanvas/BuyPopup/BuyPanel/BuyButton";
constexpr const char* PENDING = "NewShopCanvas/PendingPaymentPopup";
constexpr const char* POPUP_BUTTONS = "PopupCanvas/Popup/Panel/Container/Buttons";
const RouteSteps STEPS{ShopRoute::LOG, ShopRoute::WAIT_SECONDS};

GameObject* Find(std::string_view scene, const std::string& path) { return RouteSteps::Find(scene, path); }
bool Visible(std::string_view scene, const std::string& path) { return RouteSteps::Visible(scene, path); }
void Tap(GameObject& object, const std::string& name) { STEPS.Tap(object, name); }

// The buy button of the carousel's bundle at that position, when it is the one shown.
GameObject* BundleBuyButton(int position) {
    GameObject* container = Find(Scenes::Main::NewShop::NewShopScene::NAME, SHOWCASE);
    if (!container) return nullptr;
    // Position counts real bundles only. With the children BundleTemplate, A and B, position 1
    // passes over the template uncounted, counts A as 0 and stops at B. If B's button is hidden,
    // the answer is null and no other child is tried.
    int seen = 0;
    for (int i = 0; i < container->GetTransform().ChildCount(); ++i) {
        auto& child = container->GetTransform().GetChild(i).GetGameObject();
        if (child.Name() == "BundleTemplate") continue;
        if (seen++ != position) continue;
        GameObject* buy = UiTreeQuery::FindByPath(child, "BuyButton");
        return buy && UiTreeQuery::IsVisible(*buy) ? buy : nullptr;
    }
    return nullptr;
}

// Looks only at the button row of the popup scene, not at which popup it belongs to, so any popup
// with that row counts as the confirmation.
bool ConfirmationShown() {
    GameObject* row = Find("PopupScene", POPUP_BUTTONS);
    return row && UiTreeQuery::IsVisible(*row);
}

// The showcase's item at that position, as the shop holds it.
std::optional<Scenes::Main::NewShop::Common::Models::NewShopItemModel> ShowcaseItem(int position) {
    // The service lives in the shop scene's own container, so it can be reached only while that
    // scene is loaded. The item is returned by value and stays usable if the shop reloads its
    // content.
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::NewShop::NewShopScene::NAME) : nullptr;
    auto* content = scene && scene->Container()
                        ? scene->Container()->TryResolve<Scenes::Main::NewShop::Services::NewShopContentService>()
                        : nullptr;
    if (!content || !content->Content().Value()) return std::nullopt;
    for (const auto& section : content->Content().Value()->Sections) {
        if (section.Type != DTO::TcgApi::EShopSection::SHOWCASE) continue;
        // Counts items across rows: with rows of two and one, position 2 is the item of the second
        // row. The count starts again at zero in each showcase section.
        int seen = 0;
        for (const auto& row : section.Rows)
            for (const auto& item : row)
                if (seen++ == position) return item;
    }
    return std::nullopt;
}

// Null when the engine, the shop scene, its container or the manager is not there; the caller has
// to test for it.
Scenes::Main::NewShop::Popups::Buy::NewShopBuyPopupManager* BuyFlow() {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::NewShop::NewShopScene::NAME) : nullptr;
    return scene && scene->Container() ? scene->Container()->TryResolve<Scenes::Main::NewShop::Popups::Buy::NewShopBuyPopupManager>()
                                       : nullptr;
}

// One bundle from its buy button to the end of the purchase: the popup closed and the rewards gone through.
Task<bool> BuyBundleAsync(int position, std::string what) {
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    // The button may be hidden or not built yet, for instance while the carousel still moves, so
    // it has to show before the tapping starts.
    if (!co_await STEPS.WaitForAsync([&] { return BundleBuyButton(position) != nullptr; }, what + "'s buy button")) co_return false;
    if (!co_await STEPS.TapUntilAsync([position] { return BundleBuyButton(position); }, what + " buy button",
                                      [shop] { return Visible(shop, BUY_PANEL); }, "the buy popup"))
        co_return false;
    co_await STEPS.SettleAsync();
    Tap(*Find(shop, BUY_BUTTON), "the buy popup's buy button");
    // The popup must be seen first: the next wait, for its absence, would otherwise pass at once,
    // before the confirmation had opened.
    if (!co_await STEPS.WaitForAsync([] { return ConfirmationShown(); }, "the purchase confirmation")) co_return false;
    // The scripted player answers a popup with its first button, here cancel: once it has, the route
    // confirms as the second button would.
    if (!co_await STEPS.WaitForAsync([] { return !ConfirmationShown(); }, "the answer to the confirmation")) co_return false;
    // The position that chose the button now chooses the item, so the carousel's children and the
    // showcase's items have to be in the same order. A mismatch would confirm another bundle than
    // the one tapped.
    const auto item = ShowcaseItem(position);
    auto* flow = BuyFlow();
    if (!item || !flow) {
        Log::Error("no showcase item or buy flow to confirm " + what + " with", ShopRoute::LOG);
        co_return false;
    }
    Log::Info("confirming the purchase of " + item->Sku, ShopRoute::LOG);
    flow->ConfirmBuy(*item);
    // Both have to be gone: a closed buy panel alone would count as the end while the pending
    // payment popup still shows.
    if (!co_await STEPS.WaitForAsync([&] { return !Visible(shop, BUY_PANEL) && !Visible(shop, PENDING); }, "the end of the purchase of " + what, 60.0, false))
        co_return false;
    // The next wait passes at once when no reward overlay is open, so the shop gets a moment here
    // for the overlay to appear.
    co_await STEPS.SettleAsync();
    if (!co_await STEPS.WaitForAsync([] { return !RouteSteps::RewardOverlayOpen(); }, "the end of the reward overlay", 60.0, false)) co_return false;
    Log::Info(what + " bought", ShopRoute::LOG);
    co_return true;
}

}  // namespace ShopRouteSteps

Task<> ShopRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ShopRouteSteps;
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    if (!co_await Steps::STEPS.OpenFromDashboardAsync(*navigation, *layout, RouteSteps::SHOP_TAB, "shop tab", std::string(shop), "the shop"))
        co_return;
    Log::Info(std::string(shop) + " loaded", LOG);
    if (!co_await Steps::BuyBundleAsync(0, "the showcase's Rir bundle")) co_return;
    // The reload after the purchase shows the carousel's first bundle again.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::BundleBuyButton(0) != nullptr; }, "the reloaded showcase")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::Tap(*Steps::Find(shop, Steps::NEXT), "the showcase's next button");
    // The tap on the next button brings this bundle into view; until its buy button is visible,
    // the lookup for position 1 answers null and the purchase waits.
    if (!co_await Steps::BuyBundleAsync(1, "the showcase's money bundle")) co_return;
    Steps::STEPS.Reached("both purchases done");
    // Back through the footer's Arena tab: the next route of a run starts from the dashboard.
    if (!co_await Steps::STEPS.ArenaTabUntilDashboardAsync(*navigation)) co_return;
    Steps::STEPS.Reached("back on the dashboard");
}

}  // namespace VMR::Core::Services::Scripted
