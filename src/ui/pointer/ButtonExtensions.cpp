/*
 * Shuts an element during a task through one shared coroutine. Both overloads wrap their element
 * in three closures over a handle (alive, read, write), so GuardAsync works without knowing the
 * element's type.
 */
#include "ui/pointer/ButtonExtensions.h"

#include <functional>

#include "platform/engine/Handle.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "ui/Clickable.h"

namespace VMR::Core::UI {

namespace {
Platform::Task<> GuardAsync(std::function<bool()> alive, std::function<bool()> read, std::function<void(bool)> write,
                            Platform::Task<> target, Platform::CancellationToken token, bool valueAfter) {
    co_await Platform::WaitForFixedUpdate();
    // Nothing has been written yet, so leaving at this point needs no restore.
    if (token.IsCancellationRequested() || !target.IsPending() || !alive()) co_return;
    // Read after the physics step rather than at the call, so a change made in between is kept as
    // the state to go back to.
    const bool before = read();
    write(false);
    // The frame waits themselves are not cancellable: a cancellation is seen at the next check.
    while (!token.IsCancellationRequested() && target.IsPending()) co_await Platform::NextFrame();
    // With valueAfter false an element that was shut before stays shut; with true it opens in
    // either case. The alive check has to come first, because read and write use the handle
    // unchecked.
    if (alive()) write(valueAfter ? true : before);
}
}  // namespace

Platform::Task<> ButtonExtensions::AntiSpamAsync(Platform::Button& button, Platform::Task<> target,
                                                 Platform::CancellationToken token, bool valueAfter) {
    Platform::Handle<Platform::Button> held(button);
    return GuardAsync([held] { return held.IsAlive(); }, [held] { return held->Interactable(); },
                      [held](bool value) { held->SetInteractable(value); }, std::move(target), std::move(token),
                      valueAfter);
}

Platform::Task<> ButtonExtensions::AntiSpamAsync(Clickable& clickable, Platform::Task<> target,
                                                 Platform::CancellationToken token, bool valueAfter) {
    Platform::Handle<Clickable> held(clickable);
    return GuardAsync([held] { return held.IsAlive(); }, [held] { return held->IsInteractable; },
                      [held](bool value) { held->IsInteractable = value; }, std::move(target), std::move(token),
                      valueAfter);
}

}  // namespace VMR::Core::UI
