#pragma once

#include <cstdint>
#include <memory>

#include "account/IGameResumption.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::Services::Duel {
enum class LobbyRole : int32_t;
namespace Models::Protocol::Entities {
class DuelLobbyParticipant;
class DuelLobbyState;
}
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Services::Matchmaking {

// The friendly lobby the player is in. Built by the matchmaking subsystem.
class LobbyService : public Reconnection::ILobbyPresence {
public:
    ~LobbyService() override = default;
    // Empties the lobby state; the role becomes Spectator.
    virtual void Clear() = 0;
    // True while a lobby code is set (neither absent nor blank).
    bool IsInLobby() const override = 0;
    // Stores the lobby and the local role, and copies the lobby code to the clipboard.
    virtual void Set(const Duel::Models::Protocol::Entities::DuelLobbyState& lobby, Duel::LobbyRole role) = 0;

    using ParticipantPtr = std::shared_ptr<const Duel::Models::Protocol::Entities::DuelLobbyParticipant>;
    // The local side's seat: the joiner's for a joiner, the host's otherwise (a spectator watches the host).
    // Each a value that replays its current seat to a new subscriber, then every change; none for a free seat.
    // Until the lobby state is built, a declaration that publishes nothing.
    virtual Platform::Observable<ParticipantPtr> Player() const { return {}; }
    // The other seat.
    virtual Platform::Observable<ParticipantPtr> Opponent() const { return {}; }
};

}  // namespace VMR::Core::Services::Matchmaking
