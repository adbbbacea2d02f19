/*
 * Reads and writes the manifests and the selection in the local cache. A manifest can be read
 * alone with ReadManifestAsync, or a received text can be parsed beside the stored file with
 * ParseBesideStoredAsync, whose two results then go through TakeReceived and TakeStored. On each
 * of these ways Sanitize runs before the manifest is handed out, and null stands for one that
 * could not be used. Both save functions serialise first and share OverrideTextAsync for the
 * write.
 */
#include "systems/reachables/utils/ReachablesPersistance.h"

#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesDocuments.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"

namespace VMR::Core::Systems::Reachables::Utils {

using Core::Utils::FileUtils;
using Core::Utils::JSON;
using Core::Utils::WorkerParse;
using Logic::Selection::ReachablesSelection;
using Structure::ReachablesManifest;
using Structure::ReachablesManifestPtr;

// The discriminant is taken by value so that the coroutine owns it while suspended; a view could
// outlive its text.
Platform::Task<ReachablesManifestPtr> ReachablesPersistance::ReadManifestAsync(MediaType type, std::string discriminant,
                                                                               Platform::CancellationToken token) {
    // A manifest lists every file of its kind: parsed on the worker with its read.
    auto manifest = co_await Core::Utils::WorkerParse::ReadAndParseAsync<ReachablesManifestPtr>(
        ReachablesManifest::GetLocalFilePath(type, discriminant), token);
    // The stored copy passes the same name checks as a received one, and Sanitize also sets the
    // catalogs' parents.
    if (!manifest || !ReachablesDocuments::Sanitize(*manifest)) co_return nullptr;
    co_return manifest;
}

// Both halves come back as parsed, without the name checks or parent links. Pass the first to
// TakeReceived and the second to TakeStored before using either manifest.
Platform::Task<std::pair<WorkerParse::Parsed<ReachablesManifestPtr>, WorkerParse::Parsed<ReachablesManifestPtr>>>
ReachablesPersistance::ParseBesideStoredAsync(std::string remoteText, MediaType type, std::string discriminant,
                                              Platform::CancellationToken token) {
    co_return co_await WorkerParse::ParseBesideReadAsync<ReachablesManifestPtr, ReachablesManifestPtr>(
        std::move(remoteText), ReachablesManifest::GetLocalFilePath(type, discriminant), token);
}

ReachablesManifestPtr ReachablesPersistance::TakeReceived(WorkerParse::Parsed<ReachablesManifestPtr> remote) {
    // The outcome of the parse is reported here, not while parsing, and a false report ends the
    // matter before the value is touched.
    if (!WorkerParse::ReportParse(remote.Found)) return nullptr;
    auto manifest = std::move(remote.Value);
    if (!manifest || !ReachablesDocuments::Sanitize(*manifest)) return nullptr;
    return manifest;
}

ReachablesManifestPtr ReachablesPersistance::TakeStored(MediaType type, std::string_view discriminant,
                                                        WorkerParse::Parsed<ReachablesManifestPtr> stored) {
    // The path is built again for the report. Give the same type and discriminant as to
    // ParseBesideStoredAsync, or the report gets the path of another file.
    if (!WorkerParse::Report(ReachablesManifest::GetLocalFilePath(type, discriminant), stored.Found)) return nullptr;
    auto manifest = std::move(stored.Value);
    if (!manifest || !ReachablesDocuments::Sanitize(*manifest)) return nullptr;
    return manifest;
}

Platform::Task<std::shared_ptr<ReachablesSelection>> ReachablesPersistance::ReadSelectionAsync(
    Platform::CancellationToken token) {
    co_return co_await FileUtils::ReadAndParseAsync<std::shared_ptr<ReachablesSelection>>(
        ReachablesConsts::LOCAL_SELECTION_FILEPATH(), token);
}

Platform::Task<bool> ReachablesPersistance::SaveManifestAsync(ReachablesManifestPtr manifest,
                                                              Platform::CancellationToken token) {
    if (!manifest) co_return false;
    std::string json;
    // Serialised before any write, so a manifest that cannot be turned into text leaves the stored
    // file as it was.
    if (!JSON::TrySerialize(*manifest, json, true)) co_return false;
    // The path comes from the manifest's own type and discriminant, which is where
    // ReadManifestAsync looks when given the same pair.
    co_return co_await OverrideTextAsync(manifest->GetLocalFilePath(), std::move(json), token);
}

Platform::Task<bool> ReachablesPersistance::SaveSelectionAsync(std::shared_ptr<ReachablesSelection> selection,
                                                               Platform::CancellationToken token) {
    if (!selection) co_return false;
    // The Text choice is never saved. The erase acts on the caller's shared object, so the choice
    // is gone from memory too, even if the save then fails.
    selection->Selections.erase(MediaType::Text);
    std::string json;
    if (!JSON::TrySerialize(*selection, json, true)) co_return false;
    co_return co_await OverrideTextAsync(ReachablesConsts::LOCAL_SELECTION_FILEPATH(), std::move(json), token);
}

Platform::Task<bool> ReachablesPersistance::OverrideTextAsync(std::string path, std::string text,
                                                              Platform::CancellationToken token) {
    // Refusing blank text here keeps an existing file from being replaced by an empty one.
    if (FileUtils::IsBlank(path) || FileUtils::IsBlank(text)) co_return false;
    co_await FileUtils::TryWriteAsync(std::move(path), std::move(text), token);
    co_return !token.IsCancellationRequested();
}

}  // namespace VMR::Core::Systems::Reachables::Utils
