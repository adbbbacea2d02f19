#include "ui/pointer/AntiSpam.h"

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
template <class T>
void SwitchOnEnabled(const Platform::Handle<T>& held, std::function<bool()>& read, std::function<void(bool)>& write) {
    read = [held] { return held && held->Enabled(); };
    write = [held](bool value) {
        if (held) held->SetEnabled(value);
    };
}
}  // namespace

AntiSpam::~AntiSpam() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

bool AntiSpam::FindSwitch(Switch& found) const {
    Platform::GameObject& object = GetGameObject();
    if (Platform::Image* image = object.GetComponent<Platform::Image>()) {
        Platform::Handle<Platform::Image> held(image);
        found.Read = [held] { return held && held->RaycastTarget(); };
        found.Write = [held](bool value) {
            if (held) held->SetRaycastTarget(value);
        };
        return true;
    }
    if (Platform::Button* button = object.GetComponent<Platform::Button>()) {
        SwitchOnEnabled(Platform::Handle<Platform::Button>(button), found.Read, found.Write);
        return true;
    }
    if (Platform::Collider* collider = object.GetComponent<Platform::Collider>()) {
        SwitchOnEnabled(Platform::Handle<Platform::Collider>(collider), found.Read, found.Write);
        return true;
    }
    return false;
}

void AntiSpam::OnPointerClick(Platform::PointerEventData&) {
    if (Disabled || _busy) return;
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    Switch found;
    if (!FindSwitch(found)) return;
    _switch = std::move(found);
    BlockAsync(_token->Token()).Forget();
}

Platform::Task<> AntiSpam::BlockAsync(Platform::CancellationToken token) {
    _busy = true;
    const bool before = _switch.Read();
    // A button that comes after this component among the object's click handlers has not had the click yet:
    // switched off now, it would miss the very click that starts the period.
    Platform::Handle<AntiSpam> self(this);
    Platform::ExecuteEvents::AfterDelivery([self, token] {
        if (self && !token.IsCancellationRequested()) self->_switch.Write(false);
    });
    const int delay = DelayOverrideMilliseconds > 0 ? DelayOverrideMilliseconds : ANTISPAM_DELAY_MS;
    try {
        co_await Platform::Delay(delay / 1000.0, false, token);
    } catch (const Platform::OperationCanceledException&) {
        // Destroyed meanwhile: the switch stays as it is.
        co_return;
    }
    _switch.Write(before);
    _busy = false;
}

void AntiSpam::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::UI
