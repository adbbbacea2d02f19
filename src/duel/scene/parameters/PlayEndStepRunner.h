#pragma once

#include <functional>

#include "platform/engine/Handle.h"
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

// The three kinds of step of the end-of-duel sequences, shared by the victory and the defeat records.
// Pieces belong to the end screen: a piece destroyed while its step runs is no longer touched.
class PlayEndStepRunner {
public:
    // After the delay, a linear 0..1 tween over the duration; apply gets the curve at each progress,
    // unclamped, and last the curve at 1.
    static Platform::Task<> CurveAsync(float delay, float duration, const Platform::AnimationCurve& curve,
                                       std::function<void(float)> apply, Platform::CancellationToken token);
    // As above, but apply gets the progress itself.
    static Platform::Task<> LinearAsync(float delay, float duration, std::function<void(float)> apply,
                                        Platform::CancellationToken token);
    // The tween samples the curve and keeps it within 0..1.
    static Platform::Task<> ClampedCurveAsync(float delay, float duration, const Platform::AnimationCurve& curve,
                                              std::function<void(float)> apply, Platform::CancellationToken token);

    // The cover is shown while the target shakes, which puts it back where it was.
    static Platform::Task<> ShakeAsync(float delay, Platform::Vector3 direction, float duration, float magnitude,
                                       Platform::Transform& target, Platform::GameObject& hidder,
                                       Platform::CancellationToken token);
    static Platform::Task<> ImpactFramesAsync(float delay, float duration, UI::Flipbook& flipbook,
                                              Platform::CancellationToken token);

    // Appliers for the pieces: the image colour's alpha only, and a uniform scale of the image's transform.
    static std::function<void(float)> Opacity(Platform::Image& image);
    static std::function<void(float)> Scale(Platform::Image& image);
    static std::function<void(float)> ScaleAndOpacity(Platform::Image& image);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
