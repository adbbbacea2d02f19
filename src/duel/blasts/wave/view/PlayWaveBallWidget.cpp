#include "duel/blasts/wave/view/PlayWaveBallWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
constexpr float WAVE_BALL_SCALE_DURATION = 0.25f;
}  // namespace

PlayWaveBallWidget::~PlayWaveBallWidget() = default;

void PlayWaveBallWidget::SetParts(Platform::Transform& ball, Platform::Transform& circle) {
    _ball = ball;
    _circle = circle;
}

void PlayWaveBallWidget::Start() {
    if (_ball) _ball->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void PlayWaveBallWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_ballToken);
    _ballToken.reset();
}

void PlayWaveBallWidget::SetBallVisible(bool isVisible, int level) {
    if (isVisible == _isBallVisible) return;
    _isBallVisible = isVisible;
    _ballToken = CancellationTokenSourceExtensions::Renew(_ballToken);
    SetBallVisibleAsync(isVisible, _ballToken->Token()).Forget();
    if (_circle) _circle->GetGameObject().SetActive(level == 2);
}

void PlayWaveBallWidget::SetBallPosition(Platform::Vector3 position) {
    if (_ball) _ball->SetLocalPosition(position);
}

Platform::Vector3 PlayWaveBallWidget::GetBallPosition() const { return _ball ? _ball->LocalPosition() : Platform::Vector3(); }

Platform::Task<> PlayWaveBallWidget::SetBallVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    const Platform::Handle<Platform::Transform> ball = _ball;
    if (!ball) co_return;
    const float start = ball->LocalScale().x;
    const float end = isVisible ? 1.0f : 0.0f;
    if (isVisible) ball->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress step = [ball, start, end](float p) {
        const float scale = start + std::clamp(p, 0.0f, 1.0f) * (end - start);
        if (ball) ball->SetLocalScale({scale, scale, scale});
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, WAVE_BALL_SCALE_DURATION,
                                                   Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    if (token.IsCancellationRequested() || !ball) co_return;
    if (!isVisible) ball->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
