/*
 * Keeps the catalogs of one variant, answers lookups over them in list order, and derives the
 * manifest's remote and local paths from its media type and discriminant. Catalogs enter either
 * through Add, which checks them and links them to the manifest, or directly into the list, as
 * DeepCopy does, after which InitializeSiblings must make the links. These links are weak pointers
 * to this object, so the manifest has to be held by a shared_ptr before they are set. SameContent
 * and DeepCopy work on the written data, not on the links.
 */
#include "systems/reachables/structure/ReachablesManifest.h"

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesPaths.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Structure {

namespace Json = Core::Utils::Json;
using Core::Utils::StringUtils;
using Core::Utils::Logging::Log;
using Utils::ReachablesConsts;
using Utils::ReachablesPaths;

// The table is built on the first call and shared afterwards. Its strings are the keys of the
// document, so changing one also changes what is read from manifests already saved in the cache.
const Json::RecordTable<ReachablesManifest>& ReachablesManifest::JsonTable() {
    static const Json::RecordTable<ReachablesManifest> table{Json::Rules::Media, {
        Json::Field<&ReachablesManifest::MediaType>("MediaType"),
        Json::Field<&ReachablesManifest::Discriminant>("Discriminant"),
        Json::Field<&ReachablesManifest::Checksum>("Checksum"),
        Json::Field<&ReachablesManifest::Catalogs>("Catalogs"),
    }};
    return table;
}

// Null catalogs are skipped, so a manifest with no catalogs, or only null ones, gives 0.
float ReachablesManifest::SizeMegaBytes() const {
    float size = 0;
    for (const auto& catalog : Catalogs)
        if (catalog) size += catalog->SizeMegaBytes();
    return size;
}

ReachablePtr ReachablesManifest::GetReachable(std::string_view key) const {
    for (const auto& catalog : Catalogs) {
        if (!catalog) continue;
        if (auto reachable = catalog->GetReachable(key)) return reachable;
    }
    return nullptr;
}

ReachablesCatalogPtr ReachablesManifest::GetCatalog(std::string_view name) const {
    for (const auto& catalog : Catalogs)
        if (catalog && catalog->Name == name) return catalog;
    return nullptr;
}

void ReachablesManifest::Add(ReachablesCatalogPtr catalog) {
    if (!catalog) {
        Log::Error("Trying to add a null catalog!", LOG);
        return;
    }
    // Looks at the entries present now, so a catalog has to be filled before it is added.
    if (catalog->Content.empty()) {
        Log::Error("Trying to add an empty catalog " + catalog->Name + "!", LOG);
        return;
    }
    // Names are compared exactly: "Main" and "main" can stand side by side.
    if (GetCatalog(catalog->Name)) {
        Log::Error("There is already a catalog named " + catalog->Name + " in this manifest!", LOG);
        return;
    }
    // A weak link, because the manifest already owns the catalog through the list and an owning
    // link back would keep both alive for good. It is empty when no shared_ptr holds this
    // manifest.
    catalog->Parent = weak_from_this();
    Catalogs.push_back(std::move(catalog));
}

// Ends at the first catalog that reports a removal, so the same key in a later catalog stays. The
// loop does not take a catalog out of the list, even one left without entries.
bool ReachablesManifest::TryRemove(std::string_view key) {
    for (const auto& catalog : Catalogs)
        if (catalog && catalog->TryRemove(key)) return true;
    return false;
}

// Makes the links for catalogs that reached the list without Add. It can be repeated, as each run
// overwrites Parent.
void ReachablesManifest::InitializeSiblings() {
    const auto self = weak_from_this();
    for (auto& catalog : Catalogs) {
        if (!catalog) continue;
        catalog->Parent = self;
        catalog->InitializeSiblings();
    }
}

// The discriminant goes through SanitizeEnum and becomes a folder. With endpoint "base", type
// Video and a discriminant that stays "hd", the result is
// "base/video/hd/reachables-manifest.json".
std::string ReachablesManifest::GetRemoteFilePath(std::string_view endpoint, Utils::MediaType type,
                                                  std::string_view discriminant) {
    return ReachablesPaths::Join({endpoint, Utils::MediaTypeSegment(type), StringUtils::SanitizeEnum(discriminant, true),
                                  ReachablesConsts::MANIFEST_FILE_NAME});
}

std::string ReachablesManifest::GetRemoteFilePath(std::string_view endpoint) const {
    return GetRemoteFilePath(endpoint, MediaType, Discriminant);
}

std::string ReachablesManifest::GetRemoteDirectoryPath(std::string_view endpoint) const {
    return ReachablesPaths::Join({endpoint, Utils::MediaTypeSegment(MediaType), StringUtils::SanitizeEnum(Discriminant, true)});
}

// The same layout as the remote one, with the cache root in place of the endpoint.
std::string ReachablesManifest::GetLocalDirectoryPath(Utils::MediaType type, std::string_view discriminant) {
    return ReachablesPaths::Join(
        {ReachablesConsts::ROOT_DIRECTORY(), Utils::MediaTypeSegment(type), StringUtils::SanitizeEnum(discriminant, true)});
}

std::string ReachablesManifest::GetLocalFilePath(Utils::MediaType type, std::string_view discriminant) {
    return ReachablesPaths::Join({GetLocalDirectoryPath(type, discriminant), ReachablesConsts::MANIFEST_FILE_NAME});
}

std::string ReachablesManifest::GetLocalFilePath() const { return GetLocalFilePath(MediaType, Discriminant); }

std::string ReachablesManifest::GetLocalDirectoryPath() const { return GetLocalDirectoryPath(MediaType, Discriminant); }

bool ReachablesManifest::SameContent(const ReachablesManifest& other) const {
    if (MediaType != other.MediaType || Discriminant != other.Discriminant || Checksum != other.Checksum ||
        Catalogs.size() != other.Catalogs.size())
        return false;
    // The sizes are known to be equal here, so one index serves both lists.
    for (size_t i = 0; i < Catalogs.size(); ++i) {
        const auto* mine = Catalogs[i].get();
        const auto* theirs = other.Catalogs[i].get();
        // Two nulls at the same position count as equal; a null beside a catalog does not.
        if (!mine || !theirs) {
            if (mine != theirs) return false;
            continue;
        }
        if (mine->Name != theirs->Name || mine->Checksum != theirs->Checksum || mine->Content.size() != theirs->Content.size())
            return false;
        // Only one end is tested: the entry counts were compared above, so both iterators reach
        // their ends together.
        for (auto a = mine->Content.begin(), b = theirs->Content.begin(); a != mine->Content.end(); ++a, ++b) {
            if (a->first != b->first) return false;
            if (!a->second || !b->second) {
                if (a->second != b->second) return false;
            } else if (!a->second->SameRecord(*b->second)) {
                return false;
            }
        }
    }
    return true;
}

std::shared_ptr<ReachablesManifest> ReachablesManifest::DeepCopy() const {
    // Null catalogs and null entries are left out below, so the copy of a manifest that has some
    // does not compare equal to it in SameContent.
    auto copy = std::make_shared<ReachablesManifest>(MediaType, Discriminant, Checksum);
    copy->Catalogs.reserve(Catalogs.size());
    for (const auto& catalog : Catalogs) {
        if (!catalog) continue;
        auto catalogCopy = std::make_shared<ReachablesCatalog>(catalog->Name, catalog->Checksum);
        for (const auto& [key, reachable] : catalog->Content)
            if (reachable)
                catalogCopy->Content.emplace(key, std::make_shared<Reachable>(reachable->Filename, reachable->SizeMegaBytes,
                                                                              reachable->Checksum));
        copy->Catalogs.push_back(std::move(catalogCopy));
    }
    // Comes last, when every copied catalog is filled and in the list. It works because
    // make_shared already owns the copy.
    copy->InitializeSiblings();
    return copy;
}

// Two catalogs give "M : Video : hd (2)"; none gives empty brackets, "M : Video : hd ()", not a
// zero.
std::string ReachablesManifest::ToString() const {
    return "M : " + std::string(Utils::MediaTypeName(MediaType)) + " : " + Discriminant + " (" +
           (Catalogs.empty() ? std::string() : std::to_string(Catalogs.size())) + ")";
}

}  // namespace VMR::Core::Systems::Reachables::Structure
