/*
 * Plays one impact as a chain of awaited steps: the ball falls, the effect is switched on at the
 * target, the camera shakes, and the effect is switched off when its particles have finished. A
 * new Impact renews the token, and the older run checks its token after the steps and gives up.
 * Because objects can disappear during a wait, the chain works through handles and tests them
 * again after it resumes.
 */
#include "duel/blasts/fireball/view/PlayFireballBallWidget.h"

#include <algorithm>
#include <vector>

#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}  // namespace

PlayFireballBallWidget::~PlayFireballBallWidget() = default;

void PlayFireballBallWidget::SetParts(Platform::Transform& ball, Platform::Transform& impact) {
    SetBall(ball);
    _impact = impact;
}

void PlayFireballBallWidget::OnDestroy() {
    PlayBlastBallWidget::OnDestroy();
    CancellationTokenSourceExtensions::CancelAndDispose(_impactToken);
}

// The copy constructor takes the _impact handle as it stands, so a copied widget first refers to
// the source's transform. Here the handle is passed through the map, after the base class has done
// the same for its own references.
void PlayFireballBallWidget::RemapReferences(const Platform::ReferenceMap& map) {
    PlayBlastBallWidget::RemapReferences(map);
    map.RemapAll(_impact);
}

void PlayFireballBallWidget::Impact(Platform::Vector3 position, int level,
                                    const Root::Parameters::Blasts::BlastFireballParameters& parameters) {
    CancelBall();
    _impactToken = CancellationTokenSourceExtensions::Renew(_impactToken);
    ImpactAsync(position, level, parameters, _impactToken->Token()).Forget();
}

Platform::Task<> PlayFireballBallWidget::ImpactAsync(Platform::Vector3 position, int level,
                                                     const Root::Parameters::Blasts::BlastFireballParameters& parameters,
                                                     Platform::CancellationToken token) {
    const Platform::Handle<PlayFireballBallWidget> self(this);
    Platform::Camera* camera = Platform::Camera::Main();
    // Without a main camera the handle is empty, and the shake is skipped while the rest of the
    // impact still plays.
    const Platform::Handle<Platform::Transform> cameraTransform = camera ? &camera->GetTransform() : nullptr;
    // Not awaited, so the ball's scaling runs alongside the fall.
    ScaleAsync(true, token).Forget();
    const Platform::Handle<Platform::Transform> ball(GetBall());
    // Only x and z come from the target. The ball's height comes from BallAltitude, while
    // position.y is used further down to place the impact effect.
    const Platform::Vector3 start{position.x, parameters.BallAltitude, position.z};
    const float height = parameters.ImpactHeight;
    const auto curve = parameters.ImpactEasing;
    Core::Utils::Interpolation::Progress fall = [ball, start, height, curve](float p) {
        // The tween runs linearly and the curve gives the fall its shape. With a BallAltitude of 2
        // and an ImpactHeight of 8, a curve value of 1 puts the ball at 10, 0.5 at 6 and 0 at 2.
        const float lift = curve.Evaluate(std::clamp(p, 0.0f, 1.0f)) * height;
        if (ball) ball->SetLocalPosition({start.x, start.y + lift, start.z});
    };
    auto falling = Core::Utils::Interpolation::Async(fall, 0.0f, 1.0f, parameters.ImpactDuration,
                                                     Core::Utils::Easing::EasingFunction::Linear, token);
    co_await falling;
    // The next lines use members of this object, so it must still exist, and a newer impact must
    // not have taken over.
    if (!self || token.IsCancellationRequested()) co_return;
    ScaleAsync(false, token).Forget();
    const Platform::Handle<Platform::Transform> impact = _impact;
    if (!impact) co_return;
    // Switching off first makes the switch on a real change even if an earlier impact left the
    // effect active. The move happens in between, while the effect is inactive.
    impact->GetGameObject().SetActive(false);
    impact->SetLocalPosition(position);
    impact->GetGameObject().SetActive(true);
    if (cameraTransform) {
        // The axes leave out y, so the camera shakes in the horizontal plane; the strength depends
        // on the level.
        auto shake = Core::Utils::Extensions::TransformExtensions::RawShakeAsync(
            *cameraTransform, {1.0f, 0.0f, 1.0f}, parameters.ImpactShakeDuration, parameters.ImpactShakeMagnitudeAt(level), token);
        co_await shake;
    }
    if (!self || !impact || token.IsCancellationRequested()) co_return;
    std::vector<Platform::Handle<Platform::ParticleSystem>> systems;
    for (auto* system : impact->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>(true)) systems.emplace_back(system);
    if (!systems.empty()) {
        auto playing = Platform::WaitWhile(
            [systems] {
                // A particle system destroyed during the wait counts as finished, so it cannot
                // keep the wait going.
                return std::any_of(systems.begin(), systems.end(), [](const auto& system) { return system && system->IsPlaying(); });
            },
            token);
        co_await playing;
    }
    // A cancelled run leaves the effect on, because a newer impact may already be using the same
    // transform and would be cut short.
    if (impact && !token.IsCancellationRequested()) impact->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
