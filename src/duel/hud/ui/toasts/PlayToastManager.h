/*
 * Shows toasts for duel events through a view it does not own. The class keeps references to the
 * services it listens to, a handle to the view, and the subscriptions that tie its private
 * handlers to their events from Initialize until Dispose.
 */
#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelFacade;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
// The fixed underlying type lets HandError be passed by value here without its full definition; it
// must match the type given where the enum is defined.
enum class HandError : int32_t;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts {

class PlayToastController;

// Turns the duel's deck, hand and refused-command events into localised toasts.
class PlayToastManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayToastManager";

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Core::Services::Duel::DuelStatusService,
                                  Core::Services::Duel::DuelFacade, Root::Gameplay::Services::PlayHandService,
                                  Root::UI::PlayUiService, PlayToastController>;
    // The parameters follow the order of the Inject list, and the referenced services must outlive
    // the manager.
    PlayToastManager(Core::Services::Localization::LocalizationService& localization, Core::Services::Duel::DuelStatusService& status,
                     Core::Services::Duel::DuelFacade& facade, Root::Gameplay::Services::PlayHandService& hand,
                     Root::UI::PlayUiService& ui, PlayToastController& view);

    void Initialize() override;
    void Dispose() override;

private:
    void OnDeckSize(int32_t size);
    void OnCardAdded();
    void OnHandError(Root::Gameplay::Services::HandError error);
    void OnMutationError(const std::string& error);
    // Does nothing when the handle yields no view; values go to the localisation lookup along with
    // the key.
    void Alert(std::string_view key, const std::vector<std::string>& values = {});

    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelStatusService& _status;
    Core::Services::Duel::DuelFacade& _facade;
    Root::Gameplay::Services::PlayHandService& _hand;
    Root::UI::PlayUiService& _ui;
    // Checked for null at each use, unlike the service references.
    Platform::Handle<PlayToastController> _view;
    Core::Utils::Logging::Log _log{LOG};
    // Holds subscriptions whose callbacks capture this, so they must end before the manager is
    // destroyed.
    Platform::CompositeDisposable _disposables;
    int _slotOccupiedCount = 0;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts
