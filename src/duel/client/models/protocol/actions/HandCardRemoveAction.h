#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A card left the hand.
class HandCardRemoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::HAND_CARD_REMOVE;

    HandCardRemoveAction(std::string cardUuid, MessageSource source)
        : Source(source), CardUuid(std::move(cardUuid)) {}

    const MessageSource Source;
    const std::string CardUuid;

    // Filled by the duel scene's enricher before the action is published; false and none until then.
    // IsTransfer: the card leaves the hand for the board within the same message; IsHack: the opponent's
    // hack took it.
    bool IsTransfer() const { return _isTransfer; }
    bool IsHack() const { return _isHack; }
    const std::shared_ptr<PlayCardModel>& RemovedCard() const { return _removedCard; }
    void Enrich(std::shared_ptr<PlayCardModel> removedCard, bool isTransfer, bool isRemovedByHack) {
        _removedCard = std::move(removedCard);
        _isTransfer = isTransfer;
        _isHack = isRemovedByHack;
    }

private:
    bool _isTransfer = false;
    bool _isHack = false;
    std::shared_ptr<PlayCardModel> _removedCard;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
