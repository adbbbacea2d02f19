// The media server's library and manifest documents, with the checks on server-given names: whatever
// survives the reading, every local path it leads to lies inside the media cache's folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/app/Application.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesDocuments.h"
#include "systems/reachables/utils/ReachablesPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace VMR::Core::Systems::Reachables;
using Utils::ReachablesPaths;

// Independent of the checks under test: the lexically normal path, taken relative to the root.
bool StrictlyInside(const std::string& root, const std::string& path) {
    // With root /r, the path /r/a/../../x becomes /x, and relative to the root ../x, which is
    // refused. The result is empty when no relative path exists, for instance between an absolute
    // and a relative one.
    const auto relative = fs::path(path).lexically_normal().lexically_relative(fs::path(root).lexically_normal());
    if (relative.empty() || relative == ".") return false;
    // Compares the whole first component, so a file named "..a" still counts as inside while a
    // real step upwards does not.
    return *relative.begin() != "..";
}

// Asks for two verdicts, the one worked out above and the one of IsInside, so a path that only one
// of them accepts stops the run.
void CheckInside(const std::string& root, const std::string& path) {
    FUZZ_CHECK(StrictlyInside(root, path), root + " does not hold " + path);
    FUZZ_CHECK(ReachablesPaths::IsInside(root, path), path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    // Set before the first input, so that every run works with the same fixed folder.
    // StrictlyInside looks at path text alone and does not need it to exist.
    VMR::Platform::Application::SetPersistentDataPath("/data/persistent");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    const std::string root = Utils::ReachablesConsts::ROOT_DIRECTORY();

    if (const auto library = Utils::ReachablesDocuments::ParseLibrary(text)) {
        for (const auto& [type, shelf] : library->Content) {
            FUZZ_CHECK(shelf != nullptr);
            // The map's key and the shelf's own type must agree, since the key is what builds the
            // manifest path below.
            FUZZ_CHECK(shelf->MediaType == type);
            for (const auto& discriminant : shelf->Manifests) {
                FUZZ_CHECK(ReachablesPaths::IsSafeName(discriminant), discriminant);
                CheckInside(root, Structure::ReachablesManifest::GetLocalFilePath(type, discriminant));
            }
            for (const auto& [discriminant, sample] : shelf->Samples)
                FUZZ_CHECK(sample && ReachablesPaths::IsSafeName(sample->Filename));
        }
    }

    // The same text is tried as a manifest too, whether or not it was read as a library.
    if (const auto manifest = Utils::ReachablesDocuments::ParseManifest(text)) {
        FUZZ_CHECK(ReachablesPaths::IsSafeName(manifest->Discriminant), manifest->Discriminant);
        const std::string folder = manifest->GetLocalDirectoryPath();
        CheckInside(root, folder);
        CheckInside(root, manifest->GetLocalFilePath());
        for (const auto& catalog : manifest->Catalogs) {
            FUZZ_CHECK(catalog != nullptr);
            // Containment is checked link by link: manifest folder in the root, catalog folder in
            // the manifest's, file in its catalog's. Each link is strict, so a catalog placed
            // directly on the manifest folder fails.
            CheckInside(folder, catalog->GetLocalDirectoryPath());
            for (const auto& [key, reachable] : catalog->Content) {
                FUZZ_CHECK(reachable && !key.empty());
                // Parent is a weak link; lock() gives null if its target is gone, so this catches
                // an unset or expired parent as well as a wrong one.
                FUZZ_CHECK(reachable->Parent.lock() == catalog, "a file's catalog is set");
                CheckInside(catalog->GetLocalDirectoryPath(), reachable->GetLocalFilePath());
            }
        }
        (void)manifest->ToString();
        (void)manifest->SizeMegaBytes();
        const auto copy = manifest->DeepCopy();
        FUZZ_CHECK(copy && copy->Catalogs.size() == manifest->Catalogs.size());
    }
    return 0;
}
