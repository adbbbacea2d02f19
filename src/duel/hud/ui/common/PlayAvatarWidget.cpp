/*
 * Shows a participant's avatar with its health, the gauge, the damage number and a cross over it.
 * SetHealth is the main way in: it writes the number, starts the gauge towards the new ratio and,
 * on a loss, starts the hit effect. The gauge, the cross and the damage each run as a coroutine of
 * their own with their own token source, so a new call replaces just its own kind and the others
 * play on. OnDestroy cancels all three, since their lambdas use the widget through a bare this.
 */
#include "duel/hud/ui/common/PlayAvatarWidget.h"

#include <algorithm>
#include <string>

#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/scene/parameters/PlayAttackParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Subject.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

namespace {
using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// Changes only the alpha, so the colour set on the graphic is kept; a missing graphic is ignored.
void AvatarAlpha(Platform::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Stands in for the clickable's streams when there is none: a subscription works but never gets a
// click.
Platform::Observable<Core::UI::ClickEvent> AvatarNoClicks() {
    return Platform::Observable<Core::UI::ClickEvent>([](Platform::Observer<Core::UI::ClickEvent>) { return Platform::Disposable(); });
}
}  // namespace

PlayAvatarWidget::~PlayAvatarWidget() = default;

Platform::Observable<Core::UI::ClickEvent> PlayAvatarWidget::LeftClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->LeftClickEvent() : AvatarNoClicks();
}
Platform::Observable<Core::UI::ClickEvent> PlayAvatarWidget::RightClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->RightClickEvent() : AvatarNoClicks();
}

void PlayAvatarWidget::SetAvatar(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetSprite(std::move(sprite));
}

void PlayAvatarWidget::SetHealth(int health, int maxHealth, int healthDiff) {
    if (auto* text = _parts.ValueText.Get()) text->SetText(std::to_string(health));
    // Above the maximum, or with no maximum, the gauge shows full.
    const float ratio = maxHealth >= 1 && health <= maxHealth ? static_cast<float>(health) / static_cast<float>(maxHealth) : 1.0f;
    SetFill(ratio);
    // Only a loss plays the effect; the difference stays negative, so the number that flies up
    // reads "-3" for a loss of 3.
    if (healthDiff < 0) Damage(healthDiff);
}

void PlayAvatarWidget::SetVisibility(float visibility) {
    if (auto* group = _parts.Group.Get()) {
        group->SetAlpha(visibility);
        group->GetTransform().SetLocalScale({visibility, visibility, visibility});
    }
}

void PlayAvatarWidget::SetCrossVisible(bool isVisible) {
    _crossToken = CancellationTokenSourceExtensions::Renew(_crossToken);
    SetCrossVisibleAsync(isVisible, _crossToken->Token()).Forget();
}

void PlayAvatarWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

Platform::Vector3 PlayAvatarWidget::GetAttackTargetPosition() const {
    const auto* target = _parts.AttackTarget.Get();
    // Without a target of its own the avatar is hit at the widget's position.
    return target ? target->Position() : GetTransform().Position();
}

void PlayAvatarWidget::SetFill(float fill) {
    _fillToken = CancellationTokenSourceExtensions::Renew(_fillToken);
    FillAsync(std::clamp(fill, 0.0f, 1.0f), _fillToken->Token()).Forget();
}

Platform::Task<> PlayAvatarWidget::FillAsync(float endFill, Platform::CancellationToken token) {
    // The images hold amounts scaled by MAX_FILL, so they are divided back to the range 0 to 1.
    // Starting from what is shown lets a gauge that was stopped midway go on without a jump.
    const float mainStart = _parts.MainFill ? _parts.MainFill->FillAmount() / MAX_FILL : 0.0f;
    const float subStart = _parts.SubFill ? _parts.SubFill->FillAmount() / MAX_FILL : 0.0f;
    // Decided before the first step, because the lambda below overwrites _fill.
    const bool decrease = endFill < _fill;
    // On a gain both bars rise together. On a loss only the main bar moves: from 20 to 15 of 20 it
    // falls from 1 to 0.75 while the sub bar stays at 1 and shows what was lost.
    Interpolation::Progress both = [this, mainStart, subStart, endFill, decrease](float p) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        _fill = mainStart + t * (endFill - mainStart);
        if (auto* main = _parts.MainFill.Get()) main->SetFillAmount(_fill * MAX_FILL);
        if (!decrease)
            if (auto* sub = _parts.SubFill.Get()) sub->SetFillAmount((subStart + t * (endFill - subStart)) * MAX_FILL);
    };
    co_await Interpolation::Async(both, 0.0f, 1.0f, FILL_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    // After a gain the sub bar is already in place, so only a loss goes on to the second half.
    if (!decrease || token.IsCancellationRequested()) co_return;
    co_await Platform::Delay(FILL_DELAY, token);
    if (token.IsCancellationRequested()) co_return;
    // The sub bar hasn't moved since the start, so subStart is still its true value. If another
    // loss takes over during the delay, the bar is still at the older level and then covers both
    // losses.
    Interpolation::Progress back = [this, subStart, endFill](float p) {
        if (auto* sub = _parts.SubFill.Get()) sub->SetFillAmount((subStart + std::clamp(p, 0.0f, 1.0f) * (endFill - subStart)) * MAX_FILL);
    };
    co_await Interpolation::Async(back, 0.0f, 1.0f, FILL_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
}

void PlayAvatarWidget::Damage(int damages) {
    _damagesToken = CancellationTokenSourceExtensions::Renew(_damagesToken);
    DamageAsync(damages, _damagesToken->Token()).Forget();
}

Platform::Task<> PlayAvatarWidget::HitAsync(Platform::CancellationToken token) {
    if (!_params) co_return;
    // The progress runs linearly because the curve in the parameters already shapes the flash; a
    // second easing would distort it.
    Interpolation::Progress flash = [this](float p) { AvatarAlpha(_parts.Hit.Get(), _params->EdgeHitEasing.Evaluate(p)); };
    co_await Interpolation::Async(flash, 0.0f, 1.0f, _params->EdgeHitDuration, Easing::EasingFunction::Linear, token);
}

Platform::Task<> PlayAvatarWidget::DamageAsync(int damages, Platform::CancellationToken token) {
    // Without parameters there is no damage effect, while the number and the gauge still follow
    // the health.
    if (!_params) co_return;
    // The steps run one after the other: the flash, the pause, then the number. The token is
    // checked after each wait, so a cancelled run doesn't touch the widget again.
    co_await HitAsync(token);
    if (token.IsCancellationRequested()) co_return;
    co_await Platform::Delay(_params->DamageDelay, token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* text = _parts.DamagesText.Get()) text->SetText(std::to_string(damages));
    Interpolation::Progress flight = [this](float p) {
        auto* text = _parts.DamagesText.Get();
        if (!text) return;
        auto* rect = text->GetRectTransform();
        // Clamped so that a curve which overshoots can't carry the number past either end. With a
        // start of 20, an end of 120 and a move of 0.25, Y is 20 + 0.25 * 100 = 45; X is left as
        // it is.
        const float move = std::clamp(_params->DamageMoveEasing.Evaluate(p), 0.0f, 1.0f);
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, _params->DamageStartY + move * (_params->DamageEndY - _params->DamageStartY)});
        AvatarAlpha(text, _params->DamageAlphaEasing.Evaluate(p));
    };
    co_await Interpolation::Async(flight, 0.0f, 1.0f, _params->DamageDuration, Easing::EasingFunction::Linear, token);
    if (token.IsCancellationRequested()) co_return;
    // Reached only by a run that finishes; a cancelled one leaves the text for the run that
    // follows it.
    if (auto* text = _parts.DamagesText.Get()) text->SetText("");
}

Platform::Task<> PlayAvatarWidget::SetCrossVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.CrossGroup.Get();
    if (!group) co_return;
    // The fade starts from the current alpha, so a cross switched back halfway turns around
    // without a jump.
    const float start = group->Alpha();
    const float end = isVisible ? 1.0f : 0.0f;
    Interpolation::Progress fade = [this, start, end](float t) {
        // The handle is asked again at each step, because the group found above may be destroyed
        // during the fade.
        if (auto* cross = _parts.CrossGroup.Get()) cross->SetAlpha(start + (end - start) * t);
    };
    co_await Interpolation::Async(fade, 0.0f, 1.0f, FILL_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
}

void PlayAvatarWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_fillToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_crossToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_damagesToken);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
