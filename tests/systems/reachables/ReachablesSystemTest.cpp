/*
 * Runs the whole reachables system against the fixture's media server and a cache folder on disk.
 * Each start of the client is a Run: it reads the device settings, initializes the system, is
 * prepared, downloads texts and then videos, and is disposed at the end of its scope. Successive
 * runs in a test share the data folder and the server, so a later one meets the files, manifests
 * and selection the former left. Tests change the server or the disk between runs, then compare
 * the file tree, the request counts, which add up over the whole test, and the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "MediaServerFixture.h"
#include "platform/engine/Engine.h"
#include "platform/secrets/SecretBackends.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/reachables/utils/ReachablesPersistance.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::DeviceSettings;
using Core::Systems::Persistance::PersistanceSystem;
using Logic::ReachablesSystem;
using Logic::Filter::ReachablesFilterData;
using Utils::MediaType;

// Given to the preparation as its filter. The first start keeps this card's "-1-full" video, while
// its "-2-full" video and the other card's are left for downloads on demand.
constexpr const char* FEATURED = "1234567890123";

// Every file the first start keeps with the stand-in's media tree: English texts, the first video
// variant (its sample plays), its screens and the featured card's first full video.
const std::set<std::string> FIRST_START_TREE = {
    "reachables-selection.json",
    "text/",
    "text/en-en/",
    "text/en-en/reachables-manifest.json",
    "text/en-en/Localization/",
    "text/en-en/Localization/localization-adventure-en-en.json",
    "text/en-en/Localization/localization-auth-en-en.json",
    "text/en-en/Localization/localization-card-info-en-en.json",
    "text/en-en/Localization/localization-collection-en-en.json",
    "text/en-en/Localization/localization-common-en-en.json",
    "text/en-en/Localization/localization-dashboard-en-en.json",
    "text/en-en/Localization/localization-entity-en-en.json",
    "text/en-en/Localization/localization-error-en-en.json",
    "text/en-en/Localization/localization-inventory-en-en.json",
    "text/en-en/Localization/localization-mission-en-en.json",
    "text/en-en/Localization/localization-play-en-en.json",
    "text/en-en/Localization/localization-profile-en-en.json",
    "text/en-en/Localization/localization-shop-en-en.json",
    "video/",
    "video/2x-hd-mp4/",
    "video/2x-hd-mp4/reachables-manifest.json",
    "video/2x-hd-mp4/Cards/",
    "video/2x-hd-mp4/Cards/1234567890123-1-full-opaque.webm",
    "video/2x-hd-mp4/Screens/",
    "video/2x-hd-mp4/Screens/defeat-opaque.webm",
    "video/2x-hd-mp4/Screens/intro-opaque.webm",
    "video/2x-hd-mp4/Screens/menu-opaque.webm",
    "video/2x-hd-mp4/Screens/outro-opaque.webm",
    "video/2x-hd-mp4/Screens/shop-opaque.webm",
    "video/2x-hd-mp4/Screens/ui-blast-sa-draw-of-fate-1.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-draw-of-fate-2.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-draw-of-fate-3.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-drone-command-1.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-drone-command-2.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-drone-command-3.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-fireball-1.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-fireball-2.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-fireball-3.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-gravitational-wave-1.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-gravitational-wave-2.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-gravitational-wave-3.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-hack-1.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-hack-2.mp4",
    "video/2x-hd-mp4/Screens/ui-blast-sa-hack-3.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-bronze.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-champion.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-diamond.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-gold.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-platinum.mp4",
    "video/2x-hd-mp4/Screens/ui-rank-up-silver.mp4",
    "video/2x-hd-mp4/Screens/victory-opaque.webm",
};

// Serves as a prefix both for paths on the server and for paths below the cache root, as the two
// share one layout. It ends in a slash, so names are appended directly.
const std::string HD = "video/2x-hd-mp4/";

class ReachablesSystemTest : public MediaServerFixture {
protected:
    // One run of the client over the same data folder.
    struct Run {
        // The settings are read to the end before the system starts, because the choice of the
        // texts waits for them. The test object is used by reference, so a Run has to end before
        // its fixture does.
        explicit Run(ReachablesSystemTest& test)
            : Credentials("dev1",
                          [data = test.DataFolder()] {
                              return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
                          }),
              Store(Credentials, test.DataFolder().string(), "dev1"),
              System(test._config, test._compatibility, Store) {
            auto read = Store.ReadDeviceSettingsAsync();
            test.Finish(read);
            System.Initialize();
        }
        // Disposes the system while the store and the credentials still exist. Members go in
        // reverse order of declaration, so System, declared last, is also destroyed first.
        ~Run() { System.Dispose(); }
        CredentialStore Credentials;
        PersistanceSystem Store;
        ReachablesSystem System;
    };

    ReachablesSystemTest() {
        // Points the system at the fixture's server; this must stand before a Run is built, which
        // takes the config over from here.
        _config.ReachablesFormat = Endpoint();
        // Slowed transfers stay open long enough to overlap, which the lower bound on the peak of
        // parallel transfers relies on.
        Media().SetThrottle(64, 0.001);
    }

    // Gives the size left to download, 0 when nothing is missing and -1 when the system reports a
    // failed preparation. The -2 is this helper's own mark for a task that did not succeed, so the
    // two kinds of failure stay apart.
    float Prepare(Run& run) {
        auto task = run.System.PrepareAsync(ReachablesFilterData{{FEATURED}});
        EXPECT_TRUE(Finish(task, 60000));
        return task.IsSucceeded() ? task.Result() : -2.0f;
    }
    // False covers both a task that did not succeed and a download that ended with failures; tests
    // that care look at the log or the files.
    bool DownloadType(Run& run, MediaType type) {
        auto task = run.System.DownloadMediaTypeAsync(type);
        EXPECT_TRUE(Finish(task, 60000));
        return task.IsSucceeded() && task.Result();
    }
    // The sign-in sequence: prepare, texts, videos.
    void Start(Run& run) {
        // A failed preparation ends this helper at once, so no download is tried on an unprepared
        // system.
        ASSERT_GE(Prepare(run), 0.0f);
        EXPECT_TRUE(DownloadType(run, MediaType::Text));
        EXPECT_TRUE(DownloadType(run, MediaType::Video));
    }
    static boost::json::object Json(const std::filesystem::path& file) { return boost::json::parse(Read(file)).as_object(); }
    // Read from the fixture folder and not from the server, so it gives the unchanged manifest
    // whatever a test has served since.
    std::string ServedManifestText(const std::string& discriminant = "2x-hd-mp4") const {
        return Read(::VMR::Standin::FixturesDir() / "media" / "video" / discriminant / "reachables-manifest.json");
    }
    // The served video manifest with one change applied to its JSON.
    void ServeVideoManifest(const std::function<void(boost::json::object&)>& change) {
        // Each call begins with the unchanged manifest, so changes from an earlier call are lost
        // unless the new function applies them again.
        auto manifest = boost::json::parse(ServedManifestText()).as_object();
        change(manifest);
        Media().Put(HD + "reachables-manifest.json", boost::json::serialize(manifest));
    }
    // Returns a reference into the given manifest, so edits land in it directly. It takes the
    // first catalog by position and relies on that being Screens.
    static boost::json::object& Screens(boost::json::object& manifest) {
        return manifest["Catalogs"].as_array()[0].as_object()["Content"].as_object();
    }
    // Counts a fixed sample of the files: 6 screens, 13 localization texts and 1 card video, so a
    // complete first start gives 20. The ui-blast and ui-rank-up videos are left out, and requests
    // for them do not move this number.
    size_t FileRequests() {
        size_t count = 0;
        for (const auto* file : {"intro", "outro", "menu", "shop", "victory", "defeat"})
            count += Media().Count(HD + "Screens/" + file + "-opaque.webm");
        for (const auto& entry : FIRST_START_TREE)
            if (entry.starts_with("text/en-en/Localization/localization-")) count += Media().Count(entry);
        return count + Media().Count(HD + "Cards/1234567890123-1-full-opaque.webm");
    }

    // These belong to the fixture and not to a Run, because the system is handed the config and
    // the compatibility service and is destroyed before them.
    Core::Systems::Network::NetworkConfig _config;
    Platform::Engine _engine{Loop().Loop()};
    Core::Systems::Video::VideoCompatibilityService _compatibility;
};

// Follows one start through its states: prepared but with nothing to use, texts ready, then
// everything ready. Both media types are needed before the system as a whole is ready.
TEST_F(ReachablesSystemTest, FirstStartDownloadsWhatTheSelectionKeepsInTheCacheLayout) {
    Run run(*this);
    const float total = Prepare(run);
    EXPECT_GT(total, 0.0f);
    EXPECT_TRUE(run.System.MustDownload());
    // The total from the preparation splits into the two media types without a remainder, so it
    // can serve as the base of a common progress value.
    EXPECT_FLOAT_EQ(run.System.SizeOf(MediaType::Text) + run.System.SizeOf(MediaType::Video), total);
    EXPECT_FALSE(run.System.IsMediaTypeReady(MediaType::Text));
    // The file is known and selected, but until its type is downloaded the local path is empty;
    // callers must treat an empty path as not there.
    EXPECT_EQ(run.System.GetTextLocalPath("localization-common-en-en"), "");

    std::vector<float> progress;
    EXPECT_TRUE(DownloadType(run, MediaType::Text));
    EXPECT_TRUE(run.System.IsMediaTypeReady(MediaType::Text));
    EXPECT_FALSE(run.System.IsReady());
    auto videos = run.System.DownloadMediaTypeAsync(MediaType::Video, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(Finish(videos, 60000));
    EXPECT_TRUE(videos.Result());
    EXPECT_TRUE(run.System.IsReady());
    EXPECT_TRUE(Logged("ReachablesSystem | All reachables downloaded, system is ready!"));
    EXPECT_TRUE(Logged("ReachablesSystem | Reachables download of Video ended with success."));
    EXPECT_FALSE(progress.empty());
    // The last report must be exactly 1, not merely close to it, so a listener may take it as the
    // end.
    EXPECT_EQ(progress.back(), 1.0f);

    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
    EXPECT_EQ(Read(run.System.GetVideoLocalPath("intro")), Read(::VMR::Standin::FixturesDir() / "media" / HD /
                                                                 "Screens" / "intro-opaque.webm"));
    // A file of the manifest that the filter did not select still has a remote path, while its
    // local path is empty. That lets it be shown from the server before it is cached.
    EXPECT_EQ(run.System.GetVideoRemotePath("9876543210987-1-full"),
              Endpoint() + "/" + HD + "Cards/9876543210987-1-full-opaque.webm");
    EXPECT_EQ(run.System.GetVideoLocalPath("9876543210987-1-full"), "");

    // The local manifest lists only what is on disk; the selection remembers the video variant only.
    const auto manifest = Json(Root() / HD / "reachables-manifest.json");
    EXPECT_EQ(manifest.at("MediaType").as_string(), "Video");
    EXPECT_EQ(manifest.at("Catalogs").as_array().size(), 2u);
    const auto selection = Json(Root() / "reachables-selection.json").at("Selections").as_object();
    EXPECT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection.at("Video").at("ManifestDiscriminant").as_string(), "2x-hd-mp4");
    // The stored checksum is that of the library's video shelf, not of the manifest.
    EXPECT_EQ(selection.at("Video").at("Checksum").as_string(), "video-shelf-1");

    EXPECT_EQ(Media().LastHeaders("reachables-library.json").Get("Cache-Control"), std::optional<std::string>("must-revalidate"));
    EXPECT_EQ(Media().LastHeaders(HD + "reachables-manifest.json").Get("Cache-Control"),
              std::optional<std::string>("must-revalidate"));
    // At most four transfers may run at once, and at least two must have done so, which rules out
    // a download one file after the other.
    EXPECT_LE(Media().PeakTransfers(), 4u);
    EXPECT_GE(Media().PeakTransfers(), 2u);
    EXPECT_EQ(FileRequests(), 20u);
    EXPECT_EQ(Media().Count(HD + "Cards/1234567890123-2-full-opaque.webm"), 0u);
    EXPECT_EQ(Media().Count(HD + "Screens/opening-chest.webm"), 0u);
}

// Compares the second start by requests and by files: what is on disk must be recognized from the
// stored manifest and selection.
TEST_F(ReachablesSystemTest, SecondStartWithNothingChangedDownloadsNothing) {
    {
        Run first(*this);
        Start(first);
    }
    // Taken after the first run has been disposed, so the difference below belongs to the second
    // run alone.
    const size_t before = Media().Count();
    Run second(*this);
    EXPECT_EQ(Prepare(second), 0.0f);
    EXPECT_FALSE(second.System.MustDownload());
    EXPECT_TRUE(DownloadType(second, MediaType::Text));
    EXPECT_TRUE(DownloadType(second, MediaType::Video));
    // The library and the two manifests; the stored choice spares the sample test.
    EXPECT_EQ(Media().Count() - before, 3u);
    EXPECT_EQ(Media().Count("video/samples/sample-2x-hd-mp4.mp4"), 1u);
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
    EXPECT_TRUE(second.System.IsReady());
    EXPECT_NE(second.System.GetVideoLocalPath("intro"), "");
    // A media type the library does not offer downloads nothing and leaves the cache ready.
    EXPECT_FALSE(DownloadType(second, MediaType::Image));
    EXPECT_TRUE(second.System.IsReady());
    EXPECT_EQ(second.System.SizeOf(MediaType::Image), 0.0f);
}

// Covers a changed file, a dropped one and a missing one in a single restart.
TEST_F(ReachablesSystemTest, ChangesOnTheServerAndOnDiskAreMirroredOnTheNextStart) {
    {
        Run first(*this);
        Start(first);
    }
    // A changed file, a dropped one, and one deleted from the disk.
    const std::string newIntro(300, 'n');
    Media().Put(HD + "Screens/intro-opaque.webm", newIntro);
    // The record must describe the new bytes exactly, or the downloaded file would be refused for
    // its content.
    ServeVideoManifest([&](boost::json::object& manifest) {
        auto& screens = Screens(manifest);
        screens["intro"].as_object()["Checksum"] = Sha(newIntro);
        // 300 bytes are 0.0003 megabytes. The value goes through float before it is written as a
        // double, so the number in the JSON is one a float can hold without further rounding.
        screens["intro"].as_object()["SizeMegaBytes"] = static_cast<double>(static_cast<float>(newIntro.size() / 1e6));
        screens.erase("outro");
    });
    std::filesystem::remove(Root() / HD / "Screens" / "menu-opaque.webm");
    const size_t introBefore = Media().Count(HD + "Screens/intro-opaque.webm");
    const size_t filesBefore = FileRequests();

    Run second(*this);
    Start(second);
    EXPECT_EQ(Media().Count(HD + "Screens/intro-opaque.webm"), introBefore + 1);
    // Two requests: intro for its new checksum and menu for its missing file. The dropped outro
    // costs none and is deleted from the disk instead.
    EXPECT_EQ(FileRequests(), filesBefore + 2);
    EXPECT_EQ(Read(Root() / HD / "Screens" / "intro-opaque.webm"), newIntro);
    EXPECT_TRUE(std::filesystem::exists(Root() / HD / "Screens" / "menu-opaque.webm"));
    EXPECT_FALSE(std::filesystem::exists(Root() / HD / "Screens" / "outro-opaque.webm"));
    EXPECT_EQ(second.System.GetVideoLocalPath("outro"), "");
}

// The stored manifest is left as it is only when the download found nothing to change; each change the
// server made, one at a time, reaches the file.
TEST_F(ReachablesSystemTest, EachChangeTheServerMadeReachesTheStoredManifest) {
    {
        Run first(*this);
        Start(first);
    }
    const auto manifestPath = Root() / HD / "reachables-manifest.json";
    const std::string newIntro(300, 'n');
    Media().Put(HD + "Screens/intro-opaque.webm", newIntro);
    using Manifest = Structure::ReachablesManifest;
    // Serve changes the served manifest, and Check looks at the manifest that was stored after a
    // full start with it.
    struct Case {
        const char* Change;
        std::function<void(boost::json::object&)> Serve;
        std::function<void(const Manifest&)> Check;
    };
    const std::vector<Case> cases = {
        {"nothing", [](boost::json::object&) {}, [](const Manifest& stored) { EXPECT_TRUE(stored.GetReachable("outro")); }},
        {"a dropped file", [](boost::json::object& m) { Screens(m).erase("outro"); },
         [](const Manifest& stored) { EXPECT_FALSE(stored.GetReachable("outro")); }},
        {"a file's content",
         [&](boost::json::object& m) {
             auto& intro = Screens(m)["intro"].as_object();
             intro["Checksum"] = Sha(newIntro);
             intro["SizeMegaBytes"] = static_cast<double>(static_cast<float>(newIntro.size() / 1e6));
         },
         [&](const Manifest& stored) {
             ASSERT_TRUE(stored.GetReachable("intro"));
             EXPECT_EQ(stored.GetReachable("intro")->Checksum, Sha(newIntro));
         }},
    };
    // The changes pile up from case to case: the second case drops outro, and the third changes
    // intro on a manifest that still lacks outro. Each start thus differs from the last stored
    // state by one change.
    std::function<void(boost::json::object&)> served = [](boost::json::object&) {};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        // The former function is captured by value before the assignment replaces it. Capturing
        // served by reference would make the new function call itself without end.
        served = [previous = served, serve = c.Serve](boost::json::object& m) {
            previous(m);
            serve(m);
        };
        ServeVideoManifest(served);
        const std::string before = Read(manifestPath);
        {
            // The run is disposed before the manifest is read, so what is checked is the file a
            // finished client leaves behind.
            Run run(*this);
            Start(run);
        }
        auto read = Utils::ReachablesPersistance::ReadManifestAsync(MediaType::Video, "2x-hd-mp4", {});
        ASSERT_TRUE(Finish(read));
        ASSERT_TRUE(read.Result());
        c.Check(*read.Result());
        // With nothing changed the file must be the same byte for byte, which is stricter than an
        // equal list of entries.
        if (std::string(c.Change) == "nothing") EXPECT_EQ(Read(manifestPath), before);
    }
}

TEST_F(ReachablesSystemTest, AFileFailedTwiceIsPresentAfterTheRetryPasses) {
    // Two requests fail and the third is answered, so the download has to come back to the file
    // for the start to count as a success.
    Media().FailNext(HD + "Screens/shop-opaque.webm", 500, 2);
    Run run(*this);
    Start(run);
    EXPECT_EQ(Media().Count(HD + "Screens/shop-opaque.webm"), 3u);
    EXPECT_TRUE(std::filesystem::exists(Root() / HD / "Screens" / "shop-opaque.webm"));
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
}

TEST_F(ReachablesSystemTest, WrongContentIsNotKeptAndNotFetchedAgainOnDemand) {
    // The bytes do not match the checksum in the manifest. Unlike a server error this is not tried
    // again: the count stays at 1 after the download and after the request on demand.
    Media().Put(HD + "Screens/victory-opaque.webm", "not the video the manifest describes");
    Run run(*this);
    ASSERT_GE(Prepare(run), 0.0f);
    EXPECT_TRUE(DownloadType(run, MediaType::Text));
    EXPECT_FALSE(DownloadType(run, MediaType::Video));
    EXPECT_TRUE(Logged("ReachablesSystem | Reachables download of Video ended with 1 failure(s)."));
    EXPECT_FALSE(std::filesystem::exists(Root() / HD / "Screens" / "victory-opaque.webm"));
    EXPECT_EQ(run.System.GetVideoLocalPath("victory"), "");
    // The rejection is remembered for the run, and this is what lets the lazy download below
    // answer false without a request.
    EXPECT_TRUE(run.System.IsRejected(MediaType::Video, "victory"));
    EXPECT_EQ(Media().Count(HD + "Screens/victory-opaque.webm"), 1u);

    auto lazy = run.System.LazyDownloadAsync(MediaType::Video, "victory");
    ASSERT_TRUE(Finish(lazy));
    EXPECT_FALSE(lazy.Result());
    EXPECT_EQ(Media().Count(HD + "Screens/victory-opaque.webm"), 1u);
    // The media type is still in use without that file.
    EXPECT_TRUE(run.System.IsMediaTypeReady(MediaType::Video));
    EXPECT_NE(run.System.GetVideoLocalPath("intro"), "");
}

TEST_F(ReachablesSystemTest, NamesThatWouldLeaveTheCacheAreSkipped) {
    // The files are really served under these names, so if the client asked for them they would
    // arrive and appear outside their folder.
    const std::string evil = "outside";
    for (const auto* name : {"../../x", "../../../../../escaped", "..\\..\\win"})
        Media().Put(HD + "Screens/" + name, evil);
    // Adds three entries with climbing file names to a sound catalog, and a whole catalog whose
    // own name climbs. The rest of the manifest must still download completely, as the unchanged
    // tree shows.
    ServeVideoManifest([&](boost::json::object& manifest) {
        auto& screens = Screens(manifest);
        int i = 0;
        for (const auto* name : {"../../x", "../../../../../escaped", "..\\..\\win"})
            screens["evil" + std::to_string(i++)] =
                boost::json::object{{"Filename", name}, {"SizeMegaBytes", evil.size() / 1e6}, {"Checksum", Sha(evil)}};
        manifest["Catalogs"].as_array().push_back(boost::json::object{
            {"Name", "../.."}, {"Content", boost::json::object{{"e", boost::json::object{{"Filename", "e.webm"}, {"SizeMegaBytes", 1e-6}, {"Checksum", "E"}}}}}});
    });
    const auto outside = DataFolder().parent_path();
    Run run(*this);
    Start(run);
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
    EXPECT_FALSE(std::filesystem::exists(Root() / "video" / "x"));
    EXPECT_FALSE(std::filesystem::exists(Root().parent_path().parent_path().parent_path() / "escaped"));
    EXPECT_FALSE(std::filesystem::exists(outside / "escaped"));
    EXPECT_EQ(Media().Count(HD + "Screens/../../x"), 0u);
    EXPECT_TRUE(Logged("\"../../x\""));
}

// Files fetched on demand are not part of the filter's selection, so they survive later starts
// just because the stored manifest lists them.
TEST_F(ReachablesSystemTest, OnDemandFilesJoinTheFullManifestOnDiskAndSurviveTheNextStart) {
    {
        Run first(*this);
        Start(first);
        const std::string key = "9876543210987-1-full";
        // Both calls are made before the loop runs on, so the second meets the first still under
        // way. They share a single request and both succeed.
        auto one = first.System.LazyDownloadAsync(MediaType::Video, key);
        auto two = first.System.LazyDownloadAsync(MediaType::Video, key);
        ASSERT_TRUE(Finish(one));
        ASSERT_TRUE(Finish(two));
        EXPECT_TRUE(one.Result());
        EXPECT_TRUE(two.Result());
        EXPECT_EQ(Media().Count(HD + "Cards/9876543210987-1-full-opaque.webm"), 1u);
        EXPECT_NE(first.System.GetVideoLocalPath(key), "");

        // A file already on disk is checked, not fetched.
        auto again = first.System.LazyDownloadAsync(MediaType::Video, key);
        ASSERT_TRUE(Finish(again));
        EXPECT_TRUE(again.Result());
        EXPECT_EQ(Media().Count(HD + "Cards/9876543210987-1-full-opaque.webm"), 1u);

        // A key the manifest does not have gives false, with the task itself succeeding.
        auto unknown = first.System.LazyDownloadAsync(MediaType::Video, "no-such-key");
        ASSERT_TRUE(Finish(unknown));
        EXPECT_FALSE(unknown.Result());
    }
    auto expected = FIRST_START_TREE;
    expected.insert(HD + "Cards/9876543210987-1-full-opaque.webm");
    EXPECT_EQ(Tree(Root()), expected);

    // The next start, before the videos are downloaded: an on-demand fetch keeps the full list on disk.
    Run second(*this);
    // The extra card from the first run is neither missing nor in the way, so there is nothing to
    // download.
    EXPECT_EQ(Prepare(second), 0.0f);
    auto lazy = second.System.LazyDownloadAsync(MediaType::Video, "1234567890123-2-full");
    ASSERT_TRUE(Finish(lazy));
    EXPECT_TRUE(lazy.Result());
    auto read = Utils::ReachablesPersistance::ReadManifestAsync(MediaType::Video, "2x-hd-mp4", {});
    ASSERT_TRUE(Finish(read));
    ASSERT_TRUE(read.Result());
    // The list must hold files of the first start, the card fetched in the first run and the one
    // fetched just now. Writing just what this run has handled would lose the others, and the next
    // start would drop them from the cache.
    for (const auto* key : {"intro", "shop", "1234567890123-1-full", "9876543210987-1-full", "1234567890123-2-full"})
        EXPECT_TRUE(read.Result()->GetReachable(key)) << key;

    // The full video download comes after the fetch on demand and must leave that file in place.
    EXPECT_TRUE(DownloadType(second, MediaType::Video));
    expected.insert(HD + "Cards/1234567890123-2-full-opaque.webm");
    EXPECT_EQ(Tree(Root()), expected);
    EXPECT_NE(second.System.GetVideoLocalPath("1234567890123-2-full"), "");
}

// The manifest the preparation read serves the download after it only while nothing wrote the file in
// between: a file another run over the same folder fetched on demand meanwhile stays listed.
TEST_F(ReachablesSystemTest, AFileFetchedOnDemandByAnotherRunBetweenPreparationAndDownloadStaysListed) {
    {
        Run first(*this);
        Start(first);
    }
    const std::string key = "1234567890123-2-full";
    // Prepared first and left waiting, so whatever it has read of the stored manifest is outdated
    // once the other run has written the file.
    Run second(*this);
    EXPECT_EQ(Prepare(second), 0.0f);
    {
        Run other(*this);
        EXPECT_EQ(Prepare(other), 0.0f);
        auto lazy = other.System.LazyDownloadAsync(MediaType::Video, key);
        ASSERT_TRUE(Finish(lazy));
        ASSERT_TRUE(lazy.Result());
    }
    // A download that wrote back the list from the earlier preparation would lose the new key
    // here; it has to notice the write and read the file again.
    EXPECT_TRUE(DownloadType(second, MediaType::Video));
    auto read = Utils::ReachablesPersistance::ReadManifestAsync(MediaType::Video, "2x-hd-mp4", {});
    ASSERT_TRUE(Finish(read));
    ASSERT_TRUE(read.Result());
    EXPECT_TRUE(read.Result()->GetReachable(key));
    EXPECT_TRUE(read.Result()->GetReachable("intro"));
    EXPECT_TRUE(std::filesystem::exists(Root() / HD / "Cards" / (key + "-opaque.webm")));
}

TEST_F(ReachablesSystemTest, LanguageChoosesTheTextsAndAnotherLanguageCleansTheFormer) {
    {
        Run first(*this);
        Start(first);
    }
    {
        Run french(*this);
        // Set after the constructor has read the settings and before the preparation chooses the
        // texts. Set later, it would have no effect on this start.
        french.Store.SetDeviceSetting(DeviceSettings::Language, std::string("FR_FR"));
        Start(french);
        EXPECT_EQ(Read(french.System.GetTextLocalPath("localization-common-fr-fr")),
                  Read(::VMR::Standin::FixturesDir() / "media" / "text" / "fr-fr" / "Localization" /
                       "localization-common-fr-fr.json"));
    }
    EXPECT_TRUE(std::filesystem::exists(Root() / "text" / "fr-fr" / "Localization" / "localization-common-fr-fr.json"));
    // The whole folder of the former language is gone, not just its files.
    EXPECT_FALSE(std::filesystem::exists(Root() / "text" / "en-en"));
}

TEST_F(ReachablesSystemTest, AFailedPreparationChangesAndDeletesNothing) {
    {
        Run first(*this);
        Start(first);
    }
    // The library is the first document needed, and without it nothing can be compared. The three
    // tries are used up and the preparation gives -1, with no clean-up of the disk.
    Media().SetStatus("reachables-library.json", 404);
    const size_t before = Media().Count("reachables-library.json");
    Run second(*this);
    EXPECT_EQ(Prepare(second), -1.0f);
    EXPECT_EQ(Media().Count("reachables-library.json"), before + 3);
    EXPECT_TRUE(Logged("ReachablesHttpManager | Can't fetch remote library, tried url is : " + Endpoint() + "/reachables-library.json"));
    EXPECT_TRUE(Logged("ReachablesSystem | Failed to fetch remote library!"));
    EXPECT_FALSE(second.System.IsPrepared());
    // A download on an unprepared system is refused with a log line instead of running against an
    // empty list, so the files on disk stay.
    EXPECT_FALSE(DownloadType(second, MediaType::Video));
    EXPECT_TRUE(Logged("ReachablesSystem | Not prepared yet!"));
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);

    second.System.ClearAllCache();
    EXPECT_FALSE(std::filesystem::exists(Root()));
    // The root no longer exists at the second call, and this is reported as a failure in the log
    // and not thrown.
    second.System.ClearAllCache();
    EXPECT_TRUE(Logged("ReachablesSystem | Failed to clear cache!"));
}

// The served and the stored manifest are parsed off the loop together: their lines still come as a parse
// of each in turn would give them, the served one's first, and a broken one leaves the cache safe.
TEST_F(ReachablesSystemTest, BrokenManifestsGiveTheirLinesInTurnAndLeaveTheCacheSafe) {
    {
        Run first(*this);
        Start(first);
    }
    const auto stored = Root() / HD / "reachables-manifest.json";
    // Kept as the measure for both halves of the test: the file must first stay untouched and at
    // the end be written anew with the same values.
    const std::string storedText = Read(stored);
    const std::string storedPath = Core::Systems::Reachables::Structure::ReachablesManifest::GetLocalFilePath(MediaType::Video, "2x-hd-mp4");
    // Gives the position of the first line that contains the text, or -1 for none. Since -1 is
    // smaller than any position, the first line of an order must be checked to exist; the
    // comparisons after it then prove the later ones. The log is not emptied between the runs.
    auto indexOf = [&](std::string_view part) {
        const auto& lines = Logs().Lines;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].second.find(part) != std::string::npos) return static_cast<long>(i);
        return -1L;
    };

    // A served manifest that does not parse: nothing of the stored one is read out, nothing changes.
    Media().Put(HD + "reachables-manifest.json", "{\"Catalogs\": [");
    {
        Run second(*this);
        EXPECT_EQ(Prepare(second), -1.0f);
        const long parse = indexOf("JSON | ");
        const long http = indexOf("ReachablesHttpManager | Remote manifest parsing failed for media type Video and discriminant 2x-hd-mp4");
        const long system = indexOf("ReachablesSystem | Failed to fetch remote manifest for media type Video!");
        EXPECT_GE(parse, 0);
        EXPECT_LT(parse, http);
        EXPECT_LT(http, system);
        // The stored manifest is still sound at this point, and no failure may be logged for it.
        EXPECT_FALSE(Logged("Failed to parse file at"));
        EXPECT_FALSE(second.System.IsPrepared());
    }
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
    EXPECT_EQ(Read(stored), storedText);

    // A served manifest with a warning and a broken stored one: the warning, then the stored one's lines;
    // the files on disk are checked one by one and none is fetched again.
    ServeVideoManifest([](boost::json::object& manifest) { manifest["MediaType"] = "Hologram"; });
    Write(stored, "{\"Catalogs\": [");
    {
        Run third(*this);
        Prepare(third);
        const long warning = indexOf("JSON | Unknown member \"Hologram\"");
        const long broken = indexOf("FileUtils | Failed to parse file at " + storedPath + ".");
        EXPECT_GE(warning, 0);
        EXPECT_LT(warning, broken);
    }

    // The served manifest as it was and the stored one still broken: nothing to download, and the
    // download writes a whole manifest again.
    Media().Put(HD + "reachables-manifest.json", ServedManifestText());
    const size_t filesBefore = FileRequests();
    {
        Run fourth(*this);
        // The stored manifest cannot tell what is on disk, so the files themselves are checked,
        // and all of them match.
        EXPECT_EQ(Prepare(fourth), 0.0f);
        EXPECT_TRUE(DownloadType(fourth, MediaType::Text));
        EXPECT_TRUE(DownloadType(fourth, MediaType::Video));
        EXPECT_TRUE(fourth.System.IsReady());
    }
    EXPECT_EQ(FileRequests(), filesBefore);
    EXPECT_EQ(Tree(Root()), FIRST_START_TREE);
    // Compared as JSON values, so layout and the order of members do not matter, but each entry
    // must be back.
    EXPECT_EQ(Json(stored), boost::json::parse(storedText).as_object());
}

TEST_F(ReachablesSystemTest, QuittingDuringAPreparationOrAnOnDemandDownloadTouchesNothingFreed) {
    const std::string key = "9876543210987-1-full";
    const auto card = Root() / HD / "Cards" / "9876543210987-1-full-opaque.webm";
    // Both tasks are declared outside the blocks, so they outlive the system that started them and
    // can be looked at after it has gone.
    Platform::Task<float> preparation;
    Platform::Task<bool> onDemand;
    {
        Run run(*this);
        // Slower than the fixture's usual rate, so the preparation is still under way when the
        // block ends.
        Media().SetThrottle(16, 0.02);
        preparation = run.System.PrepareAsync(ReachablesFilterData{{FEATURED}});
        // Waits until a request has reached the server; the system is then disposed in the middle
        // of a transfer and not before its first step.
        ASSERT_TRUE(Loop().RunUntil([&] { return Media().Count() > 0; }));
        Loop().StepFrames(3);
        ASSERT_FALSE(preparation.IsCompleted());
    }
    // The loop winds on after the system went, as it does when the client quits.
    Loop().StepFrames(300);
    {
        Run run(*this);
        // Back to the usual rate for a complete start, then slow again for the one file that is to
        // be interrupted.
        Media().SetThrottle(64, 0.001);
        Start(run);
        Media().SetThrottle(16, 0.02);
        onDemand = run.System.LazyDownloadAsync(MediaType::Video, key);
        ASSERT_TRUE(Loop().RunUntil([&] { return Media().Count(HD + "Cards/9876543210987-1-full-opaque.webm") > 0; }));
        Loop().StepFrames(3);
        ASSERT_FALSE(onDemand.IsCompleted());
    }
    // Whatever was still waiting on the loop gets its turn in these frames, with the system
    // already destroyed.
    Loop().StepFrames(300);
    // The final name must not appear for a partial download, because a later start would find a
    // file there that was never completed.
    EXPECT_FALSE(std::filesystem::exists(card)) << "a file under its final name before it was whole";
    // Whatever resumed after the system went ended as a failure, never as a success.
    if (preparation.IsSucceeded()) {
        EXPECT_LT(preparation.Result(), 0.0f);
    }
    // A task that was canceled or did not end is accepted as well, so the result is read just when
    // there is one.
    if (onDemand.IsSucceeded()) {
        EXPECT_FALSE(onDemand.Result());
    }
}

}  // namespace
}  // namespace VMR::Tests
