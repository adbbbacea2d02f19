#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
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

// The remote asset store: a default group, loose fonts by key and the labels whose packs are missing.
class FakeAssets final : public VMR::Core::Services::Addressables::AddressablesService {
public:
    bool IsPrepared() const override { return Prepared; }
    void ReleasePendings() override {}
    Task<std::vector<std::shared_ptr<FontAsset>>> GetFontGroupAsync(std::string groupName,
                                                                   std::function<void(const FontAsset&)> progression,
                                                                   CancellationToken, bool) override {
        Groups.push_back(groupName);
        for (const auto& font : Defaults) progression(*font);
        co_return Defaults;
    }
    Task<std::shared_ptr<FontAsset>> GetFontAsync(std::string key, bool) override {
        co_await NextFrame();
        if (!Loose.count(key)) co_return nullptr;
        co_return std::make_shared<FontAsset>(key);
    }
    Task<int64_t> GetDownloadSizeAsync(std::string label, CancellationToken) override {
        SizeQueries.push_back(label);
        co_return Missing.count(label) ? 1024 : 0;
    }

    bool Prepared = true;
    std::vector<std::shared_ptr<FontAsset>> Defaults;
    std::set<std::string> Loose;
    std::set<std::string> Missing;
    Strings Groups;
    Strings SizeQueries;
};

Strings FallbackNames(const FontAsset& font) {
    Strings names;
    for (const auto& fallback : font.FallbackFontAssetTable) names.push_back(fallback->Name());
    return names;
}

// Keeps the action of the last one-button popup, so the test can press it.
class PressablePopup final : public VMR::Tests::RecordingPopupService {
public:
    void Display(const std::string& message, const std::string& title, const std::string& button,
                 std::function<void()> callback) override {
        RecordingPopupService::Display(message, title, button, callback);
        LastCallback = std::move(callback);
    }
    using RecordingPopupService::Display;
    std::function<void()> LastCallback;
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
        Assets.Defaults = {std::make_shared<FontAsset>("Sofia-Regular SDF"), std::make_shared<FontAsset>("NotoSans-Bold SDF")};
        Assets.Loose = {"NotoSans-Bold-ja-jp", "NotoSans-Bold-zh-cn", "NotoSans-Bold-ko-kr", "NotoSans-Bold SDF-ja-jp",
                        "NotoSans-Bold SDF-zh-cn", "NotoSans-Bold SDF-ko-kr"};
        // An old fallback from an earlier start is dropped.
        Assets.Defaults[1]->FallbackFontAssetTable.push_back(std::make_shared<FontAsset>("stale"));
        auto& container = Shell.Container;
        container.Bind<VMR::Core::Services::Addressables::AddressablesService>().FromInstance(Assets);
        container.Bind<VMR::Core::Services::Popup::PopupService>().FromInstance(Popups);
        container.Bind<VMR::Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.BindInterfacesAndSelfTo<VMR::Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Persistance::PersistanceService>();
        container.Bind<VMR::Core::Services::Localization::LocalizationTextSource>().FromInstance(Texts);
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<VMR::Core::Services::Localization::LocalizationService>();
        container.BindInterfacesAndSelfTo<FontDownloadService>();
        Shell.Start("SettingsScene");
    }
    ~FontServiceTest() override { Fonts.reset(); }
    FontDownloadService& Download() { return Shell.Container.Resolve<FontDownloadService>(); }
    FontService& StartFonts() {
        Fonts = std::make_unique<FontService>(Assets, Download());
        Fonts->Initialize();
        return *Fonts;
    }
    void Start() {
        StartFonts();
        ASSERT_TRUE(Loop.RunUntil([&] { return Fonts->IsReady(); }, 100));
    }

    TestLoop Loop;
    LogCapture Log;
    TempDirectory Data;
    FakeAssets Assets;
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
        std::set<std::string> Missing;
        Strings Sofia;
        Strings Noto;
    };
    const std::vector<Case> cases = {
        {{"font-ja-jp", "font-zh-cn", "font-ko-kr"}, {}, {}},
        {{"font-zh-cn", "font-ko-kr"}, {"NotoSans-Bold-ja-jp"}, {"NotoSans-Bold SDF-ja-jp"}},
        {{}, {"NotoSans-Bold-ja-jp", "NotoSans-Bold-zh-cn", "NotoSans-Bold-ko-kr"},
         {"NotoSans-Bold SDF-ja-jp", "NotoSans-Bold SDF-zh-cn", "NotoSans-Bold SDF-ko-kr"}},
    };
    for (const auto& c : cases) {
        Assets.Missing = c.Missing;
        Assets.Groups.clear();
        Start();
        EXPECT_EQ(Assets.Groups, Strings{"font-default"});
        EXPECT_EQ(FallbackNames(*Assets.Defaults[0]), c.Sofia);
        EXPECT_EQ(FallbackNames(*Assets.Defaults[1]), c.Noto);
        Fonts->Dispose();
    }
}

TEST_F(FontServiceTest, WaitsForTheAssetStoreAndAnswersByName) {
    Assets.Prepared = false;
    auto& fonts = StartFonts();
    auto font = fonts.GetFontAsync("NotoSans-Bold SDF");
    Loop.StepFrames(5);
    EXPECT_FALSE(fonts.IsReady());
    EXPECT_TRUE(font.IsPending());
    Assets.Prepared = true;
    ASSERT_TRUE(Loop.RunUntil([&] { return font.IsCompleted(); }, 100));
    ASSERT_NE(font.Result(), nullptr);
    EXPECT_EQ(font.Result()->Name(), "NotoSans-Bold SDF");
    EXPECT_EQ(FallbackNames(*font.Result()).size(), 3u);

    Log.Lines.clear();
    auto unknown = fonts.GetFontAsync("Comic");
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.Result(), nullptr);
    ASSERT_EQ(Log.Lines.size(), 1u);
    EXPECT_EQ(Log.Lines[0].second, "FontService | Comic font is not available");
}

TEST_F(FontServiceTest, ADuplicateNameIsSkippedAndTheServiceStillBecomesReady) {
    Assets.Defaults.push_back(std::make_shared<FontAsset>("NotoSans-Bold SDF"));
    Start();
    EXPECT_TRUE(Assets.Defaults[2]->FallbackFontAssetTable.empty());
    bool logged = false;
    for (const auto& [level, line] : Log.Lines) logged |= line == "FontService | Duplicate font NotoSans-Bold SDF skipped";
    EXPECT_TRUE(logged);
}

TEST_F(FontServiceTest, OnlyTheExtraLanguagesAskTheStore) {
    auto french = Download().IsLanguageAvailableAsync(LanguageCode::FR_FR);
    ASSERT_TRUE(french.IsCompleted());
    EXPECT_TRUE(french.Result());
    EXPECT_TRUE(Assets.SizeQueries.empty());
    Assets.Missing = {"font-ko-kr"};
    auto korean = Download().IsLanguageAvailableAsync(LanguageCode::KO_KR);
    ASSERT_TRUE(korean.IsCompleted());
    EXPECT_FALSE(korean.Result());
    EXPECT_EQ(Assets.SizeQueries, Strings{"font-ko-kr"});
}

TEST_F(FontServiceTest, ALanguageChosenInTheSettingsIsStoredAndLeadsBackToSignIn) {
    Download().UserLanguageUpdate(LanguageCode::FR_FR);
    EXPECT_EQ(Persistance.GetDeviceSettingAsNullableEnum<LanguageCode>(
                  VMR::Core::Systems::Persistance::DeviceSettings::Language),
              LanguageCode::FR_FR);
    ASSERT_TRUE(Loop.RunUntil([&] { return std::filesystem::exists(Data.Path() / "data" / "dev1" / "device-settings.json"); }, 100));
    // The texts are not loaded: the popup speaks English.
    ASSERT_EQ(Popups.Shown, Strings{"Info: Game need additional data. Going back to auth."});
    ASSERT_TRUE(Popups.LastCallback);
    Popups.LastCallback();
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell.Nav().CurrentSceneName() == "AuthScene" && !Shell.Nav().IsBusy(); }, 300));
    EXPECT_EQ(Shell.Nav().StackSize(), 1);
}

}  // namespace
