#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "contracts/LogCapture.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/scene/AudioController.h"
#include "overlays/audio/scene/AudioScene.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Clock.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/NavigationWorld.h"
#include "shell/persistance/PersistanceService.h"
#include "support/ContentServer.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests::Audio {

// Short clips in two bundles: the musics alone in theirs, so whether the player keeps a music's clip
// shows in what the content system frees.
inline constexpr const char* AUDIO_CONTENT = R"({ "bundles": [
  { "name": "music", "labels": ["music"],
    "assets": [ { "key": "bgm-hl-menu", "type": "audio", "length": 3.0 },
                { "key": "bgm-hl-fight", "type": "audio", "length": 3.0 } ] },
  { "name": "sfx", "labels": ["sfx"],
    "assets": [ { "key": "sfx-ui-click", "type": "audio", "length": 0.4 },
                { "key": "sfx-ui-toggle", "type": "audio", "length": 0.4 },
                { "key": "sfx-ui-untoggle", "type": "audio", "length": 0.4 },
                { "key": "sfx-engine-loop", "type": "audio", "length": 1.0 } ] } ] })";

// The UTC clock moving with the test loop's frames, so delays counted on it are stepped like the rest.
class LoopUtcClock final : public Platform::ISystemClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override {
        return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(Platform::Time::RealtimeSinceStartup()));
    }
    std::chrono::seconds LocalOffset() const override { return {}; }

private:
    std::chrono::system_clock::time_point _start = std::chrono::system_clock::now();
};

// The audio context scene under the real navigation, with the remote content on loopback, the real
// settings facade and the real audio service; main scenes are placeholders.
class AudioWorld : public ::testing::Test {
protected:
    AudioWorld() {
        Platform::SystemClock::Set(std::make_shared<LoopUtcClock>());
        Platform::AudioPlayLog::Clear();
        Platform::Application::SetEditor(true);
        std::string error;
        EXPECT_TRUE(Server.Start(AUDIO_CONTENT, error)) << error;
        Content = Server.MakeSystem();
        Core::Scenes::Context::Audio::AudioScene::Register(Shell.World.Scenes());
        Shell.Setup.SetupScenes.push_back({std::string(Core::Scenes::Context::Audio::AudioScene::PATH)});
        auto& container = Shell.Container;
        container.Bind<Platform::ContentSystem>().FromInstance(*Content);
        container.BindInterfacesAndSelfTo<Core::Services::Addressables::AddressablesService>();
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.BindInterfacesAndSelfTo<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        container.BindInterfacesAndSelfTo<Core::Services::Audio::AudioService>();
    }
    ~AudioWorld() override {
        if (Shell.Container.IsStarted()) Shell.Container.Dispose();
        Platform::SystemClock::Set(nullptr);
        Platform::Application::Reset();
    }

    // The content catalogue fetched (or not, for a first start without content), then the world started.
    void Start(bool withContent = true) {
        if (withContent) InitializeContent();
        Shell.Start("DashboardV2Scene");
        ASSERT_TRUE(Loop.RunUntil([&] { return Shell.Nav().IsReady() && Persistance.DeviceSettingsReady(); }, 600));
        Loop.Step();
    }
    void InitializeContent() {
        Platform::ContentHandle init = Content->InitializeAsync();
        ASSERT_TRUE(Server.Await(init));
        Content->Release(init);
    }
    // The sound bundle kept in memory, so that loading one of its clips takes no network time.
    void KeepSoundsLoaded() {
        auto load = Assets().GetSingleWithHandleAsync<Platform::AudioClip>("sfx-ui-click");
        ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 600));
        Kept = load.Result().second;
    }

    Core::Services::Audio::AudioService& Audio() { return Shell.Container.Resolve<Core::Services::Audio::AudioService>(); }
    Core::Services::Addressables::AddressablesService& Assets() {
        return Shell.Container.Resolve<Core::Services::Addressables::AddressablesService>();
    }
    Core::Scenes::Context::Audio::AudioController& Controller() {
        Platform::Scene* scene = Shell.World.Scenes().GetSceneByName("AudioScene");
        EXPECT_NE(scene, nullptr);
        return *scene->Find("AudioController")->GetComponent<Core::Scenes::Context::Audio::AudioController>();
    }
    // The names under the pool: its two holders, each followed by its sources.
    std::vector<std::string> PoolTree() {
        std::vector<std::string> names;
        Platform::Transform& root = Controller().GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            Platform::Transform& holder = root.GetChild(i);
            names.push_back(holder.GetGameObject().Name());
            for (int j = 0; j < holder.ChildCount(); ++j) names.push_back("  " + holder.GetChild(j).GetGameObject().Name());
        }
        return names;
    }
    static Platform::AudioSource* SourceOf(const Core::Services::Audio::AudioService::Handle& handle) {
        return dynamic_cast<Core::Services::Audio::AudioReader&>(*handle).Source();
    }
    // Steps one frame at a time until the handle has a playing source; the loop time it started at.
    double RunUntilPlaying(const Core::Services::Audio::AudioService::Handle& handle, int maxFrames = 600) {
        const bool playing = Loop.RunUntil(
            [&] {
                const Platform::AudioSource* source = SourceOf(handle);
                return source && source->IsPlaying();
            },
            maxFrames);
        EXPECT_TRUE(playing);
        return Platform::Time::RealtimeSinceStartup();
    }
    int Plays(const std::string& clip) const { return Platform::AudioPlayLog::Count(Platform::AudioPlayLog::Kind::Play, clip); }
    bool Logged(const std::string& line) const {
        for (const auto& [level, text] : Logs.Lines)
            if (text == line) return true;
        return false;
    }
    void Navigate(const std::string& scene) {
        auto push = Shell.Nav().PushAsync(scene);
        ASSERT_TRUE(Loop.RunUntil([&] { return push.IsCompleted(); }, 600));
    }

    Platform::TestLoop Loop;
    LogCapture Logs;
    TempDirectory Data;
    ContentServer Server{Loop};
    std::unique_ptr<Platform::ContentSystem> Content;
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Data.Path()] {
            return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
        }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, (Data.Path() / "data").string(), "dev1"};
    NavigationWorld Shell{Loop, {"DashboardV2Scene", "NewCollectionScene", "InventoryScene", "PlayRootScene"}};
    Platform::ContentHandle Kept;
};

}  // namespace VMR::Tests::Audio
