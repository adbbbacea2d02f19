#pragma once

#include <optional>
#include <vector>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {
class CaptureConditionsSupplement;
}

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {

// What placing one card on one cell captures: the cells taken directly and those taken by the chain.
class PlayCaptureConditionsModel {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    // From an absent supplement both lists stay none.
    explicit PlayCaptureConditionsModel(const Core::Services::Duel::Models::Protocol::Supplements::CaptureConditionsSupplement* supplement);
    PlayCaptureConditionsModel(std::optional<std::vector<Coordinates>> directCaptures,
                               std::optional<std::vector<Coordinates>> indirectCaptures)
        : DirectCaptures(std::move(directCaptures)), IndirectCaptures(std::move(indirectCaptures)) {}

    std::optional<std::vector<Coordinates>> DirectCaptures;
    std::optional<std::vector<Coordinates>> IndirectCaptures;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models
