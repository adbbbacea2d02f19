/*
 * Declares the controller logic of the duel menu, which the container starts with Initialize and
 * ends with Dispose. Its two private handlers split the work: one follows the visibility flag, the
 * other answers the surrender button. The subscriptions made at start share one bag, while the
 * back handler and the animation token are separate members because they are replaced as the menu
 * opens and closes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CancellationTokenSource;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelBootstrapService;
class DuelFacade;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Services::Settings {
class SettingsService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {
class PlayLogsLayoutController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic {

// Opens and closes the duel's menu from the HUD's flag, and asks before a surrender (or, for a
// spectator, before leaving the duel).
class PlayLogsLayoutManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayLogsLayoutManager";

    using Inject = Platform::Deps<Core::Scenes::Context::Popup::PopupService, Core::Services::Localization::LocalizationService,
                                  Core::Services::Duel::DuelStatusService, Core::Services::Duel::DuelBootstrapService, Root::UI::PlayUiService,
                                  View::PlayLogsLayoutController, Core::Services::Duel::DuelFacade, Core::Services::Settings::SettingsService,
                                  Core::Services::Navigation::Back::BackService>;
    // Same types in the same order as the Deps list above; change both together.
    PlayLogsLayoutManager(Core::Scenes::Context::Popup::PopupService& popups, Core::Services::Localization::LocalizationService& localization,
                          Core::Services::Duel::DuelStatusService& status, Core::Services::Duel::DuelBootstrapService& bootstrap,
                          Root::UI::PlayUiService& ui, View::PlayLogsLayoutController& view, Core::Services::Duel::DuelFacade& facade,
                          Core::Services::Settings::SettingsService& settings, Core::Services::Navigation::Back::BackService& back);
    // Defined in the source file, where the type behind _token is complete.
    ~PlayLogsLayoutManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // Takes the wanted state, not a flip, so repeating a value is harmless to the back handler:
    // the old one is dropped before another is taken.
    void OnLogsToggled(bool areVisibles);
    void OnSurrenderClicked();

    Core::Scenes::Context::Popup::PopupService& _popups;
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelStatusService& _status;
    Core::Services::Duel::DuelBootstrapService& _bootstrap;
    Root::UI::PlayUiService& _ui;
    // The view is a scene component that may be destroyed before this object, so it is looked up
    // with Get() at each use.
    Platform::Handle<View::PlayLogsLayoutController> _view;
    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Settings::SettingsService& _settings;
    Core::Services::Navigation::Back::BackService& _back;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Empty until the first toggle, then replaced on every one.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Held while the menu is open. It stays out of _disposables since it must be released at each
    // close, long before Dispose.
    Platform::Disposable _backDisposable;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic
