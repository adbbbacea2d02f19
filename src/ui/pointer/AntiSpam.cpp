/*
 * Blocks repeat taps by switching off one property of the clicked object for a fixed time. A click
 * picks the switch, stores it and starts a coroutine, which joins a list shared by all guards,
 * turns the switch off after delivery, waits, then writes back the value it read. Through that
 * list a ray cast made elsewhere can bring the hidden objects back while it runs. The busy flag
 * keeps the periods of one guard from overlapping, and destruction cancels the wait.
 */
#include "ui/pointer/AntiSpam.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {
// Guards in a blocking period, in the order they started; destroyed ones read absent.
std::vector<Platform::Handle<AntiSpam>>& Blocking() {
    static std::vector<Platform::Handle<AntiSpam>> blocking;
    return blocking;
}

// Both closures test the handle on each call, since the component may be destroyed during the
// period: a dead one reads as false and ignores writes.
template <class T>
void SwitchOnEnabled(const Platform::Handle<T>& held, std::function<bool()>& read, std::function<void(bool)>& write) {
    read = [held] { return held && held->Enabled(); };
    write = [held](bool value) {
        if (held) held->SetEnabled(value);
    };
}
}  // namespace

AntiSpam::~AntiSpam() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// The image wins over the button and the button over the collider, so an object with both an image
// and a button loses only its raycast target. With none of the three, no period starts.
bool AntiSpam::FindSwitch(Switch& found) const {
    Platform::GameObject& object = GetGameObject();
    if (Platform::Image* image = object.GetComponent<Platform::Image>()) {
        Platform::Handle<Platform::Image> held(image);
        found.Read = [held] { return held && held->RaycastTarget(); };
        found.Write = [held](bool value) {
            if (held) held->SetRaycastTarget(value);
        };
        found.TakesOutOfRays = true;
        return true;
    }
    if (Platform::Button* button = object.GetComponent<Platform::Button>()) {
        SwitchOnEnabled(Platform::Handle<Platform::Button>(button), found.Read, found.Write);
        found.TakesOutOfRays = false;
        return true;
    }
    if (Platform::Collider* collider = object.GetComponent<Platform::Collider>()) {
        SwitchOnEnabled(Platform::Handle<Platform::Collider>(collider), found.Read, found.Write);
        found.TakesOutOfRays = true;
        return true;
    }
    return false;
}

void AntiSpam::OnPointerClick(Platform::PointerEventData&) {
    // A click during a running period neither extends nor restarts it.
    if (Disabled || _busy) return;
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    Switch found;
    if (!FindSwitch(found)) return;
    _switch = std::move(found);
    BlockAsync(_token->Token()).Forget();
}

void AntiSpam::SwitchOff(bool before) {
    _switch.Write(false);
    // An object that was already off is not marked, so WithGuardedObjectsInRays does not turn on
    // something this period did not take out.
    _outOfRays = before && _switch.TakesOutOfRays;
}

Platform::Task<> AntiSpam::BlockAsync(Platform::CancellationToken token) {
    _busy = true;
    Blocking().emplace_back(this);
    // Read before the switch goes off, because this value is written back when the period ends.
    const bool before = _switch.Read();
    // A button that comes after this component among the object's click handlers has not had the click yet:
    // switched off now, it would miss the very click that starts the period.
    Platform::Handle<AntiSpam> self(this);
    Platform::ExecuteEvents::AfterDelivery([self, token, before] {
        if (self && !token.IsCancellationRequested()) self->SwitchOff(before);
    });
    // An override of 250 waits 0.25 s; 0 or -5 falls back to 1000 ms, which is 1 s.
    const int delay = DelayOverrideMilliseconds > 0 ? DelayOverrideMilliseconds : ANTISPAM_DELAY_MS;
    try {
        co_await Platform::Delay(delay / 1000.0, false, token);
    } catch (const Platform::OperationCanceledException&) {
        // Destroyed meanwhile: the switch stays as it is.
        co_return;
    }
    _switch.Write(before);
    _outOfRays = false;
    _busy = false;
    std::erase_if(Blocking(), [this](const Platform::Handle<AntiSpam>& h) { return !h || h.Get() == this; });
}

void AntiSpam::WithGuardedObjectsInRays(const std::function<void()>& cast) {
    std::erase_if(Blocking(), [](const Platform::Handle<AntiSpam>& h) { return !h; });
    // Kept apart from the shared list, so the restore switches off exactly the guards switched on
    // here, even if that list changes during the cast.
    std::vector<Platform::Handle<AntiSpam>> hidden;
    for (const auto& guard : Blocking()) {
        if (guard && guard->_outOfRays) hidden.push_back(guard);
    }
    for (const auto& guard : hidden) guard->_switch.Write(true);
    // Put back even when the cast throws: a guard left on would take taps through its whole period.
    struct Restore {
        const std::vector<Platform::Handle<AntiSpam>>& Guards;
        ~Restore() {
            for (const auto& guard : Guards)
                if (guard) guard->_switch.Write(false);
        }
    } restore{hidden};
    cast();
}

void AntiSpam::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::UI
