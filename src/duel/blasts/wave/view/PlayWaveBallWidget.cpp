#include "duel/blasts/wave/view/PlayWaveBallWidget.h"

#include "duel/blasts/PlayBlastBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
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
    return ScaleBallAsync(_ball, isVisible, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
