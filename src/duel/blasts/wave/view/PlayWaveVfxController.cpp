/*
 * Plays the wave's effect for one of three levels by placing that level's object, switching it on
 * and waiting until its particles stop. Levels 1 and 3 are also turned and shifted by direction,
 * while level 2 sits centred on its cell and runs a shockwave tween on a material as well.
 * WaitAndDisableAsync is the common last stage that restarts the object and later hides it.
 * SetParts and Construct have to come first, since a play method that lacks what it needs finishes
 * without showing anything.
 */
#include "duel/blasts/wave/view/PlayWaveVfxController.h"

#include <vector>

#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

void PlayWaveVfxController::SetParts(Platform::Transform& level1, Platform::Transform& level2, Platform::Transform& level3,
                                     Platform::Renderer& shockwave, Platform::Vector2 level1Offset, Platform::Vector2 level3Offset,
                                     float altitude) {
    _level1 = level1;
    _level2 = level2;
    _level3 = level3;
    _level2Shockwave = shockwave;
    _level1Offset = level1Offset;
    _level3Offset = level3Offset;
    _altitude = altitude;
}

// Hides the three level objects until a play method switches one on.
void PlayWaveVfxController::Start() {
    for (auto* level : {_level1.Get(), _level2.Get(), _level3.Get()})
        if (level) level->GetGameObject().SetActive(false);
}

Platform::Transform* PlayWaveVfxController::GetLevel(int level) const {
    if (level == 1) return _level1.Get();
    if (level == 2) return _level2.Get();
    if (level == 3) return _level3.Get();
    return nullptr;
}

// The effects are modelled for SOUTH, which falls through to no rotation along with any value not
// listed; the others turn about the vertical axis.
Platform::Quaternion PlayWaveVfxController::GetRotation(Direction direction) {
    switch (direction) {
        case Direction::WEST:
            return Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
        case Direction::NORTH:
            return Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        case Direction::EAST:
            return Platform::Quaternion::Euler(0.0f, -90.0f, 0.0f);
        default:
            break;
    }
    return Platform::Quaternion::Identity();
}

// Only one axis moves per direction, with x used for WEST and EAST and y applied to world z for
// NORTH and SOUTH. With offset (0.5, 1), a position of (2, 0, 3) becomes (2.5, 0, 3) for WEST and
// (2, 0, 2) for NORTH.
Platform::Vector3 PlayWaveVfxController::ApplyOffset(Platform::Vector3 position, Platform::Vector2 offset, Direction direction) {
    switch (direction) {
        case Direction::WEST:
            position.x += offset.x;
            break;
        case Direction::NORTH:
            position.z -= offset.y;
            break;
        case Direction::SOUTH:
            position.z += offset.y;
            break;
        case Direction::EAST:
            position.x -= offset.x;
            break;
        default:
            break;
    }
    return position;
}

// The target comes in as a handle because it may be gone by the time the wait ends, which is why
// it is tested again afterwards.
Platform::Task<> PlayWaveVfxController::WaitAndDisableAsync(Platform::Handle<Platform::Transform> target, Platform::CancellationToken token) {
    if (!target) co_return;
    // Off and on again restarts the effects that play on awake.
    target->GetGameObject().SetActive(false);
    target->GetGameObject().SetActive(true);
    const auto particles = target->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>();
    // With no particle system there is nothing to wait for, so the object stays on.
    if (particles.empty()) co_return;
    std::vector<Platform::Handle<Platform::ParticleSystem>> held(particles.begin(), particles.end());
    // True while at least one system still plays. An empty handle counts as finished, so a system
    // destroyed midway cannot hold up the wait. The lambda owns its copy of the list.
    const auto playing = [held] {
        for (const auto& system : held)
            if (system && system->IsPlaying()) return true;
        return false;
    };
    auto wait = Platform::WaitWhile(playing, token);
    co_await wait;
    // After a cancel the object is left as it is, so hiding it falls to whoever cancelled.
    if (!token.IsCancellationRequested() && target) target->GetGameObject().SetActive(false);
}

Platform::Task<> PlayWaveVfxController::PlayLevel1Async(Coordinates coordinates, Direction direction, Platform::CancellationToken token) {
    if (!_level1 || !_coordinates) co_return;
    Platform::Vector3 position = _coordinates->GetPosition(coordinates);
    // The cell supplies x and z; the height is the same for all levels.
    position.y = _altitude;
    _level1->SetPosition(ApplyOffset(position, _level1Offset, direction));
    _level1->SetRotation(GetRotation(direction));
    auto play = WaitAndDisableAsync(_level1, token);
    co_await play;
}

// Takes no direction, as the effect is the same on every side. It completes once both the
// particles and the shockwave are done, whichever lasts longer.
Platform::Task<> PlayWaveVfxController::PlayLevel2Async(Coordinates coordinates, Platform::CancellationToken token) {
    if (!_level2 || !_coordinates) co_return;
    Platform::Vector3 position = _coordinates->GetPosition(coordinates);
    position.y = _altitude;
    _level2->SetPosition(position);
    auto shockwave = ShockwaveAsync(token);
    auto play = WaitAndDisableAsync(_level2, token);
    co_await play;
    co_await shockwave;
}

// Needs no cell: the effect starts from the world origin at the set altitude and is shifted by
// direction alone.
Platform::Task<> PlayWaveVfxController::PlayLevel3Async(Direction direction, Platform::CancellationToken token) {
    if (!_level3) co_return;
    _level3->SetPosition(ApplyOffset({0.0f, _altitude, 0.0f}, _level3Offset, direction));
    _level3->SetRotation(GetRotation(direction));
    auto play = WaitAndDisableAsync(_level3, token);
    co_await play;
}

// Waits out the delay, then drives the material's shockwave value from 0 to 1. Missing parameters,
// renderer or material end it early without disturbing the particles of level 2.
Platform::Task<> PlayWaveVfxController::ShockwaveAsync(Platform::CancellationToken token) {
    if (!_params) co_return;
    auto wait = Platform::Delay(_params->ShockwaveDelay, token);
    co_await wait;
    // The wait may have ended because of the cancel, so the tween must not start.
    if (token.IsCancellationRequested()) co_return;
    const Platform::Handle<Platform::Renderer> renderer = _level2Shockwave;
    if (!renderer) co_return;
    const auto material = renderer->GetMaterial();
    if (!material) co_return;
    // Captures the material by value, so the pointer stays valid for every step of the tween.
    Core::Utils::Interpolation::Progress step = [material](float value) { material->SetFloat(SHOCKWAVE, value); };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->ShockwaveDuration, _params->ShockwaveEasing, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
