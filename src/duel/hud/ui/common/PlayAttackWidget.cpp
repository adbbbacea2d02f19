/*
 * Runs the attack display of one participant: its number, its icon and the light that fades with
 * the turn. SetTurn starts a transition that moves _turnProgress between 0 and 1, and
 * ApplyTurnProgress turns that value into the alphas of the pictures. ReadFramesSequenceAsync
 * draws the skin's frames on the same enabled icon, so the two share _isReadingFrames and a
 * transition waits until the frames are done. Parts are reached through handles, and a missing one
 * is skipped.
 */
#include "duel/hud/ui/common/PlayAttackWidget.h"

#include <algorithm>
#include <string>

#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/scene/parameters/PlayAttackParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

namespace {
using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

void AttackAlpha(Platform::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Clears the reading flag however the sequence ends, a cancellation inside a wait included; a
// widget destroyed meanwhile has no flag left to clear.
struct AttackFramesMark {
    // Raises the flag for as long as the mark lives. The flag is a reference into the widget, so
    // the destructor asks the lifetime first and doesn't write into a destroyed object.
    AttackFramesMark(const Platform::Object& owner, bool& flag) : Owner(Platform::LifetimeOf(owner)), Flag(flag) { Flag = true; }
    ~AttackFramesMark() {
        if (Owner.IsAlive()) Flag = false;
    }
    // A copy would clear the flag when it went out of scope, while the sequence was still running.
    AttackFramesMark(const AttackFramesMark&) = delete;
    AttackFramesMark& operator=(const AttackFramesMark&) = delete;
    Platform::Lifetime Owner;
    bool& Flag;
};
}  // namespace

PlayAttackWidget::~PlayAttackWidget() = default;

Platform::Observable<Platform::Unit> PlayAttackWidget::ClickEvent() const {
    if (auto* button = _parts.Button.Get()) return button->OnClickAsObservable();
    // Without a button the caller still gets a stream it can subscribe to; it just never emits.
    return Platform::Observable<Platform::Unit>([](Platform::Observer<Platform::Unit>) { return Platform::Disposable(); });
}

void PlayAttackWidget::SetSkin(std::shared_ptr<Platform::Sprite> enabledIcon, std::shared_ptr<Platform::Sprite> disabledIcon,
                               std::vector<std::shared_ptr<Platform::Sprite>> frames) {
    if (auto* icon = _parts.EnabledIcon.Get()) icon->SetSprite(std::move(enabledIcon));
    if (auto* icon = _parts.DisabledIcon.Get()) icon->SetSprite(std::move(disabledIcon));
    // A sequence already playing isn't affected, since it runs on its own copy of the frames.
    _framesSequence = std::move(frames);
}

void PlayAttackWidget::SetEnabledIcon(std::shared_ptr<Platform::Sprite> icon) {
    if (auto* image = _parts.EnabledIcon.Get()) image->SetSprite(std::move(icon));
}

void PlayAttackWidget::SetAttack(int attack) {
    if (auto* text = _parts.AttackText.Get()) text->SetText(std::to_string(attack));
}

void PlayAttackWidget::SetTurn(bool isPlayersTurn) {
    // The token source is replaced for each transition, so one that has been superseded doesn't go
    // on writing the light against the new one.
    _turnToken = CancellationTokenSourceExtensions::Renew(_turnToken);
    TurnAsync(isPlayersTurn, _turnToken->Token()).Forget();
}

void PlayAttackWidget::SetInteractable(bool isInteractable) {
    if (auto* button = _parts.Button.Get()) button->SetInteractable(isInteractable);
}

void PlayAttackWidget::SetVisibility(float visibility) {
    if (auto* group = _parts.Group.Get()) {
        group->SetAlpha(visibility);
        group->GetTransform().SetLocalScale({visibility, visibility, visibility});
    }
}

void PlayAttackWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

Platform::Vector3 PlayAttackWidget::GetAttackSourcePosition() const {
    const auto* source = _parts.AttackSource.Get();
    // Without a source of its own the attack leaves from the widget's position.
    return source ? source->Position() : GetTransform().Position();
}

// The two icons cross-fade: at a progress of 0.25 the enabled one has alpha 0.25 and the disabled
// one 0.75. Both take their tint from the enabled panel, or white without one.
void PlayAttackWidget::ApplyTurnProgress() {
    AttackAlpha(_parts.EnabledBackground.Get(), _turnProgress);
    AttackAlpha(_parts.EnabledPanel.Get(), _turnProgress);
    AttackAlpha(_parts.TitleText.Get(), _turnProgress);
    const Platform::Color panel = _parts.EnabledPanel ? _parts.EnabledPanel->GetColor() : Platform::Color::White();
    if (auto* icon = _parts.EnabledIcon.Get()) icon->SetColor({panel.r, panel.g, panel.b, _turnProgress});
    if (auto* icon = _parts.DisabledIcon.Get()) icon->SetColor({panel.r, panel.g, panel.b, 1.0f - _turnProgress});
}

Platform::Task<> PlayAttackWidget::TurnAsync(bool isPlayersTurn, Platform::CancellationToken token) {
    // No transition while the frames are drawn on the icon.
    if (_isReadingFrames) {
        co_await Platform::WaitWhile([this] { return _isReadingFrames; }, token);
        // Checked before any member is read, because the wait may have ended through OnDestroy.
        if (token.IsCancellationRequested()) co_return;
    }
    // Read after the wait and from the current value, so a turn that changes midway goes on from
    // the light as it stands. From 0.4 towards 0, the halfway point gives 0.4 + (0 - 0.4) * 0.5 =
    // 0.2.
    const float start = _turnProgress;
    const float end = isPlayersTurn ? 1.0f : 0.0f;
    const Platform::Color startColor = _parts.AttackText ? _parts.AttackText->GetColor() : Platform::Color::White();
    // Without parameters the end colour is the start colour, so the number keeps its colour and
    // only the light moves.
    const Platform::Color endColor =
        _params ? (isPlayersTurn ? _params->AttackEnabledColor : _params->AttackDisabledColor) : startColor;
    Interpolation::Progress light = [this, start, end, startColor, endColor](float p) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        _turnProgress = start + (end - start) * t;
        ApplyTurnProgress();
        if (auto* text = _parts.AttackText.Get()) text->SetColor(startColor + (endColor - startColor) * t);
    };
    co_await Interpolation::Async(light, 0.0f, 1.0f, TURN_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
}

Platform::Task<> PlayAttackWidget::ReadFramesSequenceAsync(Platform::CancellationToken token) {
    // Returns before the mark is made, so a skin without frames never holds up a transition.
    if (_framesSequence.empty()) co_return;
    // A copy, because SetSkin may replace the member during a delay, which would break the loop;
    // it also keeps the sprites alive until the end.
    const auto frames = _framesSequence;
    AttackFramesMark mark(*this, _isReadingFrames);
    for (const auto& frame : frames) {
        if (token.IsCancellationRequested()) co_return;
        if (auto* icon = _parts.EnabledIcon.Get()) icon->SetSprite(frame);
        // Every frame is held, the last one too, so 16 frames take 16 / 32 = 0.5 seconds. The last
        // frame then stays on the icon until another sprite is set.
        co_await Platform::Delay(FRAME_SECONDS, token);
    }
}

// The transition's lambdas hold a bare this, so it has to be cancelled before the widget goes.
void PlayAttackWidget::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_turnToken); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
