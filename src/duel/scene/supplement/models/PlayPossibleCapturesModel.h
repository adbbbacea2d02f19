#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {
class PossibleCapturesSupplement;
}

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {

// One hand card: the cells it may be placed on, each with what the placement captures.
class PlayPossibleCapturesModel {
public:
    using Map = std::unordered_map<Play::Utils::Grid::Coordinates, std::shared_ptr<PlayCaptureConditionsModel>>;

    // None stays none, and so does an empty dictionary.
    explicit PlayPossibleCapturesModel(const Core::Services::Duel::Models::Protocol::Supplements::PossibleCapturesSupplement* supplement);

    std::optional<Map> Captures;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models
