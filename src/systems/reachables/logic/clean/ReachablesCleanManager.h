#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "systems/reachables/structure/ReachablesManifest.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Logic::Clean {

// Removes from disk what the selection and the new manifests no longer name. Anything a running
// transfer is writing, and any symbolic link, is left alone. Ordinary deletion failures are logged by the file helpers and the
// cleaning goes on; a refused access ends the calling operation.
class ReachablesCleanManager {
public:
    static constexpr std::string_view LOG = "ReachablesCleanManager";

    // Folders of an older layout directly in the persistent data folder whose name starts with
    // "reachables".
    void CleanOldReachablesFolder() const;
    // The folders of the managed media types that the library no longer offers.
    void CleanMediaTypes(const std::vector<Utils::MediaType>& types) const;
    // Every folder of the media type but the selected discriminant's.
    void CleanSelection(Utils::MediaType mediaType, std::string_view discriminant) const;
    // Catalog folders and files the manifest does not list.
    void CleanManifest(const Structure::ReachablesManifest* manifest) const;
    void CleanCatalog(const Structure::ReachablesCatalog* catalog) const;

private:
    // Links inside the cache are logged and never deleted, nor deleted through.
    static bool IsLinkLeftAlone(const std::string& path);
    static bool HoldsLink(const std::string& path);
    static void DeleteDirectory(const std::string& path);
    static void DeleteFile(const std::string& path);
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Clean
