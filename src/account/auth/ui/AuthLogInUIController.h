#pragma once

#include <string>

#include "account/auth/ui/AuthStepView.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// The log-in screen: one button per sign-in provider in the options container, and the authenticating
// line with its cancel button in the loading container; exactly one of the two containers shows.
class AuthLogInUIController : public AuthStepView {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> OptionsContainer;
        Platform::Handle<Platform::GameObject> LoadingContainer;
        Platform::Handle<Platform::Text> LoadingText;
        Platform::Handle<Platform::Button> AppleBtn;
        Platform::Handle<Platform::Button> GoogleBtn;
        Platform::Handle<Platform::Button> PhantomBtn;
        Platform::Handle<Platform::Button> EpicBtn;
        Platform::Handle<Platform::Button> DevBtn;
        Platform::Handle<Platform::Button> CancelBtn;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> AppleEvent() const { return Clicks(_parts.AppleBtn); }
    Platform::Observable<Platform::Unit> GoogleEvent() const { return Clicks(_parts.GoogleBtn); }
    Platform::Observable<Platform::Unit> PhantomEvent() const { return Clicks(_parts.PhantomBtn); }
    Platform::Observable<Platform::Unit> EpicEvent() const { return Clicks(_parts.EpicBtn); }
    Platform::Observable<Platform::Unit> DevEvent() const { return Clicks(_parts.DevBtn); }
    Platform::Observable<Platform::Unit> CancelEvent() const { return Clicks(_parts.CancelBtn); }

    // On: the loading container instead of the options; off: the reverse.
    void ShowLoading(bool on);
    void SetLoadingText(const std::string& text);
    void EnablePhantom(bool on) { SetButtonActive(_parts.PhantomBtn, on); }
    void EnableDev(bool on) { SetButtonActive(_parts.DevBtn, on); }

private:
    static Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& button);
    static void SetButtonActive(const Platform::Handle<Platform::Button>& button, bool on);

    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
