/*
 * Chooses the ball widget for a level and moves it in one of two ways: a glide that runs each
 * frame while the ball is shown, or a fall started by Impact. Both write the position of the same
 * ball, so the glide is cancelled before a fall begins. The levels share one target and one token
 * source, so this controller follows one ball at a time.
 */
#include "duel/blasts/fireball/view/PlayFireballBallController.h"

#include <algorithm>

#include "duel/blasts/fireball/view/PlayFireballBallWidget.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayFireballBallController::~PlayFireballBallController() = default;

void PlayFireballBallController::SetWidgets(PlayFireballBallWidget& level1, PlayFireballBallWidget& level2,
                                            PlayFireballBallWidget& level3) {
    _level1 = level1;
    _level2 = level2;
    _level3 = level3;
}

// Level 0 or 7, for example, gives the level 1 widget. The result is null when the handle is
// empty, so callers have to test it.
PlayFireballBallWidget* PlayFireballBallController::GetWidget(int level) const {
    if (level == 2) return _level2.Get();
    if (level == 3) return _level3.Get();
    return _level1.Get();
}

void PlayFireballBallController::SetBallVisible(bool isVisible, int level) {
    auto* widget = GetWidget(level);
    if (!widget) return;
    widget->SetBallVisible(isVisible);
    if (isVisible) {
        _token = CancellationTokenSourceExtensions::Renew(_token);
        GlideAsync(widget, _token->Token()).Forget();
    } else {
        // The target is forgotten with the ball, so a ball shown later stays where it is until a
        // new target is set.
        _target.reset();
        CancellationTokenSourceExtensions::CancelAndDispose(_token);
        _token.reset();
    }
}

// Places the ball at once, without gliding. If a target is set while the ball is shown, the glide
// carries on from this new place.
void PlayFireballBallController::SetBallPosition(Platform::Vector3 position, int level) {
    if (auto* widget = GetWidget(level)) widget->SetBallPosition(position);
}

void PlayFireballBallController::Impact(Platform::Vector3 position, int level) {
    // Has to come before the fall: a glide still running would pull the ball back toward the
    // pointer on each frame.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    auto* widget = GetWidget(level);
    if (widget && _parameters) widget->Impact(position, level, *_parameters);
}

void PlayFireballBallController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> PlayFireballBallController::GlideAsync(Platform::Handle<PlayFireballBallWidget> widget,
                                                        Platform::CancellationToken token) {
    // The coroutine can resume after the controller or the widget has been destroyed. The handles
    // let the loop condition notice this before a member is read.
    const Platform::Handle<PlayFireballBallController> self(this);
    while (self && widget && !token.IsCancellationRequested()) {
        if (_target && _parameters) {
            // The step is a share of the remaining distance. With a strength of 10 and a frame of
            // 0.02 seconds the share is 0.2, so a gap of 5 shrinks to 4, then to 3.2. A frame of
            // 0.2 seconds would give 2, which the clamp cuts to 1, so the ball lands on the target
            // and does not overshoot.
            const float fraction = std::clamp(_parameters->BallLerpStrength * static_cast<float>(Platform::Time::DeltaTime()), 0.0f, 1.0f);
            const Platform::Vector3 position = widget->GetBallPosition();
            widget->SetBallPosition(position + (*_target - position) * fraction);
        }
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
