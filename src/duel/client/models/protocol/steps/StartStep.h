#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "duel/client/MessageSource.h"
#include "duel/scene/models/PlayCardModel.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

// The first turn may be played.
class StartStep {
public:
    using Hand = std::optional<std::vector<std::shared_ptr<Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>>>;

    StartStep(Utils::DateTime playAllowedAt, Utils::DateTime turnEndAt, Hand playerHand, MessageSource source)
        : Source(source), PlayAllowedAt(playAllowedAt), TurnEndAt(turnEndAt), PlayerHand(std::move(playerHand)) {}

    const MessageSource Source;
    const Utils::DateTime PlayAllowedAt;
    const Utils::DateTime TurnEndAt;
    // In the server's order; absent (not empty) when no card came.
    const Hand PlayerHand;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
