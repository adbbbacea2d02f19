/*
 * Keeps a catalog's files by key and builds its folder paths from the manifest above it. Links
 * upward are weak: Add or InitializeSiblings points each file at this catalog, and a path needs
 * every parent up to the manifest alive.
 */
#include "systems/reachables/structure/ReachablesCatalog.h"

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "systems/reachables/utils/ReachablesPaths.h"

namespace VMR::Core::Systems::Reachables::Structure {

namespace Json = Core::Utils::Json;
using Core::Utils::StringUtils;
using Utils::ReachablesPaths;

// Parent is not a field here, so links must be set again after a read.
const Json::RecordTable<ReachablesCatalog>& ReachablesCatalog::JsonTable() {
    static const Json::RecordTable<ReachablesCatalog> table{Json::Rules::Media, {
        Json::Field<&ReachablesCatalog::Name>("Name"),
        Json::Field<&ReachablesCatalog::Checksum>("Checksum"),
        Json::Field<&ReachablesCatalog::Content>("Content"),
    }};
    return table;
}

// Summed anew at each call, skipping null entries: 1.5, null and 2.25 give 3.75.
float ReachablesCatalog::SizeMegaBytes() const {
    float size = 0;
    for (const auto& [key, reachable] : Content)
        if (reachable) size += reachable->SizeMegaBytes;
    return size;
}

ReachablePtr ReachablesCatalog::GetReachable(std::string_view key) const {
    if (StringUtils::IsBlank(key) || Content.empty()) return nullptr;
    // The map compares plain strings, so the view needs a temporary string.
    const auto it = Content.find(std::string(key));
    return it == Content.end() ? nullptr : it->second;
}

void ReachablesCatalog::Add(const std::string& key, ReachablePtr reachable) {
    if (StringUtils::IsBlank(key) || !reachable) return;
    // Must come before the move, which leaves `reachable` null. A file added to a second catalog
    // then takes its paths from that one.
    reachable->Parent = weak_from_this();
    Content[key] = std::move(reachable);
}

bool ReachablesCatalog::TryRemove(std::string_view key) {
    if (StringUtils::IsBlank(key) || Content.empty()) return false;
    const auto it = Content.find(std::string(key));
    if (it == Content.end()) return false;
    // The file's Parent is not reset, so a holder of the file can still get its paths while the
    // catalog lives.
    Content.erase(it);
    return true;
}

// For Content filled without Add. The catalog must be owned by a shared_ptr, or the links stay
// empty.
void ReachablesCatalog::InitializeSiblings() {
    const auto self = weak_from_this();
    for (auto& [key, reachable] : Content)
        if (reachable) reachable->Parent = self;
}

std::string ReachablesCatalog::GetRemoteDirectoryPath(std::string_view endpoint) const {
    const auto manifest = Parent.lock();
    if (!manifest) return {};
    return ReachablesPaths::Join({manifest->GetRemoteDirectoryPath(endpoint), Name});
}

std::string ReachablesCatalog::GetLocalDirectoryPath() const {
    const auto manifest = Parent.lock();
    if (!manifest) return {};
    return ReachablesPaths::Join({manifest->GetLocalDirectoryPath(), Name});
}

// Files appear in key order, and a null one leaves a gap: "Catalog:Intro => [a.mp4, ]".
std::string ReachablesCatalog::ToString() const {
    std::string text = "Catalog:" + Name + " => [";
    bool first = true;
    for (const auto& [key, reachable] : Content) {
        if (!first) text += ", ";
        text += reachable ? reachable->Filename : std::string();
        first = false;
    }
    return text + "]";
}

}  // namespace VMR::Core::Systems::Reachables::Structure
