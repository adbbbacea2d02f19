/*
 * Holds the root document's shelves by media type and names its written fields and its remote
 * address. A shelf's own MediaType is not a written field, so InitializeMediaTypes has to run
 * after a parse to copy each map key into its shelf, as ReachablesDocuments::Sanitize does.
 */
#include "systems/reachables/structure/ReachablesLibrary.h"

#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesPaths.h"

namespace VMR::Core::Systems::Reachables::Structure {

namespace Json = Core::Utils::Json;

const Json::RecordTable<ReachablesLibrary>& ReachablesLibrary::JsonTable() {
    static const Json::RecordTable<ReachablesLibrary> table{Json::Rules::Media, {
        Json::Field<&ReachablesLibrary::Checksum>("Checksum"),
        Json::Field<&ReachablesLibrary::Content>("Content"),
    }};
    return table;
}

std::string ReachablesLibrary::GetRemoteFilePath(std::string_view endpoint) {
    return Utils::ReachablesPaths::Join({endpoint, Utils::ReachablesConsts::LIBRARY_FILE_NAME});
}

void ReachablesLibrary::Add(Utils::MediaType mediaType, std::shared_ptr<ReachablesShelf> shelf) {
    if (!shelf) return;
    // Replaces a shelf already stored under this type. The shelf's own MediaType is not touched
    // here.
    Content[mediaType] = std::move(shelf);
}

void ReachablesLibrary::InitializeMediaTypes() {
    for (auto& [type, shelf] : Content)
        if (shelf) shelf->MediaType = type;
}

}  // namespace VMR::Core::Systems::Reachables::Structure
