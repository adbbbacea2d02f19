/*
 * Records each permission request and, unless the answer is None, posts the reply to the player
 * loop, so callers hear it through the subjects.
 */
#include "platform/push/NotificationPermission.h"

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

void NotificationPermission::RequestUserPermission(const std::string& permission) {
    _requests.push_back(permission);
    // Taken at request time: a SetAnswer made before the posted reply runs affects only later
    // requests.
    const Answer answer = _answer;
    if (answer == Answer::None) return;
    PlayerLoop::Current().Post(LoopStage::Update, WhileAlive(*this, [this, permission, answer] {
        if (answer == Answer::Grant) {
            // Stored before the event, so a subscriber that calls HasUserAuthorizedPermission
            // already sees true.
            _granted.insert(permission);
            PermissionGranted.OnNext(permission);
        } else {
            PermissionDenied.OnNext(permission);
        }
    }));
}

}  // namespace VMR::Platform
