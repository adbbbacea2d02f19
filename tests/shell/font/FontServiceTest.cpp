/*
 * Tests how the font service loads its default fonts, attaches the language packs found on the
 * device and answers requests by name. A local content server serves the bundles listed in FONTS;
 * Arrive downloads packs by label, and StartFonts builds a service that reads what is there. The
 * fixture also wires popups, stored settings and navigation, which the language choice passes
 * through. Most answers need frames, so tests run the loop until a task completes, while a service
 * that is ready must answer at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "support/ContentServer.h"
#include "contracts/LogCapture.h"
#include "overlays/popup/PopupService.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/NavigationWorld.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "platform/loop/TestLoop.h"
#include "shell/font/FontDownloadService.h"
#include "shell/font/FontService.h"

using namespace VMR::Platform;
using namespace VMR::Core::Services::Font;
using VMR::DTO::TcgCommon::LanguageCode;
using VMR::Tests::LogCapture;
using Strings = std::vector<std::string>;

namespace {

// The default group of two fonts, one of them a second time from another bundle of the label, and one
// fallback pack per extra language.
constexpr const char* FONTS = R"({ "bundles": [
  { "name": "fonts-default", "labels": ["font-default"],
    "assets": [ { "key": "Sofia-Regular SDF", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" },
                { "key": "NotoSans-Bold SDF", "type": "font", "installed": "truetype/dejavu/DejaVuSans-Bold.ttf" } ] },
  { "name": "fonts-default-again", "labels": ["font-default"],
    "assets": [ { "key": "Sofia-Regular SDF", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" } ] },
  { "name": "fonts-ja-jp", "labels": ["font-ja-jp"],
    "assets": [ { "key": "NotoSans-Bold-ja-jp", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" },
                { "key": "NotoSans-Bold SDF-ja-jp", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" } ] },
  { "name": "fonts-zh-cn", "labels": ["font-zh-cn"],
    "assets": [ { "key": "NotoSans-Bold-zh-cn", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" },
                { "key": "NotoSans-Bold SDF-zh-cn", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" } ] },
  { "name": "fonts-ko-kr", "labels": ["font-ko-kr"],
    "assets": [ { "key": "NotoSans-Bold-ko-kr", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" },
                { "key": "NotoSans-Bold SDF-ko-kr", "type": "font", "installed": "truetype/dejavu/DejaVuSans.ttf" } ] } ] })";

// The content service, told prepared or not by the test unless it is left to its own preparation.
class GatedAssets final : public VMR::Core::Services::Addressables::AddressablesService {
public:
    using AddressablesService::AddressablesService;
    // While Gated is true the test's flag decides; otherwise the real preparation state does, as
    // the failed preparation test needs.
    bool IsPrepared() const override { return Gated ? Prepared : AddressablesService::IsPrepared(); }
    bool Gated = true;
    bool Prepared = true;
};

// Keeps the table's order, so comparisons with a list check the order of the fallbacks and not
// just their presence.
Strings FallbackNames(const FontAsset& font) {
    Strings names;
    for (const auto& fallback : font.FallbackFontAssetTable) names.push_back(fallback->Name());
    return names;
}

// Hands out the action of the last popup's first button, so the test can press it.
class PressablePopup final : public VMR::Tests::RecordingPopupService {
public:
    std::function<void()> LastCallback() const {
        // The checks run from the outside in: no popup, no button list, an empty list. Each gives
        // an empty function, which a test can check before calling it.
        if (Requests.empty() || !Requests.back()->Buttons || Requests.back()->Buttons->empty()) return nullptr;
        return Requests.back()->Buttons->front().ClickCallback;
    }
};

// No text files: the localisation service stays not ready.
class NoTexts final : public VMR::Core::Services::Localization::LocalizationTextSource {
public:
    bool IsTextReady() const override { return false; }
    std::string GetTextLocalPath(const std::string&) const override { return {}; }
};

class FontServiceTest : public ::testing::Test {
protected:
    FontServiceTest() {
        std::string error;
        EXPECT_TRUE(Server.Start(FONTS, error)) << error;
        // The content system is made from a server already running, and it is initialised before
        // the shell starts and its services can ask for content.
        Content = Server.MakeSystem();
        Assets = std::make_unique<GatedAssets>(*Content, Labels);
        Initialize();
        auto& container = Shell.Container;
        // Bound from existing instances, so the container shares the very objects that the tests
        // change, such as the prepared flag. All bindings must come before Shell.Start.
        container.Bind<VMR::Core::Services::Addressables::AddressablesService>().FromInstance(*Assets);
        container.Bind<ContentSystem>().FromInstance(*Content);
        container.Bind<VMR::Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups).AlsoAs<VMR::Core::Services::Prompt::IPopupPresenter>();
        container.Bind<VMR::Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.BindInterfacesAndSelfTo<VMR::Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Persistance::PersistanceService>();
        container.Bind<VMR::Core::Services::Localization::LocalizationTextSource>().FromInstance(Texts);
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Localization::LocalizationService>();
        container.BindInterfacesAndSelfTo<FontDownloadService>();
        Shell.Start("SettingsScene");
    }
    // The font service goes first, while the content and the download service it was built with
    // still stand.
    ~FontServiceTest() override { Fonts.reset(); }
    void Initialize() {
        ContentHandle init = Content->InitializeAsync();
        ASSERT_TRUE(Server.Await(init));
        // Every handle taken is given back; one left open would show up in LiveHandles, which a
        // test below expects to be empty.
        Content->Release(init);
    }
    // Brings the packs of these labels onto the device.
    void Arrive(const std::set<std::string>& labels) {
        // Goes through the labels in sorted order, whatever order the test wrote them in.
        // Releasing the handle does not remove the pack from the cache.
        for (const auto& label : labels) {
            ContentHandle download = Content->DownloadDependenciesAsync(label);
            ASSERT_TRUE(Server.Await(download));
            ASSERT_EQ(download.Status(), ContentStatus::Succeeded) << label;
            Content->Release(download);
        }
    }
    FontDownloadService& Download() { return Shell.Container.Resolve<FontDownloadService>(); }
    FontService& StartFonts() {
        // The assignment destroys an earlier service only after the new one is built. A test that
        // starts twice therefore disposes and resets the old one first, so that the two do not
        // overlap.
        Fonts = std::make_unique<FontService>(*Assets, Download());
        Fonts->Initialize();
        return *Fonts;
    }
    void Start() {
        StartFonts();
        ASSERT_TRUE(Loop.RunUntil([&] { return Fonts->IsReady(); }, 400));
    }

    // The order of these members matters: the server and the shell are built on the loop, the
    // credentials use the data folder and the persistence system uses the credentials. Destruction
    // runs the other way.
    TestLoop Loop;
    LogCapture Log;
    TempDirectory Data;
    VMR::Tests::ContentServer Server{Loop};
    VMR::Core::Services::Addressables::AddressablesLibrary Labels;
    std::unique_ptr<ContentSystem> Content;
    std::unique_ptr<GatedAssets> Assets;
    PressablePopup Popups;
    NoTexts Texts;
    VMR::Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Data.Path()] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }};
    VMR::Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, (Data.Path() / "data").string(), "dev1"};
    VMR::Tests::NavigationWorld Shell{Loop, {"SettingsScene", "AuthScene"}};
    std::unique_ptr<FontService> Fonts;
};

TEST_F(FontServiceTest, FallbacksFollowThePacksOnTheDevice) {
    struct Case {
        std::set<std::string> Arrived;
        Strings Sofia;
        Strings Noto;
    };
    // Packs arrive one case after the other and stay in the cache.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{"font-ja-jp"}, {"NotoSans-Bold-ja-jp"}, {"NotoSans-Bold SDF-ja-jp"}},
        {{"font-zh-cn", "font-ko-kr"}, {"NotoSans-Bold-ja-jp", "NotoSans-Bold-zh-cn", "NotoSans-Bold-ko-kr"},
         {"NotoSans-Bold SDF-ja-jp", "NotoSans-Bold SDF-zh-cn", "NotoSans-Bold SDF-ko-kr"}},
    };
    // By the third case all three packs are present. They arrived as ja, ko, zh, since the set
    // sorts its labels, yet the expected order is ja, zh, ko: the fallbacks do not follow the
    // order of arrival.
    for (const auto& c : cases) {
        Arrive(c.Arrived);
        // A new service for each case, because the fallbacks are gathered when it starts.
        Start();
        auto sofia = Fonts->GetFontAsync("Sofia-Regular SDF");
        auto noto = Fonts->GetFontAsync("NotoSans-Bold SDF");
        // No frames are run here: once the service is ready, a request must be complete on return.
        ASSERT_TRUE(sofia.IsCompleted() && noto.IsCompleted());
        ASSERT_TRUE(sofia.Result() && noto.Result());
        EXPECT_EQ(FallbackNames(*sofia.Result()), c.Sofia);
        EXPECT_EQ(FallbackNames(*noto.Result()), c.Noto);
        // An old fallback from an earlier start is dropped by the next one.
        noto.Result()->FallbackFontAssetTable.push_back(std::make_shared<FontAsset>("stale"));
        Fonts->Dispose();
        Fonts.reset();
    }
}

TEST_F(FontServiceTest, WaitsForTheContentServiceAndAnswersByName) {
    Arrive({"font-ja-jp", "font-zh-cn", "font-ko-kr"});
    // Must be set before the service starts, or it could load at once and the request would have
    // nothing to wait for.
    Assets->Prepared = false;
    auto& fonts = StartFonts();
    auto font = fonts.GetFontAsync("NotoSans-Bold SDF");
    Loop.StepFrames(5);
    EXPECT_FALSE(fonts.IsReady());
    // A request made too early is neither refused nor answered with null; it stays open until the
    // fonts are in.
    EXPECT_TRUE(font.IsPending());
    Assets->Prepared = true;
    ASSERT_TRUE(Loop.RunUntil([&] { return font.IsCompleted(); }, 200));
    ASSERT_NE(font.Result(), nullptr);
    EXPECT_EQ(font.Result()->Name(), "NotoSans-Bold SDF");
    EXPECT_EQ(FallbackNames(*font.Result()).size(), 3u);

    // Cleared so that the single line counted below can only come from the unknown name.
    Log.Lines.clear();
    auto unknown = fonts.GetFontAsync("Comic");
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.Result(), nullptr);
    ASSERT_EQ(Log.Lines.size(), 1u);
    EXPECT_EQ(Log.Lines[0].second, "FontService | Comic font is not available");
}

// The content's catalogue does not answer, on a first start with none kept: every wait for a font ends with
// none instead of waiting for good, and a later preparation that succeeds brings the fonts.
TEST_F(FontServiceTest, AFailedPreparationEndsEveryWaitAndALaterOneLoadsTheFonts) {
    auto content = Server.MakeSystem();
    // Removes what the fixture's own initialisation kept, so that this system has no older
    // catalogue to fall back on.
    std::filesystem::remove_all(content->LocalDataFolder());
    GatedAssets assets(*content, Labels);
    assets.Initialize();
    // From here the real preparation decides, so its failure reaches the font service.
    assets.Gated = false;
    FontService fonts(assets, Download());
    fonts.Initialize();
    auto waiting = fonts.GetFontAsync("NotoSans-Bold SDF");
    Server.Files().SetStatus("catalog.json", 503);
    auto failed = assets.PrepareAsync(LanguageCode::EN_EN);
    ASSERT_TRUE(Loop.RunUntil([&] { return failed.IsCompleted(); }, 400));
    // A failed preparation is reported as -1, whereas the later success gives zero or more.
    ASSERT_EQ(failed.Result(), -1.0f);
    // The waiting request ends separately from the preparation, so it gets some frames of its own.
    ASSERT_TRUE(Loop.RunUntil([&] { return waiting.IsCompleted(); }, 100));
    EXPECT_EQ(waiting.Result(), nullptr);
    EXPECT_TRUE(fonts.IsFaulted());
    EXPECT_FALSE(fonts.IsReady());
    const Strings errors = Log.LinesAt(LogLevel::Error);
    for (const char* line : {"FontService | The content could not be prepared: no font until it is", "FontService | NotoSans-Bold SDF font is not available"})
        EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1) << line;

    // Lifts the forced 503, so the catalogue is served again.
    Server.Files().SetStatus("catalog.json", 0);
    auto retried = assets.PrepareAsync(LanguageCode::EN_EN);
    // The fonts load only after the preparation has ended, so both are awaited. The same service
    // recovers; it is not built anew.
    ASSERT_TRUE(Loop.RunUntil([&] { return retried.IsCompleted() && fonts.IsReady(); }, 400));
    EXPECT_GE(retried.Result(), 0.0f);
    EXPECT_FALSE(fonts.IsFaulted());
    auto font = fonts.GetFontAsync("NotoSans-Bold SDF");
    ASSERT_TRUE(font.IsCompleted());
    ASSERT_NE(font.Result(), nullptr);
    fonts.Dispose();
}

TEST_F(FontServiceTest, ADuplicateNameIsSkippedAndTheServiceStillBecomesReady) {
    Start();
    bool logged = false;
    // The comparison is evaluated before |=, so one matching line anywhere in the log is enough.
    for (const auto& [level, line] : Log.Lines) logged |= line == "FontService | Duplicate font Sofia-Regular SDF skipped";
    EXPECT_TRUE(logged);
    // Skipping the second bundle's copy must not lose the name itself.
    auto sofia = Fonts->GetFontAsync("Sofia-Regular SDF");
    ASSERT_TRUE(sofia.IsCompleted() && sofia.Result());
}

TEST_F(FontServiceTest, OnlyTheExtraLanguagesAskTheContentSystemAndEveryQueryIsReleased) {
    auto french = Download().IsLanguageAvailableAsync(LanguageCode::FR_FR);
    // French has no pack of its own in this setup, so the answer is yes at once and without a
    // query.
    ASSERT_TRUE(french.IsCompleted());
    EXPECT_TRUE(french.Result());
    auto korean = Download().IsLanguageAvailableAsync(LanguageCode::KO_KR);
    // The Korean query is still running and holds exactly one handle, which asks for the size of
    // its pack.
    EXPECT_TRUE(Content->LiveHandles() == Strings{"size font-ko-kr"});
    ASSERT_TRUE(Loop.RunUntil([&] { return korean.IsCompleted(); }, 100));
    EXPECT_FALSE(korean.Result());
    Arrive({"font-ko-kr"});
    auto arrived = Download().IsLanguageAvailableAsync(LanguageCode::KO_KR);
    ASSERT_TRUE(Loop.RunUntil([&] { return arrived.IsCompleted(); }, 100));
    EXPECT_TRUE(arrived.Result());
    // Covers the two Korean queries and the download in between: all their handles have been given
    // back.
    EXPECT_TRUE(Content->LiveHandles().empty());
}

TEST_F(FontServiceTest, ALanguageChosenInTheSettingsIsStoredAndLeadsBackToSignIn) {
    // The device file is read off the frame; a choice is stored once it is.
    ASSERT_TRUE(Loop.RunUntil([&] { return Persistance.DeviceSettingsReady(); }, 100));
    Download().UserLanguageUpdate(LanguageCode::FR_FR);
    // The choice can be read back at once, while the file itself is written later and is awaited
    // below.
    EXPECT_EQ(Persistance.GetDeviceSettingAsNullableEnum<LanguageCode>(
                  VMR::Core::Systems::Persistance::DeviceSettings::Language),
              LanguageCode::FR_FR);
    ASSERT_TRUE(Loop.RunUntil([&] { return std::filesystem::exists(Data.Path() / "data" / "dev1" / "device-settings.json"); }, 100));
    // The texts are not loaded: the popup speaks English.
    ASSERT_EQ(Popups.Shown, Strings{"Info: Game need additional data. Going back to auth."});
    ASSERT_TRUE(Popups.LastCallback());
    Popups.LastCallback()();
    // Being on the right scene is not enough: the navigation must also have finished before its
    // stack is counted.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell.Nav().CurrentSceneName() == "AuthScene" && !Shell.Nav().IsBusy(); }, 300));
    // One entry means that sign-in replaced the settings scene instead of being opened on top of
    // it.
    EXPECT_EQ(Shell.Nav().StackSize(), 1);
}

}  // namespace
