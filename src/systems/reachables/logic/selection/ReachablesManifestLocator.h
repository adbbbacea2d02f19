#pragma once

#include <optional>
#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection {

// One stored choice: the discriminant picked for a media type, and the shelf's checksum at that time.
struct ReachablesManifestLocator {
    std::optional<std::string> Checksum;
    std::string ManifestDiscriminant;

    static const Core::Utils::Json::RecordTable<ReachablesManifestLocator>& JsonTable() {
        namespace Json = Core::Utils::Json;
        static const Json::RecordTable<ReachablesManifestLocator> table{Json::Rules::Media, {
            Json::Field<&ReachablesManifestLocator::Checksum>("Checksum"),
            Json::Field<&ReachablesManifestLocator::ManifestDiscriminant>("ManifestDiscriminant"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection
