/*
 * Grows or shrinks a ball by tweening one uniform scale, and switches its object on before growing
 * and off after shrinking. The visible flag changes as soon as ShowBall is called, so it tells
 * where the ball is heading, not whether the tween has finished.
 */
#include "duel/blasts/PlayBlastBall.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
constexpr float BALL_SCALE_DURATION = 0.25f;
}  // namespace

PlayBlastBallWidget::~PlayBlastBallWidget() = default;

void PlayBlastBallWidget::Start() {
    if (_ball) _ball->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void PlayBlastBallWidget::OnDestroy() { CancelBall(); }

void PlayBlastBallWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_ball); }

void PlayBlastBallWidget::SetBallPosition(Platform::Vector3 position) {
    if (_ball) _ball->SetLocalPosition(position);
}

Platform::Vector3 PlayBlastBallWidget::GetBallPosition() const { return _ball ? _ball->LocalPosition() : Platform::Vector3(); }

// The tween writes the same value to all three axes, so x stands for the whole scale.
float PlayBlastBallWidget::GetBallScale() const { return _ball ? _ball->LocalScale().x : 0.0f; }

bool PlayBlastBallWidget::ShowBall(bool isVisible) {
    if (isVisible == _isBallVisible) return false;
    _isBallVisible = isVisible;
    // A fresh token for this tween, so the check at the end of ScaleAsync concerns this run and
    // not a later one.
    _ballToken = CancellationTokenSourceExtensions::Renew(_ballToken);
    ScaleAsync(isVisible, _ballToken->Token()).Forget();
    return true;
}

void PlayBlastBallWidget::CancelBall() {
    CancellationTokenSourceExtensions::CancelAndDispose(_ballToken);
    _ballToken.reset();
}

Platform::Task<> PlayBlastBallWidget::ScaleAsync(bool isVisible, Platform::CancellationToken token) {
    const Platform::Handle<Platform::Transform> ball = _ball;
    if (!ball) co_return;
    // Starting from the present scale lets a tween turned round midway go on without a jump:
    // hidden at 0.4, the ball is at 0.2 when p is 0.5.
    const float start = ball->LocalScale().x;
    const float end = isVisible ? 1.0f : 0.0f;
    if (isVisible) ball->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress step = [ball, start, end](float p) {
        const float scale = start + std::clamp(p, 0.0f, 1.0f) * (end - start);
        if (ball) ball->SetLocalScale({scale, scale, scale});
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, BALL_SCALE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled shrink must stop here, or it could switch off a ball that a newer call has just
    // shown.
    if (token.IsCancellationRequested() || !ball) co_return;
    if (!isVisible) ball->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
