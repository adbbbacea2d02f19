/*
 * Keeps one remembered visibility and one cancellation token for the fades of a canvas group.
 * ShowAwaitable compares the request with that memory, renews the token and hands the fade to the
 * extension, while IsVisible answers from the same memory.
 */
#include "ui/widgets/AnimatedCanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "utils/extensions/CanvasGroupExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::CanvasGroupExtensions;

AnimatedCanvasGroup::~AnimatedCanvasGroup() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// Read from the group itself: alpha 0, an inactive object or no group counts as hidden.
bool AnimatedCanvasGroup::LooksVisible() const {
    const Platform::CanvasGroup* group = _group.Get();
    return group && group->Alpha() > 0.0f && group->GetGameObject().ActiveSelf();
}

// Once a request has been made it decides, so a group still fading out already answers false.
bool AnimatedCanvasGroup::IsVisible() const { return _isVisible.value_or(LooksVisible()); }

Platform::Task<> AnimatedCanvasGroup::ShowAwaitable(bool isVisible) {
    // Seeds the memory from the group, so asking to show one that already looks visible starts no
    // fade.
    if (!_isVisible) _isVisible = LooksVisible();
    // A fade already running towards that state goes on undisturbed.
    if (*_isVisible == isVisible) return {};
    _isVisible = isVisible;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    Platform::CanvasGroup* group = _group.Get();
    if (!group) return {};
    return CanvasGroupExtensions::ShowAsync(*group, isVisible, _token->Token());
}

void AnimatedCanvasGroup::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

}  // namespace VMR::Core::Scenes::Common::UI
