/*
 * Plays the match-found burst and the smaller jump on a tap. ExplodeAwaitable stops a tap's jump,
 * renews the animation token and starts AnimateAsync, which hides the layers and then runs burst,
 * jump, shake and board flash together. OnClick runs the same jump alone, under a second token, so
 * it can be cancelled without touching the burst. SetParts has to come before Awake, which
 * attaches the click listener to the button it finds.
 */
#include "matchmaking/versus/VersusExplosionController.h"

#include <vector>

#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusTweens.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// One value drives both height and opacity: 0 is flat and invisible, 0.5 is half height at half
// opacity. The x and z scale are kept as they are.
void SetVersusBurstLayer(Platform::Image* image, float value) {
    if (!image) return;
    auto& transform = image->GetTransform();
    const auto scale = transform.LocalScale();
    transform.SetLocalScale({scale.x, value, scale.z});
    auto color = image->GetColor();
    color.a = value;
    image->SetColor(color);
}

}  // namespace

VersusExplosionController::~VersusExplosionController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
}

void VersusExplosionController::SetParts(const Parts& parts) {
    _foreground = Platform::Handle<Platform::Image>(parts.Foreground);
    _background = Platform::Handle<Platform::Image>(parts.Background);
    _boardExplosion = Platform::Handle<Platform::Image>(parts.BoardExplosion);
    _jumpTarget = Platform::Handle<Platform::RectTransform>(parts.JumpTarget);
    _shakeTarget = Platform::Handle<Platform::Transform>(parts.ShakeTarget);
    _buttom = Platform::Handle<Platform::Button>(parts.Button);
}

void VersusExplosionController::Awake() {
    if (Platform::Button* button = _buttom.Get()) button->OnClick().AddListener([this] { OnClick(); });
    Hide();
}

void VersusExplosionController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
    // Cleared after the cancel, so the destructor does not handle the same sources a second time.
    _animationToken.reset();
    _clickToken.reset();
}

void VersusExplosionController::Hide() {
    SetVersusBurstLayer(_foreground.Get(), 0.0f);
    SetVersusBurstLayer(_background.Get(), 0.0f);
    // The board only fades. Its scale is left alone, which is why it does not go through the burst
    // helper.
    if (Platform::Image* board = _boardExplosion.Get()) {
        auto color = board->GetColor();
        color.a = 0.0f;
        board->SetColor(color);
    }
}

Platform::Task<> VersusExplosionController::ExplodeAwaitable() {
    // Both jumps write the height of the same target, so a tap's jump has to be stopped before the
    // burst starts its own.
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
    _clickToken.reset();
    _animationToken = CancellationTokenSourceExtensions::Renew(_animationToken);
    return AnimateAsync(_animationToken->Token());
}

bool VersusExplosionController::IsClickJumping() const {
    // A cancelled jump may only end at its next frame: it no longer counts as running.
    return _clickToken && !_clickToken->IsCancellationRequested() && _clickTask.IsPending();
}

void VersusExplosionController::OnClick() {
    if (IsClickJumping()) return;
    _clickToken = CancellationTokenSourceExtensions::Renew(_clickToken);
    // The task is kept because IsClickJumping asks it whether the jump is still pending; the token
    // alone would not tell that it has ended.
    _clickTask = JumpAsync(false, _clickToken->Token());
    if (_audio) _audio->PlaySound(Services::Audio::AudioPlaySounds::sfx_play_versus_platform);
}

Platform::Task<> VersusExplosionController::AnimateAsync(Platform::CancellationToken token) {
    // Comes before the parameter check, so the layers are cleared even when there is nothing to
    // animate with.
    Hide();
    if (!_params) co_return;
    // The bursts span past the screen's sides and the platform jumps and shakes.
    const Utils::ScreenMotion::Scope moving;
    std::vector<Platform::Task<>> parts;
    parts.push_back(ExplodeAsync(token));
    parts.push_back(JumpAsync(true, token));
    parts.push_back(ShakeAsync(token));
    parts.push_back(BoardAsync(token));
    auto all = Platform::WhenAll(std::move(parts));
    // Waits for the longest part, delays included, and keeps the motion scope alive until then.
    co_await all;
}

Platform::Task<> VersusExplosionController::ExplodeAsync(Platform::CancellationToken token) {
    // Relies on the check in AnimateAsync, as do the shake and the board.
    const Platform::AnimationCurve easing = _params->ExplosionEasing;
    auto foreground = _foreground;
    auto background = _background;
    auto tween = VersusTweens::LinearAsync(
        [foreground, background, easing](float p) {
            const float e = easing.Evaluate(p);
            SetVersusBurstLayer(foreground.Get(), e);
            SetVersusBurstLayer(background.Get(), e);
        },
        0.0f, 1.0f, _params->ExplosionDuration, token);
    co_await tween;
}

Platform::Task<> VersusExplosionController::JumpAsync(bool useDelay, Platform::CancellationToken token) {
    // Checked here as well, because OnClick starts this coroutine without passing through
    // AnimateAsync.
    if (!_params) co_return;
    const VersusExplosionParameters& params = *_params;
    // The delay fits the jump into the burst; a tap passes false and jumps at once.
    if (useDelay) {
        auto delay = VersusTweens::WaitAsync(params.JumpDelay, token);
        co_await delay;
        if (token.IsCancellationRequested()) co_return;
    }
    const Platform::AnimationCurve curve = params.JumpCurve;
    const float height = params.JumpHeight;
    auto target = _jumpTarget;
    // The height is set outright, not added to the current one: a curve value of 0.5 with a jump
    // height of 40 gives y = 20. The target therefore rests at whatever the curve gives at 1.
    auto tween = VersusTweens::LinearAsync(
        [target, curve, height](float p) {
            if (Platform::RectTransform* live = target.Get())
                live->SetAnchoredPosition({live->AnchoredPosition().x, curve.Evaluate(p) * height});
        },
        0.0f, 1.0f, params.JumpDuration, token);
    co_await tween;
}

Platform::Task<> VersusExplosionController::ShakeAsync(Platform::CancellationToken token) {
    const VersusExplosionParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(params.ShakeDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    // Looked up after the delay, so a target destroyed during the wait is noticed before it is
    // handed on as a reference.
    Platform::Transform* target = _shakeTarget.Get();
    if (!target) co_return;
    auto shake = Utils::Extensions::TransformExtensions::RawShakeAsync(*target, params.ShakeDirection, params.ShakeDuration,
                                                                   params.ShakeMagnitude, token);
    co_await shake;
}

Platform::Task<> VersusExplosionController::BoardAsync(Platform::CancellationToken token) {
    const VersusExplosionParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(params.BoardDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    const Platform::AnimationCurve easing = params.BoardEasing;
    auto board = _boardExplosion;
    auto tween = VersusTweens::LinearAsync(
        [board, easing](float p) {
            if (Platform::Image* live = board.Get()) {
                auto color = live->GetColor();
                // Opacity follows the curve directly, so the board flashes and fades only if the
                // curve rises and falls again. The value at 1 is what stays on screen.
                color.a = easing.Evaluate(p);
                live->SetColor(color);
            }
        },
        0.0f, 1.0f, params.BoardDuration, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
