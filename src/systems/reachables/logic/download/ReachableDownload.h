#pragma once

#include <string>

#include "systems/reachables/structure/Reachable.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Logic::Download {

// One download job.
struct ReachableDownload {
    std::string Key;
    std::string Url;
    std::string Destination;
    std::string Filename;
    Utils::MediaType MediaType = Utils::MediaType::Unknown;
    // The record the downloaded bytes must match.
    Structure::ReachablePtr Expected;
};

// How one transfer ended.
enum class DownloadResult {
    Downloaded,
    // Already at the destination: nothing was requested.
    Present,
    Failed,
    // Received, but its size or digest is not its record's: deleted, and not worth asking again.
    Rejected,
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Download
