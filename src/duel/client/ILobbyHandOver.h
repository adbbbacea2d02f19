#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel {

enum class LobbyRole : int32_t;
namespace Models::Protocol::Entities {
class DuelLobbyState;
}

// The friendly lobby's state, as the duel's bootstrap restores it from the server or drops it. The
// matchmaking's lobby implements it.
class ILobbyHandOver {
public:
    virtual ~ILobbyHandOver() = default;
    virtual void Clear() = 0;
    virtual void Set(const Models::Protocol::Entities::DuelLobbyState& lobby, LobbyRole role) = 0;
};

}  // namespace VMR::Core::Services::Duel
