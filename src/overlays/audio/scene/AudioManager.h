#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class AudioSource;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Audio {
class AudioReader;
class AudioService;
}  // namespace VMR::Core::Services::Audio

namespace VMR::Core::Scenes::Context::Audio {

class AudioController;

// The player: loads each published handle's clip, waits for its delay counted from the request, plays
// it from the pool and gives the source back when the handle is disposed or the one-shot has ended.
// A looping clip is held until its source is cleared, so music that spans scene changes keeps its clip;
// one-shot clips go with the next main-scene change.
class AudioManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AudioManager";
    static constexpr float LOOP_FADE_SECONDS = 0.25f;

    using Inject = Platform::Deps<Services::Addressables::AddressablesService, Services::Audio::AudioService, AudioController>;
    AudioManager(Services::Addressables::AddressablesService& assets, Services::Audio::AudioService& audio,
                 AudioController& controller);
    ~AudioManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnRead(const std::shared_ptr<Services::Audio::AudioReader>& reader);

private:
    Platform::Task<> PlayAsync(std::shared_ptr<Services::Audio::AudioReader> reader, Platform::CancellationToken token);
    Platform::Task<> MonitorLoopTransitionsAsync(std::shared_ptr<Services::Audio::AudioReader> reader,
                                                 Platform::Handle<Platform::AudioSource> source,
                                                 Platform::CancellationToken token);

    Services::Addressables::AddressablesService& _assets;
    Services::Audio::AudioService& _audio;
    Platform::Handle<AudioController> _controller;
    Platform::Disposable _readSubscription;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Context::Audio
