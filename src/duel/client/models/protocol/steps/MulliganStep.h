#pragma once

#include <cstdint>
#include <vector>

#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelMulliganCard.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

// The opening hand that the player may partly redraw.
class MulliganStep {
public:
    MulliganStep(int32_t discardsCountLimit, std::vector<Entities::DuelMulliganCard> playerHand, MessageSource source)
        : Source(source), DiscardsCountLimit(discardsCountLimit), PlayerHand(std::move(playerHand)) {}

    const MessageSource Source;
    const int32_t DiscardsCountLimit;
    // In the server's order.
    const std::vector<Entities::DuelMulliganCard> PlayerHand;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
