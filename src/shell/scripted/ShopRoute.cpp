/*
 * Walks from the dashboard into the shop and buys the showcase's first two bundles, one after the
 * other. Lookups by scene name and object path feed the visibility tests, and those tests are the
 * predicates that the waits poll once a frame; taps land on the centre of the object found. One
 * purchase runs from the bundle's buy button to the end of the reward overlay, for position 0 and
 * then for position 1, with the carousel's next button pressed in between. Apart from the retried
 * taps that open the buy popup, a wait that times out ends the walk, so the second purchase needs
 * the first to have finished.
 */
#include "shell/scripted/ShopRoute.h"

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
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shop/NewShopScene.h"
#include "shop/content/NewShopContentService.h"
#include "shop/purchase/NewShopBuyPopupManager.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace ShopRouteSteps {

// In these paths the first segment names a root object of the scene and the rest leads down from
// it. Find splits them at the first slash.
constexpr const char* SHOP_TAB = "LayoutCanvas/TabFooter/Body/Shop";
constexpr const char* SHOWCASE = "NewShopCanvas/Showcase/ShowcaseContainer";
constexpr const char* NEXT = "NewShopCanvas/Showcase/NextButton";
constexpr const char* BUY_PANEL = "NewShopCanvas/BuyPopup/BuyPanel";
constexpr const char* BUY_BUTTON = "NewShopCanvas/BuyPopup/BuyPanel/BuyButton";
constexpr const char* PENDING = "NewShopCanvas/PendingPaymentPopup";
constexpr const char* POPUP_BUTTONS = "PopupCanvas/Popup/Panel/Container/Buttons";
constexpr double SETTLE_SECONDS = 0.8;
// How long one tap gets to bring up the buy popup. With MAX_TAPS at 5 and a pause of 0.8 s before
// each tap, the tries last about 5 x 4.8 = 24 s before the purchase is given up.
constexpr double RETRY_SECONDS = 4.0;
constexpr int MAX_TAPS = 5;

// Makes no visibility test of its own; Visible adds one for callers that need it. A missing
// engine, an unloaded scene and an unknown root all give null, so this can be polled while a scene
// is still coming up.
GameObject* Find(std::string_view scene, const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    Scene* loaded = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    if (!loaded || !loaded->IsLoaded()) return nullptr;
    // "NewShopCanvas/PendingPaymentPopup" splits into the root NewShopCanvas and the rest
    // PendingPaymentPopup. Without a slash, as in "NewRewardCanvas", substr(0, npos) keeps the
    // whole path and the root itself is the result.
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        // The first root with the right name settles the answer; a second root of the same name is
        // not tried.
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

bool Visible(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

void Tap(GameObject& object, const std::string& name) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    // Without a RectTransform there is no area to aim at, so neither a tap nor a log line is made.
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and (300,
    // 100) give a tap at (200, 70).
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, ShopRoute::LOG);
}

// The arguments are taken by value because the coroutine suspends and needs its own copies in its
// frame. The predicate is tested before the clock, so a state that already holds returns true
// without waiting a frame, and one that turns true on the very frame the limit passes still
// counts. A quiet wait leaves out the error line, for callers that try again.
Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, double seconds = ShopRoute::WAIT_SECONDS, bool quiet = false) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            if (!quiet) Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", ShopRoute::LOG);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

Task<> PauseAsync() {
    const double until = Platform::Time::UnscaledTime() + SETTLE_SECONDS;
    while (Platform::Time::UnscaledTime() < until) co_await NextFrame();
}

// The buy button of the carousel's bundle at that position, when it is the one shown.
GameObject* BundleBuyButton(int position) {
    GameObject* container = Find(Scenes::Main::NewShop::NewShopScene::NAME, SHOWCASE);
    if (!container) return nullptr;
    // Positions count the children without the template: with BundleTemplate, A and B, position 0
    // is A and position 1 is B. Hidden children still count.
    int seen = 0;
    for (int i = 0; i < container->GetTransform().ChildCount(); ++i) {
        auto& child = container->GetTransform().GetChild(i).GetGameObject();
        if (child.Name() == "BundleTemplate") continue;
        if (seen++ != position) continue;
        GameObject* buy = UiTreeQuery::FindByPath(child, "BuyButton");
        // A hidden button at the wanted position gives null, not the next bundle's button. Waits
        // on this function therefore hold until the carousel shows that bundle.
        return buy && UiTreeQuery::IsVisible(*buy) ? buy : nullptr;
    }
    return nullptr;
}

// Judged by the popup's row of buttons; its text plays no part.
bool ConfirmationShown() {
    GameObject* row = Find("PopupScene", POPUP_BUTTONS);
    return row && UiTreeQuery::IsVisible(*row);
}

// The showcase's item at that position, as the shop holds it.
std::optional<Scenes::Main::NewShop::Common::Models::NewShopItemModel> ShowcaseItem(int position) {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::NewShop::NewShopScene::NAME) : nullptr;
    auto* content = scene && scene->Container()
                        ? scene->Container()->TryResolve<Scenes::Main::NewShop::Services::NewShopContentService>()
                        : nullptr;
    if (!content || !content->Content().Value()) return std::nullopt;
    for (const auto& section : content->Content().Value()->Sections) {
        if (section.Type != DTO::TcgApi::EShopSection::SHOWCASE) continue;
        // Rows are counted through as one sequence: with rows of two and three items, position 2
        // is the first item of the second row. The order has to match that of the bundles in the
        // carousel, since BuyBundleAsync uses one position for both.
        int seen = 0;
        for (const auto& row : section.Rows)
            for (const auto& item : row)
                if (seen++ == position) return item;
    }
    return std::nullopt;
}

// Resolved anew for each purchase, because the shop reloads in between.
Scenes::Main::NewShop::Popups::Buy::NewShopBuyPopupManager* BuyFlow() {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::NewShop::NewShopScene::NAME) : nullptr;
    return scene && scene->Container() ? scene->Container()->TryResolve<Scenes::Main::NewShop::Popups::Buy::NewShopBuyPopupManager>()
                                       : nullptr;
}

bool RewardOverlayOpen() { return Find("NewRewardScene", "NewRewardCanvas") != nullptr; }

// One bundle from its buy button to the end of the purchase: the popup closed and the rewards gone through.
Task<bool> BuyBundleAsync(int position, std::string what) {
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    if (!co_await WaitForAsync([&] { return BundleBuyButton(position) != nullptr; }, what + "'s buy button")) co_return false;
    bool opened = false;
    // The button is looked up again for each try, and a try that finds none still waits for the
    // popup. These waits are quiet, so a failure is logged once, after the last try.
    for (int tap = 0; tap < MAX_TAPS && !opened; ++tap) {
        co_await PauseAsync();
        if (GameObject* buy = BundleBuyButton(position)) Tap(*buy, what + " buy button");
        opened = co_await WaitForAsync([&] { return Visible(shop, BUY_PANEL); }, "the buy popup", RETRY_SECONDS, true);
    }
    if (!opened) {
        Log::Error("the buy popup did not show for " + what, ShopRoute::LOG);
        co_return false;
    }
    co_await PauseAsync();
    Tap(*Find(shop, BUY_BUTTON), "the buy popup's buy button");
    // The popup must be seen to appear before its disappearance means anything. Without this wait
    // the next one would pass at once, before the popup had come up.
    if (!co_await WaitForAsync([] { return ConfirmationShown(); }, "the purchase confirmation")) co_return false;
    // The scripted player answers a popup with its first button, here cancel: once it has, the route
    // confirms as the second button would.
    if (!co_await WaitForAsync([] { return !ConfirmationShown(); }, "the answer to the confirmation")) co_return false;
    // The item is a copy, so it stays usable across the waits below even when the shop's content
    // is replaced.
    const auto item = ShowcaseItem(position);
    auto* flow = BuyFlow();
    if (!item || !flow) {
        Log::Error("no showcase item or buy flow to confirm " + what + " with", ShopRoute::LOG);
        co_return false;
    }
    Log::Info("confirming the purchase of " + item->Sku, ShopRoute::LOG);
    flow->ConfirmBuy(*item);
    // The purchase counts as over when the buy panel and the pending popup are both out of sight;
    // either one still showing keeps the wait going, for up to 60 s.
    if (!co_await WaitForAsync([&] { return !Visible(shop, BUY_PANEL) && !Visible(shop, PENDING); }, "the end of the purchase of " + what, 60.0))
        co_return false;
    // Gives the reward overlay time to open. Otherwise its absence just before opening would be
    // taken for its end.
    co_await PauseAsync();
    if (!co_await WaitForAsync([] { return !RewardOverlayOpen(); }, "the end of the reward overlay", 60.0)) co_return false;
    Log::Info(what + " bought", ShopRoute::LOG);
    co_return true;
}

}  // namespace ShopRouteSteps

Task<> ShopRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ShopRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    if (!co_await Steps::WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    // The shop tab is part of the footer, so without a footer there would be nothing to tap. The
    // wait below gives it time to appear.
    if (!Steps::Visible("LayoutScene", Steps::SHOP_TAB)) {
        Log::Info("the dashboard shows no footer: showing it with the arena tab", LOG);
        layout->ShowFooter(std::make_shared<Layout::LayoutFooterModel>(Layout::LayoutFooterTab::Arena));
    }
    if (!co_await Steps::WaitForAsync([] { return Steps::Visible("LayoutScene", Steps::SHOP_TAB); }, "the footer's shop tab")) co_return;
    co_await Steps::PauseAsync();
    Steps::Tap(*Steps::Find("LayoutScene", Steps::SHOP_TAB), "the shop tab");
    const std::string_view shop = Scenes::Main::NewShop::NewShopScene::NAME;
    if (!co_await Steps::WaitForAsync([&] { return navigation->CurrentSceneName() == shop && !navigation->IsBusy(); }, "the shop")) co_return;
    Log::Info(std::string(shop) + " loaded", LOG);
    // On false the reason is already in the log, so the walk just ends.
    if (!co_await Steps::BuyBundleAsync(0, "the showcase's Rir bundle")) co_return;
    // The reload after the purchase shows the carousel's first bundle again.
    if (!co_await Steps::WaitForAsync([] { return Steps::BundleBuyButton(0) != nullptr; }, "the reloaded showcase")) co_return;
    co_await Steps::PauseAsync();
    Steps::Tap(*Steps::Find(shop, Steps::NEXT), "the showcase's next button");
    // Needs no separate wait for the carousel to turn: the purchase starts by waiting for the
    // button at position 1 to become visible.
    if (!co_await Steps::BuyBundleAsync(1, "the showcase's money bundle")) co_return;
    Log::Info("both purchases done", LOG);
}

}  // namespace VMR::Core::Services::Scripted
