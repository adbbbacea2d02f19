/*
 * Raises the select event at once but holds a deselection back for a frame. The check then climbs
 * from the newly selected object through its parents, and raises the deselect event unless it
 * meets this object on the way.
 */
#include "ui/pointer/ExtraSelectable.h"

#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/EventSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

ExtraSelectable::~ExtraSelectable() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void ExtraSelectable::OnSelect(Platform::BaseEventData&) { _selectEvent.Invoke(); }

void ExtraSelectable::OnDeselect(Platform::BaseEventData&) { CheckDeselectAsync(_token->Token()).Forget(); }

Platform::Task<> ExtraSelectable::CheckDeselectAsync(Platform::CancellationToken token) {
    try {
        // Cancelling the token, as OnDestroy and the destructor do, ends the wait with no event
        // raised.
        co_await Platform::NextFrame(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events) co_return;
    Platform::GameObject* selected = events->CurrentSelectedGameObject();
    // With nothing selected the climb has no start, so the deselect event fires.
    for (Platform::Transform* at = selected ? &selected->GetTransform() : nullptr; at; at = at->Parent()) {
        // The selection moved within the element.
        if (&at->GetGameObject() == &GetGameObject()) co_return;
    }
    _deselectEvent.Invoke();
}

void ExtraSelectable::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::UI
