/*
 * Opens and closes a panel by animating the preferred height of its layout element. The button
 * listener added in Start flips the state through Open, which can also be called directly. Until
 * the first Open call the arrow and height stay as the scene set them.
 */
#include "ui/pointer/InfoWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

// The open state, listener id and token source are left out, so a copy starts closed and registers
// its own listener.
InfoWidget::InfoWidget(const InfoWidget& other)
    : Platform::Behaviour(other),
      ToggleBtn(other.ToggleBtn),
      Content(other.Content),
      Arrow(other.Arrow),
      Layout(other.Layout),
      BottomMargin(other.BottomMargin) {}

InfoWidget::~InfoWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_interpolateToken); }

void InfoWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(ToggleBtn, Content, Arrow, Layout); }

void InfoWidget::Start() {
    if (Platform::Button* button = ToggleBtn.Get()) {
        // The listener captures this, so its id is kept for removal in OnDestroy.
        _listener = button->OnClick().AddListener([this] { Open(!_isOpen); });
    }
}

void InfoWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_interpolateToken);
    _interpolateToken.reset();
    if (Platform::Button* button = ToggleBtn.Get()) button->OnClick().RemoveListener(_listener);
}

void InfoWidget::Open(bool state) {
    // Renewed before the new resize starts, so that each resize runs on its own token.
    _interpolateToken = CancellationTokenSourceExtensions::Renew(_interpolateToken);
    _isOpen = state;
    if (Platform::RectTransform* arrow = Arrow.Get()) {
        const Platform::Vector3 angles = arrow->LocalEulerAngles();
        // The arrow flips at once, around z alone; just the height is animated.
        arrow->SetLocalEulerAngles({angles.x, angles.y, state ? 90.0f : -90.0f});
    }
    Platform::LayoutElement* layout = Layout.Get();
    if (!layout) return;
    // Content 200 high with a margin of 15 opens to 215. The height is read once, so content that
    // grows later counts from the next Open.
    const float target = state ? (Content ? Content->GetRect().height : 0.0f) + BottomMargin : CLOSED_HEIGHT;
    // The animation holds the layout element through a handle, as the element may be destroyed
    // before it ends.
    Platform::Handle<Platform::LayoutElement> held(layout);
    // From wherever the last resize left it, so a quick second toggle turns back smoothly.
    Utils::Interpolation::Async(
        [held](float height) {
            if (held) held->SetPreferredHeight(height);
        },
        layout->PreferredHeight(), target, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic,
        _interpolateToken->Token())
        .Forget();
}

}  // namespace VMR::Core::UI
