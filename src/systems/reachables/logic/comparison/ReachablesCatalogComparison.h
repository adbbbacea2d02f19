/*
 * Holds the verdict on one catalog as three maps from key to file, which the comparison manager
 * fills and the manifest comparison sums up for its download size. The maps are independent:
 * adding a key to one does not take it out of another.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "systems/reachables/structure/Reachable.h"

namespace VMR::Core::Systems::Reachables::Logic::Comparison {

// What happens to each file of one catalog: downloaded, kept as it is on disk, or deleted.
class ReachablesCatalogComparison {
public:
    using Entries = std::map<std::string, Structure::ReachablePtr>;

    explicit ReachablesCatalogComparison(std::string name) : Name(std::move(name)) {}

    std::string Name;
    // Null until their first entry.
    std::unique_ptr<Entries> ReachablesToDownload;
    std::unique_ptr<Entries> ReachablesToKeep;
    // May exist and still be empty: CompareCatalogs creates it as soon as the local catalog has
    // content.
    std::unique_ptr<Entries> ReachablesToDelete;

    void AddToDownload(const std::string& key, Structure::ReachablePtr value) { Put(ReachablesToDownload, key, std::move(value)); }
    void AddToKeep(const std::string& key, Structure::ReachablePtr value) { Put(ReachablesToKeep, key, std::move(value)); }
    void AddToDelete(const std::string& key, Structure::ReachablePtr value) { Put(ReachablesToDelete, key, std::move(value)); }

    // Kept and deleted files do not count: downloads of 1.5 and 2.25 MB give 3.75, and no download
    // map gives 0.
    float DownloadSize() const {
        float size = 0;
        if (ReachablesToDownload)
            for (const auto& [key, reachable] : *ReachablesToDownload)
                if (reachable) size += reachable->SizeMegaBytes;
        return size;
    }
    bool IsEmpty() const { return IsNullOrEmpty(ReachablesToDownload) && IsNullOrEmpty(ReachablesToKeep) && IsNullOrEmpty(ReachablesToDelete); }

private:
    // A key added twice to the same map keeps the later value.
    static void Put(std::unique_ptr<Entries>& map, const std::string& key, Structure::ReachablePtr value) {
        if (!map) map = std::make_unique<Entries>();
        (*map)[key] = std::move(value);
    }
    static bool IsNullOrEmpty(const std::unique_ptr<Entries>& map) { return !map || map->empty(); }
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Comparison
