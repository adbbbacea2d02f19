#pragma once

#include <memory>
#include <optional>

#include "account/auth/AuthService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthUIController;
}

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The download screen's slideshow: each time the step becomes Download it starts again from the first
// card, and runs on (hidden, once the step moves on) until restarted or the scene goes.
class AuthDownloadManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AuthDownloadManager";
    static constexpr double SHOW_SECONDS = 2.5;
    static constexpr double SCROLL_STEP_SECONDS = 0.025;
    static constexpr double BEFORE_FADE_SECONDS = 0.8;
    static constexpr float PICTURE_OUT_SECONDS = 0.7f;
    static constexpr float PICTURE_IN_SECONDS = 0.5f;
    // A description counts as read at this normalised position (0 is its bottom).
    static constexpr float SCROLL_END = 0.01f;
    static constexpr int MAX_UNMOVED_STEPS = 4;

    using Inject = Platform::Deps<Services::Localization::LocalizationService, UI::AuthUIController, AuthService>;
    AuthDownloadManager(Services::Localization::LocalizationService& localization, UI::AuthUIController& ui, AuthService& auth)
        : _localization(localization), _ui(ui), _auth(auth) {}

    void Initialize() override;
    void Dispose() override;

    void OnStepUpdate(const std::optional<AuthStep>& step);
    void StartAnim();
    Platform::Task<> LoopAnimAsync(Platform::CancellationToken token);

private:
    struct CardTexts {
        std::string Name;
        std::string Title;
        std::string Description;
    };
    CardTexts TextsOf(const std::string& ian) const;
    Platform::Task<> ScrollDescriptionAsync(Platform::CancellationToken token);

    Services::Localization::LocalizationService& _localization;
    UI::AuthUIController& _ui;
    AuthService& _auth;
    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
