#pragma once

#include <memory>
#include <string>

#include "platform/task/Tasks.h"
#include "systems/reachables/logic/selection/ReachablesSelection.h"
#include "systems/reachables/structure/ReachablesManifest.h"

namespace VMR::Core::Systems::Reachables::Utils {

// The local documents of the cache: one manifest per media type and discriminant, and the selection.
class ReachablesPersistance {
public:
    static constexpr std::string_view LOG = "ReachablesPersistance";

    // Null when the file is missing, empty or invalid.
    static Platform::Task<Structure::ReachablesManifestPtr> ReadManifestAsync(MediaType type, std::string discriminant,
                                                                              Platform::CancellationToken token);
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
