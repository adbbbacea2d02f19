/*
 * Animates the switch between two panels by narrowing one to nothing and then widening the other,
 * while a dot slides across and its two small pictures cross-fade. A button click flips the stored
 * state, renews the token and starts the motion without waiting for it. Every motion starts from
 * the values currently on screen, so a click in the middle of a flip turns back without a jump.
 */
#include "duel/hud/heptagram/PlayHeptagramRunesToggleController.h"

#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayHeptagramRunesToggleController::PlayHeptagramRunesToggleController() = default;
// The token is left out: a clone has no flip of its own running.
PlayHeptagramRunesToggleController::PlayHeptagramRunesToggleController(const PlayHeptagramRunesToggleController& other)
    : Platform::Behaviour(other), _parts(other._parts), _isToggled(other._isToggled) {}
PlayHeptagramRunesToggleController::~PlayHeptagramRunesToggleController() = default;

void PlayHeptagramRunesToggleController::SetParts(Parts parts) {
    _parts = std::move(parts);
    if (auto* button = _parts.Button.Get()) button->OnClick().AddListener([this] { OnToggleClicked(); });
}

void PlayHeptagramRunesToggleController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayHeptagramRunesToggleController::OnToggleClicked() {
    // The state changes at the click, not at the end of the motion, so the next click always asks
    // for the opposite side.
    _isToggled = !_isToggled;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetToggleAsync(_isToggled, _token->Token()).Forget();
}

Platform::Task<> PlayHeptagramRunesToggleController::SetToggleAsync(bool isToggled, Platform::CancellationToken token) {
    auto* dot = _parts.Dot.Get();
    // Missing parts fall back to the untoggled look, and the steps below skip them.
    const float dotFrom = dot ? dot->AnchoredPosition().x : 0.0f;
    const float dotTo = isToggled ? KNOB_X : -KNOB_X;
    auto* innerHeptagram = _parts.InnerHeptagram.Get();
    auto* innerRunes = _parts.InnerRunes.Get();
    const float heptagramFrom = innerHeptagram ? innerHeptagram->GetColor().a : 1.0f;
    const float runesFrom = innerRunes ? innerRunes->GetColor().a : 0.0f;
    const float heptagramTo = isToggled ? 0.0f : 1.0f;
    const float runesTo = isToggled ? 1.0f : 0.0f;
    Platform::Handle<PlayHeptagramRunesToggleController> self(this);
    auto progress = [self, dotFrom, dotTo, heptagramFrom, heptagramTo, runesFrom, runesTo](float t) {
        auto* view = self.Get();
        if (!view) return;
        // Only x moves. From -40 to 40 the dot is at 0 when t is 0.5.
        if (auto* d = view->_parts.Dot.Get()) d->SetAnchoredPosition({dotFrom + (dotTo - dotFrom) * t, d->AnchoredPosition().y});
        const auto fade = [t](Platform::Image* image, float from, float to) {
            if (!image) return;
            auto color = image->GetColor();
            // Only alpha is touched, so the pictures keep their own colours.
            color.a = from + (to - from) * t;
            image->SetColor(color);
        };
        fade(view->_parts.InnerHeptagram.Get(), heptagramFrom, heptagramTo);
        fade(view->_parts.InnerRunes.Get(), runesFrom, runesTo);
    };
    auto knob = Interpolation::Async(progress, 0.0f, 1.0f, 0.25f, Easing::EasingFunction::EaseInOutCubic, token);
    // Two halves of 0.125 match the dot's 0.25 seconds; change them together.
    constexpr float HALF = 0.125f;
    if (isToggled) {
        // The panel on show closes fully before the other one opens, so the swap happens while
        // both have no width.
        co_await ScalePanelAsync(_parts.Heptagram, false, HALF, token);
        co_await ScalePanelAsync(_parts.Runes, true, HALF, token);
    } else {
        co_await ScalePanelAsync(_parts.Runes, false, HALF, token);
        co_await ScalePanelAsync(_parts.Heptagram, true, HALF, token);
    }
    co_await std::move(knob);
}

// Scales the width alone and leaves height and depth as they are. A missing panel ends its half at
// once, and the other half still runs.
Platform::Task<> PlayHeptagramRunesToggleController::ScalePanelAsync(Platform::Handle<Platform::RectTransform> panel, bool isVisible,
                                                                     float duration, Platform::CancellationToken token) {
    auto* rect = panel.Get();
    if (!rect) co_return;
    auto progress = [panel](float x) {
        if (auto* r = panel.Get()) r->SetLocalScale({x, r->LocalScale().y, r->LocalScale().z});
    };
    // Closing speeds up towards zero width and opening slows down from it, so the two halves read
    // as one turn.
    co_await Interpolation::Async(progress, rect->LocalScale().x, isVisible ? 1.0f : 0.0f, duration,
                                  isVisible ? Easing::EasingFunction::EaseOutCubic : Easing::EasingFunction::EaseInCubic, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
