/*
 * Times the comparison of a large remote manifest with a local one, in the unchanged case and with
 * no local manifest, beside a baseline that only checks the files. The manifests, the files and
 * the filter live in one fixture built on first use and shared by the three benchmarks, so none of
 * them may change it. Items processed are reported per entry, which makes the three results
 * comparable.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "systems/reachables/logic/comparison/ReachablesComparisonManager.h"
#include "systems/reachables/logic/filter/ReachablesFilterManager.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "systems/reachables/utils/ReachablesExtensions.h"

using namespace VMR::Core::Systems::Reachables;
using namespace VMR::Core::Systems::Reachables::Structure;

namespace {

// The catalogs must divide the entries evenly, here 500 each, or the manifest would hold fewer
// entries than the benchmarks report.
constexpr int ENTRIES = 5000;
constexpr int CATALOGS = 10;

// A remote manifest of 5,000 entries in 10 catalogs, a local copy of it, and every file on disk: the
// comparison of a start where nothing changed.
struct Cache {
    // Builds everything in a fresh temporary folder. The persistent data path is set before the
    // first local path is asked for, and files are written for the remote manifest only.
    Cache() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vmr-bench-reachables-XXXXXX").string();
        // The call replaces the X characters in place, so the pattern must be a writable string
        // and holds the real folder name afterwards. Without a folder there is nothing to measure,
        // so the process stops.
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        VMR::Platform::Application::SetPersistentDataPath(folder.string());
        remote = std::make_shared<ReachablesManifest>(Utils::MediaType::Video, "2x-hd-mp4");
        for (int c = 0; c < CATALOGS; ++c) {
            auto catalog = std::make_shared<ReachablesCatalog>("Catalog" + std::to_string(c));
            for (int i = 0; i < ENTRIES / CATALOGS; ++i) {
                // Catalogs are 1000 apart and hold 500 entries, so keys never collide: catalog 3,
                // entry 42 becomes 1000000003042-1-full.
                const auto key = std::to_string(1000000000000 + c * 1000 + i) + "-1-full";
                catalog->Add(key, std::make_shared<Reachable>(key + "-opaque.webm", 1.25f,
                                                              "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"));
            }
            remote->Add(catalog);
        }
        // A deep copy gives the comparison separate objects with equal contents, as two separately
        // loaded manifests would be.
        local = remote->DeepCopy();
        // Same entries in a variant with nothing on disk.
        fresh = remote->DeepCopy();
        fresh->Discriminant = "2x-sd-mp4";
        for (const auto& catalog : remote->Catalogs) {
            std::filesystem::create_directories(catalog->GetLocalDirectoryPath());
            for (const auto& [key, reachable] : catalog->Content) std::ofstream(reachable->GetLocalFilePath()) << "x";
        }
        // The filter names the number in the first entry's key, catalog 0, entry 0.
        filter.SetFilterData(Logic::Filter::ReachablesFilterData{{"1000000000000"}});
    }
    ~Cache() {
        std::error_code error;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(folder, error);
    }
    std::filesystem::path folder;
    ReachablesManifestPtr remote;
    ReachablesManifestPtr local;
    ReachablesManifestPtr fresh;
    Logic::Filter::ReachablesFilterManager filter;
};

Cache& Shared() {
    // The static is built once, by whichever benchmark runs first, and its folder is removed when
    // the process exits normally.
    static Cache cache;
    return cache;
}

// Baseline: what no comparison can skip, one look at the disk per entry (paths built beforehand).
void BM_PresenceOfEachEntry(benchmark::State& state) {
    auto& cache = Shared();
    std::vector<std::string> paths;
    for (const auto& catalog : cache.remote->Catalogs)
        for (const auto& [key, reachable] : catalog->Content) paths.push_back(reachable->GetLocalFilePath());
    for (auto _ : state) {
        // The sum is handed to the library below so that the checks cannot be optimised away.
        int present = 0;
        for (const auto& path : paths) present += Utils::ReachablesExtensions::IsValidFile(path) ? 1 : 0;
        benchmark::DoNotOptimize(present);
    }
    state.SetItemsProcessed(state.iterations() * ENTRIES);
}
BENCHMARK(BM_PresenceOfEachEntry)->Unit(benchmark::kMillisecond);

// The comparison of the same 5,000-entry pair: every entry unchanged and present.
void BM_CompareManifests5000Unchanged(benchmark::State& state) {
    auto& cache = Shared();
    Logic::Comparison::ReachablesComparisonManager comparer(cache.filter);
    for (auto _ : state) {
        auto comparison = comparer.CompareManifests(*cache.remote, cache.local.get());
        benchmark::DoNotOptimize(comparison);
    }
    state.SetItemsProcessed(state.iterations() * ENTRIES);
}
BENCHMARK(BM_CompareManifests5000Unchanged)->Unit(benchmark::kMillisecond);

// A first start: no local manifest and no file, everything judged by the filter.
void BM_CompareManifests5000WithoutLocal(benchmark::State& state) {
    auto& cache = Shared();
    Logic::Comparison::ReachablesComparisonManager comparer(cache.filter);
    for (auto _ : state) {
        // A null local manifest stands for a first start, and the remote side is the variant whose
        // files were not written.
        auto comparison = comparer.CompareManifests(*cache.fresh, nullptr);
        benchmark::DoNotOptimize(comparison);
    }
    state.SetItemsProcessed(state.iterations() * ENTRIES);
}
BENCHMARK(BM_CompareManifests5000WithoutLocal)->Unit(benchmark::kMillisecond);

}  // namespace
