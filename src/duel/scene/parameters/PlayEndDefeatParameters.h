#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
class Image;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Flipbook;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The timing and curves of the defeat sequence, also played for a draw
// ("data/duel/PlayEndDefeatParameters.json"). Every step is started at once and waits its own delay.
class PlayEndDefeatParameters {
public:
    static constexpr std::string_view LOG = "PlayEndDefeatParameters";

    // Absent, with one error line naming the file, when it is missing, a field is absent or a curve has no key.
    static std::optional<PlayEndDefeatParameters> Load(const std::string& path);

    // Fades in linearly whatever its curve, so it always ends opaque.
    Platform::Task<> BackgroundAsync(Platform::Image& background, Platform::CancellationToken token) const;
    // Scale and opacity, both the curve's value.
    Platform::Task<> ExplosionAsync(Platform::Image& explosion, Platform::CancellationToken token) const;
    Platform::Task<> SmokeAsync(Platform::Image& smoke, Platform::CancellationToken token) const;
    Platform::Task<> Bubble1Async(Platform::Image& bubble, Platform::CancellationToken token) const;
    Platform::Task<> Bubble2Async(Platform::Image& bubble, Platform::CancellationToken token) const;
    Platform::Task<> BigRocksAsync(Platform::Image& rocks, Platform::CancellationToken token) const;
    Platform::Task<> SmallRocksAsync(Platform::Image& rocks, Platform::CancellationToken token) const;
    Platform::Task<> SparksAsync(Platform::Image& sparks, Platform::CancellationToken token) const;
    Platform::Task<> ShakeAsync(Platform::Transform& target, Platform::GameObject& hidder,
                                Platform::CancellationToken token) const;
    Platform::Task<> ImpactFramesAsync(::VMR::Core::UI::Flipbook& flipbook, Platform::CancellationToken token) const;

private:
    float _backgroundDelay = 0.0f;
    float _backgroundDuration = 0.0f;
    // Authored, never read.
    Platform::AnimationCurve _backgroundEasing;
    float _explosionDelay = 0.0f;
    float _explosionDuration = 0.0f;
    Platform::AnimationCurve _explosionEasing;
    float _smokeDelay = 0.0f;
    float _smokeDuration = 0.0f;
    Platform::AnimationCurve _smokeEasing;
    float _bubble1Delay = 0.0f;
    float _bubble1Duration = 0.0f;
    Platform::AnimationCurve _bubble1Easing;
    float _bubble2Delay = 0.0f;
    float _bubble2Duration = 0.0f;
    Platform::AnimationCurve _bubble2Easing;
    float _bigRocksDelay = 0.0f;
    float _bigRocksDuration = 0.0f;
    Platform::AnimationCurve _bigRocksEasing;
    float _smallRocksDelay = 0.0f;
    float _smallRocksDuration = 0.0f;
    Platform::AnimationCurve _smallRocksEasing;
    float _sparksDelay = 0.0f;
    float _sparksDuration = 0.0f;
    Platform::AnimationCurve _sparksEasing;
    Platform::Vector3 _shakeDirection;
    float _shakeDelay = 0.0f;
    float _shakeDuration = 0.0f;
    float _shakeMagnitude = 0.0f;
    float _impactFramesDelay = 0.0f;
    float _impactFramesDuration = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
