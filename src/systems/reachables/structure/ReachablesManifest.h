#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systems/reachables/structure/ReachablesCatalog.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Structure {

// The catalogs of one variant (discriminant) of one media type. Its paths come from its own media
// type and discriminant, never from the address it was fetched from.
class ReachablesManifest : public std::enable_shared_from_this<ReachablesManifest> {
public:
    static constexpr std::string_view LOG = "ReachablesManifest";

    ReachablesManifest() = default;
    ReachablesManifest(Utils::MediaType mediaType, std::string discriminant,
                       std::optional<std::string> checksum = std::nullopt)
        : MediaType(mediaType), Discriminant(std::move(discriminant)), Checksum(std::move(checksum)) {}

    Utils::MediaType MediaType = Utils::MediaType::Unknown;
    std::string Discriminant;
    std::optional<std::string> Checksum;
    std::vector<ReachablesCatalogPtr> Catalogs;

    float SizeMegaBytes() const;

    // The file under `key` in the first catalog, in list order, that has it.
    ReachablePtr GetReachable(std::string_view key) const;
    // The first catalog of that name.
    ReachablesCatalogPtr GetCatalog(std::string_view name) const;
    // Refuses (with an error line) a null catalog, an empty one and a second catalog of the same name.
    void Add(ReachablesCatalogPtr catalog);
    bool TryRemove(std::string_view key);
    void InitializeSiblings();

    static std::string GetRemoteFilePath(std::string_view endpoint, Utils::MediaType type, std::string_view discriminant);
    std::string GetRemoteFilePath(std::string_view endpoint) const;
    std::string GetRemoteDirectoryPath(std::string_view endpoint) const;
    static std::string GetLocalFilePath(Utils::MediaType type, std::string_view discriminant);
    static std::string GetLocalDirectoryPath(Utils::MediaType type, std::string_view discriminant);
    std::string GetLocalFilePath() const;
    std::string GetLocalDirectoryPath() const;

    // The same written fields, catalogs in the same order: both would be written as the same text.
    bool SameContent(const ReachablesManifest& other) const;
    // A copy whose catalogs and entries are new objects, parented to the copy.
    std::shared_ptr<ReachablesManifest> DeepCopy() const;

    std::string ToString() const;

    static const Core::Utils::Json::RecordTable<ReachablesManifest>& JsonTable();
};

using ReachablesManifestPtr = std::shared_ptr<ReachablesManifest>;

}  // namespace VMR::Core::Systems::Reachables::Structure
