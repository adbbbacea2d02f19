#pragma once

#include <memory>
#include <string>

#include "account/auth/AuthStep.h"
#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"
#include "platform/ui/Text.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Scenes::Main::Auth::UI {

class AuthStepView;
class AuthLanguageUIController;
class AuthTosUIController;
class AuthDownloadUIController;
class AuthLogInUIController;
class AuthLoggedInUIController;

// The sign-in scene's root view: exactly one of its five screens at a time, over the start container
// shown until the first step, and the version and copyright footer. A screen whose slot is empty is
// skipped.
class AuthUIController : public Platform::Behaviour {
public:
    AuthUIController() = default;
    ~AuthUIController() override;

    Platform::Handle<AuthLanguageUIController> Language;
    Platform::Handle<AuthTosUIController> TOS;
    Platform::Handle<AuthLogInUIController> LogIn;
    Platform::Handle<AuthDownloadUIController> Download;
    Platform::Handle<AuthLoggedInUIController> LoggedIn;

    void SetFooter(Platform::GameObject& startContainer, Platform::Text& versionText, Platform::Text& copyrightText);

    // Stops the previous step's fades, hides the start container and fades the step's screen in and the
    // four others out.
    void ShowStep(Logic::AuthStep step);
    void SetVersion(const std::string& text);
    void SetCopyright(const std::string& text);

protected:
    void OnDestroy() override;

private:
    Platform::Handle<Platform::GameObject> _startContainer;
    Platform::Handle<Platform::Text> _versionText;
    Platform::Handle<Platform::Text> _copyrightText;
    std::unique_ptr<Platform::CancellationTokenSource> _showToken;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
