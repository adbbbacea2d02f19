#include "systems/reachables/logic/comparison/ReachablesComparisonManager.h"

#include <unordered_set>
#include <vector>

#include "platform/io/FolderEntries.h"

#include "systems/reachables/utils/ReachablesExtensions.h"
#include "systems/reachables/utils/ReachablesVerification.h"

namespace VMR::Core::Systems::Reachables::Logic::Comparison {

using namespace Structure;
using Utils::ReachablesExtensions;
using Utils::ReachablesVerification;

namespace {

// The catalog's folder read once: a start would otherwise stat every listed file, most of them absent.
class FolderFiles {
public:
    explicit FolderFiles(const std::string& folder) {
        std::error_code error;
        std::vector<Platform::FolderEntry> entries;
        if (!Platform::ListFolder(folder, entries, error)) {
            // No folder, no file in it; any other failure leaves each file to be asked for on its own.
            _listed = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
            return;
        }
        if (error) return;
        for (auto& entry : entries) {
            // Only a link needs a look at its target, when its file is asked for.
            if (entry.Link)
                _links.insert(std::move(entry.Name));
            else if (entry.Regular)
                _regular.insert(std::move(entry.Name));
        }
        _listed = true;
    }

    bool IsValidFile(const std::string& name, const std::string& path) const {
        if (!_listed || name.find('/') != std::string::npos) return ReachablesExtensions::IsValidFile(path);
        if (_regular.contains(name)) return true;
        // A link counts as its target does.
        return _links.contains(name) && ReachablesExtensions::IsValidFile(path);
    }

private:
    std::unordered_set<std::string> _regular;
    std::unordered_set<std::string> _links;
    bool _listed = false;
};

}  // namespace

bool ReachablesComparisonManager::IsVerifiedOnDisk(const Reachable& reachable) {
    const auto path = reachable.GetLocalFilePath();
    return ReachablesExtensions::IsValidFile(path) && ReachablesVerification::IsFileVerified(path, reachable);
}

ReachablesManifestComparisonPtr ReachablesComparisonManager::CompareManifests(const ReachablesManifest& remote,
                                                                              const ReachablesManifest* local) const {
    auto comparison = std::make_shared<ReachablesManifestComparison>();
    comparison->MediaType = remote.MediaType;
    comparison->Discriminant = remote.Discriminant;
    if (local && !local->Catalogs.empty()) {
        comparison->CatalogsToDelete.emplace();
        for (const auto& catalog : local->Catalogs)
            if (catalog && !remote.GetCatalog(catalog->Name)) comparison->CatalogsToDelete->push_back(catalog->Name);
    }
    comparison->CatalogsComparisons.reserve(remote.Catalogs.size());
    for (const auto& catalog : remote.Catalogs) {
        if (!catalog) continue;
        const auto localCatalog = local ? local->GetCatalog(catalog->Name) : nullptr;
        auto result = CompareCatalogs(*catalog, localCatalog.get());
        if (result && !result->IsEmpty()) comparison->CatalogsComparisons.push_back(std::move(result));
    }
    return comparison;
}

std::shared_ptr<ReachablesCatalogComparison> ReachablesComparisonManager::CompareCatalogs(
    const ReachablesCatalog& remote, const ReachablesCatalog* local) const {
    auto result = std::make_shared<ReachablesCatalogComparison>(remote.Name);
    if (remote.Content.empty()) return result;

    if (local && !local->Content.empty()) {
        result->ReachablesToDelete = std::make_unique<ReachablesCatalogComparison::Entries>();
        for (const auto& [key, reachable] : local->Content)
            if (!remote.Content.contains(key)) (*result->ReachablesToDelete)[key] = reachable;
    }

    // Every entry lies in the catalog's folder: its path is built once.
    const auto folder = remote.GetLocalDirectoryPath() + "/";
    const FolderFiles files(folder);
    std::string path;
    for (const auto& [key, reachable] : remote.Content) {
        if (!reachable) continue;
        path.assign(folder).append(reachable->Filename);
        const bool kept = _filtering.IsKept(*reachable);
        const auto localReachable = local ? local->GetReachable(key) : nullptr;
        if (localReachable) {
            if (reachable->SameRecord(*localReachable) && files.IsValidFile(reachable->Filename, path))
                result->AddToKeep(key, reachable);
            else if (kept)
                result->AddToDownload(key, reachable);
            else
                result->AddToDelete(key, reachable);
            continue;
        }
        // A file that reached the disk without reaching the local manifest (an on-demand download cut
        // short before its save) is trusted only after its digest is checked.
        if (files.IsValidFile(reachable->Filename, path) && IsVerifiedOnDisk(*reachable)) {
            result->AddToKeep(key, reachable);
        } else if (kept) {
            result->AddToDownload(key, reachable);
        } else if (!local || local->Content.empty()) {
            result->AddToDelete(key, reachable);
        }
    }
    return result;
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Comparison
