#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/NetCardService.h"
#include "collection/decks/DecksWorld.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/EventSystem.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Decks {

// The collection's real screens over the stand-in on loopback, on a 1920 × 1080 screen: the deck world with
// the layout bars, back, the deck hand-over and a recording popup layer and sound bound as the application
// does. A user binds what its screens need more on `World.App`, then calls Start.
struct CollectionRootWorld {
    using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

    // The catalogue as the deck world takes it: the test one by name, the shipped ones as SourceDir()/data;
    // the texts are the deck world's.
    explicit CollectionRootWorld(const std::string& catalogue, const std::string& texts = CARD_TEXTS) : World(Loop, catalogue, texts) {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService>().AsSingle();
    }
    ~CollectionRootWorld() { ShutDown(); }
    // Early for a user whose own members the application's services still reach; once only.
    void ShutDown() {
        if (_shutDown) return;
        _shutDown = true;
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }

    bool Start() {
        Started = World.Start();
        Scenes().SetApplicationContainer(&World.App);
        Core::Scenes::Main::NewCollection::NewCollectionRootScene::Register(Scenes());
        return Started;
    }
    // Signed in with the deck limit, the collection entered as the footer does and settled.
    bool Enter(int deckCountLimit = 8) {
        if (!Started) return false;
        World.SignIn(deckCountLimit);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        return Loop.RunUntil([&] { return push.IsCompleted(); }, 200) && Settled();
    }
    bool Settled() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    template <class T>
    T& FromRoot() {
        return Root()->Container()->Resolve<T>();
    }
    // From a branch scene while it is loaded, or null.
    template <class T>
    T* FromScene(std::string_view name) {
        Platform::Scene* scene = Scenes().GetSceneByName(name);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<T>() : nullptr;
    }

    // Pages of card records converted as the screens convert them, in batches of ten, the loop stepped while
    // they run; the count of cards made.
    template <class Record>
    size_t ConvertPages(const std::vector<std::vector<Record>>& pages) {
        auto& cards = World.Resolve<Core::Services::Cards::NetCardService>();
        size_t count = 0;
        for (const auto& page : pages) {
            auto made = cards.MapListAsync(page, 10, {});
            while (!made.IsCompleted()) Loop.Step();
            count += made.Result().size();
        }
        return count;
    }

    Platform::TestLoop Loop;
    DecksWorld World;
    bool Started = false;

private:
    bool _shutDown = false;
};

}  // namespace VMR::Tests::Decks
