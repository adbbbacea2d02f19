#pragma once

#include <optional>
#include <vector>

#include "contracts/game/records/FGameMessage.h"

namespace VMR::Core::Services::Duel::Models::Reconnection {

// One player's stored game messages of a running duel, split by type; LOBBY and PROBE messages are dropped.
class PlayerReconnectionData {
public:
    using Messages = std::optional<std::vector<DTO::TcgGame::FGameMessage>>;

    explicit PlayerReconnectionData(std::vector<DTO::TcgGame::FGameMessage> messages);

    // At least one list holds a message.
    bool IsValid() const { return Steps || Actions || Supplements; }

    // Each in stored order; absent when there is none.
    Messages Steps;
    Messages Actions;
    Messages Supplements;
};

}  // namespace VMR::Core::Services::Duel::Models::Reconnection
