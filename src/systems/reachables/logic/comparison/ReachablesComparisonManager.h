#pragma once

#include <string_view>

#include "systems/reachables/logic/comparison/ReachablesManifestComparison.h"
#include "systems/reachables/logic/filter/ReachablesFilterManager.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Comparison {

// Sorts every remote file into download, keep or delete against the local manifest written by the last
// download. An entry stays when its record is unchanged and its file is on disk.
class ReachablesComparisonManager {
public:
    static constexpr std::string_view LOG = "ReachablesComparisonManager";

    explicit ReachablesComparisonManager(const Filter::ReachablesFilterManager& filtering) : _filtering(filtering) {}

    // The local manifest may be null.
    ReachablesManifestComparisonPtr CompareManifests(const Structure::ReachablesManifest& remote,
                                                     const Structure::ReachablesManifest* local) const;
    // The local catalog may be null.
    std::shared_ptr<ReachablesCatalogComparison> CompareCatalogs(const Structure::ReachablesCatalog& remote,
                                                                 const Structure::ReachablesCatalog* local) const;

    // A file on disk without a local record counts as present only when its size and digest match.
    static bool IsVerifiedOnDisk(const Structure::Reachable& reachable);

private:
    const Filter::ReachablesFilterManager& _filtering;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Comparison
