#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "systems/reachables/logic/comparison/ReachablesCatalogComparison.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Logic::Comparison {

// The comparison of the remote and the local manifest of one media type.
class ReachablesManifestComparison {
public:
    Utils::MediaType MediaType = Utils::MediaType::Unknown;
    std::string Discriminant;
    // One per remote catalog with something to do, in the remote order.
    std::vector<std::shared_ptr<ReachablesCatalogComparison>> CatalogsComparisons;
    // Local catalogs the remote manifest no longer has; absent without a local manifest or catalogs.
    std::optional<std::vector<std::string>> CatalogsToDelete;

    float DownloadSize() const {
        float size = 0;
        for (const auto& catalog : CatalogsComparisons)
            if (catalog) size += catalog->DownloadSize();
        return size;
    }
};

using ReachablesManifestComparisonPtr = std::shared_ptr<ReachablesManifestComparison>;

}  // namespace VMR::Core::Systems::Reachables::Logic::Comparison
