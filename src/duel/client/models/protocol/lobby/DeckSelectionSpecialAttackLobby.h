#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// One blast of a deck picked in a lobby.
class DeckSelectionSpecialAttackLobby {
public:
    DeckSelectionSpecialAttackLobby(DTO::TcgCommon::SpecialAttack specialAttack, int32_t level)
        : SpecialAttack(specialAttack), Level(level) {}

    const DTO::TcgCommon::SpecialAttack SpecialAttack;
    const int32_t Level;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
