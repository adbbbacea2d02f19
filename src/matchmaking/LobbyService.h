#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel {
enum class LobbyRole : int32_t;
namespace Models::Protocol::Entities {
class DuelLobbyState;
}
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Services::Matchmaking {

// The friendly lobby the player is in. Built by the matchmaking subsystem.
class LobbyService {
public:
    virtual ~LobbyService() = default;
    // Empties the lobby state; the role becomes Spectator.
    virtual void Clear() = 0;
    // True while a lobby code is set (neither absent nor blank).
    virtual bool IsInLobby() const = 0;
    // Stores the lobby and the local role, and copies the lobby code to the clipboard.
    virtual void Set(const Duel::Models::Protocol::Entities::DuelLobbyState& lobby, Duel::LobbyRole role) = 0;
};

}  // namespace VMR::Core::Services::Matchmaking
