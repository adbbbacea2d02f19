/*
 * Plays the push service through the player loop: the dependency check is a coroutine that resumes
 * on the next frame, while tokens and messages go through Later, which posts them to the Update
 * stage.
 */
#include "platform/push/PushMessaging.h"

#include "platform/loop/PlayerLoop.h"
#include "platform/task/Awaiters.h"

namespace VMR::Platform {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

Task<DependencyStatus> PushMessaging::CheckAndFixDependenciesAsync() {
    ++_checks;
    // Read now: the service may be gone by the time the check completes.
    const DependencyStatus status = _status;
    // Copied before the suspension along with the status, so setters called while the check is
    // pending do not alter its outcome.
    const std::string failure = _checkFailure;
    co_await NextFrame();
    // A failure message takes precedence over the status; the exception reaches whoever awaits the
    // task.
    if (!failure.empty()) throw PushServiceException(failure);
    co_return status;
}

// The actions capture this, so WhileAlive ties them to the object's lifetime.
void PushMessaging::Later(std::function<void()> action) {
    PlayerLoop::Current().Post(LoopStage::Update, WhileAlive(*this, [action = std::move(action)] { action(); }));
}

void PushMessaging::SetToken(std::string token) {
    Later([this, token = std::move(token)] {
        // Stored before the event, so a subscriber that reads Token() gets the new value; until
        // then Token() keeps the previous one.
        _token = token;
        TokenReceived.OnNext(TokenReceivedEventArgs{token});
    });
}

void PushMessaging::DeliverMessage(PushMessage message) {
    Later([this, message = std::move(message)] { MessageReceived.OnNext(message); });
}

}  // namespace VMR::Platform
