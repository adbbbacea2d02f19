/*
 * Drives one slot tile: it shows and hides the slot's containers and animates the change from
 * countdown to collectable chest. SwitchState starts a fade that moves the chest holder to its
 * claim pose and then hands over to FloatingAnim, which makes the chest swell and shrink until it
 * is cancelled or the chest is gone. Both animations are coroutines nobody awaits, so each has its
 * own token source and reaches the widget through a handle after suspending.
 */
#include "dashboard/IncubatorWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace IncubatorParts {

void Show(const Handle<RectTransform>& rect, bool state) {
    if (auto* live = rect.Get()) live->GetGameObject().SetActive(state);
}

}  // namespace IncubatorParts

// A copy starts without running animations of its own.
IncubatorWidget::IncubatorWidget(const IncubatorWidget& other)
    : Behaviour(other), _claimPos(other._claimPos), _claimAngle(other._claimAngle), _claimScale(other._claimScale),
      duration(other.duration), _parts(other._parts) {}

// Covers a widget that goes away without OnDestroy having run; after OnDestroy both sources are
// already null here.
IncubatorWidget::~IncubatorWidget() {
    CancellationTokenSourceExtensions::CancelAndDispose(_switchToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_floatingToken);
}

void IncubatorWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_switchToken);
    _switchToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_floatingToken);
    // Besides dropping the source, this makes IsFloating return false again.
    _floatingToken.reset();
}

// Has to name each handle in Parts: one left out would not be remapped with the others. Extend
// this list whenever Parts gains a member.
void IncubatorWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.EmptyContainer, _parts.FillContainer, _parts.CollectContainer, _parts.BoosterContainer, _parts.CGroupFill,
                 _parts.CGroupCollect, _parts.TimeRemaining, _parts.CollectBtn, _parts.CollectBgBtn, _parts.Chest);
}

// Merges the clicks of the collect button and of its background, so subscribers need not know
// which was hit. With one of the two missing the other is used alone, and with neither a default
// observable comes back.
Observable<Unit> IncubatorWidget::CollectEvent() const {
    auto* button = _parts.CollectBtn.Get();
    auto* background = _parts.CollectBgBtn.Get();
    if (button && background) return button->OnClickAsObservable().Merge(background->OnClickAsObservable());
    if (button) return button->OnClickAsObservable();
    if (background) return background->OnClickAsObservable();
    return Observable<Unit>();
}

void IncubatorWidget::EnableEmpty(bool state) { IncubatorParts::Show(_parts.EmptyContainer, state); }
void IncubatorWidget::EnableFill(bool state) { IncubatorParts::Show(_parts.FillContainer, state); }
void IncubatorWidget::EnableCollect(bool state) { IncubatorParts::Show(_parts.CollectContainer, state); }

// A chest without its picture stays hidden: an image without a sprite draws a white square.
void IncubatorWidget::EnableChest(bool state) {
    if (auto* chest = _parts.Chest.Get()) chest->GetGameObject().SetActive(state && chest->GetSprite());
}

void IncubatorWidget::SetTime(const std::string& time) {
    if (auto* text = _parts.TimeRemaining.Get()) text->SetText(time);
}

void IncubatorWidget::SetChestIcon(std::shared_ptr<Sprite> img) {
    auto* chest = _parts.Chest.Get();
    if (!chest) return;
    // Read before the move below, which leaves img empty; testing it afterwards would take a
    // present picture for a missing one.
    const bool shown = img != nullptr;
    chest->SetSprite(std::move(img));
    if (!shown) chest->GetGameObject().SetActive(false);
}

// Puts the holder straight into the pose that SwitchAsync reaches at p = 1, for a slot that needs
// no transition. Only the z angle is replaced; x and y keep their values.
void IncubatorWidget::SetChestClaimPose() {
    auto* holder = _parts.BoosterContainer.Get();
    if (!holder) return;
    holder->SetAnchoredPosition(_claimPos);
    Vector3 angles = holder->LocalEulerAngles();
    angles.z = _claimAngle;
    holder->SetLocalEulerAngles(angles);
    holder->SetLocalScale({_claimScale, _claimScale, _claimScale});
}

void IncubatorWidget::SwitchState() {
    // The new run gets the token of the source stored here, so OnDestroy cancels the latest run.
    _switchToken = CancellationTokenSourceExtensions::Renew(_switchToken);
    SwitchAsync(_switchToken->Token()).Forget();
}

void IncubatorWidget::FloatingAnim() {
    _floatingToken = CancellationTokenSourceExtensions::Renew(_floatingToken);
    FloatAsync(_floatingToken->Token()).Forget();
}

Task<> IncubatorWidget::SwitchAsync(CancellationToken token) {
    auto* holder = _parts.BoosterContainer.Get();
    // The pose at the start is captured once, so a switch begins wherever the holder stands.
    // Without a holder the fallback values let the fade between the two groups run all the same.
    const Vector2 startPosition = holder ? holder->AnchoredPosition() : Vector2{};
    const float startAngle = holder ? holder->LocalEulerAngles().z : 0;
    const float startScale = holder ? holder->LocalScale().x : 1;
    // Both containers must be active during the tween, since one fades in while the other fades
    // out.
    EnableCollect(true);
    EnableFill(true);
    // Made transparent before the tween starts, so the collect side does not flash at full
    // strength first.
    if (auto* collect = _parts.CGroupCollect.Get()) collect->SetAlpha(0);
    // Taken before the first suspension, while the widget is certainly alive; the tween's callback
    // and the code after the wait rely on it.
    Handle<IncubatorWidget> self(this);
    auto tween = Utils::Interpolation::Async(
        [self, startPosition, startAngle, startScale](float p) {
            auto* widget = self.Get();
            if (!widget) return;
            if (auto* live = widget->_parts.BoosterContainer.Get()) {
                live->SetAnchoredPosition(startPosition + (widget->_claimPos - startPosition) * p);
                Vector3 angles = live->LocalEulerAngles();
                angles.z = startAngle + p * (widget->_claimAngle - startAngle);
                live->SetLocalEulerAngles(angles);
                // Linear blend from the start to the claim scale: from 1 to 1.4, p = 0.5 gives 1 +
                // 0.5 * 0.4 = 1.2.
                const float scale = startScale + p * (widget->_claimScale - startScale);
                live->SetLocalScale({scale, scale, scale});
            }
            if (auto* collect = widget->_parts.CGroupCollect.Get()) collect->SetAlpha(p);
            if (auto* fill = widget->_parts.CGroupFill.Get()) fill->SetAlpha(1 - p);
        },
        0, 1, SWITCH_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // The widget may have been destroyed or the switch cancelled during the wait. The members
    // below may be touched only after this test; a cancelled run must not hide the countdown or
    // start the floating.
    if (token.IsCancellationRequested() || !self.Get()) co_return;
    EnableFill(false);
    FloatingAnim();
}

// One full round lasts 1.8 seconds with the default duration: 0.8 up to 1.04, a pause of 0.2, then
// 0.8 down to 0.96.
Task<> IncubatorWidget::FloatAsync(CancellationToken token) {
    Handle<IncubatorWidget> self(this);
    while (!token.IsCancellationRequested() && self.Get()) {
        for (const float target : {FLOAT_HIGH, FLOAT_LOW}) {
            auto* chest = self.Get() ? self.Get()->_parts.Chest.Get() : nullptr;
            // Ends the coroutine instead of skipping the step: without a chest the loop would
            // never reach a wait and would spin forever.
            if (!chest) co_return;
            // Starts from the present scale rather than the opposite limit, so the first step does
            // not jump. A chest at scale 1 grows from 1 to 1.04, and later rounds run between 0.96
            // and 1.04.
            const float start = chest->GetTransform().LocalScale().x;
            auto tween = Utils::Interpolation::Async(
                [self, start, target](float p) {
                    auto* widget = self.Get();
                    auto* live = widget ? widget->_parts.Chest.Get() : nullptr;
                    if (!live) return;
                    const float scale = start + p * (target - start);
                    live->GetTransform().SetLocalScale({scale, scale, scale});
                },
                0, 1, duration, Utils::Easing::EasingFunction::EaseInOutCubic, token);
            co_await tween;
            // The exact float comparison holds because target is a copy of this very constant.
            if (target == FLOAT_HIGH) {
                auto pause = Delay(0.2, token);
                co_await pause;
            }
        }
    }
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
