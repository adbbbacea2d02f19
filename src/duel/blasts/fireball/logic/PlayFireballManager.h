/*
 * Declares the object that shows fireball impacts in answer to blast and rune events. The two
 * event handlers are private and are reached through the subscriptions made in Initialize, so
 * nothing plays before that call. Both handlers share the static choice of drop sound and the same
 * two views. Apart from the subscriptions and the log, an instance keeps no state between events,
 * so impacts do not depend on earlier ones here.
 */
#pragma once

#include <string_view>

#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
class PlayBoardService;
class PlayRuneService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayBlastTriggerModel;
struct PlayRuneTriggerModel;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {
class PlayFireballBallController;
class PlayFireballEdgesController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

// Plays every fireball the server reports, whoever threw it, and the same fall for each mage rune that
// hits a cell.
class PlayFireballManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayFireballManager";

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Parameters::Blasts::BlastFireballParameters,
                                  Root::Gameplay::Services::PlayBlastService, Root::Helpers::PlayCoordinatesService,
                                  Root::Gameplay::Services::PlayBoardService, Root::Gameplay::Services::PlayRuneService,
                                  View::PlayFireballBallController, View::PlayFireballEdgesController>;
    // The order of the parameters is that of the Inject list, and the two have to change together.
    // The constructor just stores what it gets; the events are first touched in Initialize.
    PlayFireballManager(Core::Services::Audio::AudioService& audio, const Root::Parameters::Blasts::BlastFireballParameters& params,
                        Root::Gameplay::Services::PlayBlastService& blast, Root::Helpers::PlayCoordinatesService& coordinates,
                        Root::Gameplay::Services::PlayBoardService& board, Root::Gameplay::Services::PlayRuneService& runes,
                        View::PlayFireballBallController& ball, View::PlayFireballEdgesController& edges);
    ~PlayFireballManager() override;

    void Initialize() override;
    // Drops the blast and rune subscriptions, whose callbacks hold a raw this.
    void Dispose() override;

    // Static because the result depends on the level alone, so it can be asked for without an
    // instance.
    static Core::Services::Audio::AudioPlaySounds GetDropSound(int level);

private:
    // Expects a trigger already known to be a fireball. A trigger without fireball data is logged
    // as an error and plays nothing.
    void OnBlast(const Root::Gameplay::Models::PlayBlastTriggerModel& trigger);
    // Requires EffectPosition to be set, because it is dereferenced at once; the filter in
    // Initialize guarantees it.
    void OnRune(const Root::Gameplay::Models::PlayRuneTriggerModel& rune);

    Core::Services::Audio::AudioService& _audio;
    const Root::Parameters::Blasts::BlastFireballParameters& _params;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayRuneService& _runes;
    // Handles, because the views are scene components that may be destroyed first; the handlers
    // test them at each event.
    Platform::Handle<View::PlayFireballBallController> _ball;
    Platform::Handle<View::PlayFireballEdgesController> _edges;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
