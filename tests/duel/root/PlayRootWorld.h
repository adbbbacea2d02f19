#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "duel/client/DuelFacadeFixture.h"
#include "duel/client/models/reconnection/DuelReconnectionData.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "duel/scene/root/PlayRootScene.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "shell/ShellDoubles.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "support/TestPaths.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"

namespace VMR::Tests::DuelTesting {

using Core::Services::Navigation::NavigationService;

// The duel root on the real navigation, facade and mappers (the game socket on a loopback stand-in),
// with the sub-scenes registered as the client registers them. A test may register a builder of its own
// for a sub-scene first; the placeholder then stands aside.
class PlayRootWorld : public DuelFacadeFixture {
protected:
    static constexpr const char* ROOT = "PlayRootScene";

    // With the real recovery, the derived fixture binds the reconnection and the bootstrap it runs.
    // With the stand-in's content, assets load from it as the client fetches them; without, none is there.
    explicit PlayRootWorld(bool realRecovery = false, bool standinContent = false)
        : DuelFacadeFixture(false, realRecovery), World(Loop().Loop()) {
        Records = Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(SourceDir() + "/data");
        Glow = Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters::Load(SourceDir() + "/data/PlayGlowParameters.json");
        EXPECT_TRUE(Records && Glow);
        World.Scenes().Register("Scenes/DashboardV2Scene.scene",
                                [](Platform::SceneBuildContext& context) { context.CreateRoot("DashboardV2SceneRoot"); });
        World.Scenes().SetApplicationContainer(&Container());
        _loaded = World.Scenes().SceneLoadedRx().Subscribe([this](Platform::Scene* scene) {
            Loaded.push_back(scene->Name());
            LoadFrames.push_back(Platform::Time::FrameCount());
        });
        _env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
        auto& c = Container();
        if (!realRecovery) c.Bind<Core::Services::Duel::DuelBootstrapService>().FromInstance(Bootstrap).AlsoAs<Core::Services::Reconnection::IGameResumption>();
        c.Bind<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().FromInstance(*Glow);
        c.Bind<Core::Services::Navigation::NavigationSetup>().FromInstance(_setup);
        c.Bind<Core::Systems::Env::EnvVariables>().FromInstance(_env);
        c.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        c.BindInterfacesAndSelfTo<NavigationService>();
        c.Bind<Core::Systems::Video::VideosSystem>().To<RecordingVideosSystem>();
        if (standinContent) {
            _labels = Core::Utils::RecordFile::Read<Core::Services::Addressables::AddressablesLibrary>(SourceDir() + "/data/AddressablesLibrary.json", "test")
                          .value_or(Core::Services::Addressables::AddressablesLibrary{});
            _content = std::make_unique<Platform::ContentSystem>(
                Platform::ContentSystem::Options{_standin.ContentUrl(), (_data.Path() / "content").string()});
            c.Bind<Platform::ContentSystem>().FromInstance(*_content);
        } else {
            c.Bind<Platform::ContentSystem>().AsSingle();
        }
        c.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(_labels);
        c.Bind<Core::Services::Addressables::AddressablesService>().To<RecordingAddressablesService>();
    }
    ~PlayRootWorld() override {
        if (Container().IsStarted()) Loop().RunUntil([&] { return !Nav().IsBusy(); }, 200);
        _loaded.Dispose();
        // As the client quits: the scenes go while the services they call still stand.
        Core::Injection::ShutDownApplication(World, Container());
        Platform::Application::SetEditor(false);
    }

    // The client's registrations: the root, then each sub-scene with its parent.
    void RegisterDuelScenes() {
        using Core::Scenes::Main::Play::Root::PlaySubScenePlaceholder;
        Core::Scenes::Main::Play::Root::PlayRootScene::Register(World.Scenes(), *Records);
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayHelpersScene", "PlayRootScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayWorldScene", "PlayHelpersScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayUiScene", "PlayWorldScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayEventScene", "PlayUiScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayBlastsScene", "PlayEventScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayFieldsScene", "PlayBlastsScene");
        PlaySubScenePlaceholder::Register(World.Scenes(), "PlayEndScene", "PlayRootScene");
    }
    // Registers the scenes, loads the dashboard as at launch and starts the application container.
    void Start() {
        RegisterDuelScenes();
        auto load = World.Scenes().LoadSceneAsync("DashboardV2Scene");
        EXPECT_TRUE(Loop().RunUntil([&] { return load.IsCompleted(); }, 10));
        Container().BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>();
        StartContainer();
        EXPECT_TRUE(Until([&] { return Nav().IsReady(); }, 50));
        SignIn();
        Loaded.clear();
        LoadFrames.clear();
    }

    NavigationService& Nav() { return Container().Resolve<NavigationService>(); }
    Platform::Scene* SceneOf(const std::string& name) { return World.Scenes().GetSceneByName(name); }
    Platform::DiContainer* RootContainer() {
        auto* scene = SceneOf(ROOT);
        return scene ? scene->Container() : nullptr;
    }
    template <class T>
    T& RootService() {
        return RootContainer()->Resolve<T>();
    }
    // Pushes the root as the bootstrap does; true once the root has loaded.
    bool PushRoot() {
        auto push = Nav().PushAsync(ROOT);
        return Until([&] { return SceneOf(ROOT) != nullptr; }, 200);
    }
    bool AllSubScenesLoaded() { return SceneOf("PlayFieldsScene") != nullptr; }

    // A stored history for the replay: initialise, mulligan and start at 1, 2 and 5, then actions.
    Platform::Task<> Replay(std::vector<FGameMessage> messages) {
        std::string json;
        EXPECT_TRUE(Core::Utils::JSON::TrySerialize(messages, json));
        Core::Services::Duel::Models::Reconnection::DuelReconnectionData data;
        EXPECT_TRUE(data.AddPlayer(LOCAL, json));
        return Facade().SetReconnectionAsync(std::move(data), {});
    }

    Platform::Engine World;
    std::optional<Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords> Records;
    std::optional<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters> Glow;
    std::vector<std::string> Loaded;
    std::vector<int64_t> LoadFrames;

private:
    Core::Services::Navigation::NavigationSetup _setup;
    Core::Systems::Env::EnvVariables _env;
    Core::Services::Addressables::AddressablesLibrary _labels;
    std::unique_ptr<Platform::ContentSystem> _content;
    Platform::Disposable _loaded;
};

}  // namespace VMR::Tests::DuelTesting
