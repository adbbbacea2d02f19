#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "systems/reachables/structure/Reachable.h"

namespace VMR::Core::Systems::Reachables::Structure {

class ReachablesManifest;

// A named group of files, stored as one folder under its manifest's folder.
class ReachablesCatalog : public std::enable_shared_from_this<ReachablesCatalog> {
public:
    ReachablesCatalog() = default;
    explicit ReachablesCatalog(std::string name, std::optional<std::string> checksum = std::nullopt)
        : Name(std::move(name)), Checksum(std::move(checksum)) {}

    std::string Name;
    // The server's; stored, never compared.
    std::optional<std::string> Checksum;
    // By key: the name the rest of the client asks for (a video key, a text file key).
    std::map<std::string, ReachablePtr> Content;
    // Not written; set by the manifest that holds the catalog.
    std::weak_ptr<ReachablesManifest> Parent;

    float SizeMegaBytes() const;

    ReachablePtr GetReachable(std::string_view key) const;
    // Ignored for a blank key or a null file; replaces an entry of the same key.
    void Add(const std::string& key, ReachablePtr reachable);
    bool TryRemove(std::string_view key);
    void InitializeSiblings();

    std::string GetRemoteDirectoryPath(std::string_view endpoint) const;
    std::string GetLocalDirectoryPath() const;

    std::string ToString() const;

    static const Core::Utils::Json::RecordTable<ReachablesCatalog>& JsonTable();
};

using ReachablesCatalogPtr = std::shared_ptr<ReachablesCatalog>;

}  // namespace VMR::Core::Systems::Reachables::Structure
