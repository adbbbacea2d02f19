/*
 * Builds a file's remote and local paths from its catalog's folders, compares two records, and
 * lists the fields kept in JSON.
 */
#include "systems/reachables/structure/Reachable.h"

#include "systems/reachables/structure/ReachablesCatalog.h"
#include "systems/reachables/utils/ReachablesPaths.h"

namespace VMR::Core::Systems::Reachables::Structure {

namespace Json = Core::Utils::Json;
using Utils::ReachablesPaths;

const Json::RecordTable<Reachable>& Reachable::JsonTable() {
    static const Json::RecordTable<Reachable> table{Json::Rules::Media, {
        Json::Field<&Reachable::Filename>("Filename"),
        Json::Field<&Reachable::SizeMegaBytes>("SizeMegaBytes"),
        Json::Field<&Reachable::Checksum>("Checksum"),
    }};
    return table;
}

std::string Reachable::GetRemoteFilePath(std::string_view endpoint) const {
    // Parent is a weak link, so a file kept longer than its catalog gets an empty path, not a
    // partial one.
    const auto catalog = Parent.lock();
    if (!catalog) return {};
    return ReachablesPaths::Join({catalog->GetRemoteDirectoryPath(endpoint), Filename});
}

std::string Reachable::GetLocalFilePath() const {
    const auto catalog = Parent.lock();
    if (!catalog) return {};
    return ReachablesPaths::Join({catalog->GetLocalDirectoryPath(), Filename});
}

// Parent is left out, so a copy held by another catalog still matches its source. The size is
// tested first, and the texts are compared only when it is equal.
bool Reachable::SameRecord(const Reachable& other) const {
    return SizeMegaBytes == other.SizeMegaBytes && Filename == other.Filename && Checksum == other.Checksum;
}

}  // namespace VMR::Core::Systems::Reachables::Structure
