#include "platform/push/NotificationPermission.h"

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

NotificationPermission::~NotificationPermission() { *_alive = false; }

void NotificationPermission::RequestUserPermission(const std::string& permission) {
    _requests.push_back(permission);
    const Answer answer = _answer;
    if (answer == Answer::None) return;
    PlayerLoop::Current().Post(LoopStage::Update, [this, permission, answer, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) return;
        if (answer == Answer::Grant) {
            _granted.insert(permission);
            PermissionGranted.OnNext(permission);
        } else {
            PermissionDenied.OnNext(permission);
        }
    });
}

}  // namespace VMR::Platform
