#pragma once

#include <memory>
#include <string>

#include "account/auth/ui/AuthStepView.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Text;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Auth::UI {

// The logged-in screen: the player's name, avatar and frame, and the enter, feedback, settings and log-out
// buttons.
class AuthLoggedInUIController : public AuthStepView {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> AvatarContainer;
        Platform::Handle<Platform::Text> Username;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::Image> Frame;
        Platform::Handle<Platform::Button> EnterBtn;
        Platform::Handle<Platform::Button> FeedbackBtn;
        Platform::Handle<Platform::Button> SettingsBtn;
        Platform::Handle<Platform::Button> LogOutBtn;
    };
    AuthLoggedInUIController();
    ~AuthLoggedInUIController() override;
    void SetParts(Parts parts);

    Platform::Observable<Platform::Unit> EnterEvent() const;
    Platform::Observable<Platform::Unit> FeddbackEvent() const;
    Platform::Observable<Platform::Unit> SettingsEvent() const;
    Platform::Observable<Platform::Unit> LogOutEvent() const;

    // The screen's frame (container and group) and the avatar's frame picture share the name.
    using AuthStepView::SetFrame;
    void SetUsername(const std::string& text);
    // An absent sprite leaves the image empty.
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void SetFrame(std::shared_ptr<Platform::Sprite> sprite);
    void EnableAvatar(bool on);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
