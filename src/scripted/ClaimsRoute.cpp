/*
 * Walks the shop once, as a coroutine: open it from the dashboard, claim, wait for the reload,
 * convert, confirm, and leave by the Arena tab. The helpers look up the scene, its container and
 * its objects again on each call instead of keeping them across a co_await, so a shop that is not
 * there yet reads as null or false and the running wait simply asks again. A wait that fails ends
 * the walk through co_return, so each later step may rely on the earlier ones having been seen to
 * happen.
 */
#include "scripted/ClaimsRoute.h"

#include <string>

#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/RouteSteps.h"
#include "shop/NewShopScene.h"
#include "shop/content/NewShopContentService.h"
#include "shop/sections/NewShopSectionsController.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace ClaimsRouteSteps {

constexpr const char* RIR_BLOCK = "NewShopCanvas/Body/List/ArksBlock";
constexpr const char* RIR_CLAIM = "NewShopCanvas/Body/List/ArksBlock/Claim";
constexpr const char* RIR_CONVERT = "NewShopCanvas/Body/List/ArksBlock/Convert";
constexpr const char* CONVERT_POPUP = "NewShopCanvas/ConvertPopup/ConvertPanel";
constexpr const char* CONVERT_CONFIRM = "NewShopCanvas/ConvertPopup/ConvertPanel/ConfirmButton";
const RouteSteps STEPS{ClaimsRoute::LOG, ClaimsRoute::WAIT_SECONDS};

Scene* ShopScene() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Scenes().GetSceneByName(Scenes::Main::NewShop::NewShopScene::NAME) : nullptr;
}
// Resolved from the shop scene's own container, not from the one handed to WalkAsync; null as long
// as the scene or its container is absent.
template <class T>
T* InShop() {
    Scene* scene = ShopScene();
    return scene && scene->Container() ? scene->Container()->TryResolve<T>() : nullptr;
}
// The address serves as an identity only: WalkAsync compares it before and after the claim and
// never reads through it. Null while the service or its content is missing.
const void* ShownContent() {
    auto* content = InShop<Scenes::Main::NewShop::Services::NewShopContentService>();
    return content ? content->Content().Value().get() : nullptr;
}
bool Usable(const char* path) {
    GameObject* object = RouteSteps::Find(Scenes::Main::NewShop::NewShopScene::NAME, path);
    auto* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->IsInteractable() && RouteSteps::Visible(Scenes::Main::NewShop::NewShopScene::NAME, path);
}

// The Rir block in the middle of the list's viewport, as a player's swipe would leave it.
bool ScrollToRirBlock() {
    auto* sections = InShop<Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController>();
    GameObject* block = RouteSteps::Find(Scenes::Main::NewShop::NewShopScene::NAME, RIR_BLOCK);
    const auto* rect = block ? RectTransform::Of(&block->GetTransform()) : nullptr;
    if (!sections || !rect) return false;
    // The sign is turned because the block hangs below the list's top: at an anchored y of -1200
    // the position handed over is 1200 - 300 = 900. True means only that the position was set, so
    // callers still test what shows.
    sections->SetScrollRectVerticalPos(-rect->AnchoredPosition().y - 300);
    return true;
}

// A button of the Rir block is brought into view while it is waited for: a list laid out again after the
// first scroll (its content shown once more) leaves the block outside the viewport.
Task<bool> TapAndWaitAsync(const char* path, std::string name, std::function<bool()> shown, std::string what, bool inRirBlock = true) {
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    // Captured by value because the wait outlives this statement; path must point to storage that
    // lasts as long, as the constants above do.
    std::function<bool()> usable = [path, inRirBlock] {
        // Scrolls only while the button cannot be used, so a list already in place is not moved
        // again just before the tap.
        if (inRirBlock && !Usable(path)) ScrollToRirBlock();
        return Usable(path);
    };
    if (!co_await STEPS.WaitForAsync(std::move(usable), name)) co_return false;
    co_return co_await STEPS.TapUntilAsync([shop, path] { return RouteSteps::Find(shop, path); }, name, std::move(shown), std::move(what));
}

}  // namespace ClaimsRouteSteps

Task<> ClaimsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ClaimsRouteSteps;
    // Testing navigation alone stands for both: layout is dereferenced in the next step, so the
    // two have to be resolved together.
    const auto [navigation, layout] = Steps::STEPS.ResolveFooterWalk(container);
    if (!navigation) co_return;
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    if (!co_await Steps::STEPS.OpenFromDashboardAsync(*navigation, *layout, RouteSteps::SHOP_TAB, "shop tab", std::string(shop), "the shop"))
        co_return;
    // The content is tested first, so the scroll is tried only once the shop has something to lay
    // out.
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::ShownContent() != nullptr && Steps::ScrollToRirBlock(); }, "the Rir block"))
        co_return;
    co_await Steps::STEPS.SettleAsync();

    // Must be read before the tap: read after it, the pointer could already be the reloaded
    // content, and the wait below would look for yet another change.
    const void* before = Steps::ShownContent();
    if (!co_await Steps::TapAndWaitAsync(Steps::RIR_CLAIM, "the daily Rir claim", [] { return RouteSteps::RewardOverlayOpen(); }, "the claim's rewards"))
        co_return;
    if (!co_await Steps::STEPS.WaitForAsync([before] { return Steps::ShownContent() != before; }, "the reloaded shop", 60.0, false)) co_return;
    if (!co_await Steps::STEPS.WaitForAsync([] { return !RouteSteps::RewardOverlayOpen(); }, "the end of the reward overlay", 60.0, false)) co_return;
    Steps::STEPS.Reached("daily Rir claimed, shop reloaded");

    co_await Steps::STEPS.SettleAsync();
    Steps::ScrollToRirBlock();
    if (!co_await Steps::TapAndWaitAsync(Steps::RIR_CONVERT, "the Vudoru conversion", [shop] { return Steps::STEPS.Visible(shop, Steps::CONVERT_POPUP); },
                                         "the conversion popup"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // The confirm button belongs to the popup and not to the list, hence the false: waiting for it
    // must not scroll the list behind.
    if (!co_await Steps::TapAndWaitAsync(Steps::CONVERT_CONFIRM, "the conversion's confirm button", [] { return RouteSteps::RewardOverlayOpen(); },
                                         "the conversion's rewards", false))
        co_return;
    if (!co_await Steps::STEPS.WaitForAsync([] { return !RouteSteps::RewardOverlayOpen(); }, "the end of the reward overlay", 60.0, false)) co_return;
    Steps::STEPS.Reached("Vudoru converted");

    // Back through the footer's Arena tab: the next route of a run starts from the dashboard.
    if (!co_await Steps::STEPS.ArenaTabUntilDashboardAsync(*navigation)) co_return;
    Steps::STEPS.Reached("back on the dashboard");
}

}  // namespace VMR::Core::Services::Scripted
