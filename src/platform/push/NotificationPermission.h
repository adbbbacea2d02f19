#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

// The device's runtime permissions. Headless nothing is granted until the test (or the player, through
// the stand-in's answer) grants it; a request is recorded and answered on a later frame.
class NotificationPermission : public LifetimeOwner {
public:
    static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

    enum class Answer { Grant, Deny, None };

    NotificationPermission() = default;
    NotificationPermission(const NotificationPermission&) = delete;
    NotificationPermission& operator=(const NotificationPermission&) = delete;

    bool HasUserAuthorizedPermission(const std::string& permission) const { return _granted.contains(permission); }
    void RequestUserPermission(const std::string& permission);

    // Raised with the permission once the request is answered either way.
    Subject<std::string> PermissionGranted;
    Subject<std::string> PermissionDenied;

    // --- the stand-in's controls
    void Grant(const std::string& permission) { _granted.insert(permission); }
    void Revoke(const std::string& permission) { _granted.erase(permission); }
    // How the next requests are answered; None leaves them unanswered.
    void SetAnswer(Answer answer) { _answer = answer; }
    const std::vector<std::string>& Requests() const { return _requests; }

private:
    std::set<std::string> _granted;
    std::vector<std::string> _requests;
    Answer _answer = Answer::Grant;
};

}  // namespace VMR::Platform
