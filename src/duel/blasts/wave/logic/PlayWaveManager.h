/*
 * Declares the player of wave effects and sounds, driven by the blast service's event stream.
 * Initialize subscribes, each wave then passes through OnBlast to the method for its level, and
 * Dispose ends both the subscription and the effects still running.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {
class WavePayload;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayBlastTriggerModel;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {
class PlayWaveVfxController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic {

// Plays every wave the server reports, whoever sent it; the board animates the moves on its own.
class PlayWaveManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayWaveManager";
    using WavePayload = Core::Services::Duel::Models::Protocol::Actions::Blasts::WavePayload;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Gameplay::Services::PlayBlastService, View::PlayWaveVfxController>;
    // The audio and blast services must outlive the manager, while the effects view is kept as a
    // handle and may go earlier.
    PlayWaveManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayBlastService& blast,
                    View::PlayWaveVfxController& vfx);
    ~PlayWaveManager() override;

    void Initialize() override;
    void Dispose() override;

    // Static and free of side effects; the caller logs the refusal. The flags say which optional
    // fields must be present.
    static bool IsValid(const WavePayload* wave, bool checkCoordinates, bool checkDirection);

private:
    // Expects a wave; the subscription has already filtered out other attacks.
    void OnBlast(const Root::Gameplay::Models::PlayBlastTriggerModel& blast);
    // The three level methods accept null and report it as an invalid payload.
    void PlayLevel1(const WavePayload* wave);
    void PlayLevel2(const WavePayload* wave);
    void PlayLevel3(const WavePayload* wave);
    Platform::CancellationToken Token();

    Core::Services::Audio::AudioService& _audio;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Platform::Handle<View::PlayWaveVfxController> _vfx;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _sub;
    // Null until the first valid wave finds the view present, and again after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic
