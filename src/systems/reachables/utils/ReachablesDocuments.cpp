/*
 * Turns JSON text into a library or manifest and removes the parts whose names may not become
 * paths. The parse functions return null when no object results, and otherwise run Sanitize on the
 * new object before handing it out. Sanitize first removes entries and then sets the links or
 * media types, so these cover what remains. It can also be called on an object parsed elsewhere,
 * as ReachablesPersistance does.
 */
#include "systems/reachables/utils/ReachablesDocuments.h"

#include <algorithm>
#include <set>

#include "systems/reachables/utils/ReachablesPaths.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Utils {

using Core::Utils::Logging::Log;
using namespace Structure;

namespace {

// Only writes the log line; the caller does the dropping.
void Refuse(std::string_view what, std::string_view name) {
    Log::Error("Skipping " + std::string(what) + " with an unsafe name: \"" + std::string(name) + "\"",
               ReachablesDocuments::LOG);
}

}  // namespace

bool ReachablesDocuments::Sanitize(ReachablesManifest& manifest) {
    if (!ReachablesPaths::IsSafeName(manifest.Discriminant)) {
        Refuse("manifest", manifest.Discriminant);
        return false;
    }
    // Filled in list order, so the first catalog of a name stays and later ones go. A name is
    // entered only after the null and name checks.
    std::set<std::string> names;
    std::erase_if(manifest.Catalogs, [&](ReachablesCatalogPtr& catalog) {
        if (!catalog) return true;
        if (!ReachablesPaths::IsSafeName(catalog->Name)) {
            Refuse("catalog", catalog->Name);
            return true;
        }
        if (!names.insert(catalog->Name).second) {
            Log::Error("Skipping a second catalog named " + catalog->Name, LOG);
            return true;
        }
        // A catalog that loses all its entries here still stays in the manifest, although
        // ReachablesManifest::Add would refuse an empty one.
        std::erase_if(catalog->Content, [&](const auto& entry) {
            if (!entry.second) return true;
            // The key only has to be non-empty; the file name is what must pass the path rules.
            if (entry.first.empty() || !ReachablesPaths::IsSafeName(entry.second->Filename)) {
                Refuse("file", entry.second->Filename);
                return true;
            }
            return false;
        });
        return false;
    });
    manifest.InitializeSiblings();
    return true;
}

void ReachablesDocuments::Sanitize(ReachablesLibrary& library) {
    for (auto& [type, shelf] : library.Content) {
        if (!shelf) continue;
        std::erase_if(shelf->Manifests, [](const std::string& discriminant) {
            if (ReachablesPaths::IsSafeName(discriminant)) return false;
            Refuse("discriminant", discriminant);
            return true;
        });
        std::erase_if(shelf->Samples, [](const auto& entry) {
            if (!entry.second) return true;
            if (ReachablesPaths::IsSafeName(entry.second->Filename)) return false;
            Refuse("sample", entry.second->Filename);
            return true;
        });
    }
    // Null shelves were skipped in the loop and leave here, because erasing from the map inside a
    // range-for would invalidate its iterator.
    std::erase_if(library.Content, [](const auto& entry) { return !entry.second; });
    library.InitializeMediaTypes();
}

ReachablesLibraryPtr ReachablesDocuments::ParseLibrary(std::string_view text) {
    ReachablesLibraryPtr library;
    // The pointer is tested besides the result because it is dereferenced next.
    if (!Core::Utils::JSON::TryDeserialize(text, library) || !library) return nullptr;
    Sanitize(*library);
    return library;
}

ReachablesManifestPtr ReachablesDocuments::ParseManifest(std::string_view text) {
    ReachablesManifestPtr manifest;
    if (!Core::Utils::JSON::TryDeserialize(text, manifest) || !manifest) return nullptr;
    if (!Sanitize(*manifest)) return nullptr;
    return manifest;
}

}  // namespace VMR::Core::Systems::Reachables::Utils
