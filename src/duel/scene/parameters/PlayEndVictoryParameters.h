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
class RectTransform;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Flipbook;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The timing and curves of the victory sequence ("data/duel/PlayEndVictoryParameters.json"). The end
// screen starts every step at once; each waits its own delay, so they overlap as authored.
class PlayEndVictoryParameters {
public:
    static constexpr std::string_view LOG = "PlayEndVictoryParameters";

    // Absent, with one error line naming the file, when it is missing, a field is absent or a curve has no key.
    static std::optional<PlayEndVictoryParameters> Load(const std::string& path);

    // Opacity from the curve, kept within 0..1.
    Platform::Task<> BackgroundAsync(Platform::Image& background, Platform::CancellationToken token) const;
    // Height scale of breachScale and opacity of the breach, both the curve's value.
    Platform::Task<> BreachAsync(Platform::Image& breach, Platform::RectTransform& breachScale,
                                 Platform::CancellationToken token) const;
    Platform::Task<> HaloAsync(Platform::Image& halo, Platform::CancellationToken token) const;
    Platform::Task<> BubbleAsync(Platform::Image& bubble, Platform::CancellationToken token) const;
    Platform::Task<> SmokeAsync(Platform::Image& smoke, Platform::CancellationToken token) const;
    Platform::Task<> ShakeAsync(Platform::Transform& target, Platform::GameObject& hidder,
                                Platform::CancellationToken token) const;
    Platform::Task<> ImpactFramesAsync(::VMR::Core::UI::Flipbook& flipbook, Platform::CancellationToken token) const;

private:
    float _backgroundDelay = 0.0f;
    float _backgroundDuration = 0.0f;
    Platform::AnimationCurve _backgroundEasing;
    float _breachDelay = 0.0f;
    float _breachDuration = 0.0f;
    Platform::AnimationCurve _breachEasing;
    float _haloDelay = 0.0f;
    float _haloDuration = 0.0f;
    Platform::AnimationCurve _haloEasing;
    float _bubbleDelay = 0.0f;
    float _bubbleDuration = 0.0f;
    Platform::AnimationCurve _bubbleEasing;
    float _smokeDelay = 0.0f;
    float _smokeDuration = 0.0f;
    Platform::AnimationCurve _smokeEasing;
    Platform::Vector3 _shakeDirection;
    float _shakeDelay = 0.0f;
    float _shakeDuration = 0.0f;
    float _shakeMagnitude = 0.0f;
    float _impactFramesDelay = 0.0f;
    float _impactFramesDuration = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
