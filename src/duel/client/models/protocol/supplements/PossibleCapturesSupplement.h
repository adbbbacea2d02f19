#pragma once

#include <unordered_map>

#include "duel/client/models/protocol/supplements/CaptureConditionsSupplement.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {

// For one card: the cells where it may be played and what each would capture.
class PossibleCapturesSupplement {
public:
    using Map = std::unordered_map<CaptureConditionsSupplement::Coordinates, CaptureConditionsSupplement>;

    explicit PossibleCapturesSupplement(Map captures) : Captures(std::move(captures)) {}

    const Map Captures;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Supplements
