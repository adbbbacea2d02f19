#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systems/reachables/structure/Reachable.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Structure {

// The library's entry for one media type.
class ReachablesShelf {
public:
    // A stored choice is reused only while this value is unchanged.
    std::optional<std::string> Checksum;
    // The discriminants, in order of preference.
    std::vector<std::string> Manifests;
    // Per discriminant, a small file that tells whether the device can play that variant.
    std::map<std::string, ReachablePtr> Samples;
    // Not written; filled from the shelf's key in the library.
    Utils::MediaType MediaType = Utils::MediaType::Unknown;

    void AddManifest(const std::string& discriminant);
    void AddSample(const std::string& discriminant, ReachablePtr sample);
    ReachablePtr GetSample(const std::string& discriminant) const;

    static const Core::Utils::Json::RecordTable<ReachablesShelf>& JsonTable();
};

}  // namespace VMR::Core::Systems::Reachables::Structure
