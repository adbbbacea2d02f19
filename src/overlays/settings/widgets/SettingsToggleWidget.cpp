/*
 * Animates a two-state switch from a single observable value. A press only flips the value; the
 * subscription made in Start reacts to it and starts the animation, so a change from code and a
 * press take the same path. Release undoes all of this once, and the destructor calls it.
 */
#include "overlays/settings/widgets/SettingsToggleWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Takes over the parts and the current value, but no subscription, press listener, animation token
// or released state. The copy makes its own connections when its Start runs.
SettingsToggleWidget::SettingsToggleWidget(const SettingsToggleWidget& other)
    : Behaviour(other), _dot(other._dot), _overlay(other._overlay), _button(other._button), _isActivated(other._isActivated.Value()) {}

SettingsToggleWidget::~SettingsToggleWidget() { Release(); }

void SettingsToggleWidget::SetParts(RectTransform* dot, Graphic* overlay, Button* button) {
    _dot = dot;
    _overlay = overlay;
    _button = button;
}

// Covers the three handles that the copy constructor duplicates; a new handle has to be added in
// both places.
void SettingsToggleWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_dot, _overlay, _button); }

void SettingsToggleWidget::Start() {
    _sub = _isActivated.Subscribe([this](const bool& isActivated) {
        // Replaced before the call below, so each animation runs on the token that belongs to the
        // latest value.
        _token = CancellationTokenSourceExtensions::Renew(_token);
        AnimateAsync(isActivated, _token->Token()).Forget();
    });
    if (Button* button = _button.Get()) {
        // The listener id is kept because Release needs it to remove this callback, which captures
        // the widget.
        _pressListener = button->OnClick().AddListener([this] { _isActivated.SetValue(!_isActivated.Value()); });
    }
}

// From wherever the knob and the overlay stand, so a newer value continues from there.
Task<> SettingsToggleWidget::AnimateAsync(bool isActivated, CancellationToken token) {
    // Local copies, so the step lambda captures these handles and not the widget. A step then
    // checks whether each part still exists.
    Handle<RectTransform> dot = _dot;
    Handle<Graphic> overlay = _overlay;
    const float dotFrom = dot ? dot->AnchoredPosition().x : 0.0f;
    // The knob rests at equal distances on either side of its anchor: +KNOB_OFFSET when on,
    // -KNOB_OFFSET when off.
    const float dotTo = isActivated ? KNOB_OFFSET : -KNOB_OFFSET;
    const float alphaFrom = overlay ? overlay->GetColor().a : 0.0f;
    const float alphaTo = isActivated ? 1.0f : 0.0f;
    // Linear between start and target. With the overlay at alpha 0.4 and switching on, progress
    // 0.5 gives 0.4 + 0.6 * 0.5 = 0.7. The knob's y and the overlay's colour are read afresh and
    // kept.
    auto step = [=](float progress) {
        if (RectTransform* knob = dot.Get()) {
            knob->SetAnchoredPosition({dotFrom + (dotTo - dotFrom) * progress, knob->AnchoredPosition().y});
        }
        if (Graphic* graphic = overlay.Get()) {
            Color color = graphic->GetColor();
            color.a = alphaFrom + (alphaTo - alphaFrom) * progress;
            graphic->SetColor(color);
        }
    };
    return Utils::Interpolation::Async(step, 0.0f, 1.0f, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic,
                                       std::move(token));
}

// The flag makes a second call harmless. The animation is cancelled first, then the press listener
// goes, and the value is disposed last, after everything that uses it.
void SettingsToggleWidget::Release() {
    if (_released) return;
    _released = true;
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    // Zero means that Start added no listener. The button is looked up again, since it may already
    // be destroyed.
    if (_pressListener != 0) {
        if (Button* button = _button.Get()) button->OnClick().RemoveListener(_pressListener);
        _pressListener = 0;
    }
    _sub.Dispose();
    _isActivated.Dispose();
}

}  // namespace VMR::Core::Scenes::Transition::Settings
