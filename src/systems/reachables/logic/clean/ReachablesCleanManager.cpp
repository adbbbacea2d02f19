/*
 * Deletes cached media that is no longer wanted, from the folders of whole media types down to
 * single files. The public passes pick what has to go and hand it to DeleteDirectory or
 * DeleteFile, which first turn away busy paths and links. CleanManifest drops unlisted catalog
 * folders before it runs CleanCatalog on the listed ones. Nothing is remembered between calls: the
 * disk is looked at afresh.
 */
#include "systems/reachables/logic/clean/ReachablesCleanManager.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <unordered_set>

#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"
#include "platform/io/FolderEntries.h"
#include "systems/reachables/logic/download/ReachablesTransfers.h"
#include "systems/reachables/utils/ReachablesEnums.h"
#include "systems/reachables/utils/ReachablesExtensions.h"
#include "systems/reachables/utils/ReachablesUtils.h"
#include "utils/FileUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Clean {

namespace fs = std::filesystem;
using Core::Utils::FileUtils;
using Core::Utils::StringUtils;
using Download::ReachablesTransfers;
using Utils::ReachablesEnums;
using Utils::ReachablesExtensions;
using Utils::ReachablesUtils;

namespace {

// Collected first, deleted after: the folder is not changed while it is listed.
std::vector<Platform::FolderEntry> Entries(const std::string& folder) {
    // A listing error is not passed on: callers work on whatever entries came back.
    std::vector<Platform::FolderEntry> entries;
    std::error_code error;
    Platform::ListFolder(folder, entries, error);
    return entries;
}

}  // namespace

// True means the caller must skip the path. Since it also logs, callers test IsBusy first, and a
// busy path gives no warning.
bool ReachablesCleanManager::IsLinkLeftAlone(const std::string& path) {
    if (!ReachablesExtensions::GoesThroughLink(path)) return false;
    Core::Utils::Logging::Log::Warning("Symbolic link in the media cache left alone: " + path, LOG);
    return true;
}

void ReachablesCleanManager::DeleteDirectory(const std::string& path) {
    if (ReachablesTransfers::IsBusy(path) || IsLinkLeftAlone(path)) return;
    // A tree without links goes in one call; otherwise it is taken apart entry by entry, and each
    // subfolder comes back through this method with its own busy and link checks.
    if (!HoldsLink(path)) {
        FileUtils::TryDeleteDirectory(path);
        return;
    }
    // Everything but the links goes; folders that still hold one stay.
    for (const auto& entry : Entries(path)) {
        const auto child = Platform::EntryPath(path, entry.Name);
        if (entry.Link)
            IsLinkLeftAlone(child);
        else if (entry.Directory)
            DeleteDirectory(child);
        else
            FileUtils::TryDeleteFile(child);
    }
    // The remove call takes a folder only when it is empty. With a file a.mp4 and a link b inside,
    // a.mp4 is gone by now, b remains, the call fails and its error is ignored, so the folder
    // stays around b.
    std::error_code error;
    fs::remove(path, error);
}

bool ReachablesCleanManager::HoldsLink(const std::string& path) {
    std::error_code error;
    // By default this iterator does not descend into linked folders, so a link shows up as an
    // entry and the tree behind it is not walked.
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        if (it->is_symlink(error)) return true;
    return false;
}

void ReachablesCleanManager::DeleteFile(const std::string& path) {
    if (ReachablesTransfers::IsBusy(path) || IsLinkLeftAlone(path)) return;
    FileUtils::TryDeleteFile(path);
}

void ReachablesCleanManager::CleanOldReachablesFolder() const {
    const auto& root = Platform::Application::PersistentDataPath();
    if (!ReachablesExtensions::IsValidDirectory(root)) return;
    for (const auto& entry : Entries(root)) {
        if (!entry.Directory || entry.Link) continue;
        // Case is ignored and only the start of the name counts: "Reachables_Old" goes,
        // "MyReachables" stays.
        const auto name = StringUtils::ToLowerInvariant(fs::path(entry.Name).stem().string());
        if (name.starts_with("reachables")) DeleteDirectory(Platform::EntryPath(root, entry.Name));
    }
}

void ReachablesCleanManager::CleanMediaTypes(const std::vector<Utils::MediaType>& types) const {
    // An empty list would match no type, and the folders of all managed types would go.
    if (types.empty()) return;
    for (const auto type : ReachablesEnums::MediaTypes) {
        if (std::find(types.begin(), types.end(), type) != types.end()) continue;
        const auto folder = ReachablesUtils::GetSelectionsDirectory(type);
        if (ReachablesExtensions::IsValidDirectory(folder)) DeleteDirectory(folder);
    }
}

void ReachablesCleanManager::CleanSelection(Utils::MediaType mediaType, std::string_view discriminant) const {
    // A blank discriminant would match no folder name, so every selection would be deleted.
    if (StringUtils::IsBlank(discriminant)) return;
    const auto folder = ReachablesUtils::GetSelectionsDirectory(mediaType);
    if (!ReachablesExtensions::IsValidDirectory(folder) || IsLinkLeftAlone(folder)) return;
    // Folder names are compared exactly with the sanitized form, not with the raw discriminant.
    const auto selected = StringUtils::SanitizeEnum(discriminant, true);
    for (const auto& entry : Entries(folder)) {
        if (!entry.Directory || entry.Name == selected) continue;
        DeleteDirectory(Platform::EntryPath(folder, entry.Name));
    }
}

void ReachablesCleanManager::CleanManifest(const Structure::ReachablesManifest* manifest) const {
    if (!manifest) return;
    const auto folder = manifest->GetLocalDirectoryPath();
    if (!ReachablesExtensions::IsValidDirectory(folder) || IsLinkLeftAlone(folder)) return;
    // A manifest without catalogs names nothing to keep, so its whole folder goes; a null
    // manifest, above, deletes nothing.
    if (manifest->Catalogs.empty()) {
        DeleteDirectory(folder);
        return;
    }
    std::set<std::string> names;
    for (const auto& catalog : manifest->Catalogs)
        if (catalog) names.insert(catalog->Name);
    // Only folders are weighed here; loose files beside the catalog folders are left.
    for (const auto& entry : Entries(folder)) {
        if (!entry.Directory || names.contains(entry.Name)) continue;
        DeleteDirectory(Platform::EntryPath(folder, entry.Name));
    }
    for (const auto& catalog : manifest->Catalogs) CleanCatalog(catalog.get());
}

void ReachablesCleanManager::CleanCatalog(const Structure::ReachablesCatalog* catalog) const {
    if (!catalog) return;
    const auto folder = catalog->GetLocalDirectoryPath();
    if (!ReachablesExtensions::IsValidDirectory(folder) || IsLinkLeftAlone(folder)) return;
    if (catalog->Content.empty()) {
        DeleteDirectory(folder);
        return;
    }
    // Views of the catalog's own names, which outlive the cleaning.
    std::unordered_set<std::string_view> names;
    names.reserve(catalog->Content.size());
    // Files are matched by Filename, not by the key of the entry. Subfolders are passed over
    // below, whatever they hold.
    for (const auto& [key, reachable] : catalog->Content)
        if (reachable) names.insert(reachable->Filename);
    for (const auto& entry : Entries(folder)) {
        if (entry.Directory || names.contains(entry.Name)) continue;
        DeleteFile(Platform::EntryPath(folder, entry.Name));
    }
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Clean
