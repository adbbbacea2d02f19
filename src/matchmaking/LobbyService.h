#pragma once

#include <cstdint>
#include <memory>

#include "account/IGameResumption.h"
#include "duel/client/ILobbyHandOver.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelLobbyParticipant;
}

namespace VMR::Core::Services::Matchmaking {

// The friendly lobby the player is in. Built by the matchmaking subsystem.
class LobbyService : public Reconnection::ILobbyPresence, public Duel::ILobbyHandOver {
public:
    ~LobbyService() override = default;
    // Empties the lobby state; the role becomes Spectator.
    void Clear() override = 0;
    // True while a lobby code is set (neither absent nor blank).
    bool IsInLobby() const override = 0;
    // Stores the lobby and the local role, and copies the lobby code to the clipboard.
    void Set(const Duel::Models::Protocol::Entities::DuelLobbyState& lobby, Duel::LobbyRole role) override = 0;

    using ParticipantPtr = std::shared_ptr<const Duel::Models::Protocol::Entities::DuelLobbyParticipant>;
    // The local side's seat: the joiner's for a joiner, the host's otherwise (a spectator watches the host).
    // Each a value that replays its current seat to a new subscriber, then every change; none for a free seat.
    // Until the lobby state is built, a declaration that publishes nothing.
    virtual Platform::Observable<ParticipantPtr> Player() const { return {}; }
    // The other seat.
    virtual Platform::Observable<ParticipantPtr> Opponent() const { return {}; }
};

}  // namespace VMR::Core::Services::Matchmaking
