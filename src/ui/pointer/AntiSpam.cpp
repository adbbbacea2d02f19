#include "ui/pointer/AntiSpam.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

AntiSpam::~AntiSpam() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void AntiSpam::OnPointerClick(Platform::PointerEventData&) {
    if (Disabled || _busy) return;
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    Platform::GameObject& object = GetGameObject();
    std::function<bool()> read;
    std::function<void(bool)> write;
    if (Platform::Image* image = object.GetComponent<Platform::Image>()) {
        Platform::Handle<Platform::Image> held(image);
        read = [held] { return held && held->RaycastTarget(); };
        write = [held](bool value) {
            if (held) held->SetRaycastTarget(value);
        };
    } else if (Platform::Button* button = object.GetComponent<Platform::Button>()) {
        Platform::Handle<Platform::Button> held(button);
        read = [held] { return held && held->Enabled(); };
        write = [held](bool value) {
            if (held) held->SetEnabled(value);
        };
    } else if (Platform::Collider* collider = object.GetComponent<Platform::Collider>()) {
        Platform::Handle<Platform::Collider> held(collider);
        read = [held] { return held && held->Enabled(); };
        write = [held](bool value) {
            if (held) held->SetEnabled(value);
        };
    } else {
        return;
    }
    BlockAsync(std::move(read), std::move(write), _token->Token()).Forget();
}

Platform::Task<> AntiSpam::BlockAsync(std::function<bool()> read, std::function<void(bool)> write,
                                     Platform::CancellationToken token) {
    _busy = true;
    const bool before = read();
    write(false);
    const int delay = DelayOverrideMilliseconds > 0 ? DelayOverrideMilliseconds : ANTISPAM_DELAY_MS;
    try {
        co_await Platform::Delay(delay / 1000.0, false, token);
    } catch (const Platform::OperationCanceledException&) {
        // Destroyed meanwhile: the switch stays as it is.
        co_return;
    }
    write(before);
    _busy = false;
}

void AntiSpam::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::UI
