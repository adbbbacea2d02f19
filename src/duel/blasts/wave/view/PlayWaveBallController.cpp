/*
 * Glides a ball toward a changeable target with a coroutine that runs from showing to hiding.
 * Showing starts the loop on a token from a renewed source; hiding and destruction cancel that
 * source. The loop reads the target afresh on every pass, so a caller can move it without
 * restarting anything.
 */
#include "duel/blasts/wave/view/PlayWaveBallController.h"

#include <algorithm>

#include "duel/blasts/wave/view/PlayWaveBallWidget.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayWaveBallController::~PlayWaveBallController() = default;

void PlayWaveBallController::SetWidget(PlayWaveBallWidget& ball) { _ball = ball; }
PlayWaveBallWidget* PlayWaveBallController::GetWidget() const { return _ball.Get(); }

void PlayWaveBallController::SetBallVisible(bool isVisible, int level) {
    if (auto* ball = _ball.Get()) ball->SetBallVisible(isVisible, level);
    if (isVisible) {
        _token = CancellationTokenSourceExtensions::Renew(_token);
        GlideAsync(_token->Token()).Forget();
    } else {
        // Forgotten on hiding, so the next showing holds still until a new target is set instead
        // of gliding to the old one.
        _target.reset();
        CancellationTokenSourceExtensions::CancelAndDispose(_token);
        _token.reset();
    }
}

void PlayWaveBallController::SetBallPosition(Platform::Vector3 position) {
    if (auto* ball = _ball.Get()) ball->SetBallPosition(position);
}

void PlayWaveBallController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> PlayWaveBallController::GlideAsync(Platform::CancellationToken token) {
    const Platform::Handle<PlayWaveBallController> self(this);
    // The controller may be destroyed while the loop is suspended, so the handle is tested before
    // any member is touched.
    while (self && !token.IsCancellationRequested()) {
        auto* ball = _ball.Get();
        if (ball && _target && _parameters) {
            // The clamp makes a long frame land on the target instead of passing it: strength 10
            // covers 0.2 of the remaining way in 0.02 s and all of it in 0.5 s.
            const float fraction = std::clamp(_parameters->BallLerpStrength * static_cast<float>(Platform::Time::DeltaTime()), 0.0f, 1.0f);
            const Platform::Vector3 position = ball->GetBallPosition();
            ball->SetBallPosition(position + (*_target - position) * fraction);
        }
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
