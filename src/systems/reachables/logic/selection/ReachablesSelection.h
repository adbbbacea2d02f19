/*
 * Maps a media type to its stored locator and names the map as the one field of the JSON record.
 */
#pragma once

#include <map>
#include <memory>

#include "systems/reachables/logic/selection/ReachablesManifestLocator.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection {

// The chosen manifest per media type, kept between runs.
struct ReachablesSelection {
    std::map<Utils::MediaType, std::shared_ptr<ReachablesManifestLocator>> Selections;

    // Null for a media type without an entry and for one stored as null. The locator is shared,
    // not copied: a change made through it changes the stored choice.
    std::shared_ptr<ReachablesManifestLocator> Get(Utils::MediaType mediaType) const {
        const auto it = Selections.find(mediaType);
        return it == Selections.end() ? nullptr : it->second;
    }

    static const Core::Utils::Json::RecordTable<ReachablesSelection>& JsonTable() {
        namespace Json = Core::Utils::Json;
        static const Json::RecordTable<ReachablesSelection> table{Json::Rules::Media, {
            Json::Field<&ReachablesSelection::Selections>("Selections"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection
