#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/scene/AudioController.h"
#include "overlays/audio/scene/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "standin/HttpServer.h"
#include "standin/MediaFiles.h"

using namespace VMR::Platform;
using VMR::Core::Scenes::Context::Audio::AudioController;
using VMR::Core::Scenes::Context::Audio::AudioManager;
using VMR::Core::Services::Addressables::AddressablesLibrary;
using VMR::Core::Services::Addressables::AddressablesService;
using VMR::Core::Services::Audio::AudioService;

namespace {

constexpr int SOUNDS = 600;
// Three frames of sound: a few sources overlap, as clicks do.
constexpr double CLIP_SECONDS = 0.05;

// The service at its default volumes, without the settings facade.
class DefaultVolumeAudio final : public AudioService {
public:
    DefaultVolumeAudio() = default;
};

// The clip served on loopback, as the remote content serves it; one load brings its bundle into memory.
struct Content {
    explicit Content(TestLoop& loop) : Server(loop.Io()) {
        Folder = std::filesystem::temp_directory_path() / ("vmr-audio-bench-" + std::to_string(::getpid()));
        std::string error;
        const std::string description =
            R"({"bundles": [{"name": "sfx", "labels": ["sfx"], "assets": [{"key": "sfx-ui-click", "type": "audio", "length": )" +
            std::to_string(CLIP_SECONDS) + "}]}]}";
        ContentBuilder::Build(description, (Folder / "served").string(), error);
        Files.SetRoot(Folder / "served");
        Server.RoutePrefix("/content/", [this](const VMR::Standin::ServerRequest& request) {
            return Files.Serve(request, request.Path.substr(std::string("/content/").size()));
        });
        Server.Start(0, error);
        System = std::make_unique<ContentSystem>(
            ContentSystem::Options{Server.BaseUrl() + "/content/catalog.json", (Folder / "persistent").string()});
        ContentHandle init = System->InitializeAsync();
        loop.RunUntil([&] { return init.IsDone(); }, 2000);
        System->Release(init);
    }
    ~Content() {
        System.reset();
        std::filesystem::remove_all(Folder);
    }
    std::filesystem::path Folder;
    VMR::Standin::HttpServer Server;
    VMR::Standin::MediaFiles Files;
    std::unique_ptr<ContentSystem> System;
};

// One sound asked for each frame until all have been asked, then frames until every one has ended; the
// wall time per sound. The pooled path includes what a sound costs in the client: the clip's load by key
// through the content system, the handle and the player's task.
template <class Ask, class Done>
double TimePerSound(TestLoop& loop, Ask ask, Done done) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SOUNDS; ++i) {
        ask();
        loop.Step();
    }
    loop.RunUntil(done, 1000);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / SOUNDS;
}

// Through the service and the player: each one-shot loads its clip by key and takes a pooled source.
double Pooled(int& sourcesMade) {
    TestLoop loop;
    Engine engine(loop.Loop());
    Content content(loop);
    AddressablesLibrary labels;
    AddressablesService assets(*content.System, labels);
    DefaultVolumeAudio audio;
    GameObject& root = GameObject::Create("AudioController");
    AudioController& controller = root.AddComponent<AudioController>();
    controller.VolumeCompensation = std::make_shared<const AnimationCurve>(AnimationCurve::EaseInOut(0, 0, 1, 1));
    AudioManager manager(assets, audio, controller);
    manager.Initialize();
    // The bundle in memory, as after the first sound of a session.
    auto warm = assets.GetSingleWithHandleAsync<AudioClip>("sfx-ui-click");
    loop.RunUntil([&] { return warm.IsCompleted(); }, 2000);
    ContentHandle kept = warm.Result().second;
    std::vector<AudioService::Handle> handles;
    handles.reserve(SOUNDS);
    const double perSound = TimePerSound(
        loop, [&] { handles.push_back(audio.PlaySound("sfx-ui-click")); },
        [&] {
            for (const auto& handle : handles)
                if (!handle->IsDisposed()) return false;
            return true;
        });
    sourcesMade = controller.InUseCount() + controller.AvailableCount();
    manager.Dispose();
    assets.Release(kept);
    return perSound;
}

// A bare source per sound: created with the clip, played, destroyed when it has ended.
double Bare() {
    TestLoop loop;
    Engine engine(loop.Loop());
    auto clip = std::make_shared<const AudioClip>("sfx-ui-click", CLIP_SECONDS);
    std::vector<AudioSource*> playing;
    const auto sweep = [&] {
        std::erase_if(playing, [](AudioSource* source) {
            if (source->IsPlaying()) return false;
            Destroy(source->GetGameObject());
            return true;
        });
    };
    return TimePerSound(
        loop,
        [&] {
            sweep();
            AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
            source.SetClip(clip);
            source.Play();
            playing.push_back(&source);
        },
        [&] {
            sweep();
            return playing.empty();
        });
}

void OneShotsPooledVersusBareSources(benchmark::State& state) {
    double pooled = 0;
    double bare = 0;
    int sources = 0;
    for (auto _ : state) {
        AudioPlayLog::Clear();
        pooled = Pooled(sources);
        AudioPlayLog::Clear();
        bare = Bare();
        state.SetIterationTime(pooled + bare);
    }
    state.counters["pooled_us_per_sound"] = pooled * 1e6;
    state.counters["bare_us_per_sound"] = bare * 1e6;
    state.counters["pooled_over_bare"] = pooled / bare;
    state.counters["pooled_sources_made"] = sources;
    state.counters["bare_sources_made"] = SOUNDS;
}
BENCHMARK(OneShotsPooledVersusBareSources)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
