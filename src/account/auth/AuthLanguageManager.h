#pragma once

#include <optional>

#include "account/auth/AuthService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthLanguageUIController;
class AuthUIController;
}  // namespace VMR::Core::Scenes::Main::Auth::UI

namespace VMR::Core::Scenes::Main::Auth::Logic {

// Opens the language screen on request, keeps the picked language for the scene's life, drives the
// buttons' looks and hands the confirmed language to the sign-in state.
class AuthLanguageManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using LanguageCode = DTO::TcgCommon::LanguageCode;

    using Inject = Platform::Deps<AuthService, UI::AuthUIController>;
    AuthLanguageManager(AuthService& auth, UI::AuthUIController& ui) : _auth(auth), _ui(ui) {}

    void Initialize() override;
    void Dispose() override { _lifeDisposables.Dispose(); }

    void OnSelectLanguage();
    void OnSelectLanguage(LanguageCode code);
    void OnConfirm();
    void OnSelectedLanguageUpdate(const std::optional<LanguageCode>& code);
    void OnHoverUpdate(bool state, LanguageCode code);

private:
    // The screen's buttons and their looks, once it has them; the pick made before shows then.
    void FollowScreen(UI::AuthLanguageUIController& screen);

    AuthService& _auth;
    UI::AuthUIController& _ui;
    Platform::ReactiveProperty<std::optional<LanguageCode>> _selectedLanguageRx{std::nullopt};
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
