#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/task/Tasks.h"
#include "systems/reachables/logic/selection/ReachablesSelection.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "utils/WorkerParse.h"

namespace VMR::Core::Systems::Reachables::Utils {

// The local documents of the cache: one manifest per media type and discriminant, and the selection.
class ReachablesPersistance {
public:
    static constexpr std::string_view LOG = "ReachablesPersistance";

    // Null when the file is missing, empty or invalid.
    static Platform::Task<Structure::ReachablesManifestPtr> ReadManifestAsync(MediaType type, std::string discriminant,
                                                                              Platform::CancellationToken token);
    // The remote manifest's text parsed on the worker in the same job as the read of the stored manifest of
    // its type and discriminant; nothing logged yet. The preparation takes the remote one with the HTTP
    // manager and the stored one with TakeStored.
    static Platform::Task<std::pair<Core::Utils::WorkerParse::Parsed<Structure::ReachablesManifestPtr>,
                                    Core::Utils::WorkerParse::Parsed<Structure::ReachablesManifestPtr>>>
    ParseBesideStoredAsync(std::string remoteText, MediaType type, std::string discriminant, Platform::CancellationToken token);
    // On the loop: the remote manifest with the lines and the outcome ReachablesDocuments::ParseManifest gives.
    static Structure::ReachablesManifestPtr TakeReceived(Core::Utils::WorkerParse::Parsed<Structure::ReachablesManifestPtr> remote);
    // On the loop: the stored manifest with the lines and the outcome ReadManifestAsync gives.
    static Structure::ReachablesManifestPtr TakeStored(MediaType type, std::string_view discriminant,
                                                       Core::Utils::WorkerParse::Parsed<Structure::ReachablesManifestPtr> stored);
    static Platform::Task<std::shared_ptr<Logic::Selection::ReachablesSelection>> ReadSelectionAsync(
        Platform::CancellationToken token);
    static Platform::Task<bool> SaveManifestAsync(Structure::ReachablesManifestPtr manifest,
                                                  Platform::CancellationToken token);
    // Removes the Text entry from the given selection before writing: the text variant follows the device
    // language at every start.
    static Platform::Task<bool> SaveSelectionAsync(std::shared_ptr<Logic::Selection::ReachablesSelection> selection,
                                                   Platform::CancellationToken token);
    // Replaces the file through a temporary file renamed into place, so the old content stays until the
    // new one is complete. False for a blank path or text, or a cancelled token.
    static Platform::Task<bool> OverrideTextAsync(std::string path, std::string text, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
