/*
 * Walks the running app through the inventory by polling: the coroutine waits for a state, taps,
 * then waits for what the tap should bring up, and a wait or tap that fails ends it early. A
 * chest's tile is worked out from the service's item list and the scene's group containers, so
 * list order and child order must agree. That one lookup serves both as the condition that the
 * list is ready and as the target of the tap.
 */
#include "scripted/InventoryRoute.h"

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
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace InventoryRouteSteps {

constexpr const char* BOOSTERS_PANEL = "InventoryCanvas/BoostersPanel";
const RouteSteps STEPS{InventoryRoute::LOG, InventoryRoute::WAIT_SECONDS};

// Null while the engine, the inventory scene or its container is not there yet, so callers can
// poll this before the scene has loaded.
Scenes::Main::Inventory::Service::InventoryService* InventoryState() {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(Scenes::Main::Inventory::InventoryScene::NAME) : nullptr;
    return scene && scene->Container() ? scene->Container()->TryResolve<Scenes::Main::Inventory::Service::InventoryService>() : nullptr;
}

}  // namespace InventoryRouteSteps

// Chests sit in their group's container in list order.
GameObject* InventoryRoute::ChestTile(const std::function<bool(const Scenes::Main::Inventory::Logic::ItemModel&)>& wanted) {
    namespace Steps = InventoryRouteSteps;
    auto* service = Steps::InventoryState();
    if (!service || !service->CurrentItems()) return nullptr;
    const auto& items = *service->CurrentItems();
    // A state other than the two named falls into EternalContainer, so a new state with a
    // container of its own needs a case here.
    auto groupOf = [](DTO::TcgCommon::BlockchainState state) {
        using DTO::TcgCommon::BlockchainState;
        return state == BlockchainState::MINTABLE       ? std::string("FlexContainer")
               : state == BlockchainState::NOT_MINTABLE ? std::string("StaticContainer")
                                                        : std::string("EternalContainer");
    };
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Type != DTO::TcgCommon::LootType::CARD_CHEST || !wanted(items[i])) continue;
        const std::string group = groupOf(items[i].BlockchainSate);
        int position = 0;
        // Counts earlier items of the same group whatever their type, as each takes a tile. With a
        // mintable card, a not-mintable chest and a mintable chest, a predicate that takes only
        // the last gets FlexContainer and position 1, its second child.
        for (size_t j = 0; j < i; ++j) position += groupOf(items[j].BlockchainSate) == group ? 1 : 0;
        GameObject* container = RouteSteps::Find(Scenes::Main::Inventory::InventoryScene::NAME, "InventoryCanvas/InventoryList/" + group);
        // The containers hold the tiles alone (the template lies beside them).
        if (!container || position >= container->GetTransform().ChildCount()) return nullptr;
        // The tile belongs to the scene; look it up again after a wait instead of keeping the
        // pointer.
        return &container->GetTransform().GetChild(position).GetGameObject();
    }
    return nullptr;
}

namespace InventoryRouteSteps {

GameObject* FirstChestTile() {
    return InventoryRoute::ChestTile([](const Scenes::Main::Inventory::Logic::ItemModel&) { return true; });
}

}  // namespace InventoryRouteSteps

Task<> InventoryRoute::WalkAsync(DiContainer& container) {
    namespace Steps = InventoryRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // The name alone is not enough: the navigation must be idle too, or the tap could fall into a
    // scene change.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    if (!co_await Steps::STEPS.TapFooterTabAsync(*layout, RouteSteps::INVENTORY_TAB, "Inventory tab")) co_return;
    const std::string_view inventory = Scenes::Main::Inventory::InventoryScene::NAME;
    if (!co_await Steps::STEPS.WaitForAsync([] { return Steps::FirstChestTile() != nullptr; }, "a chest of the inventory list")) co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("the inventory list shows its items");
    // The finder itself is passed, not a tile found earlier, so no tile pointer is held by the
    // walk across the settle.
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::FirstChestTile, std::string(inventory) + " first chest",
                                             [&] { return RouteSteps::Visible(inventory, Steps::BOOSTERS_PANEL); }, "the booster panel"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("the booster panel shows the first chest");
}

}  // namespace VMR::Core::Services::Scripted
