#pragma once

#include <memory>

#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// One card of the mulligan hand.
class DuelMulliganCard {
public:
    DuelMulliganCard(std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel> card, bool isDiscarded)
        : Card(std::move(card)), IsDiscarded(isDiscarded) {}

    const std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel> Card;
    // The server reports the card as sent back.
    bool IsDiscarded;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
