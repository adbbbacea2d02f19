#pragma once

#include <string_view>

#include "systems/reachables/structure/ReachablesLibrary.h"
#include "systems/reachables/structure/ReachablesManifest.h"

namespace VMR::Core::Systems::Reachables::Utils {

// Readers of the media documents with the checks that keep server-given names inside the cache: a
// discriminant, catalog name or file name that fails `ReachablesPaths::IsSafeName` is logged and its
// manifest, catalog or entry is dropped. Plain functions over text, usable without a frame loop.
class ReachablesDocuments {
public:
    static constexpr std::string_view LOG = "ReachablesDocuments";

    // Null for blank or invalid JSON (the JSON helper logs why); shelves get their media types.
    static Structure::ReachablesLibraryPtr ParseLibrary(std::string_view text);
    // Null for blank or invalid JSON, or when the manifest's discriminant is unsafe; parents are set.
    static Structure::ReachablesManifestPtr ParseManifest(std::string_view text);

    // Drops unsafe or repeated catalogs and unsafe entries; false (and the manifest left alone) when the
    // discriminant itself is unsafe. Sets the parents.
    static bool Sanitize(Structure::ReachablesManifest& manifest);
    // Drops unsafe discriminants and samples.
    static void Sanitize(Structure::ReachablesLibrary& library);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
