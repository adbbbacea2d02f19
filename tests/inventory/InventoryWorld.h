#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "inventory/LootWorld.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/InventoryScene.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"

namespace VMR::Tests::Inventory {

// The inventory scene on the shipped materials, the inventory test catalogue and the stand-in's loot on
// loopback, with the layout service it publishes its bars to. Tests tap, drag and read the tree; the
// scene's own event system routes the taps.
struct InventoryWorld : CanvasQuery {
    static inline const std::string DATA = SourceDir() + "/data";

    // `bind` adds the test's own services to the application container before it starts.
    explicit InventoryWorld(Platform::TestLoop& loop, const std::function<void(InventoryWorld&)>& bind = {})
        : CanvasQuery([this] { return Scene(); }, "InventoryCanvas"), Loop(loop), Loot(loop), App(&Loot.Cards.Extras->Shell.Container) {
        // Screen, input and event state are static and may carry over from an earlier test. A test
        // that wants its own screen size sets it after construction, as InventoryPictureTest does
        // in SetUp, or this reset would come after it.
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        // Without assets the failure is already recorded and Materials stays default-built; a
        // library that gives no value is replaced by an empty one.
        if (assets) Materials = Core::Services::Addressables::MaterialsExtrasLibrary::Load(DATA + "/MaterialsExtrasLibrary.json", *assets)
                                    .value_or(Core::Services::Addressables::MaterialsExtrasLibrary{});
        auto& standin = Loot.Cards.Standin;
        Config.ApiGraphQLFormat = standin.ApiGraphQLUrl();
        Config.GameGraphQLFormat = standin.GameGraphQLUrl();
        Config.ApiWSFormat = standin.ApiSocketUrl();
        Config.GameWSFormat = standin.GameSocketUrl();
        Config.ReachablesFormat = standin.ReachablesUrl();
        Net = std::make_unique<Core::Systems::Network::NetworkSystem>(Config, Loot.Cards.Store);
        Net->Initialize();
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Net);
        App.Bind<Core::Services::Catalogs::CatalogsService>().FromInstance(Loot.Cards.Catalogs);
        App.Bind<Core::Services::Localization::LocalizationService>().FromInstance(Loot.Cards.Localization);
        App.Bind<Core::Services::Addressables::MaterialsExtrasLibrary>().FromInstance(Materials);
        App.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        // Runs after the world's own bindings and before Start, so the callback can already use
        // Net, Loot and Materials, but no scene is loaded yet. An empty function is skipped.
        if (bind) bind(*this);
        App.Start();
        Scenes().SetApplicationContainer(&App);
        Core::Scenes::Main::Inventory::InventoryScene::Register(Scenes());
    }
    ~InventoryWorld() {
        // The scene goes first, while the services it uses are still alive. The scene manager then
        // gets the shell's container back, so it is not left pointing at App, and App is disposed
        // before the network system bound in it.
        Unload();
        Scenes().SetApplicationContainer(&Loot.Cards.Extras->Shell.Container);
        App.Dispose();
        Net->Dispose();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return Loot.Cards.Extras->Shell.World.Scenes(); }

    // Content, texts and catalogue ready, then the scene loaded and its first fetch answered.
    bool Open() {
        if (!Loot.Ready()) return false;
        auto load = Scenes().LoadSceneAsync(std::string(Core::Scenes::Main::Inventory::InventoryScene::NAME));
        if (!Loop.RunUntil([&] { return load.IsCompleted(); }, 20)) return false;
        return Settle();
    }
    void Unload() { UnloadScene(Scenes(), Loop, std::string(Core::Scenes::Main::Inventory::InventoryScene::NAME)); }
    // Until every loot request sent so far has been answered and the icons loaded.
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Net, frames); }

    std::vector<boost::json::value> LootRequests() {
        std::vector<boost::json::value> filters;
        for (const auto& request : Loot.Cards.Standin.Api().Requests())
            if (request.OperationName == "LootFindManyInventory") filters.push_back(request.Variables);
        return filters;
    }

    // The function handed to CanvasQuery comes through here, so the scene is looked up by name
    // when needed; at construction there is none to point to.
    Platform::Scene* Scene() { return Scenes().GetSceneByName(std::string(Core::Scenes::Main::Inventory::InventoryScene::NAME)); }
    template <class T>
    T& Resolve() {
        return Scene()->Container()->Resolve<T>();
    }
    void Tap(const Platform::GameObject& object) { TapCentre(Loop, object); }
    void Tap(const std::string& path) { Tap(Get(path)); }

    Platform::TestLoop& Loop;
    // Declaration order matters: App takes a pointer to a container inside Loot, so Loot is built
    // before it, and App, being last, is destroyed before the objects bound in it.
    LootWorld Loot;
    Core::Services::Addressables::MaterialsExtrasLibrary Materials;
    Core::Systems::Network::NetworkConfig Config;
    std::unique_ptr<Core::Systems::Network::NetworkSystem> Net;
    Platform::DiContainer App;
};

}  // namespace VMR::Tests::Inventory
