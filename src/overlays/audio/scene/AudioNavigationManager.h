#pragma once

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Context::Audio {

// Chooses the music after every main-scene change: the fight music in the duel, the menu music
// elsewhere; the music already playing goes on.
class AudioNavigationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Audio::AudioService, Services::Navigation::NavigationService>;
    AudioNavigationManager(Services::Audio::AudioService& audio, Services::Navigation::NavigationService& nav)
        : _audio(audio), _nav(nav) {}
    ~AudioNavigationManager() override { _sceneChange.Dispose(); }

    void Initialize() override;
    void Dispose() override { _sceneChange.Dispose(); }

private:
    void OnSceneChange();

    Services::Audio::AudioService& _audio;
    Services::Navigation::NavigationService& _nav;
    Platform::Disposable _sceneChange;
};

}  // namespace VMR::Core::Scenes::Context::Audio
