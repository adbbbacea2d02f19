/*
 * Groups four side zones, each pairing a spark effect with a hover area, behind one switch and one
 * question: which direction is hovered. SetZones comes first, then SetActive brings the group up
 * or down. The public fields are shared settings that are copied to the spark widgets on each
 * update while the sparks are on, so changing them takes effect live.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
}
namespace VMR::Core::UI {
class Hoverable;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

class PlayWaveSparksWidget;

// The four side zones of the level-3 wave: the hovered one names the push and bends its sparks.
class PlayWaveSparksController : public Platform::Behaviour {
public:
    using Direction = DTO::TcgCommon::BoardDirection;
    using Parameters = Root::Parameters::Blasts::BlastWaveParameters;
    using InjectMethod = Platform::Deps<Parameters>;
    void Construct(const Parameters& parameters) { _params = &parameters; }

    // Either handle may be empty; a zone can then lack sparks or hover while its other half still
    // works.
    struct Zone {
        Platform::Handle<PlayWaveSparksWidget> Sparks;
        Platform::Handle<Core::UI::Hoverable> Hover;
    };

    PlayWaveSparksController() = default;
    PlayWaveSparksController(const PlayWaveSparksController&) = delete;
    ~PlayWaveSparksController() override;

    void SetZones(Zone left, Zone right, Zone top, Zone bottom);

    std::vector<float> WidthMultiplicatorDistribution;
    Platform::AnimationCurve Profile;
    // Length of the pull given to the sparks; zero leaves them unbent even over a hovered zone.
    float Intensity = 0.5f;

    // Turning off returns at once, while the object itself goes inactive later.
    void SetActive(bool isActive);
    // Empty when no zone is hovered.
    std::optional<Direction> GetHoveredDirection() const;
    void SetDirection(Direction direction);
    void SetGlowing(std::optional<Direction> direction);
    void SetGravityOff();
    // The name gives the side the pull starts from, so this one points towards positive x.
    void SetGravityFromLeft();
    void SetGravityFromRight();
    void SetGravityFromTop();
    void SetGravityFromBottom();
    void SetSparksOn();
    void SetSparksOff();
    void SetCollidersActive(bool isActive);

    // Turns false as soon as switching off begins, before the zones are deactivated.
    bool IsOn() const { return _isOn; }
    PlayWaveSparksWidget* GetSparks(Direction side) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Task<> DeactivateLaterAsync(Platform::CancellationToken token);
    void SetZonesActive(bool isActive);
    // The first vector goes to the left and right zones, the second to the top and bottom ones.
    void SetDeviations(Platform::Vector3 leftRight, Platform::Vector3 topBottom);

    const Parameters* _params = nullptr;
    Zone _left, _right, _top, _bottom;
    bool _isOn = false;
    std::vector<Platform::Handle<PlayWaveSparksWidget>> _sparks;
    // Controls the delayed deactivation; switching on and destruction both cancel it.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
