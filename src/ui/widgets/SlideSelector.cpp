/*
 * Turns clicks on a list of buttons into index notifications and slides a marker behind the button
 * that the owner selects. Start registers a listener on each button present, and a click goes out
 * through _select without moving anything. SetSelectedIndex reparents the marker and runs the
 * slide on a fresh token. Release ends both and runs from OnDestroy and the destructor, so it has
 * to tolerate a second call.
 */
#include "ui/widgets/SlideSelector.h"

#include "platform/engine/GameObject.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

SlideSelector::~SlideSelector() { Release(); }

void SlideSelector::SetParts(Platform::RectTransform* selectIcon, const std::vector<Platform::Button*>& items) {
    _selectIcon = selectIcon;
    _items.assign(items.begin(), items.end());
}

void SlideSelector::Start() {
    for (size_t i = 0; i < _items.size(); ++i) {
        Platform::Button* button = _items[i].Get();
        if (!button) continue;
        // Empty slots are skipped yet still counted: with items {A, null, C}, C reports 2, the
        // index SetSelectedIndex expects.
        const int index = static_cast<int>(i);
        _listeners.emplace_back(_items[i], button->OnClick().AddListener([this, index] { _select.OnNext(index); }));
    }
}

void SlideSelector::SetSelectedIndex(int index) {
    if (!IsButtonIndex(index)) return;
    Platform::RectTransform* marker = _selectIcon.Get();
    if (!marker) return;
    _slideToken = CancellationTokenSourceExtensions::Renew(_slideToken);
    // Behind the button's own content, where it stands on screen, before it slides into place.
    marker->SetParent(_items[static_cast<size_t>(index)]->GetTransform(), true);
    marker->SetAsFirstSibling();
    // Read after the reparenting, so it is relative to the new button. From (120, 0), progress 0.5
    // gives (60, 0) and progress 1 gives zero.
    const Platform::Vector2 from = marker->AnchoredPosition();
    Platform::Handle<Platform::RectTransform> held = marker;
    Utils::Interpolation::Progress slide = [held, from](float progress) {
        if (Platform::RectTransform* target = held.Get()) target->SetAnchoredPosition(from + (Platform::Vector2::Zero() - from) * progress);
    };
    Utils::Interpolation::Async(std::move(slide), 0.0f, 1.0f, SLIDE_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic,
                                _slideToken->Token())
        .Forget();
}

void SlideSelector::DisableIndex(int index) {
    if (IsButtonIndex(index)) _items[static_cast<size_t>(index)]->GetGameObject().SetActive(false);
}

void SlideSelector::Release() {
    CancellationTokenSourceExtensions::CancelAndDispose(_slideToken);
    _slideToken.reset();
    for (auto& [button, listener] : _listeners)
        if (Platform::Button* target = button.Get()) target->OnClick().RemoveListener(listener);
    _listeners.clear();
}

void SlideSelector::OnDestroy() {
    Release();
    _select.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
