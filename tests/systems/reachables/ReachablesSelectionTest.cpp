/*
 * Drives the choice of a variant for each media type, and the fetching of remote documents,
 * against the fixture's media server. A test builds a shelf of discriminants, hands it to the
 * selection manager and reads back the discriminant it chose, where an empty string means none.
 * For videos, the walk downloads a sample per variant and asks the scripted compatibility service
 * about it; for texts, it compares with the language in the device settings, which must be read
 * first. Request counts and log lines show which variants were tried and how often.
 */
#include <gtest/gtest.h>

#include "MediaServerFixture.h"
#include "platform/engine/Engine.h"
#include "platform/secrets/SecretBackends.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/http/ReachablesHttpManager.h"
#include "systems/reachables/logic/selection/ReachablesSelectionManager.h"
#include "systems/reachables/logic/selection/selectors/TextReachablesSelector.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using namespace Core::Systems::Reachables::Structure;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::DeviceSettings;
using Core::Systems::Persistance::PersistanceSystem;
using Logic::Download::ReachablesDownloadManager;
using Logic::Http::ReachablesHttpManager;
using Logic::Selection::ReachablesSelectionManager;
using Logic::Selection::Selectors::VideoReachablesSelector;
using Utils::MediaType;

// Answers readability from a table of sample file names, without playing anything.
class ScriptedCompatibility : public Core::Systems::Video::VideoCompatibilityService {
public:
    // Notes the file name first and then looks up that same name, so the order in Checked is the
    // order of the walk. A name not put into Readable counts as unreadable, which makes refusal
    // the default of a fresh fixture.
    Platform::Task<bool> CheckFileReadabilityAsync(Platform::Handle<Platform::VideoPlayer> player, std::string path,
                                                   Platform::CancellationToken) override {
        Checked.push_back(std::filesystem::path(path).filename().string());
        UsedPlayer = static_cast<bool>(player);
        co_return Readable.contains(Checked.back());
    }
    std::set<std::string> Readable;
    std::vector<std::string> Checked;
    bool UsedPlayer = false;
};

class ReachablesSelectionTest : public MediaServerFixture {
protected:
    // The store and the selection manager are handed other members at construction, so the
    // declaration order below matters: what is handed over must stand before what takes it. The
    // lambda copies the folder path into itself and so does not depend on the fixture when it is
    // called later.
    ReachablesSelectionTest()
        : _credentials("dev1",
                       [data = DataFolder()] {
                           return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
                       }),
          _store(_credentials, DataFolder().string(), "dev1") {}

    // Builds the shelf and the server side together. For "2x-hd-vp9" it lists the variant, records
    // the sample sample-2x-hd-vp9.mp4 and serves it under video/samples. Record and served bytes
    // come from the same content, so the download agrees with its record unless a test changes one
    // of them.
    std::shared_ptr<ReachablesShelf> VideoShelf(const std::vector<std::string>& discriminants) {
        auto shelf = std::make_shared<ReachablesShelf>();
        shelf->MediaType = MediaType::Video;
        for (const auto& discriminant : discriminants) {
            shelf->AddManifest(discriminant);
            const auto content = "sample of " + discriminant;
            const auto name = "sample-" + discriminant + ".mp4";
            shelf->AddSample(discriminant, Record(name, content));
            Media().Put("video/samples/" + name, content);
        }
        return shelf;
    }
    // A task that failed or was canceled gives "<failed>", which keeps it apart from the empty
    // string of a walk that ended without a choice.
    std::string Select(const std::shared_ptr<ReachablesShelf>& shelf, Platform::CancellationToken token = {}) {
        auto task = _selection.SelectAsync(shelf, token);
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? task.Result() : "<failed>";
    }
    // The cast is unchecked and rests on the manager holding a VideoReachablesSelector for the
    // video type.
    VideoReachablesSelector& Video() { return *static_cast<VideoReachablesSelector*>(_selection.GetSelector(MediaType::Video)); }
    void LoadSettings() {
        auto read = _store.ReadDeviceSettingsAsync();
        ASSERT_TRUE(Finish(read));
    }

    Platform::Engine _engine{Loop().Loop()};
    CredentialStore _credentials;
    PersistanceSystem _store;
    ScriptedCompatibility _compatibility;
    ReachablesDownloadManager _download{Config()};
    ReachablesSelectionManager _selection{Config(), _download, _compatibility, _store};
};

// Takes one variant through each way of being passed over: no sample, a sample that cannot be
// downloaded, and one that downloads but does not play. The fourth is chosen.
TEST_F(ReachablesSelectionTest, VideoTakesTheFirstVariantWhoseSampleDownloadsAndPlays) {
    auto shelf = VideoShelf({"2x-hd-vp9", "2x-mid-vp9", "2x-sd-h264", "2x-low-h264"});
    // Taken out of the shelf but still on the server, so a request for it would succeed and show
    // up in the count.
    shelf->Samples.erase("2x-hd-vp9");
    // Two failures are exactly as many as the selector has tries for a sample; a third request
    // would have been answered.
    Media().FailNext("video/samples/sample-2x-mid-vp9.mp4", 500, 2);
    _compatibility.Readable = {"sample-2x-low-h264.mp4"};

    EXPECT_EQ(Select(shelf), "2x-low-h264");
    // No sample: skipped without a request; a sample failing twice: skipped after exactly two tries.
    EXPECT_EQ(Media().Count("video/samples/sample-2x-hd-vp9.mp4"), 0u);
    EXPECT_EQ(Media().Count("video/samples/sample-2x-mid-vp9.mp4"), 2u);
    EXPECT_TRUE(Logged("VideoReachablesSelector | Failed to download sample sample-2x-mid-vp9.mp4!"));
    // Just the two samples that arrived on disk reach the compatibility check, in shelf order.
    EXPECT_EQ(_compatibility.Checked, (std::vector<std::string>{"sample-2x-sd-h264.mp4", "sample-2x-low-h264.mp4"}));
    EXPECT_TRUE(Logged("VideoReachablesSelector | Sample sample-2x-sd-h264.mp4 is not readable!"));
    EXPECT_TRUE(Logged("VideoReachablesSelector | Sample sample-2x-low-h264.mp4 is readable!"));
    EXPECT_TRUE(_compatibility.UsedPlayer);
    EXPECT_TRUE(std::filesystem::exists(Root() / "video" / "samples" / "sample-2x-low-h264.mp4"));
    // A successful choice keeps the sample player for the next selection.
    EXPECT_TRUE(Video().HasSamplePlayer());
}

// With Readable left empty both samples are refused. The player must go in this case and after a
// cancel, while a successful choice keeps it.
TEST_F(ReachablesSelectionTest, NothingPlayableOrACanceledWalkClearsThePlayer) {
    auto shelf = VideoShelf({"2x-hd-vp9", "2x-sd-h264"});
    EXPECT_EQ(Select(shelf), "");
    EXPECT_FALSE(Video().HasSamplePlayer());

    // One sample is made readable before the cancel, so the empty answer can come from the token
    // alone. The manager turns the cancel into an empty choice and not into a canceled task.
    _compatibility.Readable = {"sample-2x-hd-vp9.mp4"};
    Platform::CancellationTokenSource source;
    source.Cancel();
    EXPECT_EQ(Select(shelf, source.Token()), "");
    EXPECT_FALSE(Video().HasSamplePlayer());
    // A null shelf and a shelf without manifests are accepted and give no choice.
    EXPECT_EQ(Select(nullptr), "");
    EXPECT_EQ(Select(std::make_shared<ReachablesShelf>()), "");
}

// A key is excluded when it has exactly three parts and the first is a digit and an x with a digit
// other than 2. "1x-hd" has two parts, "1x-hd-vp9-extra" four, and "22" or "xx" is no size factor,
// so all of these stay in the walk.
TEST_F(ReachablesSelectionTest, VariantsOfAnotherSizeFactorAreNotTried) {
    const std::pair<const char*, bool> cases[] = {
        {"2x-hd-vp9", false}, {"1x-hd-vp9", true}, {"3x-sd-h264", true}, {"1x-hd", false},
        {"1x-hd-vp9-extra", false}, {"xx-hd-vp9", false}, {"22-hd-vp9", false}, {"x-hd-vp9", false},
    };
    for (const auto& [key, excluded] : cases) EXPECT_EQ(Video().IsExcluded(key), excluded) << key;

    // The 1x variant stands first and its sample is readable, so without the exclusion it would
    // win; the count shows it was not even requested.
    auto shelf = VideoShelf({"1x-hd-vp9", "2x-hd-vp9"});
    _compatibility.Readable = {"sample-1x-hd-vp9.mp4", "sample-2x-hd-vp9.mp4"};
    EXPECT_EQ(Select(shelf), "2x-hd-vp9");
    EXPECT_EQ(Media().Count("video/samples/sample-1x-hd-vp9.mp4"), 0u);
}

TEST_F(ReachablesSelectionTest, TextsFollowTheDeviceLanguageAndOtherTypesTakeTheFirst) {
    auto texts = std::make_shared<ReachablesShelf>();
    texts->MediaType = MediaType::Text;
    // The expected en-en is second in the list, so taking the first entry would be noticed.
    texts->Manifests = {"de-de", "en-en", "fr-fr"};
    // The text selector waits for the device settings.
    auto waiting = _selection.SelectAsync(texts, {});
    // Frames pass without the settings being read, and the task must still be open; it ends after
    // LoadSettings.
    Loop().StepFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    LoadSettings();
    ASSERT_TRUE(Finish(waiting));
    EXPECT_EQ(waiting.Result(), "en-en");

    _store.SetDeviceSetting(DeviceSettings::Language, std::string("DE_DE"));
    EXPECT_EQ(Select(texts), "de-de");
    // A language without a manifest gives no choice. Texts do not fall back to the first entry, as
    // images do below.
    _store.SetDeviceSetting(DeviceSettings::Language, std::string("KO_KR"));
    EXPECT_EQ(Select(texts), "");

    auto images = std::make_shared<ReachablesShelf>();
    images->MediaType = MediaType::Image;
    images->Manifests = {"big", "small"};
    EXPECT_EQ(Select(images), "big");
}

// Once the settings are read, the walk over the languages costs no frame per language, and a canceled
// token still ends it.
TEST_F(ReachablesSelectionTest, TextsWithTheSettingsReadAreChosenWithinTheCall) {
    // The settings are read before the call, so the selector has nothing to wait for.
    LoadSettings();
    _store.SetDeviceSetting(DeviceSettings::Language, std::string("FR_FR"));
    auto texts = std::make_shared<ReachablesShelf>();
    texts->MediaType = MediaType::Text;
    texts->Manifests = {"de-de", "en-en", "fr-fr"};
    auto walk = _selection.SelectAsync(texts, {});
    // Checked without running the loop. The match is the last of three languages, so the whole
    // walk must have ended within the call.
    ASSERT_TRUE(walk.IsSucceeded());
    EXPECT_EQ(walk.Result(), "fr-fr");

    Platform::CancellationTokenSource source;
    source.Cancel();
    auto& selector = *_selection.GetSelector(MediaType::Text);
    // The name matches the language, and yet the selector, asked directly, ends as canceled: the
    // token counts before the match.
    auto canceled = selector.SelectAsync("fr-fr", nullptr, source.Token());
    EXPECT_TRUE(canceled.IsCanceled());
}

// The counts run on over the whole test and are not reset: 3 requests for the missing library,
// then one answered with 503 and one that succeeds, which makes 5.
TEST_F(ReachablesSelectionTest, DocumentsAreTriedThreeTimesWithoutPause) {
    ReachablesHttpManager http(Config());
    Media().SetStatus("reachables-library.json", 404);
    auto missing = http.FetchRemoteLibraryAsync({});
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(Media().Count("reachables-library.json"), 3u);
    EXPECT_EQ(CountLogged("ReachablesHttpManager | Http GET with error status code : NotFound"), 3u);
    EXPECT_TRUE(Logged("ReachablesHttpManager | Can't fetch remote library, tried url is : " + Endpoint() + "/reachables-library.json"));

    // Status 0 lifts the fixed 404, so that just the single 503 set on the next line stands in the
    // way.
    Media().SetStatus("reachables-library.json", 0);
    Media().FailNext("reachables-library.json", 503, 1);
    auto second = http.FetchRemoteLibraryAsync({});
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(second.Result());
    EXPECT_EQ(Media().Count("reachables-library.json"), 5u);
    EXPECT_EQ(second.Result()->Content.at(MediaType::Video)->MediaType, MediaType::Video);

    // The download succeeds here and the parsing fails. The caller gets the same null as for a
    // missing document, and the log line tells the two apart.
    Media().Put("text/en-en/reachables-manifest.json", "{\"Catalogs\": [");
    auto broken = http.FetchRemoteManifestAsync(MediaType::Text, "en-en", {});
    ASSERT_TRUE(Finish(broken));
    EXPECT_EQ(broken.Result(), nullptr);
    EXPECT_TRUE(Logged("ReachablesHttpManager | Remote manifest parsing failed for media type Text and discriminant en-en"));

    auto video = http.FetchRemoteManifestAsync(MediaType::Video, "2x-sd-mp4", {});
    ASSERT_TRUE(Finish(video));
    ASSERT_TRUE(video.Result());
    EXPECT_EQ(video.Result()->GetReachable("intro")->GetRemoteFilePath(Endpoint()),
              Endpoint() + "/video/2x-sd-mp4/Screens/intro-opaque.webm");
}

}  // namespace
}  // namespace VMR::Tests
