#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::UI {

class Clickable;

// Keeps a button (or a `Clickable`) shut while a task runs. Started right after the task, without
// awaiting: a task that is already over by the next physics step never touches the element. Afterwards
// the element is interactable when `valueAfter` is set and back to its former state otherwise, also
// after a cancellation; a failed or cancelled task counts as over.
class ButtonExtensions {
public:
    static Platform::Task<> AntiSpamAsync(Platform::Button& button, Platform::Task<> target,
                                          Platform::CancellationToken token, bool valueAfter);
    static Platform::Task<> AntiSpamAsync(Clickable& clickable, Platform::Task<> target,
                                          Platform::CancellationToken token, bool valueAfter);
};

}  // namespace VMR::Core::UI
