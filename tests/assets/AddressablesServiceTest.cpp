#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "assets/StandinContent.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "support/ContentServer.h"
#include "support/TempDirectory.h"
#include "utils/RecordFile.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Services::Addressables::AddressablesLibrary;
using VMR::Core::Services::Addressables::AddressablesService;
using VMR::DTO::TcgCommon::LanguageCode;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Reads the library from the source tree, so a label changed there reaches these tests. If the
// file cannot be read, the expectation records it and an empty library is returned, because a
// function with a result cannot use ASSERT.
AddressablesLibrary ShippedLibrary() {
    auto library = VMR::Core::Utils::RecordFile::Read<AddressablesLibrary>(::VMR::Tests::SourceDir() + "/data/AddressablesLibrary.json", "test");
    EXPECT_TRUE(library.has_value());
    return library.value_or(AddressablesLibrary{});
}

// One small bundle per label of the shipped library; the card-body bundle also holds the sprites the
// load tests use, and the last artwork bundle a sprite naming a file the bundle lacks.
std::string Description(const AddressablesLibrary& library) {
    // Builds the JSON as text. A label such as "audio" becomes a bundle "audio" holding one
    // sprite, "audio-icon", cut from a 4 by 4 picture of a single colour.
    std::string bundles;
    for (const std::string& label : library.Labels) {
        // "all" stands for the whole content and not for a pack, so it gets no bundle of its own.
        if (label == "all") continue;
        std::string assets = R"({ "key": ")" + label + R"(-icon", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 4, 4] })";
        // With its icon this bundle holds three sprites, the number the group load expects. The
        // two extra ones take opposite quarters of the picture, and "Icon" keeps its capital for
        // the tests on key spelling.
        if (label == "sprite-card-body") {
            assets += R"(, { "key": "card-body-fire", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 2, 2] },
                         { "key": "Icon", "type": "sprite", "file": "atlas.png", "rect": [2, 2, 2, 2] })";
        }
        // Unlike an unknown key, "broken" is in the catalogue, so its load starts and then fails.
        if (label == "sprite-card-artworks-small-s4-1")
            assets += R"(, { "key": "broken", "type": "sprite", "file": "missing.png", "rect": [0, 0, 1, 1] })";
        if (!bundles.empty()) bundles += ",";
        bundles += R"({ "name": ")" + label + R"(", "labels": [")" + label + R"("],
            "files": { "atlas.png": { "width": 4, "height": 4, "color": [10, 20, 30, 255] } },
            "assets": [ )" + assets + " ] }";
    }
    return R"({ "bundles": [ )" + bundles + " ] }";
}

// Gives the name under which the server serves a label's bundle, used to make its requests fail or
// to count them.
std::string FileOf(const std::string& label) { return label + ".bundle"; }

// The service works on the fixture's content system and sees later changes to its label list, so
// both are declared before it and outlive it.
class AddressablesServiceTest : public ::testing::Test {
protected:
    // The server has to start first, since the data path and the catalogue address come from it.
    void SetUp() override {
        Labels = ShippedLibrary();
        std::string error;
        ASSERT_TRUE(Server.Start(Description(Labels), error)) << error;
        Application::SetPersistentDataPath(Server.Persistent().string());
        Fresh();
    }
    void TearDown() override {
        Service.reset();
        Content.reset();
        Application::Reset();
    }
    // A first start on this device: nothing cached, no catalogue kept.
    void Fresh() {
        // The service goes before the content system it uses, and both go before their folder is
        // deleted. The server stays, so a catalogue put on it beforehand is what the new system
        // reads.
        Service.reset();
        Content.reset();
        fs::remove_all(Server.Persistent());
        Content = Server.MakeSystem();
        Service = std::make_unique<AddressablesService>(*Content, Labels);
        Service->Initialize();
    }
    template <class T>
    T Run(Task<T> task, int frames = 3000) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames));
        return task.Result();
    }
    // Gives the size left to download in megabytes: 0 when everything is cached, -1 when the
    // catalogue could not be read.
    float Prepare(LanguageCode language) { return Run(Service->PrepareAsync(language)); }
    // The labels whose download finished, with their status, in order.
    Strings Finished() const {
        // The prefix is cut off and the status kept: "Finished to download audio with status :
        // Succeeded" is listed as "audio with status : Succeeded". Failed labels are therefore
        // listed too.
        const std::string prefix = "AddressablesService | Finished to download ";
        Strings labels;
        for (const auto& [level, line] : Log.Lines)
            if (line.starts_with(prefix)) labels.push_back(line.substr(prefix.size()));
        return labels;
    }
    // Compares the whole line, prefix included, whatever its level.
    bool Logged(const std::string& line) const {
        return std::any_of(Log.Lines.begin(), Log.Lines.end(), [&](const auto& entry) { return entry.second == line; });
    }

    TestLoop Loop;
    VMR::Tests::LogCapture Log;
    VMR::Tests::ContentServer Server{Loop};
    AddressablesLibrary Labels;
    std::unique_ptr<ContentSystem> Content;
    std::unique_ptr<AddressablesService> Service;
};

// 2,125,000 bytes are 2.125 decimal megabytes, where units of 1024 * 1024 would give about 2.03.
// The value lies exactly between 2.12 and 2.13, and the log takes the even last digit, 2.12;
// 123.456789 simply rounds to 123.46, and zero is written without decimals.
TEST_F(AddressablesServiceTest, SizeIsInDecimalMegabytesAndItsLogLineRoundsTiesToEven) {
    struct Case {
        int64_t First;
        int64_t Second;
        LanguageCode Language;
        float Size;
        const char* Line;
    };
    // A SHA-256 is written as 64 hexadecimal digits. This test prepares without downloading a
    // bundle, so no file is compared with the digest.
    const std::string digest(64, '0');
    // The font label's bytes count for the extra languages only, and only once when "all" holds them too.
    for (const Case c : {Case{1000000, 1125000, LanguageCode::EN_EN, 2.125f, "Download size : 2.12 MB (status: Succeeded)"},
                         Case{123456789, 0, LanguageCode::FR_FR, 123.45679f, "Download size : 123.46 MB (status: Succeeded)"},
                         Case{1000000, 1125000, LanguageCode::KO_KR, 2.125f, "Download size : 2.12 MB (status: Succeeded)"},
                         Case{0, 0, LanguageCode::EN_EN, 0.0f, "Download size : 0 MB (status: Succeeded)"}}) {
        // For Korean the second bundle carries both "all" and the font label. Counted once per
        // label it would give 3.25 instead of 2.125.
        const bool fontOnly = c.Language == LanguageCode::KO_KR;
        Server.Files().Put("catalog.json",
                           R"({ "bundles": [ { "name": "a", "file": "a.bundle", "bytes": )" + std::to_string(c.First) +
                               R"(, "sha256": ")" + digest + R"(", "labels": ["all"] },
                                { "name": "b", "file": "b.bundle", "bytes": )" + std::to_string(c.Second) + R"(, "sha256": ")" +
                               digest + R"(", "labels": ["all")" + (fontOnly ? R"(, "font-ko-kr")" : "") + R"(] } ],
                                "assets": [] })");
        Fresh();
        // Cleared after the fresh start, so the size line found below comes from this case's
        // preparation.
        Log.Lines.clear();
        const float size = Prepare(c.Language);
        EXPECT_FLOAT_EQ(size, c.Size);
        EXPECT_FLOAT_EQ(Service->TotalSizeMegaBytes(), size);
        EXPECT_EQ(Service->MustDownload(), size > 0);
        EXPECT_TRUE(Service->IsPrepared());
        EXPECT_TRUE(Logged(std::string("AddressablesService | ") + c.Line)) << c.Line;
        EXPECT_TRUE(Content->LiveHandles().empty());
    }
}

TEST_F(AddressablesServiceTest, UnreachableContentIsAFaultNotAPreparation) {
    Server.Files().SetStatus("catalog.json", 500);
    EXPECT_EQ(Prepare(LanguageCode::JA_JP), -1.0f);
    EXPECT_TRUE(Service->IsFaulted());
    EXPECT_FALSE(Service->IsPrepared());
    EXPECT_TRUE(Content->LiveHandles().empty());
    // A download after a failed preparation is refused, and the service does not become ready.
    EXPECT_FALSE(Run(Service->DownloadAsync(LanguageCode::JA_JP)));
    EXPECT_FALSE(Service->IsReady());

    // A later attempt reports its own outcome.
    Server.Files().SetStatus("catalog.json", 0);
    // The same service is prepared again, without a fresh start, to show that the fault does not
    // stick once the catalogue can be read.
    EXPECT_GT(Prepare(LanguageCode::JA_JP), 0.0f);
    EXPECT_FALSE(Service->IsFaulted());
    EXPECT_TRUE(Service->IsPrepared());
}

TEST_F(AddressablesServiceTest, EachLanguageFetchesExactlyItsLabelsInOrderWithProgressInsideZeroToOne) {
    // The order is part of the expectation: the finished lines are compared as a list. These 14
    // labels are fetched in all four languages tried, and a language with its own font adds that
    // label at the end, which makes 15.
    const Strings always = {"sprite-card-body",
                            "sprite-card-artworks-small-s1-1",
                            "sprite-card-artworks-small-s2-1",
                            "sprite-card-artworks-small-s2-2",
                            "sprite-card-artworks-small-s3-1",
                            "sprite-card-artworks-small-s4-1",
                            "sprite-card-extras",
                            "sprite-card-artworks-full",
                            "sprite-cosmetics",
                            "sprite-collection-boxes",
                            "sprite-rewards",
                            "audio",
                            "scenes",
                            "font-default"};
    struct Case {
        LanguageCode Language;
        const char* Font;
        int Count;
    };
    for (const Case c : {Case{LanguageCode::EN_EN, nullptr, 14}, Case{LanguageCode::JA_JP, "font-ja-jp", 15},
                         Case{LanguageCode::ZH_CN, "font-zh-cn", 15}, Case{LanguageCode::KO_KR, "font-ko-kr", 15}}) {
        // Starting over empties the cache. Otherwise the second language would find the shared
        // bundles already there and its size would not cover them.
        Fresh();
        ASSERT_GT(Prepare(c.Language), 0.0f);
        Log.Lines.clear();
        std::vector<float> progress;
        EXPECT_TRUE(Run(Service->DownloadAsync(c.Language, [&](float value) { progress.push_back(value); })));
        Strings expected;
        for (const auto& label : always) expected.push_back(label + " with status : Succeeded");
        if (c.Font) expected.push_back(std::string(c.Font) + " with status : Succeeded");
        EXPECT_EQ(Finished(), expected);
        EXPECT_EQ(Service->TotalDownloadCount(), c.Count);
        // At least two reports are needed for the first to be 0 and the last 1, even if no value
        // in between is reported.
        ASSERT_GE(progress.size(), 2u);
        EXPECT_EQ(progress.front(), 0.0f);
        EXPECT_EQ(progress.back(), 1.0f);
        EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float value) { return value >= 0.0f && value <= 1.0f; }));
        EXPECT_EQ(Service->NormalizedProgress(), 1.0f);
        EXPECT_TRUE(Service->IsReady());
        EXPECT_TRUE(Content->LiveHandles().empty());
        EXPECT_TRUE(Logged("AddressablesService | Addressable assets download ended."));
    }
}

TEST_F(AddressablesServiceTest, AFailingSecondLabelStopsTheWalkAndARetrySucceeds) {
    ASSERT_GT(Prepare(LanguageCode::EN_EN), 0.0f);
    // One request for the second bundle is answered with status 500; the next one is served
    // normally, which lets the retry succeed.
    Server.Files().FailNext(FileOf("sprite-card-artworks-small-s1-1"), 500, 1);
    Log.Lines.clear();
    EXPECT_FALSE(Run(Service->DownloadAsync(LanguageCode::EN_EN)));
    EXPECT_EQ(Finished(), (Strings{"sprite-card-body with status : Succeeded", "sprite-card-artworks-small-s1-1 with status : Failed"}));
    EXPECT_TRUE(Logged("AddressablesService | Failed to fetch an addressable group, declaring faulted state!"));
    EXPECT_TRUE(Service->IsFaulted());
    EXPECT_FALSE(Service->IsReady());
    // The third label is not even requested: the walk ends at the first failure.
    EXPECT_EQ(Server.Files().Count(FileOf("sprite-card-artworks-small-s2-1")), 0u);
    EXPECT_TRUE(Content->LiveHandles().empty());

    // Preparing again clears the fault. The cache is kept on purpose, and the request count of 1
    // below shows that the retry took the first bundle from it.
    ASSERT_GT(Prepare(LanguageCode::EN_EN), 0.0f);
    EXPECT_FALSE(Service->IsFaulted());
    EXPECT_TRUE(Run(Service->DownloadAsync(LanguageCode::EN_EN)));
    EXPECT_TRUE(Service->IsReady());
    EXPECT_EQ(Server.Files().Count(FileOf("sprite-card-body")), 1u);
    EXPECT_TRUE(Content->LiveHandles().empty());
}

TEST_F(AddressablesServiceTest, DownloadEdges) {
    // Before any preparation: refused, nothing reported.
    std::vector<float> progress;
    // All three parts report into this one list, so what it holds at each check also tells which
    // of the earlier calls reported nothing.
    auto report = [&](float value) { progress.push_back(value); };
    EXPECT_FALSE(Run(Service->DownloadAsync(LanguageCode::EN_EN, report)));
    EXPECT_TRUE(progress.empty());

    // A cancel before the walk: no success, no final progress.
    ASSERT_GT(Prepare(LanguageCode::EN_EN), 0.0f);
    CancellationTokenSource cancel;
    cancel.Cancel();
    // The token is already cancelled when the walk begins: the starting 0 is reported, but no
    // label is fetched and no 1 follows.
    EXPECT_FALSE(Run(Service->DownloadAsync(LanguageCode::EN_EN, report, cancel.Token())));
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    EXPECT_FALSE(Service->IsReady());
    EXPECT_TRUE(Finished().empty());

    // A library of "all" alone: nothing to fetch, progress 0 then 1.
    Labels.Labels = {"all"};
    progress.clear();
    EXPECT_TRUE(Run(Service->DownloadAsync(LanguageCode::EN_EN, report)));
    EXPECT_EQ(Service->TotalDownloadCount(), -3);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(Service->IsReady());
}

TEST_F(AddressablesServiceTest, NothingToDownloadIsReadyAtOnceWithoutProgress) {
    ASSERT_GT(Prepare(LanguageCode::EN_EN), 0.0f);
    // Fills the cache through the content system directly, without the service, so no walk has
    // made the service ready. The handle is released once the download is done.
    ContentHandle everything = Content->DownloadDependenciesAsync("all");
    ASSERT_TRUE(Server.Await(everything));
    Content->Release(everything);
    // A second start of the same device.
    Service.reset();
    // Not done with Fresh(), which would delete the cache this test relies on. The old service is
    // already gone when its content system is replaced.
    Content = Server.MakeSystem();
    Service = std::make_unique<AddressablesService>(*Content, Labels);
    Service->Initialize();
    EXPECT_EQ(Prepare(LanguageCode::EN_EN), 0.0f);
    EXPECT_FALSE(Service->MustDownload());
    std::vector<float> progress;
    auto download = Service->DownloadAsync(LanguageCode::EN_EN, [&](float value) { progress.push_back(value); });
    // No frame has been stepped since the call, so the task must have ended within it.
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_TRUE(download.Result());
    EXPECT_TRUE(Service->IsReady());
    // With nothing to download the walk is skipped altogether, so not even the 0 and 1 of a walk
    // without labels are reported.
    EXPECT_TRUE(progress.empty());
}

TEST_F(AddressablesServiceTest, ClearAllCacheDeletesOnlyTheContentFoldersInsideTheDataFolder) {
    // The data folder as an engine lays it out: <root>/<company>/<product>. The older cache path points at
    // <root>/<cache>/<company>_<product>, a folder of someone else here.
    const fs::path root = Server.Persistent().parent_path() / "device";
    const fs::path persistent = root / "Company" / "Product";
    const fs::path sibling = root / "Cache" / "Company_Product";
    fs::create_directories(sibling);
    std::ofstream(sibling / "keep.txt") << "keep";
    struct Case {
        fs::path ApplicationFolder;
        bool Deleted;
    };
    // In the second case the application's data folder is "Other" while the content lies under
    // "Company/Product", outside it. Both content folders must then survive, with one log line for
    // each, hence 2; the deletion that is allowed logs nothing.
    for (const Case& c : {Case{persistent, true}, Case{root / "Other", false}}) {
        Application::SetPersistentDataPath(c.ApplicationFolder.string());
        ContentSystem content(ContentSystem::Options{Server.CatalogUrl(), persistent.string()});
        AddressablesService service(content, Labels);
        service.Initialize();
        // The folders are filled by hand, so there is something to delete without any download.
        for (const auto& folder : {content.LocalDataFolder(), content.CacheFolder()}) {
            fs::create_directories(folder);
            std::ofstream(fs::path(folder) / "file.bin") << "x";
        }
        Log.Lines.clear();
        service.ClearAllCache();
        EXPECT_EQ(!fs::exists(content.LocalDataFolder()), c.Deleted);
        EXPECT_EQ(!fs::exists(content.CacheFolder()), c.Deleted);
        EXPECT_TRUE(fs::exists(sibling / "keep.txt"));
        // The data folder itself stays in both cases; what may go is the two content folders
        // inside it.
        EXPECT_TRUE(fs::exists(persistent));
        EXPECT_EQ(Log.Lines.size(), c.Deleted ? 0u : 2u);
    }
}

// Starts prepared but with nothing downloaded, so a load has to fetch the bundle it needs. The
// helpers cover two kinds of hold: by plain key, with or without release at the scene change, and
// by reference, kept until its key is released.
class AddressablesLoadTest : public AddressablesServiceTest {
protected:
    void SetUp() override {
        AddressablesServiceTest::SetUp();
        ASSERT_GE(Prepare(LanguageCode::EN_EN), 0.0f);
    }
    std::shared_ptr<Sprite> Single(std::string key, bool releaseOnNavigate) {
        return Run(Service->GetSingleAsync<Sprite>(std::move(key), releaseOnNavigate));
    }
    std::shared_ptr<Sprite> Held(std::string key) {
        return Run(Service->GetSingleAsync<Sprite>(ContentReference{std::move(key)}, false));
    }
    // Counts live handles by their description, such as "load sprite Icon", so two holds on one
    // asset show as 2.
    size_t Live(const std::string& described) const {
        const Strings live = Content->LiveHandles();
        return static_cast<size_t>(std::count(live.begin(), live.end(), described));
    }
};

TEST_F(AddressablesLoadTest, KeysAreSanitisedAndUnknownKeysAreLoggedWithoutALoad) {
    // A dotless small i finds the key written with a plain one.
    auto sprite = Single("card-body-f\u0131re", false);
    ASSERT_NE(sprite, nullptr);
    // Both spellings lead to the very same sprite object, not to two equal ones.
    EXPECT_EQ(sprite, Single("card-body-fire", false));
    struct Case {
        const char* Key;
        const char* Line;
    };
    // The second key exists as a label but names no sprite, so a single load treats it like an
    // unknown key.
    for (const Case c : {Case{"nothing", "AddressablesService | Addressable invalid key nothing"},
                         Case{"sprite-card-body", "AddressablesService | Addressable invalid key sprite-card-body"}}) {
        Log.Lines.clear();
        EXPECT_EQ(Single(c.Key, true), nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Key;
    }
    // A key of another type has no location for this one.
    EXPECT_EQ(Run(Service->GetSingleAsync<Material>("card-body-fire", true)), nullptr);
    // These loads asked for release at the scene change, yet a key that is not found leaves no
    // record to release.
    EXPECT_EQ(Service->PendingCount(), 0u);
    // Only the two loads that found their key hold anything.
    EXPECT_TRUE(Content->LiveHandles().empty());
    // Loads kept for the run do not appear among the live handles, but their bundle stays loaded.
    EXPECT_EQ(Content->LoadedBundles(), Strings{"sprite-card-body"});
}

TEST_F(AddressablesLoadTest, PendingLoadsGoAtTheSceneChangeAndTheLastReleaseMarksTheSprite) {
    auto first = Single("card-body-fire", true);
    auto second = Single("card-body-fire", true);
    ASSERT_TRUE(first && second);
    // The count is of loads, not of different sprites: the same key loaded twice makes two
    // records, and both have to go before the sprite is marked as released.
    EXPECT_EQ(Service->PendingCount(), 2u);
    Log.Lines.clear();
    Service->ReleasePendings();
    // The comparison covers the whole log, so two records must give a single line that states
    // their number.
    EXPECT_EQ(Log.Lines, (decltype(Log.Lines){{LogLevel::Info, "AddressablesService | Releasing 2 asset(s) !"}}));
    EXPECT_TRUE(Content->IsReleased(first.get()));
    EXPECT_TRUE(Content->LiveHandles().empty());
    // A scene change with nothing pending says nothing.
    Log.Lines.clear();
    Service->ReleasePendings();
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(AddressablesLoadTest, AReferenceHoldIsReplacedAndReleasedByItsKeyAsGiven) {
    auto first = Held("Icon");
    auto second = Held("Icon");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Service->UnreleasedCount(), 1u);
    // The replaced hold is let go of; only the newest stays live.
    EXPECT_EQ(Live("load sprite Icon"), 1u);
    Service->Release("\u0130con");
    Service->Release("  ");
    EXPECT_EQ(Service->UnreleasedCount(), 1u);
    EXPECT_FALSE(Content->IsReleased(second.get()));
    Service->Release("Icon");
    EXPECT_EQ(Service->UnreleasedCount(), 0u);
    EXPECT_TRUE(Content->IsReleased(second.get()));

    // The returned sprites are dropped at once. The two holds that remain belong to the service,
    // one for each key.
    Held("Icon");
    Held("card-body-fire");
    EXPECT_EQ(Service->UnreleasedCount(), 2u);
    Service->ReleaseAll();
    EXPECT_EQ(Service->UnreleasedCount(), 0u);
    EXPECT_TRUE(Content->LiveHandles().empty());
    // A blank reference loads nothing.
    Log.Lines.clear();
    EXPECT_EQ(Held(" "), nullptr);
    EXPECT_TRUE(Logged("AddressablesService | The given asset reference is not set."));
}

// A second reference load of a key starts while the first still runs: both callers get the asset, and
// only the newest hold stays, however the key is released.
TEST_F(AddressablesLoadTest, AReferenceHoldReplacedWhileItLoadsStillGivesItsCallerTheAsset) {
    for (const bool releasedEarly : {false, true}) {
        SCOPED_TRACE(releasedEarly ? "the key released before the loads end" : "both loads end first");
        auto first = Service->GetSingleAsync<Sprite>(ContentReference{"Icon"}, false);
        auto second = Service->GetSingleAsync<Sprite>(ContentReference{"Icon"}, false);
        // Both loads must still be running here; had the first one ended, the replacement would
        // not happen during a load.
        ASSERT_FALSE(first.IsCompleted());
        // The second request has already taken the place of the first, although neither has ended.
        EXPECT_EQ(Service->UnreleasedCount(), 1u);
        if (releasedEarly) Service->Release("Icon");
        ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 100));
        ASSERT_NE(first.Result(), nullptr);
        // A replaced load is counted separately while it runs. At zero, nothing of it is left to
        // release, in both orders.
        EXPECT_EQ(Service->ReplacedCount(), 0u);
        // After an early release there is no hold left to look at, so the sharing of the sprite
        // and the single live handle are checked in the other order alone.
        if (!releasedEarly) {
            EXPECT_EQ(second.Result(), first.Result());
            EXPECT_EQ(Live("load sprite Icon"), 1u);
            EXPECT_FALSE(Content->IsReleased(first.Result().get()));
            Service->Release("Icon");
        }
        EXPECT_EQ(Service->UnreleasedCount(), 0u);
        EXPECT_TRUE(Content->LiveHandles().empty());
    }
}

TEST_F(AddressablesLoadTest, AKeyLoadWithoutReleaseOnNavigateStaysForTheRun) {
    auto sprite = Single("card-body-fire", false);
    ASSERT_NE(sprite, nullptr);
    // One call covers the holds by reference, the other the loads that go at the scene change. A
    // plain key load without that flag belongs to neither, so both leave it loaded.
    Service->ReleaseAll();
    Service->ReleasePendings();
    EXPECT_FALSE(Content->IsReleased(sprite.get()));
}

TEST_F(AddressablesLoadTest, AKeyListKeepsOnlyWhatLoadedInKeyOrder) {
    // "nothing" is dropped at the key check and "broken" when its load fails. The two remaining
    // sprites keep the order of the list, with no empty places between them.
    auto sprites = Run(Service->GetMultipleAsync<Sprite>(Strings{"Icon", "nothing", "broken", "card-body-fire"}, true));
    ASSERT_EQ(sprites.size(), 2u);
    // The comparison loads pass false, so they add nothing to the pending count checked next. It
    // comes to 3: "Icon", "broken" and "card-body-fire".
    EXPECT_EQ(sprites[0], Single("Icon", false));
    EXPECT_EQ(sprites[1], Single("card-body-fire", false));
    // The failed load is recorded like the others.
    EXPECT_EQ(Service->PendingCount(), 3u);
    auto byReference = Run(Service->GetMultipleAsync<Sprite>(std::vector<ContentReference>{{"broken"}, {"Icon"}}, false));
    EXPECT_EQ(byReference.size(), 1u);
}

TEST_F(AddressablesLoadTest, TheCallerOwnsTheHandleOfALoadWithHandle) {
    auto [sprite, handle] = Run(Service->GetSingleWithHandleAsync<Sprite>("card-body-fire"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(handle.Result(), sprite);
    // The service keeps no record of this load in either list, so the caller's own release is what
    // marks the sprite as released.
    EXPECT_EQ(Service->PendingCount() + Service->UnreleasedCount(), 0u);
    Content->Release(handle);
    EXPECT_TRUE(Content->IsReleased(sprite.get()));
    auto [none, noHandle] = Run(Service->GetSingleWithHandleAsync<Sprite>("nothing"));
    EXPECT_EQ(none, nullptr);
    // An unknown key gives a handle that is not valid along with the null sprite, so a caller has
    // nothing to release.
    EXPECT_FALSE(noHandle.IsValid());
}

TEST_F(AddressablesLoadTest, AGroupWaitCancelledLeavesTheLoadToTheNextSceneChange) {
    std::vector<std::shared_ptr<Sprite>> arrived;
    auto callback = [&](const std::shared_ptr<Sprite>& sprite) { arrived.push_back(sprite); };
    // Loaded without release at the scene change, this group serves as the contrast at the end:
    // its sprites must still be there after the pending ones are released.
    auto group = Run(Service->GetGroupAsync<Sprite>("sprite-card-body", callback, {}, false));
    EXPECT_EQ(group.size(), 3u);
    EXPECT_EQ(arrived, group);

    arrived.clear();
    // Holds the load back for 30 frames, so that the cancel two frames later surely comes while it
    // runs.
    Content->HoldKeyForFrames("sprite-card-artworks-small-s1-1", 30);
    CancellationTokenSource cancel;
    auto waited = Service->GetGroupAsync<Sprite>("sprite-card-artworks-small-s1-1", callback, cancel.Token(), true);
    // The load is recorded as soon as it starts. That is why it can still be released after its
    // caller has stopped waiting.
    EXPECT_EQ(Service->PendingCount(), 1u);
    Loop.StepFrames(2);
    cancel.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return waited.IsCompleted(); }, 10));
    EXPECT_TRUE(waited.IsCanceled());
    EXPECT_TRUE(arrived.empty());
    // Released while it still runs: it completes, then lets go of what it loaded.
    Service->ReleasePendings();
    // Cancelling ended the wait, not the load: the callback still receives the sprite later, so
    // what it captures has to live that long. The release itself gets two more frames to take
    // effect.
    ASSERT_TRUE(Loop.RunUntil([&] { return !arrived.empty(); }, 100));
    Loop.StepFrames(2);
    EXPECT_TRUE(Content->IsReleased(arrived.front().get()));
    EXPECT_FALSE(Content->IsReleased(group.front().get()));
}


// The application quits during the sign-in download: the service and then the content system go, and the
// loop either runs on for a while or ends at once (which ends every wait as canceled). The download's task
// ends without touching either of them (the sanitizer build reports any use after free).
TEST(AddressablesServiceDisposalTest, ServiceAndContentGoneMidDownload_TheDownloadEndsWithoutTouchingThem) {
    for (const bool loopGoesOn : {true, false}) {
        // Declared outside the block, so the task outlives the loop, the server and the service
        // and can still be asked for its state.
        Task<bool> download;
        {
            TestLoop loop;
            VMR::Tests::ContentServer server{loop};
            AddressablesLibrary labels = ShippedLibrary();
            std::string error;
            ASSERT_TRUE(server.Start(Description(labels), error)) << error;
            Application::SetPersistentDataPath(server.Persistent().string());
            auto content = server.MakeSystem();
            auto service = std::make_unique<AddressablesService>(*content, labels);
            service->Initialize();
            auto prepare = service->PrepareAsync(LanguageCode::EN_EN);
            ASSERT_TRUE(loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000));
            ASSERT_GT(prepare.Result(), 0.0f);
            // Slows the transfers down, so the download cannot finish before the service is
            // destroyed.
            server.Files().SetThrottle(16, 0.05);
            download = service->DownloadAsync(LanguageCode::EN_EN);
            ASSERT_TRUE(loop.RunUntil([&] { return server.Files().ActiveTransfers() > 0; }, 3000));
            loop.StepFrames(3);
            // Had the download ended by now, the test would prove nothing, so it stops here
            // instead of passing.
            ASSERT_TRUE(download.IsPending()) << (loopGoesOn ? "loop goes on" : "loop ends");
            // The service goes first because it uses the content system. Both vanish while the
            // download is still waiting on a transfer.
            service.reset();
            content.reset();
            if (loopGoesOn) loop.StepSeconds(1.0);
        }
        Application::Reset();
        // Without the extra second, it is the end of the loop at the close of the block that has
        // to finish the task. Its result is not read, since the task may have ended as canceled.
        EXPECT_FALSE(download.IsPending()) << (loopGoesOn ? "loop goes on" : "loop ends");
    }
}

// The shipped labels against the stand-in's content: the size counts exactly what the walk fetches (a
// language's own font pack once, no other language's), so a second start on the same folder finds
// nothing left and skips the download.
TEST(AddressablesStandinContentTest, TheSizeIsWhatTheWalkFetchesAndASecondStartHasNothingLeft) {
    for (const LanguageCode language : {LanguageCode::EN_EN, LanguageCode::KO_KR}) {
        SCOPED_TRACE(VMR::Core::Utils::StringUtils::SanitizeEnum(language, true));
        TestLoop loop;
        VMR::Tests::LogCapture log;
        VMR::Standin::Standin standin{loop.Io(), VMR::Standin::Standin::Options{}};
        std::string error;
        ASSERT_TRUE(standin.Start(error)) << error;
        TempDirectory folder;
        // Both starts use this one folder; the cache left in it is what makes the second start
        // find nothing to do.
        const fs::path persistent = folder.Path() / "persistent";
        {
            // The inner block ends the first start completely before the second opens the same
            // folder.
            VMR::Tests::StandinContent first(loop, standin, persistent);
            auto prepare = first.Assets.PrepareAsync(language);
            ASSERT_TRUE(loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000));
            const float size = prepare.Result();
            ASSERT_GT(size, 0.0f);
            auto download = first.Assets.DownloadAsync(language);
            ASSERT_TRUE(loop.RunUntil([&] { return download.IsCompleted(); }, 6000));
            ASSERT_TRUE(download.Result());
            int64_t fetched = 0;
            // Adds up the real file sizes in the cache. Divided by 1,000,000 they must equal the
            // size announced before the download, so a label counted twice or left out would show.
            for (const auto& entry : fs::directory_iterator(first.Content.CacheFolder())) fetched += static_cast<int64_t>(entry.file_size());
            EXPECT_FLOAT_EQ(size, static_cast<float>(fetched) / 1000000.0f);
        }
        // The Korean fonts are requested once for Korean and not at all for English.
        EXPECT_EQ(standin.Content().Count("fonts-ko-kr.bundle"), language == LanguageCode::KO_KR ? 1u : 0u);
        EXPECT_EQ(standin.Content().Count("fonts-ja-jp.bundle"), 0u) << "another language's fonts are not fetched";

        log.Lines.clear();
        VMR::Tests::StandinContent second(loop, standin, persistent);
        auto prepare = second.Assets.PrepareAsync(language);
        ASSERT_TRUE(loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000));
        EXPECT_EQ(prepare.Result(), 0.0f);
        EXPECT_FALSE(second.Assets.MustDownload());
        auto download = second.Assets.DownloadAsync(language);
        // Completed without a step of the loop, as the walk is skipped; the zero bundle downloads
        // below confirm that nothing was fetched again.
        ASSERT_TRUE(download.IsCompleted()) << "nothing to walk";
        EXPECT_TRUE(download.Result());
        EXPECT_EQ(second.Content.BundleDownloads(), 0);
    }
}

}  // namespace
