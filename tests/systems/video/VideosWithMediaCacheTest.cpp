/*
 * Runs the video system against the real media cache and a media server whose content the tests
 * control. The suite makes two short clips once; before each test the fixture serves them,
 * rewrites the manifest so that its sizes and checksums match, and lets the cache prepare and
 * download its videos. The tests then ask for a video by key and follow it from its manifest
 * record through the local file to a playing reader. Request counts, log lines and file bytes tell
 * a cached play from a repair, an on-demand fetch and a refusal.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/secrets/SecretBackends.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/MediaServerFixture.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/VideoSamples.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/system/VideosSystem.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems;
using Core::Systems::Reachables::Logic::ReachablesSystem;
using Core::Systems::Reachables::Utils::MediaType;

const std::string HD = "video/2x-hd-mp4/";
const std::string INTRO = HD + "Screens/intro-opaque.webm";
const std::string CARD = HD + "Cards/9876543210987-1-full-opaque.webm";

// The video system on the real media cache, over the stand-in's media tree, where the intro and one card
// video are real clips made at test time.
class VideosWithMediaCacheTest : public MediaServerFixture {
protected:
    // Runs once for the suite, so the tests share one pair of clips. The && stops at the first
    // clip that fails, and the outcome stays in _made for SetUp to report in each test.
    static void SetUpTestSuite() {
        _clips = std::make_unique<TempDirectory>();
        _made = VideoSamples::Make(_clips->Path() / "intro.mp4", 1.0) && VideoSamples::Make(_clips->Path() / "card.mp4", 2.0);
    }
    static void TearDownTestSuite() { _clips.reset(); }

    // Members are built in declaration order, so the store gets finished credentials and the cache
    // a finished store. The lambda holds its own copy of the data folder path, so it does not hang
    // on a temporary if it is called later.
    VideosWithMediaCacheTest()
        : _credentials("dev1",
                       [data = DataFolder()] {
                           return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
                       }),
          _store(_credentials, DataFolder().string(), "dev1"),
          _cache(_config, _compatibility, _store) {
        _config.ReachablesFormat = Endpoint();
    }

    void SetUp() override {
        ASSERT_TRUE(_made) << "the ffmpeg program could not make the clips";
        Platform::Application::SetEditor(true);
        _intro = Read(_clips->Path() / "intro.mp4");
        // Both clips go up before the cache prepares; a manifest read any earlier would still
        // carry the fixture's own sizes and checksums.
        ServeClip(INTRO, "intro", _intro);
        ServeClip(CARD, "9876543210987-1-full", Read(_clips->Path() / "card.mp4"));

        auto read = _store.ReadDeviceSettingsAsync();
        Finish(read);
        // _videos holds a Lazy over this container, so the cache has to be bound before anything
        // makes that Lazy resolve.
        _container.Bind<ReachablesSystem>().FromInstance(_cache);
        _videos.Initialize();
        _cache.Initialize();
        auto prepare = _cache.PrepareAsync({{"1234567890123"}});
        ASSERT_TRUE(Finish(prepare, 60000));
        ASSERT_GE(prepare.Result(), 0.0f);
        auto download = _cache.DownloadMediaTypeAsync(MediaType::Video);
        ASSERT_TRUE(Finish(download, 60000));
        ASSERT_TRUE(download.Result());
    }
    void TearDown() override {
        _cache.Dispose();
        Platform::Application::SetEditor(false);
    }

    // Serves the clip under the path and gives its record the clip's size and checksum.
    void ServeClip(const std::string& path, const std::string& key, const std::string& bytes) {
        Media().Put(path, bytes);
        // Each call starts again from the fixture's manifest, so the map has to remember the
        // earlier clips. When the card is served, the intro's record is patched a second time;
        // without the map it would fall back to the fixture's checksum and size.
        _served[key] = bytes;
        auto manifest = boost::json::parse(Read(::VMR::Standin::FixturesDir() / "media" / HD /
                                                "reachables-manifest.json"))
                            .as_object();
        for (auto& catalog : manifest["Catalogs"].as_array()) {
            for (auto& [entryKey, entry] : catalog.as_object()["Content"].as_object()) {
                const auto served = _served.find(std::string(entryKey));
                if (served == _served.end()) continue;
                entry.as_object()["Checksum"] = Sha(served->second);
                // Dividing by 1e6 gives decimal megabytes: 1,500,000 bytes become 1.5. The step
                // through float rounds the number to single precision before it is written as a
                // JSON double.
                entry.as_object()["SizeMegaBytes"] = static_cast<double>(static_cast<float>(served->second.size() / 1e6));
            }
        }
        Media().Put(HD + "reachables-manifest.json", boost::json::serialize(manifest));
    }

    // Drives the task to its end and reduces it to one answer. Success is tested before Result, so
    // a task that failed gives false without its result being read. The wait uses EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    bool Prepare(const std::string& key) {
        auto task = _videos.PrepareAsync(key, true, 0, 0, true);
        EXPECT_TRUE(Finish(task, 60000));
        return task.IsSucceeded() && task.Result();
    }

    static inline std::unique_ptr<TempDirectory> _clips;
    static inline bool _made = false;
    std::map<std::string, std::string> _served;
    std::string _intro;
    Platform::Engine _engine{Loop().Loop()};
    Network::NetworkConfig _config;
    Video::VideoCompatibilityService _compatibility;
    Persistance::CredentialStore _credentials;
    Persistance::PersistanceSystem _store;
    ReachablesSystem _cache;
    Platform::DiContainer _container;
    Video::Files::VideoMaterialsLibrary _materials;
    Video::VideosSystem _videos{Platform::Lazy<ReachablesSystem>(_container), _materials};
};

}  // namespace

TEST_F(VideosWithMediaCacheTest, DownloadedVideoPlaysAndTheSamplePlayerLivesOnTheVideoHost) {
    ASSERT_TRUE(Prepare("intro"));
    EXPECT_TRUE(_videos.IsPlaying("intro"));
    // Equal paths show that the reader plays the cache's own local file.
    EXPECT_EQ(_videos.GetReader("intro")->Player->Path(), _cache.GetVideoLocalPath("intro"));
    // The selector tested the variant's sample on a player under the video system's host.
    const auto& host = _videos.PlayersHolder()->GetTransform();
    bool samplePlayer = false;
    for (int i = 0; i < host.ChildCount(); ++i) {
        samplePlayer |= host.GetChild(i).GetGameObject().Name() == "VideoAvailabilityPlayer";
    }
    EXPECT_TRUE(samplePlayer);
    // The download in SetUp leaves this card video on the server: it is known remotely, but has no
    // local file until something prepares it.
    EXPECT_TRUE(_videos.IsExistingRemotely("9876543210987-1-full"));
    EXPECT_FALSE(_videos.IsExistingLocally("9876543210987-1-full"));
}

TEST_F(VideosWithMediaCacheTest, CorruptFileIsDeletedFetchedAgainFromTheServerAndPlays) {
    const std::string local = _cache.GetVideoLocalPath("intro");
    ASSERT_FALSE(local.empty());
    // Same size, other bytes: only the checksum tells.
    Write(local, std::string(_intro.size(), '\x5a'));
    // SetUp has already fetched the intro, so the later count is measured from this value and not
    // from zero.
    const size_t before = Media().Count(INTRO);

    ASSERT_TRUE(Prepare("intro"));
    // The messages trace the repair: the first attempt to play fails, the checksum exposes the
    // file, and a new download replaces it. The caller still sees a single successful call.
    EXPECT_TRUE(Logged("VideosService | Failed to prepare video with key : intro, will check for file corruption."));
    EXPECT_TRUE(Logged("VideosService | Video file has an incorrect checksum!"));
    EXPECT_TRUE(Logged("VideosService | Successfully lazy downloaded intro!"));
    EXPECT_EQ(Media().Count(INTRO), before + 1);
    EXPECT_EQ(Read(local), _intro);
    EXPECT_TRUE(_videos.IsPlaying("intro"));
}

TEST_F(VideosWithMediaCacheTest, MissingVideoIsFetchedOnDemandOnceAndWrongContentIsNotKept) {
    float progress = 0;
    // The callback writes to the local variable by reference, so the task has to end while this
    // scope is alive; Finish waits for that.
    auto task = _videos.PrepareAsync("9876543210987-1-full", false, 0, 0, true, true, true, true,
                                     [&](float value) { progress = value; });
    ASSERT_TRUE(Finish(task, 60000));
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(progress, 1.0f);
    EXPECT_TRUE(_videos.IsPlaying("9876543210987-1-full"));
    // An absolute count works here because SetUp did not fetch the card, so the single request is
    // the one made on demand.
    EXPECT_EQ(Media().Count(CARD), 1u);

    // A server that sends other bytes than its record says: the file is refused and not asked for again.
    Media().Put(HD + "Screens/victory-opaque.webm", _intro);
    // The bytes were put on the server directly and not through ServeClip, so the record for
    // victory keeps the fixture's checksum and no longer matches them. Removing the local file
    // forces a download.
    std::filesystem::remove(_cache.GetVideoLocalPath("victory"));
    const size_t before = Media().Count(HD + "Screens/victory-opaque.webm");
    EXPECT_FALSE(Prepare("victory"));
    EXPECT_FALSE(Prepare("victory"));
    // Two calls but one request: the first downloads and refuses the file, the second fails
    // without asking the server.
    EXPECT_EQ(Media().Count(HD + "Screens/victory-opaque.webm"), before + 1);
    EXPECT_TRUE(Logged("VideosService | Failed to lazy download victory!"));
    EXPECT_EQ(_videos.GetReader("victory"), nullptr);
}

}  // namespace VMR::Tests

namespace VMR::Tests {

// From a card's IAN, through the shipped key pattern, to the clip the stand-in serves for it.
TEST_F(VideosWithMediaCacheTest, CardVideoKeyFromTheShippedPatternNamesTheServedClip) {
    auto keys = Core::Services::Video::VideosLibrary::Load(::VMR::Tests::SourceDir() + "/data/VideosLibrary.json");
    ASSERT_TRUE(keys.has_value());
    Core::Services::Video::VideoAssetsService service(*keys, _videos);
    // The IAN and level 1 give 9876543210987-1-full, the same key under which SetUp entered the
    // card clip in _served.
    const std::string key = service.GetAnimationKey("9876543210987", 1, true);
    EXPECT_EQ(key, "9876543210987-1-full");
    ASSERT_TRUE(Prepare(key));
    const std::string local = _cache.GetVideoLocalPath(key);
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(Read(local), _served.at("9876543210987-1-full"));
    // Level 2 has no clip: the key falls back to level 1.
    EXPECT_EQ(service.GetAnimationKey("9876543210987", 2, true, false), key);
}

}  // namespace VMR::Tests
