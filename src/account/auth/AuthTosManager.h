#pragma once

#include "account/auth/AuthService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Localization {
class ParseCustomTagService;
}
namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthTosUIController;
class AuthUIController;
}  // namespace VMR::Core::Scenes::Main::Auth::UI

namespace VMR::Core::Scenes::Main::Auth::Logic {

// Builds the terms page once per scene and shows it on every request, unticked and scrolled to the top;
// confirm answers true, return false. Storing the accepted revision is the asker's.
class AuthTosManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float PARAGRAPH_SIZE = 28.0f;

    using Inject = Platform::Deps<AuthService, UI::AuthUIController, Services::Localization::ParseCustomTagService>;
    AuthTosManager(AuthService& auth, UI::AuthUIController& ui, Services::Localization::ParseCustomTagService& tags)
        : _auth(auth), _ui(ui), _tags(tags) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    void OnDisplayTOS(bool displayReturn);
    void OnConfirm() { _auth.SetTOSConfirmed(true); }
    void OnReturn() { _auth.SetTOSConfirmed(false); }
    void OnToggleValueChanged(bool on);

private:
    // The screen's buttons and its page, once it has them.
    void FollowScreen(UI::AuthTosUIController& screen);
    void BuildPage(UI::AuthTosUIController& screen);

    AuthService& _auth;
    UI::AuthUIController& _ui;
    Services::Localization::ParseCustomTagService& _tags;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
