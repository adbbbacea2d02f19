#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/auth/AuthService.h"
#include "account/auth/JwtDates.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::RemoteAssets {
class RemoteAssetsService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Network {
class WebSocketService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
class BlockingCover;
}
namespace VMR::Core::Services::Font {
class FontService;
}
namespace VMR::Core::Utils {
struct GameInfo;
}
namespace VMR::Core::Scenes::Main::Auth::Service {
class MaintenanceNetService;
}
namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthUIController;
}

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The sign-in scene's start-up sequence, run once per opening: the language, the network and version
// checks, the content's size and the language's texts, the terms, the content download, and the saved
// sign-in, ending at the LogIn or LoggedIn step. It alone passes the step to the root view, and it
// fills the footer.
class AuthManagerV2 : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AuthManagerV2";
    // The label of the failed content preparation's one button: no text of the language is there yet.
    static constexpr const char* RETRY_BUTTON = "Retry";
    using LanguageCode = DTO::TcgCommon::LanguageCode;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem, Services::Persistance::PersistanceService,
                                  UI::AuthUIController, AuthService, Services::RemoteAssets::RemoteAssetsService,
                                  Context::Popup::PopupService, Services::User::UserService,
                                  Services::Localization::LocalizationService, Services::Network::WebSocketService,
                                  Transition::Loading::LoadingService, Services::Font::FontService,
                                  Service::MaintenanceNetService, Utils::GameInfo, Platform::DiContainer>;
    AuthManagerV2(Systems::Network::NetworkSystem& network, Services::Persistance::PersistanceService& persistance,
                  UI::AuthUIController& ui, AuthService& auth, Services::RemoteAssets::RemoteAssetsService& remoteAssets,
                  Context::Popup::PopupService& popups, Services::User::UserService& users,
                  Services::Localization::LocalizationService& localization, Services::Network::WebSocketService& sockets,
                  Transition::Loading::LoadingService& loading, Services::Font::FontService& fonts,
                  Service::MaintenanceNetService& maintenance, const Utils::GameInfo& game, Platform::DiContainer& container);
    ~AuthManagerV2() override;

    void Initialize() override;
    void Dispose() override;

    // The verdict on a saved token at the current time.
    static bool IsTokenExpired(const std::string& token) { return JwtDates::IsTokenExpired(token, Utils::DateTimeFormat::UtcNow()); }

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    Platform::Task<LanguageCode> PrepareLanguageAsync(Platform::CancellationToken token);
    Platform::Task<float> PrepareAssetsAsync(LanguageCode language, Platform::CancellationToken token);
    // The content's size, asked again for as long as its preparation fails and the player retries it.
    Platform::Task<float> PrepareContentAsync(LanguageCode language, Platform::CancellationToken token);
    // The failed preparation's popup; ends when its one button, retry, is pressed. A popup that cannot show
    // quits, as the other failure popups do.
    Platform::Task<> AskRetryPreparationAsync(Platform::CancellationToken token);
    // The texts of a language chosen again on return from the terms, under the loading overlay.
    Platform::Task<> DownloadLanguageTextsAsync(LanguageCode language, Platform::CancellationToken token);
    void RefreshFooterInfo();
    Platform::Task<bool> DownloadAssetsAsync(float totalSize, LanguageCode language, Platform::CancellationToken token);
    Platform::Task<> ShowSizeWarningAsync(float totalSize, Platform::CancellationToken token);
    Platform::Task<> CheckUserConnectedAsync();
    void OnStepUpdate(const std::optional<AuthStep>& step);
    // One button that quits; a popup that cannot show quits at once, as its button would.
    // A cover given stays under the popup, whose answer quits the application.
    void ShowQuitPopup(const std::string& message, const std::string& title, const std::string& button,
                       std::shared_ptr<Transition::Loading::BlockingCover> cover = nullptr);

    Systems::Network::NetworkSystem& _network;
    Services::Persistance::PersistanceService& _persistance;
    UI::AuthUIController& _ui;
    AuthService& _auth;
    Services::RemoteAssets::RemoteAssetsService& _remoteAssets;
    Context::Popup::PopupService& _popups;
    Services::User::UserService& _users;
    Services::Localization::LocalizationService& _localization;
    Services::Network::WebSocketService& _sockets;
    Transition::Loading::LoadingService& _loading;
    Services::Font::FontService& _fonts;
    Service::MaintenanceNetService& _maintenance;
    const Utils::GameInfo& _game;
    Platform::DiContainer& _container;

    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // The saved sign-in check runs without the token; it looks here before setting a step.
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
