/*
 * Animates one footer tab between its unselected and selected look and passes on its clicks.
 * SetSelected samples the current look, then runs a step function over an eased interpolation that
 * blends alphas, height and vertical position toward the target. One cancellation source stands
 * for the running animation; a change of selection renews it and destruction cancels it. The parts
 * are held as handles that are tested before use, so a missing part is skipped.
 */
#include "overlays/layout/footer/LayoutTabFooterWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Not clamped: t = 0 gives from and t = 1 gives to. Going from -30 to 16, t = 0.5 gives -7.
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

template <class G>
void SetAlpha(G* graphic, float alpha) {
    if (!graphic) return;
    // The whole colour is read and written back, so only the alpha changes and the tint stays.
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

template <class G>
float AlphaOf(G* graphic) {
    return graphic ? graphic->GetColor().a : 0.0f;
}

}  // namespace

LayoutTabFooterWidget::~LayoutTabFooterWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LayoutTabFooterWidget::SetParts(Image& defaultIcon, Image& selectedIcon, RectTransform& iconsRect, GameObject& notif,
                                     Text& label, Platform::Button& button) {
    _defaultIcon = defaultIcon;
    _selectedIcon = selectedIcon;
    _iconsRect = iconsRect;
    _notif = notif;
    _label = label;
    _button = button;
}

void LayoutTabFooterWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    // After the reset the destructor, which makes the same call, no longer holds the disposed
    // source.
    _token.reset();
}

Observable<Unit> LayoutTabFooterWidget::ClickEvent() const {
    if (auto* button = _button.Get()) return button->OnClickAsObservable();
    // Without a button the stream never emits: the subscribe function ignores its observer and
    // returns an empty Disposable, so subscribers need no special case.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void LayoutTabFooterWidget::EnableNotification(bool state) {
    if (auto* notif = _notif.Get()) notif->SetActive(state);
}

void LayoutTabFooterWidget::SetSelected(bool isSelected) {
    // The flag starts as false, so a first SetSelected(false) returns here and the parts keep the
    // look they were built with.
    if (isSelected == _isSelected) return;
    _isSelected = isSelected;
    // Two runs writing the same alphas would fight each other, so the source is renewed before the
    // next run takes its token.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Every part goes from where it stands, so a reversal mid-way does not jump.
    const float defaultFrom = AlphaOf(_defaultIcon.Get());
    const float selectedFrom = AlphaOf(_selectedIcon.Get());
    const float labelFrom = AlphaOf(_label.Get());
    const RectTransform* icons = _iconsRect.Get();
    const float yFrom = icons ? icons->AnchoredPosition().y : POSITION_DEFAULT;
    const float heightFrom = icons ? icons->SizeDelta().y : HEIGHT_DEFAULT;
    const float defaultTo = isSelected ? 0.0f : 1.0f;
    const float selectedTo = isSelected ? 1.0f : 0.0f;
    const float yTo = isSelected ? POSITION_SELECTED : POSITION_DEFAULT;
    const float heightTo = isSelected ? HEIGHT_SELECTED : HEIGHT_DEFAULT;
    // The step captures copies of the handles rather than this, and resolves them on each call, so
    // a handle that turns null mid-way is skipped.
    auto step = [defaultIcon = _defaultIcon, selectedIcon = _selectedIcon, label = _label, caption = _defaultCaption, iconsRect = _iconsRect,
                 defaultFrom, selectedFrom, labelFrom, yFrom, heightFrom, defaultTo, selectedTo, yTo, heightTo](float t) {
        SetAlpha(defaultIcon.Get(), Lerp(defaultFrom, defaultTo, t));
        // The caption has no start value of its own; it shares the default icon's, which keeps the
        // two at the same alpha.
        SetAlpha(caption.Get(), Lerp(defaultFrom, defaultTo, t));
        SetAlpha(selectedIcon.Get(), Lerp(selectedFrom, selectedTo, t));
        SetAlpha(label.Get(), Lerp(labelFrom, selectedTo, t));
        if (RectTransform* rect = iconsRect.Get()) {
            // Only y is animated. x is read again on each step, so a horizontal change made
            // meanwhile is kept.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, Lerp(yFrom, yTo, t)});
            rect->SetSizeDelta({rect->SizeDelta().x, Lerp(heightFrom, heightTo, t)});
        }
    };
    Utils::Interpolation::Async(step, 0.0f, 1.0f, DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, _token->Token())
        .Forget();
}

}  // namespace VMR::Core::Scenes::Context::Layout
