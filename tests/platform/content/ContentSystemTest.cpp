/*
 * Runs the content system against a local HTTP server and real bundle files, then checks the
 * catalogue parser on its own. In the fixture tests, bundles are built into a served folder,
 * fetched over HTTP and kept in a persistent folder, which holds the cache, the last catalogue and
 * the record of checked bundles. A second system made in the same test finds that folder again, so
 * it stands for a later start of the application. Nothing moves unless the test loop is stepped,
 * so a test asks for an operation, runs the loop until its handle is done and then compares the
 * outcome. Counters of downloads, digests and reads show which work was skipped. The catalogue
 * tests need neither loop nor server and compare parsed texts or errors.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/PlatformLog.h"
#include "platform/io/FileBytes.h"
#include "platform/loop/TestLoop.h"
#include "standin/HttpServer.h"
#include "standin/MediaFiles.h"
#include "support/TempDirectory.h"

namespace {

using namespace VMR::Platform;
namespace fs = std::filesystem;

// Two bundles: "cards" (label "sprite-card-body") depends on "shared".
constexpr const char* DESCRIPTION = R"({ "bundles": [
  { "name": "shared", "labels": ["font-default"],
    "files": { "mat.txt": { "text": "x" } },
    "assets": [ { "key": "grey", "type": "material", "shader": "UI/Grey", "floats": { "_Amount": 0.5 } },
                { "key": "Sans", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" } ] },
  { "name": "cards", "labels": ["sprite-card-body"], "dependencies": ["shared"],
    "files": { "atlas.png": { "width": 8, "height": 4, "color": [255, 0, 0, 255] } },
    "assets": [ { "key": "body-fire", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 4, 4], "pivot": [0.5, 0] },
                { "key": "body-water", "type": "sprite", "file": "atlas.png", "rect": [4, 0, 4, 4] } ] } ] })";

// Gives each test its own folders, loop and server. In the description the atlas is 8 by 4 and
// plain red, "body-fire" is its left half and "body-water" its right half, and loading either also
// needs the bundle "shared". Both bundles answer to the label "all" as well, though the
// description does not list it.
class ContentSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The build writes the catalogue and the bundles as files, which the tests later measure,
        // replace or serve altered.
        ASSERT_TRUE(ContentBuilder::Build(DESCRIPTION, Served().string(), error)) << error;
        _media.SetRoot(Served());
        // The prefix is cut off, so a request for /content/cards.bundle is answered with the file
        // cards.bundle of the served folder.
        _server.RoutePrefix("/content/", [this](const VMR::Standin::ServerRequest& request) {
            return _media.Serve(request, request.Path.substr(std::string("/content/").size()));
        });
        // Port 0 lets the operating system pick a free port, so the catalogue's address is asked
        // of the running server and never fixed here.
        ASSERT_TRUE(_server.Start(0, error)) << error;
    }

    // What is served and what the system keeps lie in separate folders, so a file in the second
    // one tells what the system stored.
    fs::path Served() const { return _temp.Path() / "served"; }
    fs::path Persistent() const { return _temp.Path() / "persistent"; }
    std::string CatalogUrl() const { return _server.BaseUrl() + "/content/catalog.json"; }

    // Every system of a test gets the same address and the same persistent folder. Making another
    // one therefore acts as a restart that finds what the one before it left on disk.
    std::unique_ptr<ContentSystem> MakeSystem() {
        return std::make_unique<ContentSystem>(ContentSystem::Options{CatalogUrl(), Persistent().string()});
    }
    // Gives false once the bound is used up, so an operation that never ends fails the test
    // instead of hanging it. Handles make progress only while this loop runs.
    bool Await(const ContentHandle& handle) { return _loop.RunUntil([&] { return handle.IsDone(); }, 2000); }
    // The handle is not released here, and tests still expect LiveHandles to be empty afterwards:
    // a finished initialisation does not count as live. A failed assertion leaves only this
    // helper, not the test that called it.
    void Initialize(ContentSystem& system) {
        ContentHandle init = system.InitializeAsync();
        ASSERT_TRUE(Await(init));
        ASSERT_EQ(init.Status(), ContentStatus::Succeeded) << init.Error();
    }
    // Fills the cache with both bundles, for tests about what a later start finds there.
    void DownloadAll(ContentSystem& system) {
        ContentHandle download = system.DownloadDependenciesAsync("all");
        ASSERT_TRUE(Await(download));
        ASSERT_EQ(download.Status(), ContentStatus::Succeeded);
    }
    // Releases its handle, so callers can check for leftover handles afterwards. The byte count is
    // read after the release, as the local handle still carries the outcome. A label expected to
    // fail reports 0 bytes.
    int64_t SizeOf(ContentSystem& system, const std::string& label, ContentStatus expected = ContentStatus::Succeeded) {
        ContentHandle size = system.GetDownloadSizeAsync(label);
        EXPECT_TRUE(Await(size));
        EXPECT_EQ(size.Status(), expected) << label;
        system.Release(size);
        return size.Bytes();
    }
    // Expected sizes are taken from the built files, so the tests hold whatever size the archives
    // come out at.
    int64_t BytesOf(const std::string& file) const { return static_cast<int64_t>(fs::file_size(Served() / file)); }

    TempDirectory _temp;
    // Declared ahead of the server, which is constructed with this loop's Io(). Members are built
    // in order of declaration and destroyed in reverse, so the loop is there for the server's
    // whole life.
    TestLoop _loop;
    VMR::Standin::HttpServer _server{_loop.Io()};
    VMR::Standin::MediaFiles _media;
};

TEST_F(ContentSystemTest, LabelSizeCountsEachBundleOnceAndDropsToZeroOnceDownloaded) {
    auto system = MakeSystem();
    Initialize(*system);
    // The label stands only on "cards", so its size reaches this sum only if the dependency
    // "shared" is counted too, and counted once.
    const int64_t both = BytesOf("cards.bundle") + BytesOf("shared.bundle");
    EXPECT_EQ(SizeOf(*system, "sprite-card-body"), both);
    EXPECT_EQ(SizeOf(*system, "all"), both);
    // An unknown label is a failure with 0 bytes, which differs from a known label with nothing
    // left to fetch: that one succeeds with 0.
    EXPECT_EQ(SizeOf(*system, "no-such-label", ContentStatus::Failed), 0);

    ContentHandle download = system->DownloadDependenciesAsync("sprite-card-body");
    float last = 0;
    // Steps frame by frame instead of awaiting the handle, because progress has to be looked at in
    // between: it may stand still but must not fall back, even when the download moves on from one
    // bundle to the next.
    for (int frame = 0; frame < 2000 && !download.IsDone(); ++frame) {
        _loop.Step();
        EXPECT_GE(download.PercentComplete(), last);
        last = download.PercentComplete();
    }
    EXPECT_EQ(download.Status(), ContentStatus::Succeeded) << download.Error();
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);
    system->Release(download);
    // Both bundles are in the cache by now, so nothing is left to fetch, and the label of the
    // dependency alone gives 0 as well.
    EXPECT_EQ(SizeOf(*system, "sprite-card-body"), 0);
    EXPECT_EQ(SizeOf(*system, "font-default"), 0);
    // Every handle of this test but the one from the initialisation was released, by the test or
    // by SizeOf.
    EXPECT_TRUE(system->LiveHandles().empty());
}

// Several labels sized together count a bundle they share once, and any unknown label fails the whole.
TEST_F(ContentSystemTest, LabelsSizedTogetherCountASharedBundleOnce) {
    auto system = MakeSystem();
    Initialize(*system);
    const int64_t cards = BytesOf("cards.bundle");
    const int64_t shared = BytesOf("shared.bundle");
    // The expected outcome of one set of labels sized in a single request.
    struct Case {
        std::vector<std::string> Labels;
        ContentStatus Status;
        int64_t Bytes;
    };
    // "shared" belongs to both labels of the first two cases, directly or as a dependency. Adding
    // up the labels one by one would give cards + 2 * shared, while the expected sum holds it
    // once. In the last case the known label "all" does not rescue the unknown one.
    for (const Case& c : {Case{{"sprite-card-body", "font-default"}, ContentStatus::Succeeded, cards + shared},
                          Case{{"all", "font-default"}, ContentStatus::Succeeded, cards + shared},
                          Case{{"font-default"}, ContentStatus::Succeeded, shared},
                          Case{{"all", "no-such-label"}, ContentStatus::Failed, 0}}) {
        ContentHandle size = system->GetDownloadSizeAsync(c.Labels);
        ASSERT_TRUE(Await(size));
        EXPECT_EQ(size.Status(), c.Status) << c.Labels.back();
        EXPECT_EQ(size.Bytes(), c.Bytes) << c.Labels.back();
        // Each handle is released before the next case, so the cases do not build on one another.
        system->Release(size);
    }
}

// Loads kept for the run are never released: what the system keeps of each must go with its last handle,
// or a long run grows with every load.
TEST_F(ContentSystemTest, LoadsNeverReleased_LeaveBoundedBookkeeping) {
    auto system = MakeSystem();
    Initialize(*system);
    std::shared_ptr<Sprite> kept;
    // 100 rounds of 100 loads make 10,000 handles. Each round's vector destroys its handles
    // without releasing them, which is what a caller does when it keeps an asset for the whole
    // run.
    for (int round = 0; round < 100; ++round) {
        std::vector<TypedContentHandle<Sprite>> loads;
        for (int i = 0; i < 100; ++i) loads.push_back(system->LoadAssetAsync<Sprite>("body-fire"));
        // The loads of a round are awaited together, so 100 of them for the same key run side by
        // side.
        ASSERT_TRUE(_loop.RunUntil([&] { return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsDone(); }); },
                                   100));
        ASSERT_NE(loads.back().Result(), nullptr) << loads.back().Error();
        // The first round's sprite is held to the end. Later loads must give this very object, so
        // repeated loads share one sprite instead of making new ones.
        if (!kept) kept = loads.front().Result();
        EXPECT_EQ(loads.back().Result(), kept);
    }
    // The bound lies well above the 100 loads of one round and far below the 10,000 made. Entries
    // may thus be cleared a little late, but they must not add up from round to round.
    EXPECT_LT(system->OperationEntries(), 500u) << "10,000 loads made";
    // Letting go of a handle is not a release: the sprite still counts as in use.
    EXPECT_FALSE(system->IsReleased(kept.get())) << "an unreleased load stays for the run";
}

TEST_F(ContentSystemTest, BundleWithWrongBytesFailsAndIsNotKept) {
    // The answer is swapped after the catalogue was built, so the bytes that arrive match neither
    // the size nor the digest the catalogue gives for this bundle.
    _media.Put("cards.bundle", "not the bundle the catalogue describes");
    auto system = MakeSystem();
    Initialize(*system);
    ContentHandle download = system->DownloadDependenciesAsync("sprite-card-body");
    ASSERT_TRUE(Await(download));
    EXPECT_EQ(download.Status(), ContentStatus::Failed);
    // A file that failed its check must not lie under the bundle's name, or a later start could
    // take it for a cached copy.
    EXPECT_FALSE(fs::exists(fs::path(system->CacheFolder()) / "cards.bundle"));
    // The dependency arrived intact and may stay. Any other name in the folder would be a
    // leftover, such as a partly written download.
    for (const auto& entry : fs::directory_iterator(system->CacheFolder()))
        EXPECT_EQ(entry.path().filename(), "shared.bundle") << "left behind: " << entry.path();
}

TEST_F(ContentSystemTest, BundleNamedOutsideTheCacheWritesNothingThere) {
    // A catalogue whose bundle file climbs out of the cache folder.
    std::ifstream in(Served() / "catalog.json");
    // Read back from the built catalogue, so that the one changed name is the only thing that
    // differs from a good one.
    std::string catalog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must match the builder's spacing exactly. If it did not, find would give npos and replace
    // would throw std::out_of_range, so the test cannot go on with an unchanged catalogue.
    const std::string from = "\"file\":\"cards.bundle\"";
    catalog.replace(catalog.find(from), from.size(), "\"file\":\"../x\"");
    _media.Put("catalog.json", catalog);
    // Something is put under the climbing name as well, so that a mere lack of content is not what
    // the test relies on.
    _media.Put("../x", "payload");
    auto system = MakeSystem();
    // The catalogue itself is accepted; it is the fetching of this one bundle that has to fail.
    Initialize(*system);
    ContentHandle download = system->DownloadDependenciesAsync("sprite-card-body");
    ASSERT_TRUE(Await(download));
    EXPECT_EQ(download.Status(), ContentStatus::Failed);
    // Two places are looked at, the persistent folder and the parent of the cache folder, as
    // "../x" taken relative to the cache would land beside it.
    EXPECT_FALSE(fs::exists(Persistent() / "x"));
    EXPECT_FALSE(fs::exists(fs::path(system->CacheFolder()).parent_path() / "x"));
    // Loading an asset of that bundle takes another way in than downloading a label, and must be
    // refused too.
    ContentHandle load = system->LoadAssetAsync<Sprite>("body-fire");
    ASSERT_TRUE(Await(load));
    EXPECT_EQ(load.Status(), ContentStatus::Failed);
}

// The kept catalogue serves offline starts: a start that fetches the same one leaves its file alone, one
// that fetches another replaces it.
TEST_F(ContentSystemTest, TheKeptCatalogueIsWrittenOnlyWhenTheFetchedOneDiffers) {
    // Opened as binary, so that the comparison is byte for byte on every platform.
    const auto text = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const fs::path kept = Persistent() / std::string(ContentSystem::LOCAL_DATA_FOLDER) / std::string(ContentSystem::CATALOG_FILE);
    const std::string served = text(Served() / "catalog.json");
    // The system is a temporary that lives until the end of this statement, so each such line is a
    // complete start and quit.
    Initialize(*MakeSystem());
    ASSERT_EQ(text(kept), served);
    // The file's time is moved back by an hour. A rewrite would set it to the present, so finding
    // the old time again proves that nothing was written, without depending on how finely the file
    // system keeps time.
    const auto earlier = fs::last_write_time(kept) - std::chrono::hours(1);
    fs::last_write_time(kept, earlier);
    Initialize(*MakeSystem());
    EXPECT_EQ(fs::last_write_time(kept), earlier) << "the same catalogue is not written again";

    // A space at the end leaves the JSON's meaning unchanged and only alters the text. The kept
    // file must follow it, so the text is what gets compared and not the parsed content.
    _media.Put("catalog.json", served + " ");
    Initialize(*MakeSystem());
    EXPECT_EQ(text(kept), served + " ");
}

TEST_F(ContentSystemTest, OfflineSecondStartLoadsFromTheCache) {
    {
        // The block ends the first system before the second one starts, so the second can rely
        // only on what is on disk.
        auto first = MakeSystem();
        Initialize(*first);
        DownloadAll(*first);
    }
    // With the server stopped, both the catalogue and the bundles have to come from the persistent
    // folder.
    _server.Stop();
    auto second = MakeSystem();
    Initialize(*second);
    auto sprite = second->LoadAssetAsync<Sprite>("body-water");
    ASSERT_TRUE(Await(sprite));
    ASSERT_EQ(sprite.Status(), ContentStatus::Succeeded) << sprite.Error();
    // "body-water" starts at x = 4 in the description, so this tells it apart from "body-fire",
    // which starts at 0.
    EXPECT_EQ(sprite.Result()->GetRect().x, 4.0f);
    EXPECT_EQ(second->BundleDownloads(), 0);
}

// A cached bundle is digested once per version of its file: a later start trusts the record of that
// check, a file written again is checked again, and a record that cannot be read only costs the check.
TEST_F(ContentSystemTest, CachedBundlesAreDigestedOncePerVersionOfTheirFile) {
    // Loads one sprite of "cards", which brings in "shared" too. Each use can therefore cost up to
    // two digests, one for each bundle.
    const auto loadWater = [&](ContentSystem& system) {
        auto sprite = system.LoadAssetAsync<Sprite>("body-water");
        ASSERT_TRUE(Await(sprite));
        ASSERT_EQ(sprite.Status(), ContentStatus::Succeeded) << sprite.Error();
    };
    {
        auto first = MakeSystem();
        Initialize(*first);
        DownloadAll(*first);
        loadWater(*first);
        // Each fetched bundle once, when it arrived.
        EXPECT_EQ(first->BundleDigests(), 2);
    }
    // From here on a bundle thought to be damaged could not be fetched again, so each load below
    // shows that the cached files were accepted.
    _server.Stop();
    {
        auto second = MakeSystem();
        Initialize(*second);
        loadWater(*second);
        // Neither file has changed since the first system checked it, so the record on disk stands
        // in for both digests.
        EXPECT_EQ(second->BundleDigests(), 0);
        EXPECT_EQ(second->BundleDownloads(), 0);
    }
    const fs::path cards = Persistent() / ContentSystem::CACHE_FOLDER / "cards.bundle";
    // Only the modification time changes, which is enough to make the file count as written again.
    // Its bytes are still good, so the new digest matches and nothing has to be fetched.
    fs::last_write_time(cards, fs::last_write_time(cards) + std::chrono::hours(1));
    {
        auto third = MakeSystem();
        Initialize(*third);
        loadWater(*third);
        EXPECT_EQ(third->BundleDigests(), 1) << "the bundle written again, not its dependency";
    }
    // Replaces the record by text that does not parse. With no record to go by, both bundles are
    // digested again, hence 2, and both prove good, hence no download.
    std::ofstream(Persistent() / ContentSystem::LOCAL_DATA_FOLDER / ContentSystem::VERIFIED_FILE) << "{ not json";
    auto fourth = MakeSystem();
    Initialize(*fourth);
    loadWater(*fourth);
    EXPECT_EQ(fourth->BundleDigests(), 2);
    EXPECT_EQ(fourth->BundleDownloads(), 0);
}

// The record of a checked bundle keeps its pictures' sizes: a later start reads none of their headers. A
// record without them (written before they were kept) or with sizes it cannot read still serves without a
// second digest or an error line, and gets them at that start.
TEST_F(ContentSystemTest, CheckedPicturesAreSizedOncePerVersionOfTheirBundle) {
    const fs::path record = Persistent() / ContentSystem::LOCAL_DATA_FOLDER / ContentSystem::VERIFIED_FILE;
    // One complete start that loads a sprite and counts how many picture headers were read for it.
    // The system ends with the call, so the next start knows only what this one wrote to the
    // record.
    const auto start = [&](int headerReads, const char* name) {
        auto system = MakeSystem();
        Initialize(*system);
        auto sprite = system->LoadAssetAsync<Sprite>("body-water");
        ASSERT_TRUE(Await(sprite));
        ASSERT_EQ(sprite.Status(), ContentStatus::Succeeded) << name << ": " << sprite.Error();
        const auto texture = sprite.Result()->GetTexture();
        EXPECT_EQ(texture->Width(), 8) << name;
        EXPECT_EQ(texture->Height(), 4) << name;
        // The pixels are decoded here: 8 * 4 pixels with 4 bytes each make 128 bytes. The size is
        // known from the record or the header and must agree with the decoded picture.
        EXPECT_EQ(texture->Pixels().size(), 8u * 4u * 4u) << name;
        EXPECT_EQ(system->PictureHeaderReads(), headerReads) << name;
        EXPECT_EQ(system->BundleDownloads(), 0) << name;
        // Holds for every use of this helper, damaged picture sizes included: sizes that cannot be
        // used must not throw away the digest recorded beside them.
        EXPECT_EQ(system->BundleDigests(), 0) << name;
    };
    {
        auto first = MakeSystem();
        Initialize(*first);
        DownloadAll(*first);
    }
    _server.Stop();
    // Downloading and digesting a bundle does not measure its pictures. The first load does so and
    // adds the size to the record, which is why the start after it reads no header.
    start(1, "the first load measures the atlas");
    start(0, "the record sizes it");

    // Changes the entry of "cards" in the record between two starts, while no system is running.
    const auto editCards = [&](const std::function<void(boost::json::object&)>& edit) {
        std::ifstream in(record);
        boost::json::value root = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // Closed before the same file is opened again for writing.
        in.close();
        // Shows that the start before this one wrote the sizes back, so every case begins from a
        // complete record and damages only what it names.
        ASSERT_TRUE(root.as_object()["cards"].as_object().contains("pictures"));
        edit(root.as_object()["cards"].as_object());
        std::ofstream(record, std::ios::trunc) << boost::json::serialize(root);
    };
    struct Case {
        const char* Name;
        std::function<void(boost::json::object&)> Edit;
    };
    // A good entry maps a file name to its width and height, here "atlas.png" to 8 and 4. The
    // cases leave the map out, put a text in place of the width, give a width of 0, and replace
    // the map by a text.
    const std::vector<Case> cases{
        {"a record without sizes", [](boost::json::object& cards) { cards.erase("pictures"); }},
        {"sizes that are no numbers", [](boost::json::object& cards) { cards["pictures"] = {{"atlas.png", {"wide", 4}}}; }},
        {"a size of nothing", [](boost::json::object& cards) { cards["pictures"] = {{"atlas.png", {0, 4}}}; }},
        {"sizes that are no object", [](boost::json::object& cards) { cards["pictures"] = "8x4"; }},
    };
    for (const Case& c : cases) {
        editCards(c.Edit);
        std::string errors;
        // Collects error lines only, as lines of other levels are no concern of this test.
        PlatformLog::SetSink([&errors](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors += std::string(line) + "\n";
        });
        // Sizes that cannot be used cost one header read at this start. The record is mended by
        // it, so the next start in line needs none.
        start(1, c.Name);
        // The sink refers to the local string "errors", so it has to be taken off before the
        // string goes at the end of the round.
        PlatformLog::SetSink(nullptr);
        EXPECT_EQ(errors, "") << c.Name;
        start(0, c.Name);
    }
}

// A loaded bundle's pictures are decoded from its file only when first drawn; a new version fetched over
// that file meanwhile, or the file gone, leaves them the bytes the bundle was loaded from.
TEST_F(ContentSystemTest, APictureDecodedAfterItsCachedFileWasReplacedComesFromTheBundleLoaded) {
    {
        auto first = MakeSystem();
        Initialize(*first);
        DownloadAll(*first);
    }
    const fs::path cached = Persistent() / ContentSystem::CACHE_FOLDER / "cards.bundle";
    // Runs once with the file replaced and once with it gone as well. Both must leave the loaded
    // bundle able to give its picture.
    for (const bool removed : {false, true}) {
        auto system = MakeSystem();
        Initialize(*system);
        auto sprite = system->LoadAssetAsync<Sprite>("body-water");
        ASSERT_TRUE(Await(sprite));
        ASSERT_EQ(sprite.Status(), ContentStatus::Succeeded) << sprite.Error();
        const fs::path replacement = cached.string() + ".part";
        // The replacement has the same length as the bundle, so a comparison of sizes would not
        // notice it, and it holds nothing that could be decoded.
        std::ofstream(replacement, std::ios::binary) << std::string(static_cast<size_t>(fs::file_size(cached)), 'x');
        // The new file is renamed over the old one instead of being written into it, the way a
        // finished download takes its place. Whoever still has the old file open on a POSIX system
        // goes on reading the old bytes.
        fs::rename(replacement, cached);
        if (removed) fs::remove(cached);
        // The first request for the pixels, so this is where decoding happens, after the swap. The
        // width and height were known without it.
        const auto& pixels = sprite.Result()->GetTexture()->Pixels();
        ASSERT_EQ(pixels.size(), 8u * 4u * 4u) << removed;
        // The atlas is plain red, so its first pixel starts with 255 and 0. Bytes taken from the
        // replacement could not give that.
        EXPECT_EQ(pixels[0], 255) << removed;
        EXPECT_EQ(pixels[1], 0) << removed;
        system.reset();
        // The next start fetches the bundle again.
        auto next = MakeSystem();
        Initialize(*next);
        // Puts a good bundle back into the cache, which the second round needs to start from.
        DownloadAll(*next);
    }
}

TEST_F(ContentSystemTest, FailedInitialisationIsRetried) {
    // The persistent folder is still empty, so there is no kept catalogue to fall back on and the
    // refused request makes the initialisation fail.
    _media.SetStatus("catalog.json", 503);
    auto system = MakeSystem();
    ContentHandle failed = system->InitializeAsync();
    ASSERT_TRUE(Await(failed));
    EXPECT_EQ(failed.Status(), ContentStatus::Failed);
    // Status 0 goes back to the ordinary answer. The same system is then initialised again, so a
    // failure must not be remembered for good.
    _media.SetStatus("catalog.json", 0);
    Initialize(*system);
}

// A second initialisation asked for while the first runs (a start-up sequence begun again) ends after a
// load has started: the load keeps entries of the catalogue across its downloads, so the catalogue the
// first installed stays (the sanitizer build reports the read of a replaced one).
TEST_F(ContentSystemTest, ASecondInitialisationEndingDuringALoad_KeepsTheCatalogueTheLoadReads) {
    int catalogues = 0;
    int bundles = 0;
    // An exact route for the catalogue, apart from the one for bundles. The count is raised before
    // it is compared, so the first request gives 1 > 1, which is false, and is answered at once,
    // while the second gives 2 > 1 and is held.
    _server.Route("/content/catalog.json", [&](const VMR::Standin::ServerRequest& request) {
        VMR::Standin::ServerReply reply = _media.Serve(request, "catalog.json");
        reply.HoldUntilReleased = ++catalogues > 1;
        return reply;
    });
    // Serves the same files as the fixture's route but counts the requests and delays each answer
    // by 30 frames. That delay is the time in which the second initialisation has to end.
    _server.RoutePrefix("/content/", [&](const VMR::Standin::ServerRequest& request) {
        ++bundles;
        VMR::Standin::ServerReply reply = _media.Serve(request, request.Path.substr(std::string("/content/").size()));
        reply.DelayFrames = 30;
        return reply;
    });
    auto system = MakeSystem();
    // Asked for one right after the other, so both run at once and each sends its own request, as
    // the count of 2 below confirms.
    ContentHandle first = system->InitializeAsync();
    ContentHandle second = system->InitializeAsync();
    ASSERT_TRUE(Await(first));
    ASSERT_EQ(first.Status(), ContentStatus::Succeeded) << first.Error();
    ASSERT_EQ(catalogues, 2);
    // The order matters from here on: the first has installed its catalogue and the second is
    // still waiting for its answer.
    ASSERT_FALSE(second.IsDone());

    auto sprite = system->LoadAssetAsync<Sprite>("body-water");
    // Once a bundle has been requested, the load has looked up its entries and is holding them
    // while it waits.
    ASSERT_TRUE(_loop.RunUntil([&] { return bundles > 0; }, 2000));
    // Lets the second initialisation finish in the middle of that download.
    _server.ReleaseHeldAnswers();
    ASSERT_TRUE(Await(second));
    EXPECT_EQ(second.Status(), ContentStatus::Succeeded) << second.Error();
    // Guards the test itself: had the load ended already, the two would not have overlapped and
    // the rest would prove nothing.
    ASSERT_FALSE(sprite.IsDone()) << "the load is still downloading when the second initialisation ends";

    ASSERT_TRUE(Await(sprite));
    ASSERT_NE(sprite.Result(), nullptr) << sprite.Error();
    EXPECT_EQ(sprite.Result()->GetTexture()->Pixels().size(), 8u * 4u * 4u);
    // The typed handle is turned into a plain one so that all three fit into one list.
    for (const ContentHandle& handle : {first, second, ContentHandle(sprite)}) system->Release(handle);
}

// Operations asked for before the catalogue is there wait for its initialisation, starting one when none
// runs: a screen may ask for its music before the start-up sequence initialises the content.
TEST_F(ContentSystemTest, OperationsBeforeInitialisation_WaitForIt) {
    auto system = MakeSystem();
    // Asked for before any initialisation, so this load has to start one. The explicit request two
    // lines on comes while that one is under way and must succeed too.
    auto sprite = system->LoadAssetAsync<Sprite>("body-water");
    ContentHandle locations = system->LoadResourceLocationsAsync("grey");
    ContentHandle init = system->InitializeAsync();
    for (const ContentHandle& handle : {ContentHandle(sprite), locations, init}) ASSERT_TRUE(Await(handle));
    EXPECT_EQ(sprite.Status(), ContentStatus::Succeeded) << sprite.Error();
    // "grey" is the key of a single material in "shared", so one location is right. An empty list
    // would mean the lookup had run before the catalogue was there.
    EXPECT_EQ(locations.Locations().size(), 1u);
    EXPECT_EQ(init.Status(), ContentStatus::Succeeded);
    for (const ContentHandle& handle : {ContentHandle(sprite), locations, init}) system->Release(handle);
    // The initialisation an operation started on its own is released with it.
    EXPECT_TRUE(system->LiveHandles().empty());
}

TEST_F(ContentSystemTest, OperationsBeforeAFailedInitialisation_FailAndTheNextTriesAgain) {
    _media.SetStatus("catalog.json", 503);
    auto system = MakeSystem();
    // No initialisation was asked for; this operation starts its own, which the 503 makes fail.
    // The operation then fails with a text of its own and not with the server's status.
    ContentHandle size = system->GetDownloadSizeAsync("all");
    ASSERT_TRUE(Await(size));
    EXPECT_EQ(size.Status(), ContentStatus::Failed);
    EXPECT_EQ(size.Error(), "the content is not initialised");
    system->Release(size);
    _media.SetStatus("catalog.json", 0);
    // The same system is used again without an explicit initialisation. The new operation must
    // start another one instead of finding the failed one.
    EXPECT_GT(SizeOf(*system, "all"), 0);
}

TEST_F(ContentSystemTest, LastReleaseMarksItsSpriteReleased) {
    auto system = MakeSystem();
    Initialize(*system);
    // Two loads of one key give two handles on the same sprite, so it takes two releases to let it
    // go.
    auto first = system->LoadAssetAsync<Sprite>("body-fire");
    auto second = system->LoadAssetAsync<Sprite>("body-fire");
    ASSERT_TRUE(Await(first));
    ASSERT_TRUE(Await(second));
    ASSERT_EQ(first.Status(), ContentStatus::Succeeded) << first.Error();
    const std::shared_ptr<Sprite> sprite = first.Result();
    EXPECT_EQ(sprite, second.Result());
    // The description gives "body-fire" the pivot [0.5, 0]. The 0 differs from the default of 0.5,
    // so it shows that the value travelled through the build and the download.
    EXPECT_EQ(sprite->Pivot().y, 0.0f);

    system->Release(first);
    // One handle is still out, so the sprite stays in use. The release after this one is the last
    // and changes that.
    EXPECT_FALSE(system->IsReleased(sprite.get()));
    system->Release(second);
    EXPECT_TRUE(system->IsReleased(sprite.get()));
    system->Release(second);  // logged, harmless
    // The release too many must not upset the count of handles.
    EXPECT_TRUE(system->LiveHandles().empty());

    // Releasing an asset does not unload its bundle. That happens when unused assets are unloaded,
    // the step a scene change takes.
    auto unload = system->UnloadUnusedAssetsAsync();
    ASSERT_TRUE(_loop.RunUntil([&] { return unload.IsCompleted(); }, 10));
    EXPECT_TRUE(system->LoadedBundles().empty());
}

// A scene change hands the freed memory back once the next scene has settled, not at once; a change that
// comes before that leaves the hand-back to its own, and a system gone hands nothing back.
TEST_F(ContentSystemTest, SceneChangeHandsMemoryBackOnceSettled) {
    constexpr int SETTLED = ContentSystem::SETTLED_FRAMES;
    auto system = MakeSystem();
    Initialize(*system);
    // The counter is static and runs on across tests, so only its growth since this point is
    // looked at.
    const size_t before = FreedMemory::Returns();
    const auto returns = [&] { return FreedMemory::Returns() - before; };
    // One scene change: asks for the unloading and runs the loop until it has ended, which takes
    // at most a few frames.
    const auto change = [&] {
        auto unload = system->UnloadUnusedAssetsAsync();
        ASSERT_TRUE(_loop.RunUntil([&] { return unload.IsCompleted(); }, 10));
    };
    // The second change comes halfway through the first one's wait. When SETTLED / 2 + 2 more
    // frames have passed, the first wait would be over and still nothing is handed back, because
    // the second change started the wait anew.
    change();
    EXPECT_EQ(returns(), 0u);
    _loop.StepFrames(SETTLED / 2);
    change();
    EXPECT_EQ(returns(), 0u);
    _loop.StepFrames(SETTLED / 2 + 2);
    EXPECT_EQ(returns(), 0u);
    // Now the second change has waited long enough, and the two changes together cause a single
    // hand-back.
    _loop.StepFrames(SETTLED);
    EXPECT_EQ(returns(), 1u);
    _loop.StepFrames(SETTLED * 2);
    // Twice the waiting time goes by without another one: a change hands memory back once and does
    // not repeat it.
    EXPECT_EQ(returns(), 1u);

    // Freed bundles go at the next frame, their memory with the others' once settled.
    auto held = system->LoadAssetAsync<Sprite>("body-fire");
    ASSERT_TRUE(Await(held));
    system->Release(held);
    // The bundle is still loaded after its last handle was released, so it is the change that
    // follows which frees it.
    ASSERT_FALSE(system->LoadedBundles().empty());
    change();
    EXPECT_TRUE(system->LoadedBundles().empty());
    // The bundle is gone already, but the count still stands at 1: unloading and handing memory
    // back are separate steps.
    EXPECT_EQ(returns(), 1u);
    _loop.StepFrames(SETTLED + 2);
    EXPECT_EQ(returns(), 2u);

    change();
    // The system goes while the hand-back of the last change is still waiting. The frames stepped
    // afterwards would have triggered it, so the unchanged count shows that it was dropped.
    system.reset();
    _loop.StepFrames(SETTLED + 2);
    EXPECT_EQ(returns(), 2u);
}

TEST_F(ContentSystemTest, ReleasedRunningLoadCompletesThenDropsWhatItLoaded) {
    auto system = MakeSystem();
    Initialize(*system);
    // Holds the load back for 5 frames, so that it is certain to be running when it is released.
    system->HoldKeyForFrames("body-fire", 5);
    auto load = system->LoadAssetAsync<Sprite>("body-fire");
    _loop.Step();
    EXPECT_EQ(system->LiveHandles().size(), 1u);
    system->Release(load);
    // A release does not break off a running load. It goes on to its end, but then has no one to
    // give the sprite to, so its result is null.
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(Await(load));
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_TRUE(system->LiveHandles().empty());
    // The load did bring its bundles in. With no handle left on them, the next unloading must find
    // and free them.
    auto unload = system->UnloadUnusedAssetsAsync();
    ASSERT_TRUE(_loop.RunUntil([&] { return unload.IsCompleted(); }, 10));
    EXPECT_TRUE(system->LoadedBundles().empty());
}

TEST_F(ContentSystemTest, GroupLocationsAndTypedLoads) {
    auto system = MakeSystem();
    Initialize(*system);
    int called = 0;
    // The callback runs once for each asset found. The group holds the two sprites of "cards" and
    // not the material or the font of "shared", which is only a dependency.
    ContentHandle group = system->LoadAssetsAsync<Sprite>("sprite-card-body", [&](const std::shared_ptr<Sprite>&) { ++called; });
    ASSERT_TRUE(Await(group));
    EXPECT_EQ(group.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(group.Results<Sprite>().size(), 2u);

    auto material = system->LoadAssetAsync<Material>("grey");
    auto font = system->LoadAssetAsync<FontAsset>("Sans");
    // The key "grey" exists, but as a material. Asking for it as a font fails the load instead of
    // giving an object of another class.
    ContentHandle wrongType = system->LoadAssetAsync<FontAsset>("grey");
    ContentHandle locations = system->LoadResourceLocationsAsync("grey", "material");
    // A type that the key does not have gives an empty list of locations.
    ContentHandle noLocations = system->LoadResourceLocationsAsync("grey", "sprite");
    for (const ContentHandle& handle : {ContentHandle(material), ContentHandle(font), wrongType, locations, noLocations})
        ASSERT_TRUE(Await(handle));
    EXPECT_EQ(material.Result()->ShaderName(), "UI/Grey");
    EXPECT_FLOAT_EQ(material.Result()->GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(font.Result()->Name(), "Sans");
    // The description names the font as "truetype/dejavu/DejaVuSans.ttf", which is resolved below
    // the system's font folder. The font is found by its asset object, not by its key.
    EXPECT_EQ(system->FontFileOf(font.Result().get()).FilePath, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(wrongType.Status(), ContentStatus::Failed);
    ASSERT_EQ(locations.Locations().size(), 1u);
    EXPECT_EQ(locations.Locations()[0].Bundle, "shared");
    EXPECT_TRUE(noLocations.Locations().empty());
}

// A key may name assets of several types in several bundles: every lookup by key sees each of them, in the
// catalogue's order, and a group still gets all of its bundle's assets of its type.
TEST_F(ContentSystemTest, AKeySharedByTypesAndBundlesFindsEachOfThem) {
    // Here "fire" is a material in "shared" and a sprite in "cards", and "cards" has no
    // dependency. In "cards" the sprite comes after "water", so a lookup that stopped at the first
    // asset of a bundle would miss it.
    constexpr const char* SHARED_KEY = R"({ "bundles": [
      { "name": "shared", "labels": ["font-default"], "files": { "mat.txt": { "text": "x" } },
        "assets": [ { "key": "fire", "type": "material", "shader": "UI/Grey" } ] },
      { "name": "cards", "labels": ["sprite-card-body"],
        "files": { "atlas.png": { "width": 8, "height": 4, "color": [255, 0, 0, 255] } },
        "assets": [ { "key": "water", "type": "sprite", "file": "atlas.png", "rect": [4, 0, 4, 4] },
                    { "key": "fire", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 4, 4] } ] } ] })";
    std::string error;
    // Builds over the fixture's files in the same folder, before any system has fetched the
    // catalogue.
    ASSERT_TRUE(ContentBuilder::Build(SHARED_KEY, Served().string(), error)) << error;
    auto system = MakeSystem();
    Initialize(*system);
    ContentHandle all = system->LoadResourceLocationsAsync("fire");
    ContentHandle sprites = system->LoadResourceLocationsAsync("fire", "sprite");
    ContentHandle unknown = system->LoadResourceLocationsAsync("smoke");
    auto sprite = system->LoadAssetAsync<Sprite>("fire");
    auto material = system->LoadAssetAsync<Material>("fire");
    ContentHandle missing = system->LoadAssetAsync<Sprite>("smoke");
    // The callback may be null when only the collected results are wanted.
    ContentHandle group = system->LoadAssetsAsync<Sprite>("sprite-card-body", nullptr);
    for (const ContentHandle& handle : {all, sprites, unknown, ContentHandle(sprite), ContentHandle(material), missing, group})
        ASSERT_TRUE(Await(handle));
    ASSERT_EQ(all.Locations().size(), 2u);
    // "shared" is listed first in the description, so its location comes first. The order of the
    // catalogue is part of what callers get.
    EXPECT_EQ(all.Locations()[0].Bundle, "shared");
    EXPECT_EQ(all.Locations()[1].Bundle, "cards");
    ASSERT_EQ(sprites.Locations().size(), 1u);
    EXPECT_EQ(sprites.Locations()[0].Type, "sprite");
    // Asking where an unknown key lies gives an empty list, while loading it below is a failure
    // with an error text.
    EXPECT_TRUE(unknown.Locations().empty());
    ASSERT_TRUE(sprite.Result());
    // "fire" starts at x = 0 and "water" at x = 4, so this also shows that the right sprite of the
    // two was taken.
    EXPECT_FLOAT_EQ(sprite.Result()->GetRect().x, 0.0f);
    ASSERT_TRUE(material.Result());
    EXPECT_EQ(material.Result()->ShaderName(), "UI/Grey");
    EXPECT_EQ(missing.Status(), ContentStatus::Failed);
    EXPECT_EQ(missing.Error(), "no such key");
    // Sharing the key "fire" with another bundle must not drop it from its own group: both "water"
    // and "fire" are there.
    EXPECT_EQ(group.Results<Sprite>().size(), 2u);
}

// Loads kept for the run keep their bundle loaded, not its pictures: once what showed the sprites lets go of
// them, their atlas goes, and a later load makes it again. A picture is decoded only when read.
TEST_F(ContentSystemTest, PicturesNoOneHoldsGoWhileTheirBundleStaysLoaded) {
    auto system = MakeSystem();
    Initialize(*system);
    // A weak pointer watches the atlas without keeping it alive.
    std::weak_ptr<Texture2D> atlas;
    {
        // The handles and the sprites live only in this block and are never released. Leaving the
        // block drops them, which ends the use of the picture but not the load.
        auto fire = system->LoadAssetAsync<Sprite>("body-fire");
        auto water = system->LoadAssetAsync<Sprite>("body-water");
        ASSERT_TRUE(Await(fire));
        ASSERT_TRUE(Await(water));
        ASSERT_NE(fire.Result(), nullptr) << fire.Error();
        ASSERT_NE(water.Result(), nullptr) << water.Error();
        const std::shared_ptr<Texture2D> texture = fire.Result()->GetTexture();
        atlas = texture;
        EXPECT_EQ(water.Result()->GetTexture(), texture) << "one atlas for both sprites";
        // Counts textures, not sprites: two sprites were loaded and they share one.
        EXPECT_EQ(system->LiveTextures(), 1u);
        // The size is available before anything is decoded; the pixels are produced by the first
        // call that asks for them.
        EXPECT_EQ(texture->Width(), 8);
        EXPECT_EQ(texture->Height(), 4);
        ASSERT_EQ(texture->Pixels().size(), 8u * 4u * 4u);
        EXPECT_EQ((std::vector<uint8_t>(texture->Pixels().begin(), texture->Pixels().begin() + 4)),
                  (std::vector<uint8_t>{255, 0, 0, 255}));
    }
    EXPECT_TRUE(atlas.expired()) << "the bundle kept a picture nothing shows";
    EXPECT_EQ(system->LiveTextures(), 0u);
    // The unreleased loads still keep the bundle loaded, so making the picture again needs no new
    // load of the file.
    const auto loaded = system->LoadedBundles();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "cards"), loaded.end()) << "its loads were never released";

    // The key was loaded before and its sprite has gone since. This load has to build a new sprite
    // and a new atlas from the bundle that stayed.
    auto again = system->LoadAssetAsync<Sprite>("body-fire");
    ASSERT_TRUE(Await(again));
    ASSERT_NE(again.Result(), nullptr) << again.Error();
    EXPECT_EQ(again.Result()->GetTexture()->Pixels().size(), 8u * 4u * 4u);
    EXPECT_EQ(system->LiveTextures(), 1u);
}

// A bundle freed at a scene change is asked again by the next scene: its read is taken back while its file
// is untouched and the change has not settled; a file changed meanwhile is checked and read again (a damaged
// one fetched anew), and once settled nothing of the old read is left. What the old bundle made stays released.
TEST_F(ContentSystemTest, ABundleFreedAtASceneChangeIsTakenBackUntilTheChangeHasSettled) {
    // Frames are waited after the unloading and before Change alters the cached file. Reads and
    // Downloads are what the second load alone may cost.
    struct Case {
        const char* Name;
        std::function<void(const fs::path&)> Change;
        int Frames;
        int Reads;
        int Downloads;
    };
    // Alters one byte in the middle and keeps the length, so only a digest can tell. XOR with a
    // value other than zero always changes the byte.
    const auto damage = [](const fs::path& file) {
        std::string bytes;
        ASSERT_TRUE(ReadFileInto(file, bytes));
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Moves the time by two seconds, enough to show on file systems that keep times coarsely. The
    // content stays good.
    const auto touch = [](const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2)); };
    // A touched file is read again but not fetched. A damaged or missing one costs a read and a
    // download. In these cases "shared" is untouched and its read is taken back, so the count is
    // 1; after settling both bundles are read anew, which gives 2.
    const Case cases[] = {
        {"untouched", [](const fs::path&) {}, 0, 0, 0},
        {"touched", touch, 0, 1, 0},
        {"damaged", damage, 0, 1, 1},
        {"removed", [](const fs::path& file) { fs::remove(file); }, 0, 1, 1},
        // The bundle and the one it depends on.
        {"after the change settled", [](const fs::path&) {}, ContentSystem::SETTLED_FRAMES + 2, 2, 0},
    };
    for (const Case& c : cases) {
        auto system = MakeSystem();
        Initialize(*system);
        DownloadAll(*system);
        auto first = system->LoadAssetAsync<Sprite>("body-fire");
        ASSERT_TRUE(Await(first));
        // Holding the old sprite keeps its address in use, so the comparison with the new one
        // further down cannot be misled by memory used again.
        const std::shared_ptr<Sprite> old = first.Result();
        ASSERT_NE(old, nullptr) << first.Error();
        system->Release(first);
        auto unload = system->UnloadUnusedAssetsAsync();
        ASSERT_TRUE(_loop.RunUntil([&] { return unload.IsCompleted(); }, 10));
        // The taking back is only tested if the bundles were really unloaded first.
        ASSERT_TRUE(system->LoadedBundles().empty()) << c.Name;
        _loop.StepFrames(c.Frames);
        c.Change(Persistent() / ContentSystem::CACHE_FOLDER / "cards.bundle");
        // Taken after the first load, so the differences below leave out what that load cost.
        const int reads = system->BundleReads();
        const int downloads = system->BundleDownloads();

        auto again = system->LoadAssetAsync<Sprite>("body-fire");
        ASSERT_TRUE(Await(again));
        ASSERT_EQ(again.Status(), ContentStatus::Succeeded) << c.Name << ": " << again.Error();
        EXPECT_EQ(system->BundleReads() - reads, c.Reads) << c.Name;
        EXPECT_EQ(system->BundleDownloads() - downloads, c.Downloads) << c.Name;
        // Even when the read is taken back, the load makes a new sprite. The old one was released
        // and stays so, since code that still holds it must not see it come back into use.
        EXPECT_NE(again.Result(), old) << c.Name;
        EXPECT_TRUE(system->IsReleased(old.get())) << c.Name;
        EXPECT_FALSE(system->IsReleased(again.Result().get())) << c.Name;
        EXPECT_EQ(again.Result()->GetTexture()->Pixels().size(), 8u * 4u * 4u) << c.Name;
        // A picture still shown is shared by the read taken back, not made twice.
        if (c.Reads == 0) EXPECT_EQ(old->GetTexture(), again.Result()->GetTexture()) << c.Name;
        const auto loaded = system->LoadedBundles();
        // The bundle must be listed exactly once, whether it was taken back or read again.
        EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "cards"), 1) << c.Name;
    }
}

// Waits on an operation while holding its handle, as the content's callers do.
Task<bool> WaitFor(ContentHandle handle) { co_return co_await handle.Completion(); }

// The content system goes (the application quits) while operations still run: whoever waits on one ends
// canceled instead of waiting for good, and the wait and the operation are freed together (the sanitizer
// build reports any leak); the system's own runs unwind later without touching it.
TEST_F(ContentSystemTest, SystemGoneWhileOperationsRun_TheirWaitsEndCanceled) {
    auto system = MakeSystem();
    Initialize(*system);
    // Keeps the load of this key running past the end of the system.
    system->HoldKeyForFrames("body-fire", 5);
    std::vector<Task<bool>> waits;
    // A lookup, a load and a size request are different kinds of operation. Each handle is moved
    // into a waiting coroutine, so nothing but the wait holds it.
    waits.push_back(WaitFor(system->LoadResourceLocationsAsync("grey", "material")));
    waits.push_back(WaitFor(system->LoadAssetAsync<Sprite>("body-fire")));
    waits.push_back(WaitFor(system->GetDownloadSizeAsync("sprite-card-body")));
    for (const auto& wait : waits) ASSERT_TRUE(wait.IsPending());
    system.reset();
    // Checked without stepping the loop in between: the waits have to end while the system is
    // being destroyed and not some frames later.
    for (const auto& wait : waits) EXPECT_TRUE(wait.IsCanceled());
    // Gives the system's own coroutines the frames they need to unwind. They outlive the system
    // here, so any use of it would be reported by a sanitizer.
    _loop.StepFrames(10);
}

// Released while it runs, then the system goes: the load is still the system's to end, so its waiter resumes.
TEST_F(ContentSystemTest, ReleasedRunningLoad_SystemGone_TheWaitEndsCanceled) {
    auto system = MakeSystem();
    Initialize(*system);
    system->HoldKeyForFrames("body-fire", 5);
    ContentHandle load = system->LoadAssetAsync<Sprite>("body-fire");
    Task<bool> wait = WaitFor(load);
    // One step lets the load get under way before it is released.
    _loop.Step();
    // After this the load is no longer among the live handles, yet the wait is still pending. A
    // system that ended only its live handles would leave the wait hanging.
    system->Release(load);
    ASSERT_TRUE(wait.IsPending());
    system.reset();
    EXPECT_TRUE(wait.IsCanceled());
    // The handle held by the test must be done too, so code that polls it does not wait for good.
    EXPECT_TRUE(load.IsDone());
    _loop.StepFrames(10);
}

TEST_F(ContentSystemTest, SystemGoneWhileTheInitialisationALoadStartedRuns_TheWaitEndsCanceled) {
    // Slows the served answers, so that the catalogue is still on its way after the 3 frames
    // stepped below.
    _media.SetThrottle(8, 0.5);
    auto system = MakeSystem();
    // The system was never initialised, so the load waits for an initialisation it started itself.
    // Canceling has to reach the caller through both.
    Task<bool> wait = WaitFor(system->LoadAssetAsync<Sprite>("body-fire"));
    _loop.StepFrames(3);
    ASSERT_TRUE(wait.IsPending());
    system.reset();
    EXPECT_TRUE(wait.IsCanceled());
    _loop.StepFrames(10);
}

// Catalogues as they come, odd ones too: members in any order and repeated, texts with escapes, members and
// top-level fields nobody reads, numbers of every kind, and every error, which is the parsed tree's.
TEST(ContentCatalogTest, EveryCatalogueReadsAsItsParsedTreeSays) {
    // A digest is accepted as 64 lowercase hex digits. The same length in capitals is refused in
    // one of the cases below.
    const std::string d(64, 'a');
    // One bundle with a label and one without. The second shows that missing labels and
    // dependencies are written back as empty lists.
    const std::string b = R"({"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":["all"]})";
    const std::string c = R"({"name":"c","file":"c.bundle","bytes":2,"sha256":")" + d + R"("})";
    // The JSON escape inside is kept as two characters here, and ToJson writes it the same way, so
    // the key can be found again in the output.
    const std::string longKey = std::string(3000, 'k') + "\\t" + std::string(3000, 'q');
    // The outcome is "ok " with the catalogue written back, or "error: " with the message. Writing
    // back puts the members into a fixed order and leaves out those that were not read.
    struct Case {
        std::string text;
        std::string outcome;
    };
    // The byte count must be a whole number from 0 to the signed 64-bit maximum:
    // 9223372036854775807 passes, while 18446744073709551615 is refused, as is 1.0 because it is
    // written as a fraction. Repeated members go by their last value, so labels ["x"] followed by
    // ["y","z"] leave y and z, and an empty second list of bundles leaves none.
    const Case cases[] = {
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"sprite","bundle":"b"}]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b.bundle\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[\"all\"],\"dependencies\":[]}],\"assets\":[{\"key\":\"k\",\"type\":\"sprite\",\"bundle\":\"b\"}]}"},
        {R"({"assets":[{"type":"sprite","bundle":"b","key":"a\"\u00e9"}],"v":[{"bundles":3}],"bundles":[)" + b + "]}", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b.bundle\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[\"all\"],\"dependencies\":[]}],\"assets\":[{\"key\":\"a\\\"\u00e9\",\"type\":\"sprite\",\"bundle\":\"b\"}]}"},
        {R"({"bundles":[{"labels":[],"dependencies":["c"],"x":{"name":"z"},"bytes":0,"sha256":")" + d + R"(","file":"f","name":"b"},{"name":"c","file":"g","bytes":9223372036854775807,"sha256":")" + d + R"("}],"assets":[{"key":")" + longKey + R"(","type":"t","bundle":"c","n":[1,{"key":"no"}]}]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"f\",\"bytes\":0,\"sha256\":\"") + d + "\",\"labels\":[],\"dependencies\":[\"c\"]},{\"name\":\"c\",\"file\":\"g\",\"bytes\":9223372036854775807,\"sha256\":\"" + d + "\",\"labels\":[],\"dependencies\":[]}],\"assets\":[{\"key\":\"<long>\",\"type\":\"t\",\"bundle\":\"c\"}]}"},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"x","type":"sprite","bundle":"b","key":"k"}]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b.bundle\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[\"all\"],\"dependencies\":[]}],\"assets\":[{\"key\":\"k\",\"type\":\"sprite\",\"bundle\":\"b\"}]}"},
        {R"({"bundles":[{"name":"x","name":"b","file":"b","bytes":1,"sha256":")" + d + R"("}],"assets":[]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[],\"dependencies\":[]}],\"assets\":[]}"},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"bytes":2,"sha256":")" + d + R"("}],"assets":[]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b\",\"bytes\":2,\"sha256\":\"") + d + "\",\"labels\":[],\"dependencies\":[]}],\"assets\":[]}"},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + d + R"(","labels":["x"],"labels":["y","z"]}],"assets":[]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[\"y\",\"z\"],\"dependencies\":[]}],\"assets\":[]}"},
        {R"({"bundles":[],"assets":[],"assets":[{"key":"k","type":"t","bundle":"none"}]})", std::string("error: asset 'k' names the unknown bundle 'none'")},
        // Each asset's bundle is checked, the same as the asset's before it or not, an empty name too.
        {R"({"bundles":[)" + b + "," + c + R"(],"assets":[{"key":"k1","type":"t","bundle":"b"},{"key":"k2","type":"t","bundle":"c"},{"key":"k3","type":"t","bundle":"b"},{"key":"k4","type":"t","bundle":"bb"}]})", std::string("error: asset 'k4' names the unknown bundle 'bb'")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k1","type":"t","bundle":"b"},{"key":"k2","type":"t","bundle":"b"},{"key":"k3","type":"t","bundle":"B"}]})", std::string("error: asset 'k3' names the unknown bundle 'B'")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"t","bundle":""}]})", std::string("error: asset 'k' names the unknown bundle ''")},
        {R"({"bundles":[)" + b + "," + c + R"(],"assets":[{"key":"k1","type":"t","bundle":"c"},{"key":"k2","type":"t","bundle":"b"},{"key":"k3","type":"t","bundle":"c"}]})", std::string("ok {\"bundles\":[{\"name\":\"b\",\"file\":\"b.bundle\",\"bytes\":1,\"sha256\":\"") + d + "\",\"labels\":[\"all\"],\"dependencies\":[]},{\"name\":\"c\",\"file\":\"c.bundle\",\"bytes\":2,\"sha256\":\"" + d + "\",\"labels\":[],\"dependencies\":[]}],\"assets\":[{\"key\":\"k1\",\"type\":\"t\",\"bundle\":\"c\"},{\"key\":\"k2\",\"type\":\"t\",\"bundle\":\"b\"},{\"key\":\"k3\",\"type\":\"t\",\"bundle\":\"c\"}]}"},
        {R"({"bundles":[)" + b + R"(],"bundles":[],"assets":[]})", std::string("ok {\"bundles\":[],\"assets\":[]}")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1.0,"sha256":")" + d + R"("}],"assets":[]})", std::string("error: bundle 'b' has no valid 'bytes'")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":18446744073709551615,"sha256":")" + d + R"("}],"assets":[]})", std::string("error: bundle 'b' has no valid 'bytes'")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + d + R"(","labels":null}],"assets":[]})", std::string("error: 'labels' is not a list")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + d + R"(","labels":["all",3]}],"assets":[]})", std::string("error: 'labels' holds something other than texts")},
        {R"({"bundles":[{"name":"b","file":7,"bytes":1,"sha256":")" + d + R"("}],"assets":[]})", std::string("error: 'file' is missing or not a text")},
        {R"({"bundles":[{"name":"b","bytes":1,"sha256":")" + d + R"("}],"assets":[]})", std::string("error: 'file' is missing or not a text")},
        {R"({"bundles":[{"name":"b","file":"b","sha256":")" + d + R"("}],"assets":[]})", std::string("error: bundle 'b' has no valid 'bytes'")},
        {R"({"bundles":[)" + b + "," + b + R"(],"assets":[]})", std::string("error: bundle 'b' is listed twice")},
        {R"({"bundles":[)" + b + R"(,3],"assets":[]})", std::string("error: a bundle is not an object")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"t","bundle":"b"},"x"]})", std::string("error: an asset is not an object")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":null,"bundle":"b"}]})", std::string("error: 'type' is missing or not a text")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + std::string(64, 'A') + R"("}],"assets":[]})", std::string("error: bundle 'b' has no valid 'sha256'")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"t","bundle":"b"}]} x)", std::string("error: not JSON: extra data")},
        {R"({"bundles":[)" + b + R"(],"assets":{}})", std::string("error: 'bundles' and 'assets' must be lists")},
        {R"({"bundles":[)" + b + R"(]})", std::string("error: 'bundles' and 'assets' must be lists")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"t","bundle":"b","deep":)" + std::string(40, '[') + std::string(40, ']') + "}]}", std::string("error: not JSON: too deep")},
        {R"({"bundles":[)" + b + R"(],"assets":[{"key":"k","type":"t","bundle":"b"}])", std::string("error: not JSON: incomplete JSON")},
        {"", std::string("error: not JSON: incomplete JSON")},
    };
    // One comparison covers both results, so a case that should fail but parses shows the
    // catalogue it gave.
    for (const Case& c : cases) {
        std::string error;
        const auto catalog = ContentCatalog::Parse(c.text, error);
        std::string outcome = catalog ? "ok " + catalog->ToJson() : "error: " + error;
        // The long key, written back as it came, is named short here.
        if (const auto at = outcome.find(longKey); at != std::string::npos) outcome.replace(at, longKey.size(), "<long>");
        EXPECT_EQ(outcome, c.outcome) << c.text.substr(0, 300);
    }
}

// The catalogue is read while it is parsed: member names written with escapes, look-alike members at other
// depths, repeated members and lists, values of every wrong kind, syntax errors after a wrong member, and
// nesting at the parser's limit all end as a walk of the parsed tree would end them.
TEST(ContentCatalogTest, ReadingWhileParsingEndsAsTheTreeWould) {
    const std::string d(64, 'a');
    // The same form as in the test above, with outcomes written as raw strings to spare the
    // escapes.
    struct Case {
        std::string text;
        std::string outcome;
    };
    // A wrong value is not reported at once, since a later repeat may replace it and a later
    // syntax error outweighs it: {"name":3} with a stray comma at the end of the text gives the
    // syntax error and not the one about the name. Numbers nobody reads may overflow, so
    // "n":1e999999 passes, while "bytes":1e2 is refused although it equals 100. For -0 the count
    // is 0 and accepted.
    const Case cases[] = {
        // Member names are compared unescaped, at every level.
        {R"({"bundl\u0065s":[{"n\u0061me":"b","file":"b","bytes":1,"sha\u00325\u0036":")" + d + R"(","lab\u0065ls":["\u0061ll"]}],"\u0061ssets":[{"k\u0065y":"k\u0041","typ\u0065":"t","bundl\u0065":"\u0062"}]})", R"(ok {"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + d + R"(","labels":["all"],"dependencies":[]}],"assets":[{"key":"kA","type":"t","bundle":"b"}]})"},
        // Look-alike members inside other members are nobody's.
        {R"({"name":"x","bytes":-1,"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","meta":{"name":7,"bytes":"x","labels":3,"bundles":[1]},"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b","more":{"key":7,"assets":{}}}],"x":{"assets":3}})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[],"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[["all"]]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'labels' holds something other than texts)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":{"0":"all"}}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'labels' is not a list)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[3],"labels":["all"]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":["all"],"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":["all"],"labels":[true]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'labels' holds something other than texts)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","dependencies":[{"name":"b"}]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'dependencies' holds something other than texts)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","dependencies":"b"}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'dependencies' is not a list)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","dependencies":["b"]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[],"dependencies":["b"]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":null,"file":"b","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'name' is missing or not a text)")},
        {std::string(R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":123}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"), std::string(R"(error: 'sha256' is missing or not a text)")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":[")" + d + R"("]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'sha256' is missing or not a text)")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":"1","sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":true,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":{},"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":-0,"sha256":")" + d + R"("}],"assets":[]})", R"(ok {"bundles":[{"name":"b","file":"b","bytes":0,"sha256":")" + d + R"(","labels":[],"dependencies":[]}],"assets":[]})"},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1e2,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":-9223372036854775808,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":-9223372036854775809,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b","bytes":99999999999999999999999999,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b\"q","file":"b","sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b"q' has no valid 'bytes')")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("},{"name":"\u0062","file":"c","bytes":2,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", std::string(R"(error: bundle 'b' is listed twice)")},
        // A syntax error anywhere outweighs what the text says before it.
        {std::string(R"({"bundles":[{"name":3}],"assets":[],})"), std::string(R"(error: not JSON: syntax error)")},
        {std::string(R"({"bundles":3,"assets":[{"key":"k","type":"t","bundle":"b"}] "x":1})"), std::string(R"(error: not JSON: syntax error)")},
        {std::string(R"({"bundles":[],"assets":[],"n":1e999999})"), std::string(R"(ok {"bundles":[],"assets":[]})")},
        {std::string("{\"bundles\":[],\"assets\":[],\"n\":\"\xff\"}"), std::string(R"(error: not JSON: syntax error)")},
        {std::string(R"({"bundles":[],"assets":[],"n":"\x"})"), std::string(R"(error: not JSON: syntax error)")},
        {std::string(R"({"bundles":[],"assets":[],"n":"\ud800"})"), std::string(R"(error: not JSON: syntax error)")},
        {std::string(R"({"bundles":[],"assets":[]} // note)"), std::string(R"(error: not JSON: extra data)")},
        {R"([{"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]}])", std::string(R"(error: not a JSON object)")},
        {std::string(R"("bundles")"), std::string(R"(error: not a JSON object)")},
        {std::string(R"(3)"), std::string(R"(error: not a JSON object)")},
        {std::string(R"(null)"), std::string(R"(error: not a JSON object)")},
        {std::string(R"({"bundles":{},"assets":[]})"), std::string(R"(error: 'bundles' and 'assets' must be lists)")},
        {std::string(R"({"bundles":[],"assets":null})"), std::string(R"(error: 'bundles' and 'assets' must be lists)")},
        {std::string(R"({"bundles":"[]","assets":[]})"), std::string(R"(error: 'bundles' and 'assets' must be lists)")},
        {std::string(R"({"bundles":[],"bundles":{},"assets":[]})"), std::string(R"(error: 'bundles' and 'assets' must be lists)")},
        {std::string(R"({"assets":"x","bundles":[],"assets":[]})"), std::string(R"(ok {"bundles":[],"assets":[]})")},
        // A repeated list is read as its last occurrence: what the first held is gone.
        {R"({"bundles":[3,{"name":1}],"assets":[7],"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}]})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[],"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b"}],"assets":["x"]})", std::string(R"(error: an asset is not an object)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","key":7,"type":"t","bundle":"b"}]})", std::string(R"(error: 'key' is missing or not a text)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":7,"key":"k","type":"t","bundle":"b"}]})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[],"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"":"k","type":"t","bundle":"b"}]})", std::string(R"(error: 'key' is missing or not a text)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[[{"key":"k","type":"t","bundle":"b"}]]})", std::string(R"(error: an asset is not an object)")},
        {R"({"bundles":[[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}]],"assets":[]})", std::string(R"(error: a bundle is not an object)")},
        // Nesting up to the limit in members nobody reads, and one past it.
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b","deep":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}]})", R"(ok {"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[],"dependencies":[]}],"assets":[{"key":"k","type":"t","bundle":"b"}]})"},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"("}],"assets":[{"key":"k","type":"t","bundle":"b","deep":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}]})", std::string(R"(error: not JSON: too deep)")},
        {R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + d + R"(","labels":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}],"assets":[]})", std::string(R"(error: 'labels' holds something other than texts)")},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto catalog = ContentCatalog::Parse(c.text, error);
        // The text is cut to 300 characters to keep a failure readable.
        EXPECT_EQ(catalog ? "ok " + catalog->ToJson() : "error: " + error, c.outcome) << c.text.substr(0, 300);
    }
}

// Bundles with what they need: depth first, each once in first-seen order, through shared dependencies and a cycle.
TEST(ContentCatalogTest, BundlesComeWithTheirDependenciesEachOnce) {
    const std::string d(64, 'a');
    // Labels and dependencies are passed as the inside of a JSON list, quotes included, so an
    // empty text gives an empty list.
    auto bundle = [&](const std::string& name, const std::string& labels, const std::string& dependencies) {
        return R"({"name":")" + name + R"(","file":"f","bytes":1,"sha256":")" + d + R"(","labels":[)" + labels +
               R"(],"dependencies":[)" + dependencies + "]}";
    };
    std::string error;
    // The dependencies are a to c, b to c and a, c to e, d to b, and e back to c, which closes a
    // cycle. Label x stands on a and b, label y on b and d.
    const auto catalog = ContentCatalog::Parse(
        R"({"bundles":[)" + bundle("a", R"("x")", R"("c")") + "," + bundle("b", R"("x","y")", R"("c","a")") + "," +
            bundle("c", "", R"("e")") + "," + bundle("d", R"("y")", R"("b")") + "," + bundle("e", "", R"("c")") +
            R"(],"assets":[]})",
        error);
    ASSERT_TRUE(catalog) << error;
    // The names are single letters, so joining them shows the order and any repeat at a glance.
    auto names = [](const std::vector<const ContentBundleInfo*>& bundles) {
        std::string text;
        for (const ContentBundleInfo* bundle : bundles) text += bundle->Name;
        return text;
    };
    // From a the walk goes to c and on to e, whose dependency c is already there, so it ends
    // instead of circling. Then b follows, with both of its dependencies seen: a, c, e, b.
    EXPECT_EQ(names(catalog->BundlesOfLabel("x")), "aceb");
    // The order of the labels decides. Label y starts with b, which brings c, e and then a, and d
    // comes after them; label x adds nothing new.
    EXPECT_EQ(names(catalog->BundlesOfLabels({"y", "x"})), "bcead");
    // A label given twice changes nothing, as its bundles have been seen by then.
    EXPECT_EQ(names(catalog->BundlesOfLabels({"x", "x"})), "aceb");
    EXPECT_EQ(names(catalog->BundlesOfLabel("none")), "");
    EXPECT_EQ(names(catalog->WithDependencies(*catalog->FindBundle("d"))), "dbcea");
    // A copy of a bundle, outside the catalogue, starts the walk the same way.
    const ContentBundleInfo copy = *catalog->FindBundle("e");
    const auto found = catalog->WithDependencies(copy);
    // The catalogue's own e is reached again through c and left out, so bundles are told apart by
    // name and not by address.
    EXPECT_EQ(names(found), "ec");
    // The result holds plain pointers and starts with the very object passed in. The caller has to
    // keep that object alive for as long as the list is used.
    EXPECT_EQ(found.front(), &copy);
}

TEST(ContentCatalogTest, RefusesMalformedCatalogues) {
    const std::string digest(64, 'a');
    // A valid catalogue with room for more members at the end of its only bundle, so a case
    // differs from a good one just in what it adds.
    auto bundle = [&](const std::string& extra) {
        return R"({"bundles":[{"name":"b","file":"b.bundle","bytes":1,"sha256":")" + digest + R"(","labels":["all"])" + extra +
               R"(}],"assets":[]})";
    };
    struct Case {
        std::string Text;
        bool Valid;
    };
    // Each refused text breaks one rule: a top level that is a list, a digest of two characters, a
    // negative size, a dependency or a bundle that is not listed, or an asset whose text is
    // missing or a number. The valid ones beside them show that the rest of the same text is
    // accepted.
    const Case cases[] = {
        {bundle(""), true},
        {"[]", false},
        {R"({"bundles":[],"assets":[]})", true},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":"ab","labels":["all"]}],"assets":[]})", false},
        {R"({"bundles":[{"name":"b","file":"b","bytes":-1,"sha256":")" + digest + R"(","labels":["all"]}],"assets":[]})", false},
        // Outside "all": fetched only through its own label (another language's fonts).
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + digest + R"(","labels":["x"]}],"assets":[]})", true},
        {bundle(R"(,"dependencies":["missing"])"), false},
        {R"({"bundles":[],"assets":[{"key":"k","type":"sprite","bundle":"none"}]})", false},
        // An asset needs its three texts, in any order.
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + digest + R"(","labels":["all"]}],"assets":[{"bundle":"b","type":"sprite","key":"k"}]})", true},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + digest + R"(","labels":["all"]}],"assets":[{"key":"k","bundle":"b"}]})", false},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + digest + R"(","labels":["all"]}],"assets":[{"key":7,"type":"sprite","bundle":"b"}]})", false},
        {R"({"bundles":[{"name":"b","file":"b","bytes":1,"sha256":")" + digest + R"(","labels":["all"]}],"assets":[{"key":"k","type":"sprite"}]})", false},
    };
    for (const Case& item : cases) {
        std::string error;
        // Only whether the text is accepted counts here; the exact messages are compared in the
        // tests above.
        EXPECT_EQ(ContentCatalog::Parse(item.Text, error).has_value(), item.Valid) << item.Text << " " << error;
    }
    // A plain name has no slash or backslash, is not empty and is neither "." nor "..". Such a
    // name joined to a folder stays directly inside it.
    for (const char* name : {"../x", "a/b", "..", ".", "", "a\\b"}) EXPECT_FALSE(ContentCatalog::IsPlainFileName(name)) << name;
    // Dots, digits and hyphens within a name are fine, so the check does not turn away ordinary
    // bundle files.
    EXPECT_TRUE(ContentCatalog::IsPlainFileName("cards-1.bundle"));
}

}  // namespace
