/*
 * Moves a handle to the chosen one of several clickables and tints the icons to match. A click
 * goes through InterpolateTo, which records the new index and starts the animation, and is then
 * published as an event. ForceFocus sets the same end state at once, without animation or event.
 */
#include "ui/pointer/MultiToggleSwitch.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Platform::Vector3;
using Utils::Extensions::CancellationTokenSourceExtensions;

// The indices, subscriptions and token source are not copied, so a copy subscribes to its
// clickables in its own Start.
MultiToggleSwitch::MultiToggleSwitch(const MultiToggleSwitch& other)
    : Platform::Behaviour(other),
      Clickables(other.Clickables),
      StartValue(other.StartValue),
      Icons(other.Icons),
      HandleRect(other.HandleRect),
      SelectedColor(other.SelectedColor),
      BaseColor(other.BaseColor) {}

MultiToggleSwitch::~MultiToggleSwitch() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
}

void MultiToggleSwitch::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(Clickables);
    map.Remap(Icons);
    map.Remap(HandleRect);
}

void MultiToggleSwitch::Awake() {
    _previousIndex = -1;
    // A start value that is no choice leaves the switch without a focused entry.
    if (IsChoice(StartValue)) ForceFocus(StartValue);
}

void MultiToggleSwitch::Start() {
    for (size_t i = 0; i < Clickables.size(); ++i) {
        Clickable* clickable = Clickables[i].Get();
        if (!clickable) continue;
        // Captured by value, so each subscription keeps its own index. Empty slots are skipped but
        // still count.
        const int index = static_cast<int>(i);
        _disposables.Add(clickable->LeftClickEvent().Subscribe([this, index](const UI::ClickEvent&) {
            // The index is updated before the event goes out. Clicking the current choice moves
            // nothing but still raises the event.
            InterpolateTo(index);
            _clickEvent->OnNext(index);
        }));
    }
}

void MultiToggleSwitch::OnDestroy() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    _animToken.reset();
}

// The index must have passed IsChoice, as the list access is unchecked. The handle lines up if it
// shares the clickables' parent space.
float MultiToggleSwitch::ChoiceX(int index) const {
    const Clickable* clickable = Clickables[static_cast<size_t>(index)].Get();
    return clickable ? clickable->GetTransform().LocalPosition().x : 0.0f;
}

void MultiToggleSwitch::ForceFocus(int index) {
    if (!IsChoice(index)) return;
    if (Platform::RectTransform* handle = HandleRect.Get()) {
        handle->SetLocalPosition(Vector3(ChoiceX(index), handle->LocalPosition().y, 0.0f));
    }
    // Icons missing for a choice are passed over.
    for (size_t i = 0; i < Icons.size(); ++i) {
        if (Platform::Image* icon = Icons[i].Get()) {
            icon->SetColor(static_cast<int>(i) == index ? SelectedColor : BaseColor);
        }
    }
    _currentIndex = index;
    _previousIndex = index;
}

void MultiToggleSwitch::InterpolateTo(int targetIndex) {
    if (!IsChoice(targetIndex) || targetIndex == _currentIndex) return;
    // Saved first, because the next line overwrites it.
    _previousIndex = _currentIndex;
    _currentIndex = targetIndex;
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    Animate(targetIndex, _animToken->Token());
}

void MultiToggleSwitch::Animate(int targetIndex, Platform::CancellationToken token) {
    Platform::RectTransform* handle = HandleRect.Get();
    // Starting from the handle's present position lets an interrupted move continue without a
    // jump.
    const float start = handle ? handle->LocalPosition().x : 0.0f;
    const float end = ChoiceX(targetIndex);
    Platform::Handle<MultiToggleSwitch> self(this);
    Utils::Interpolation::Async(
        [self, start, end, targetIndex](float value) {
            MultiToggleSwitch* owner = self.Get();
            if (!owner) return;
            // Keeps the handle between its two ends whatever the easing yields: from 0 to 200, a t
            // of 0.5 gives 100.
            const float t = std::clamp(value, 0.0f, 1.0f);
            if (Platform::RectTransform* moved = owner->HandleRect.Get()) {
                moved->SetLocalPosition(Vector3(start + (end - start) * t, moved->LocalPosition().y, 0.0f));
            }
            for (size_t i = 0; i < owner->Icons.size(); ++i) {
                Platform::Image* icon = owner->Icons[i].Get();
                if (!icon) continue;
                const Platform::Color goal = static_cast<int>(i) == targetIndex ? owner->SelectedColor : owner->BaseColor;
                // The blend starts from the icon's present colour, not from a stored one, so the
                // steps compound. At t of 0.5 and then 0.75 the gap falls to a half and then an
                // eighth; at 1 the goal is reached.
                const Platform::Color colour = icon->GetColor();
                icon->SetColor(colour + (goal - colour) * t);
            }
        },
        0.0f, 1.0f, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token))
        .Forget();
}

}  // namespace VMR::Core::UI
