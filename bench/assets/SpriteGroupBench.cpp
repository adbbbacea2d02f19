// A 5,000-sprite label loaded from bundles already in the cache through AddressablesService::GetGroupAsync,
// beside the same PNG images decoded straight into textures and sprites (the baseline of the ratio). No
// content server: the catalogue kept from an earlier start and the cached bundles are all there is.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/zip/ZipArchive.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Services::Addressables::AddressablesLibrary;
using VMR::Core::Services::Addressables::AddressablesService;
namespace fs = std::filesystem;

// Description and Fixture both count on this number. The bundles are named sprites-0 to sprites-9
// in the description and looked up by those names when copied, so the two loops must keep the same
// bound.
constexpr int BUNDLES = 10;
constexpr int SIDE = 64;
constexpr const char* LABEL = "bench-sprites";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The same name serves as the asset key, as the PNG's file name and as the name of the directly
// made texture and sprite.
std::string NameOf(int index) { return "s" + std::to_string(index); }

// One image per sprite, each of its own colour, spread over BUNDLES bundles under one label.
std::string Description(int sprites) {
    std::string bundles;
    // Rounded up so that no sprite is left over: 5,000 gives 500 a bundle, while 5,001 gives 501
    // and leaves 492 for the last. The std::min in the inner loop trims that last bundle, and with
    // very small counts the trailing bundles come out empty.
    const int perBundle = (sprites + BUNDLES - 1) / BUNDLES;
    for (int b = 0; b < BUNDLES; ++b) {
        std::string files;
        std::string assets;
        for (int i = b * perBundle; i < std::min(sprites, (b + 1) * perBundle); ++i) {
            if (!files.empty()) files += ",";
            if (!assets.empty()) assets += ",";
            const std::string file = NameOf(i) + ".png";
            // The index is split over red and green, so colours repeat only after 65,536 sprites:
            // sprite 300 gets red 44 and green 1.
            files += "\"" + file + "\": { \"width\": " + std::to_string(SIDE) + ", \"height\": " + std::to_string(SIDE) +
                     ", \"color\": [" + std::to_string(i % 256) + ", " + std::to_string((i / 256) % 256) + ", 90, 255] }";
            assets += R"({ "key": ")" + NameOf(i) + R"(", "type": "sprite", "file": ")" + file + "\" }";
        }
        if (!bundles.empty()) bundles += ",";
        // Each bundle carries the same label, which is why one group request has to reach into all
        // of them.
        bundles += R"({ "name": "sprites-)" + std::to_string(b) + R"(", "labels": [")" + LABEL + R"("], "files": { )" + files +
                   " }, \"assets\": [ " + assets + " ] }";
    }
    return R"({ "bundles": [ )" + bundles + " ] }";
}

// The built content placed where a device that downloaded it keeps it, and the images it holds.
struct Fixture {
    std::string Folder;
    std::string Persistent;
    std::vector<std::string> Images;
    std::string Error;

    // Build, unpacking and count failures are reported through Error, which stays empty on
    // success. The caller must test it before using Persistent or Images.
    explicit Fixture(int sprites) {
        // mkdtemp writes the unique suffix into this array, so it has to be a writable copy and
        // not a pointer to the literal.
        char pattern[] = "/tmp/vmr-bench-sprites-XXXXXX";
        if (!mkdtemp(pattern)) {
            Error = "cannot make a temporary folder";
            return;
        }
        // Set only once the folder exists. The destructor takes an empty Folder to mean there is
        // nothing to remove.
        Folder = pattern;
        const fs::path built = fs::path(Folder) / "built";
        Persistent = (fs::path(Folder) / "persistent").string();
        if (!ContentBuilder::Build(Description(sprites), built.string(), Error)) return;
        // The catalogue and the bundles go to two different folders under Persistent. Both names
        // come from ContentSystem's own constants, so the system opened on this path later finds
        // them where it looks.
        const fs::path data = fs::path(Persistent) / ContentSystem::LOCAL_DATA_FOLDER;
        const fs::path cache = fs::path(Persistent) / ContentSystem::CACHE_FOLDER;
        fs::create_directories(data);
        fs::create_directories(cache);
        fs::copy_file(built / ContentSystem::CATALOG_FILE, data / ContentSystem::CATALOG_FILE);
        for (int b = 0; b < BUNDLES; ++b) {
            const std::string file = "sprites-" + std::to_string(b) + ".bundle";
            fs::copy_file(built / file, cache / file);
            auto entries = ZipArchive::ReadEntries(ReadAll(built / file), ContentBundle::MAX_EXPANDED_BYTES);
            if (!entries) {
                Error = entries.Error;
                return;
            }
            // The index entry is metadata and would fail to decode as an image, so it is left out.
            // The images keep the order of bundles and archive entries, which need not be the
            // order of the sprite numbers; only their count is compared later.
            for (auto& [name, bytes] : entries.Files)
                if (name != ContentBundle::INDEX) Images.push_back(std::move(bytes));
        }
        if (static_cast<int>(Images.size()) != sprites) Error = "the bundles hold " + std::to_string(Images.size()) + " images";
    }
    ~Fixture() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ignored;
        if (!Folder.empty()) fs::remove_all(Folder, ignored);
    }
};

// What a client without bundles would do: decode, turn the rows bottom up for the texture, make the sprite.
std::vector<std::shared_ptr<Sprite>> DecodeDirectly(const std::vector<std::string>& images) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    sprites.reserve(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const auto* data = reinterpret_cast<const uint8_t*>(images[i].data());
        auto image = ImageCodec::Decode(std::span<const uint8_t>(data, images[i].size()));
        // One undecodable image gives up the whole list. The caller then sees zero sprites, which
        // fails its count check instead of passing as a fast round.
        if (!image) return {};
        const size_t row = static_cast<size_t>(image->Width()) * RgbaImage::Channels;
        std::vector<uint8_t> pixels(image->Pixels().size());
        for (int y = 0; y < image->Height(); ++y) {
            // Row y of the texture comes from row Height - 1 - y of the image: with 64 rows, row 0
            // is taken from row 63 and row 63 from row 0.
            const auto* from = image->Pixels().data() + static_cast<size_t>(image->Height() - 1 - y) * row;
            std::copy(from, from + row, pixels.data() + static_cast<size_t>(y) * row);
        }
        auto texture = Texture2D::Create(NameOf(static_cast<int>(i)), image->Width(), image->Height());
        texture->SetPixels(std::move(pixels));
        // The rectangle is measured from the image and not from the texture, because the texture
        // is moved away in the same call and the order in which arguments are evaluated is not
        // fixed.
        sprites.push_back(std::make_shared<Sprite>(NameOf(static_cast<int>(i)), std::move(texture),
                                                   Rect(0.0f, 0.0f, static_cast<float>(image->Width()), static_cast<float>(image->Height()))));
    }
    return sprites;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each round loads the label with nothing of it in memory (the last round's bundles released and freed),
// then decodes the images directly. The ratio takes each side's fastest round, the one least disturbed.
void GroupFromCacheVersusDirectDecode(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Silences logging so that its cost stays out of the timings. The sink is global, so each way
    // out of this function has to put it back with SetSink(nullptr).
    PlatformLog::SetSink([](LogLevel, std::string_view) {});
    // Declared before the content system so that it is destroyed after it: the temporary folder
    // outlives the object that reads from it.
    Fixture fixture(count);
    if (!fixture.Error.empty()) {
        PlatformLog::SetSink(nullptr);
        state.SkipWithError(fixture.Error.c_str());
        return;
    }
    TestLoop loop;
    ContentSystem content(ContentSystem::Options{"", fixture.Persistent});
    AddressablesLibrary labels;
    AddressablesService service(content, labels);
    service.Initialize();
    const ContentHandle init = content.InitializeAsync();
    loop.RunUntil([&] { return init.IsDone(); }, 100);

    // Both minima start far above any real round, in seconds, so the first good round replaces
    // them.
    double group = 1e9;
    double direct = 1e9;
    int frames = 0;
    size_t loaded = 0;
    std::string failure = init.Status() == ContentStatus::Succeeded ? "" : "the kept catalogue did not load: " + init.Error();
    for (auto _ : state) {
        // Leaving the loop early is allowed only if the state is marked as skipped, which happens
        // below once the sink is restored.
        if (!failure.empty()) break;
        auto start = std::chrono::steady_clock::now();
        ContentStatus status = ContentStatus::None;
        std::string error;
        // The call receives the addresses of status and error, so both are declared ahead of the
        // task and stay alive until the round ends.
        auto task = service.GetGroupAsync<Sprite>(LABEL, {}, {}, true, &status, &error);
        int stepped = 0;
        // The cap stops a load that never finishes from hanging the run. An unfinished task counts
        // as zero sprites and fails the check below.
        while (!task.IsCompleted() && stepped < 1000) {
            loop.Step();
            ++stepped;
        }
        const size_t got = task.IsCompleted() ? task.Result().size() : 0;
        const double groupRound = Seconds(start);

        start = std::chrono::steady_clock::now();
        const auto sprites = DecodeDirectly(fixture.Images);
        const double directRound = Seconds(start);
        const size_t decoded = sprites.size();

        // Checked before the minima are updated, so a round that loaded or decoded too little
        // never enters the ratio.
        if (status != ContentStatus::Succeeded || got != static_cast<size_t>(count) || decoded != static_cast<size_t>(count)) {
            failure = "the group gave " + std::to_string(got) + " sprites (" + error + "), the decode " + std::to_string(decoded);
            break;
        }
        group = std::min(group, groupRound);
        direct = std::min(direct, directRound);
        frames = stepped;
        loaded = got;
        // The reported time is the sum of both sides. The comparison itself is found only in the
        // counters.
        state.SetIterationTime(groupRound + directRound);

        // Runs after both clocks have been read, so the release costs nothing in the figures. The
        // group is let go first and unused assets are unloaded second; skipping this would let the
        // next round find sprites already in memory.
        service.ReleasePendings();
        auto unload = content.UnloadUnusedAssetsAsync();
        loop.RunUntil([&] { return unload.IsCompleted(); }, 10);
    }
    PlatformLog::SetSink(nullptr);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["sprites"] = static_cast<double>(loaded);
    state.counters["group_ms"] = group * 1e3;
    state.counters["direct_ms"] = direct * 1e3;
    state.counters["group_over_direct"] = group / direct;
    // The frame count belongs to the last round, not to the fastest one.
    state.counters["group_frames"] = frames;
    // Shows whether any bundle was downloaded during the run instead of being read from the cache.
    state.counters["bundle_downloads"] = content.BundleDownloads();
}
BENCHMARK(GroupFromCacheVersusDirectDecode)->Arg(5000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
