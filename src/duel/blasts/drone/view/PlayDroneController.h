#pragma once

#include <vector>

#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Spline.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDroneParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {

class PlayDroneWidget;

// The drones that carry cards and totems: each one copied from the inactive template, called down from
// the sky, flown, and sent back up to be destroyed with whatever hangs under it.
class PlayDroneController : public Platform::Behaviour {
public:
    using Sound = Core::Services::Audio::AudioPlaySounds;
    using Parameters = Root::Parameters::Blasts::BlastDroneParameters;
    using InjectMethod = Platform::Deps<Parameters, Core::Services::Audio::AudioService>;
    void Construct(const Parameters& parameters, Core::Services::Audio::AudioService& audio) {
        _params = &parameters;
        _audio = &audio;
    }
    static constexpr float DEPARTURE_HEIGHT = 10.0f;

    PlayDroneController() = default;
    PlayDroneController(const PlayDroneController&) = delete;

    void SetTemplate(PlayDroneWidget& droneTemplate);
    PlayDroneWidget* GetTemplate() const;

    Platform::Task<> MoveToAsync(Platform::Handle<Platform::Transform> target, Platform::Vector3 from, Platform::Vector3 to, int level,
                                 Platform::CancellationToken token);
    Platform::Task<> DestroyCardAsync(Platform::Handle<Platform::Transform> card, Platform::Vector3 position, Platform::CancellationToken token);
    Platform::Task<Platform::Handle<PlayDroneWidget>> SpawnFromSkyAsync(Platform::Vector3 position, int level, Platform::CancellationToken token);
    Platform::Task<> HideAndDestroyAsync(Platform::Handle<PlayDroneWidget> drone, int level, Platform::CancellationToken token);

    static Sound GetIncomingSound(int level);
    static Sound GetFlyawaySound(int level);
    static Sound GetMoveSound(int level);
    static Sound GetDropSound(int level);
    static Sound GetGrabSound(int level);

    // The drones alive now, in the order they were called.
    std::vector<PlayDroneWidget*> Drones() const;

protected:
    void Start() override;

private:
    void Play(Sound sound);

    const Parameters* _params = nullptr;
    Core::Services::Audio::AudioService* _audio = nullptr;
    Platform::Handle<PlayDroneWidget> _droneTemplate;
    std::vector<Platform::Handle<PlayDroneWidget>> _drones;
};

// The intro drone of a level-3 drop, flown along the knots of the scene's record.
class PlayDroneSplineController : public Platform::Behaviour {
public:
    using Parameters = Root::Parameters::Blasts::BlastDroneParameters;
    using InjectMethod = Platform::Deps<Parameters>;
    void Construct(const Parameters& parameters) { _params = &parameters; }

    void SetParts(Platform::Transform& target, std::vector<Platform::Vector3> knots);
    Platform::Transform* GetTarget() const;
    // The path's point at p (0 to 1 of its length along the knots), in world space.
    Platform::Vector3 Evaluate(float p) const;
    Platform::Vector3 Tangent(float p) const;

    Platform::Task<> FollowAsync(Platform::CancellationToken token);

private:
    const Parameters* _params = nullptr;
    Platform::Handle<Platform::Transform> _target;
    Platform::Spline _spline;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View
