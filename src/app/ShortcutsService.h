/*
 * Declares a ticking, disposable service that holds references to the services its shortcuts act
 * on and owns just a log and a cancellation source. Tick reads the keys and starts PauseAsync or
 * ResumeAsync with the token from SharedToken, and Dispose cancels whatever still runs on that
 * token.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
// Forward declarations are enough here because the class only keeps references; the source file
// includes the full types before calling them.
class NavigationService;
}
namespace VMR::Core::Services::Network::Auth {
class AuthNetServiceV2;
}
namespace VMR::Core::Services::Settings {
class SettingsService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Reconnection {
class ReconnectionService;
}

namespace VMR::Core::Services::Shortcuts {

// Keyboard shortcuts of every build, at most one per frame: F9 logs out, F5 reconnects, Escape on the
// sign-in scene opens the settings, Ctrl+Shift+F7 / F8 pause and resume the duel.
class ShortcutsService : public Platform::ITickable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ShortcutsService";

    using Inject = Platform::Deps<Navigation::NavigationService, Network::Auth::AuthNetServiceV2, Settings::SettingsService,
                                  Duel::DuelFacade, Scenes::Transition::Loading::LoadingService, Layout::LayoutService,
                                  Reconnection::ReconnectionService>;
    // Stores references without taking ownership, so the seven services must outlive this one. The
    // parameters follow the order of the Inject list.
    ShortcutsService(Navigation::NavigationService& nav, Network::Auth::AuthNetServiceV2& auth,
                     Settings::SettingsService& settings, Duel::DuelFacade& facade, Scenes::Transition::Loading::LoadingService& loading,
                     Layout::LayoutService& layout, Reconnection::ReconnectionService& reconnection)
        : _nav(nav), _auth(auth), _settings(settings), _facade(facade), _loading(loading), _layout(layout),
          _reconnection(reconnection) {}
    // Cancels again, which covers an instance destroyed without a Dispose call.
    ~ShortcutsService() override;

    void Tick() override;
    void Dispose() override;

private:
    Platform::Task<> PauseAsync(Platform::CancellationToken token);
    Platform::Task<> ResumeAsync(Platform::CancellationToken token);
    // Creates the source on demand; pause and resume get tokens of the same source, so one cancel
    // reaches both.
    Platform::CancellationToken SharedToken();

    Navigation::NavigationService& _nav;
    Network::Auth::AuthNetServiceV2& _auth;
    Settings::SettingsService& _settings;
    Duel::DuelFacade& _facade;
    Scenes::Transition::Loading::LoadingService& _loading;
    Layout::LayoutService& _layout;
    Reconnection::ReconnectionService& _reconnection;
    // Null until the first pause or resume, and again after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Shortcuts
