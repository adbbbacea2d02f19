#pragma once

#include <array>

#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Utils {

struct ReachablesEnums {
    // The media types whose local folders the cleaner manages.
    static constexpr std::array<MediaType, 3> MediaTypes{MediaType::Video, MediaType::Text, MediaType::Image};
};

}  // namespace VMR::Core::Systems::Reachables::Utils
