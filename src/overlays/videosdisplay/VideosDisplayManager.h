#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Video {
class VideosSystem;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Transition::VideosDisplay {

class VideosDisplayService;
class VideosDisplayUIController;

// Plays the requested key with its sound, shows the skip button for a while after each tap, and ends the
// request on the video's end, on a skip, or when the scene goes.
class VideosDisplayManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "VideosDisplayManager";
    static constexpr double SKIP_VISIBLE_SECONDS = 2.0;

    using Inject = Platform::Deps<VideosDisplayUIController, Systems::Video::VideosSystem, VideosDisplayService,
                                  Services::Audio::AudioService>;
    VideosDisplayManager(VideosDisplayUIController& ui, Systems::Video::VideosSystem& videos,
                         VideosDisplayService& service, Services::Audio::AudioService& audio);
    ~VideosDisplayManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnVideoKey(const std::optional<std::string>& key);
    void OnSkip();
    void OnShowSkip();
    Platform::Task<> PlayAsync(std::string key, Platform::CancellationToken token);
    Platform::Task<> HideSkipAsync(Platform::CancellationToken token);
    void ReleaseSound();

    Platform::Handle<VideosDisplayUIController> _ui;
    Systems::Video::VideosSystem& _videos;
    VideosDisplayService& _service;
    Services::Audio::AudioService& _audio;
    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _videoToken;
    std::unique_ptr<Platform::CancellationTokenSource> _skipToken;
    std::shared_ptr<Utils::IVerifiableDisposable> _sound;
    bool _disposed = false;
    // The overlay's scene may outlive the service when the application ends.
    Platform::Lifetime _serviceLife;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
