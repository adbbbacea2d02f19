#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

// The opponent's hand as a hack reveals it; absent when nothing was revealed.
class HackPayload {
public:
    using CardList = std::optional<
        std::vector<std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>>>;

    explicit HackPayload(CardList opponentHand) : OpponentHand(std::move(opponentHand)) {}

    const CardList OpponentHand;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
