/*
 * Declares the behaviour that owns the playing of wave effects, one awaitable method per level.
 * Scene building supplies the objects through SetParts and injection supplies the parameters and
 * the coordinate service through Construct. The static helpers hold no state: they turn a
 * direction into a rotation and an offset, and run one object from start to finish.
 */
#pragma once

#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Renderer;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

// The played wave, for either side: one effect object per level, on only while its particles run.
class PlayWaveVfxController : public Platform::Behaviour {
public:
    // Shader property that ShockwaveAsync animates.
    static constexpr std::string_view SHOCKWAVE = "_Shockwave";
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Direction = DTO::TcgCommon::BoardDirection;
    using Parameters = Root::Parameters::Blasts::BlastWaveParameters;
    using InjectMethod = Platform::Deps<Parameters, Root::Helpers::PlayCoordinatesService>;
    // Keeps plain pointers, so both objects must outlive this behaviour. Levels 1 and 2 need the
    // coordinates; the parameters matter only to the shockwave.
    void Construct(const Parameters& parameters, Root::Helpers::PlayCoordinatesService& coordinates) {
        _params = &parameters;
        _coordinates = &coordinates;
    }

    PlayWaveVfxController() = default;
    PlayWaveVfxController(const PlayWaveVfxController&) = delete;

    // The offsets exist for levels 1 and 3 alone, because level 2 is never shifted.
    void SetParts(Platform::Transform& level1, Platform::Transform& level2, Platform::Transform& level3, Platform::Renderer& shockwave,
                  Platform::Vector2 level1Offset, Platform::Vector2 level3Offset, float altitude);

    Platform::Task<> PlayLevel1Async(Coordinates coordinates, Direction direction, Platform::CancellationToken token);
    Platform::Task<> PlayLevel2Async(Coordinates coordinates, Platform::CancellationToken token);
    Platform::Task<> PlayLevel3Async(Direction direction, Platform::CancellationToken token);
    // Started by PlayLevel2Async, but usable by itself since it touches nothing except the
    // shockwave material.
    Platform::Task<> ShockwaveAsync(Platform::CancellationToken token);

    static Platform::Quaternion GetRotation(Direction direction);
    static Platform::Vector3 ApplyOffset(Platform::Vector3 position, Platform::Vector2 offset, Direction direction);
    // Static, with the target passed in, so it keeps no reference to the controller while
    // suspended.
    static Platform::Task<> WaitAndDisableAsync(Platform::Handle<Platform::Transform> target, Platform::CancellationToken token);

    // Accepts 1 to 3 and returns null for any other number, or when that level's object is not
    // set.
    Platform::Transform* GetLevel(int level) const;
    Platform::Renderer* GetShockwave() const { return _level2Shockwave.Get(); }

protected:
    void Start() override;

private:
    // Null until Construct runs, and tested before each use.
    const Parameters* _params = nullptr;
    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Platform::Handle<Platform::Transform> _level1, _level2, _level3;
    Platform::Handle<Platform::Renderer> _level2Shockwave;
    // Read as (x, z) shifts: x for WEST and EAST, y for NORTH and SOUTH.
    Platform::Vector2 _level1Offset, _level3Offset;
    float _altitude = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
