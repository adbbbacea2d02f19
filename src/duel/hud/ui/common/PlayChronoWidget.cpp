/*
 * Drives a countdown's text, icon and anchor scale. SetVisible and SetPulsing each start a
 * fire-and-forget tween that writes the same anchor scale, so each tween has its own cancellation
 * source. A change of visibility stops the pulse first, so pulsing has to be asked for after the
 * widget is shown. Parts are looked up through their handles, and a missing one is skipped.
 */
#include "duel/hud/ui/common/PlayChronoWidget.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/RepeatedTween.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayChronoWidget::~PlayChronoWidget() = default;

void PlayChronoWidget::SetTime(float seconds) {
    // The cast drops the decimals that to_string would print for a float: 9.7 rounds to 10.0 and
    // shows as "10".
    if (auto* text = _parts.Text.Get()) text->SetText(std::to_string(static_cast<long long>(std::nearbyint(seconds))));
}

void PlayChronoWidget::SetVisible(bool isVisible) {
    if (isVisible == _isVisible) return;
    // A running pulse would keep overwriting the scale that the show or hide tween sets.
    CancellationTokenSourceExtensions::CancelAndDispose(_pulseToken);
    _pulseToken.reset();
    _isVisible = isVisible;
    _showToken = CancellationTokenSourceExtensions::Renew(_showToken);
    ShowAsync(isVisible, _showToken->Token()).Forget();
}

void PlayChronoWidget::SetPulsing(bool isPulsing) {
    // A repeated true restarts the pulse, as the running one is cancelled before a new source is
    // made.
    CancellationTokenSourceExtensions::CancelAndDispose(_pulseToken);
    _pulseToken.reset();
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(isPulsing ? _look.AfkIcon : _look.DefaultIcon);
    if (auto* text = _parts.Text.Get()) text->SetColor(isPulsing ? _look.AfkColor : _look.DefaultColor);
    if (!isPulsing) return;
    _pulseToken = std::make_unique<Platform::CancellationTokenSource>();
    PulseAsync(_pulseToken->Token()).Forget();
}

void PlayChronoWidget::SetAnchorScale(float scale) {
    if (auto* anchor = _parts.Anchor.Get()) anchor->SetLocalScale({scale, scale, scale});
}

Platform::Task<> PlayChronoWidget::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    auto* anchor = _parts.Anchor.Get();
    if (!anchor) co_return;
    // Starting from the present scale lets a hide that comes when the anchor is at 0.6 run from
    // 0.6 to 0 without a jump.
    const float start = anchor->LocalScale().x;
    const float end = isVisible ? 1.0f : 0.0f;
    if (isVisible) {
        SetAnchorScale(1.0f);
        anchor->GetGameObject().SetActive(true);
    }
    Interpolation::Progress scale = [this, start, end](float t) { SetAnchorScale(start + (end - start) * t); };
    co_await Interpolation::Async(scale, 0.0f, 1.0f, SHOW_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    // A cancelled hide must stop here, or it could deactivate an anchor that a later show has just
    // activated.
    if (token.IsCancellationRequested()) co_return;
    if (!isVisible) {
        if (auto* hidden = _parts.Anchor.Get()) hidden->GetGameObject().SetActive(false);
    }
}

Platform::Task<> PlayChronoWidget::PulseAsync(Platform::CancellationToken token) {
    // A pulse of no length would restart forever inside one frame.
    const float duration = _look.PulseDuration > 0.0f ? _look.PulseDuration : 1.0f;
    Interpolation::Progress pulse = [this](float t) { SetAnchorScale(_look.PulseEasing.Evaluate(t)); };
    co_await Core::Utils::RepeatedTween(std::move(pulse), 0.0f, 1.0f, duration, Easing::EasingFunction::EaseInOutCubic, token);
}

void PlayChronoWidget::OnDestroy() {
    // Both tweens capture this, so they are cancelled before the widget goes.
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_pulseToken);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
