/*
 * Walks the running app from the dashboard through the footer's Inventory tab to the inventory
 * list, then taps the first chest until the booster panel shows, and leaves that panel open. The
 * tile to tap is worked out from two sources: the inventory service's item list says which item is
 * the first chest, and the scene tree gives the tile at the matching place. Waits test a predicate
 * frame after frame up to a time limit, and the walk stops with an error line when one runs out.
 */
#include "shell/scripted/InventoryRoute.h"

#include <functional>
#include <memory>
#include <string>

#include "inventory/screen/InventoryScene.h"
#include "inventory/screen/InventoryService.h"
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
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace InventoryRouteSteps {

constexpr const char* INVENTORY_TAB = "LayoutCanvas/TabFooter/Body/Inventory";
constexpr const char* BOOSTERS_PANEL = "InventoryCanvas/BoostersPanel";
// Past a screen's fade before its first tap.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double RETRY_SECONDS = 4.0;
constexpr int MAX_TAPS = 5;

// "InventoryCanvas/BoostersPanel" becomes the root name "InventoryCanvas" and the remainder
// "BoostersPanel", which is searched for below that root. Null covers no engine, a scene not yet
// loaded and a path that leads nowhere, so callers can poll it while a screen is still coming up.
GameObject* Find(std::string_view scene, const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    Scene* loaded = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    if (!loaded || !loaded->IsLoaded()) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

bool Visible(std::string_view scene, const std::string& path) {
    GameObject* object = Find(scene, path);
    return object && UiTreeQuery::IsVisible(*object);
}

// An object whose transform is not a RectTransform has no corners to aim at: it gets neither a tap
// nor a log line.
void Tap(GameObject& object, const std::string& name) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, InventoryRoute::LOG);
}

// True once the predicate holds; false when the wait ran out, with an error line unless it is quiet.
Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what, double seconds = InventoryRoute::WAIT_SECONDS,
                        bool quiet = false) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    // Testing the predicate ahead of the time limit gives it one more chance after the last frame,
    // before the wait is given up.
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            if (quiet) co_return false;
            Log::Error(what + " did not show within " + std::to_string(static_cast<int>(seconds)) + " s", InventoryRoute::LOG);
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

// The service comes from the inventory scene's own container, not from the one the route was
// started with, so it is null until that scene exists and has a container. It is fetched anew on
// each call.
Scenes::Main::Inventory::Service::InventoryService* InventoryState() {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::Inventory::InventoryScene::NAME) : nullptr;
    return scene && scene->Container() ? scene->Container()->TryResolve<Scenes::Main::Inventory::Service::InventoryService>() : nullptr;
}

// The list tile of the first chest: chests sit in their group's container in list order.
GameObject* FirstChestTile() {
    auto* service = InventoryState();
    // No service or no list yet reads as "no tile", which makes the polling caller try again on
    // the next frame.
    if (!service || !service->CurrentItems()) return nullptr;
    const auto& items = *service->CurrentItems();
    // Maps an item's state to the name of the container that holds its tile. A state other than
    // the two named here falls into "EternalContainer".
    auto groupOf = [](DTO::TcgCommon::BlockchainState state) {
        using DTO::TcgCommon::BlockchainState;
        return state == BlockchainState::MINTABLE       ? std::string("FlexContainer")
               : state == BlockchainState::NOT_MINTABLE ? std::string("StaticContainer")
                                                        : std::string("EternalContainer");
    };
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Type != DTO::TcgCommon::LootType::CARD_CHEST) continue;
        const std::string group = groupOf(items[i].BlockchainSate);
        int position = 0;
        // Counts the earlier items of the same group, whatever their loot type, because they take
        // up tiles in the same container. With a chest at index 3 and states mintable, not
        // mintable, mintable, mintable, the items at 0 and 2 precede it in "FlexContainer", so its
        // position is 2, the third child.
        for (size_t j = 0; j < i; ++j) position += groupOf(items[j].BlockchainSate) == group ? 1 : 0;
        // While the container is missing or has too few children for that position, the result is
        // null. The search does not go on to a later chest, so the first one is waited for.
        GameObject* container = Find(Scenes::Main::Inventory::InventoryScene::NAME, "InventoryCanvas/InventoryList/" + group);
        // The containers hold the tiles alone (the template lies beside them).
        if (!container || position >= container->GetTransform().ChildCount()) return nullptr;
        return &container->GetTransform().GetChild(position).GetGameObject();
    }
    return nullptr;
}

}  // namespace InventoryRouteSteps

Task<> InventoryRoute::WalkAsync(DiContainer& container) {
    namespace Steps = InventoryRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    // Both services are needed before anything is touched: navigation tells when the dashboard has
    // settled, and layout can supply a footer.
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    if (!co_await Steps::WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    // A dashboard that publishes no footer of its own gets the one it stands for, its tab selected.
    if (!Steps::Visible("LayoutScene", Steps::INVENTORY_TAB)) {
        Log::Info("the dashboard shows no footer: showing it with the arena tab", LOG);
        layout->ShowFooter(std::make_shared<Layout::LayoutFooterModel>(Layout::LayoutFooterTab::Arena));
    }
    // Passes at once when the footer was already visible. After ShowFooter above, it waits for the
    // tab to appear in the scene.
    if (!co_await Steps::WaitForAsync([] { return Steps::Visible("LayoutScene", Steps::INVENTORY_TAB); }, "the footer's Inventory tab")) co_return;
    co_await Steps::PauseAsync();
    Steps::Tap(*Steps::Find("LayoutScene", Steps::INVENTORY_TAB), "the Inventory tab");
    const std::string_view inventory = Scenes::Main::Inventory::InventoryScene::NAME;
    // This also stands in for a check that the inventory has opened, since a tile can be found
    // only in the loaded scene. An inventory without a chest ends the route here.
    if (!co_await Steps::WaitForAsync([] { return Steps::FirstChestTile() != nullptr; }, "a chest of the inventory list")) co_return;
    // A tap during the screen's fade-in lands on the transition cover: tapped again until the panel shows.
    bool shown = false;
    // Each round pauses 0.8 s and waits up to 4 s, so five rounds take about 24 s at most. `shown`
    // ends the loop as soon as a tap has worked.
    for (int tap = 0; tap < Steps::MAX_TAPS && !shown; ++tap) {
        co_await Steps::PauseAsync();
        // The tile is looked up after the pause, as the list may have changed in the meantime. If
        // there is none now, the round only waits.
        if (GameObject* tile = Steps::FirstChestTile()) Steps::Tap(*tile, std::string(inventory) + " first chest");
        // Quiet, because a round that misses is expected: the one error line comes after the last
        // round.
        shown = co_await Steps::WaitForAsync([&] { return Steps::Visible(inventory, Steps::BOOSTERS_PANEL); }, "the booster panel",
                                             Steps::RETRY_SECONDS, true);
    }
    if (!shown) {
        Log::Error("the booster panel did not show after " + std::to_string(Steps::MAX_TAPS) + " taps on the first chest", LOG);
        co_return;
    }
    // Lets the panel's fade pass before the route reports it as shown.
    co_await Steps::PauseAsync();
    Log::Info("the booster panel shows the first chest", LOG);
}

}  // namespace VMR::Core::Services::Scripted
