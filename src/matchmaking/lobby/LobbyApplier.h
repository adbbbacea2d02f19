#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "matchmaking/lobby/LobbyService.h"
#include "overlays/popup/PopupService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Lobby {

// Applies the game socket's lobby messages to the lobby state while the lobby overlay is loaded, and ends the
// lobby when the server closes it or expels the local spectator. Messages that come while the hand-over
// waits for its deck's answer are held and applied once it has stored the lobby, so the older state it
// stores cannot undo them.
class LobbyApplier : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LobbyApplier";
    static constexpr std::string_view CLOSED_TEXT = "Lobby has been closed!";
    static constexpr std::string_view KICKED_TEXT = "You have been kicked from the lobby!";

    using Inject = Platform::Deps<LobbyService, Services::Duel::DuelFacade, Services::Duel::DuelBootstrapService,
                                  Context::Popup::PopupService>;
    LobbyApplier(LobbyService& lobby, Services::Duel::DuelFacade& facade, Services::Duel::DuelBootstrapService& bootstrap,
                 Context::Popup::PopupService& popup)
        : _lobby(lobby), _facade(facade), _bootstrap(bootstrap), _popup(popup) {}
    ~LobbyApplier() override { _subscriptions.Dispose(); }

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    void OnLobbyReceived(const Services::Duel::DuelFacade::LobbyPtr& lobby);

private:
    // The leave runs first: the popup shows over an emptied lobby, in the layer that outlives the overlays.
    void EndLobby(std::string_view message);
    void Apply(const Services::Duel::DuelFacade::LobbyPtr& lobby);

    LobbyService& _lobby;
    Services::Duel::DuelFacade& _facade;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Context::Popup::PopupService& _popup;
    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _subscriptions;
    std::vector<Services::Duel::DuelFacade::LobbyPtr> _held;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby
