#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "contracts/LogCapture.h"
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

class FontServiceTest : public ::testing::Test {
protected:
    FontServiceTest() {
        Assets.Defaults = {std::make_shared<FontAsset>("Sofia-Regular SDF"), std::make_shared<FontAsset>("NotoSans-Bold SDF")};
        Assets.Loose = {"NotoSans-Bold-ja-jp", "NotoSans-Bold-zh-cn", "NotoSans-Bold-ko-kr", "NotoSans-Bold SDF-ja-jp",
                        "NotoSans-Bold SDF-zh-cn", "NotoSans-Bold SDF-ko-kr"};
        // An old fallback from an earlier start is dropped.
        Assets.Defaults[1]->FallbackFontAssetTable.push_back(std::make_shared<FontAsset>("stale"));
    }
    ~FontServiceTest() override {
        Fonts.Dispose();
        Download.Dispose();
    }
    void Start() {
        Download.Initialize();
        Fonts.Initialize();
        ASSERT_TRUE(Loop.RunUntil([&] { return Fonts.IsReady(); }, 100));
    }

    TestLoop Loop;
    FakeAssets Assets;
    FontDownloadService Download{Assets};
    FontService Fonts{Assets, Download};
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
        FakeAssets assets;
        assets.Defaults = {std::make_shared<FontAsset>("Sofia-Regular SDF"), std::make_shared<FontAsset>("NotoSans-Bold SDF")};
        assets.Loose = Assets.Loose;
        assets.Missing = c.Missing;
        FontDownloadService download(assets);
        FontService fonts(assets, download);
        download.Initialize();
        fonts.Initialize();
        ASSERT_TRUE(Loop.RunUntil([&] { return fonts.IsReady(); }, 100));
        EXPECT_EQ(assets.Groups, Strings{"font-default"});
        EXPECT_EQ(FallbackNames(*assets.Defaults[0]), c.Sofia);
        EXPECT_EQ(FallbackNames(*assets.Defaults[1]), c.Noto);
        fonts.Dispose();
        download.Dispose();
    }
}

TEST_F(FontServiceTest, WaitsForTheAssetStoreAndAnswersByName) {
    Assets.Prepared = false;
    Download.Initialize();
    Fonts.Initialize();
    auto font = Fonts.GetFontAsync("NotoSans-Bold SDF");
    Loop.StepFrames(5);
    EXPECT_FALSE(Fonts.IsReady());
    EXPECT_TRUE(font.IsPending());
    Assets.Prepared = true;
    ASSERT_TRUE(Loop.RunUntil([&] { return font.IsCompleted(); }, 100));
    ASSERT_NE(font.Result(), nullptr);
    EXPECT_EQ(font.Result()->Name(), "NotoSans-Bold SDF");
    EXPECT_EQ(FallbackNames(*font.Result()).size(), 3u);

    LogCapture log;
    auto unknown = Fonts.GetFontAsync("Comic");
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.Result(), nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].second, "FontService | Comic font is not available");
}

TEST_F(FontServiceTest, ADuplicateNameIsSkippedAndTheServiceStillBecomesReady) {
    Assets.Defaults.push_back(std::make_shared<FontAsset>("NotoSans-Bold SDF"));
    LogCapture log;
    Start();
    EXPECT_TRUE(Assets.Defaults[2]->FallbackFontAssetTable.empty());
    bool logged = false;
    for (const auto& [level, line] : log.Lines) logged |= line == "FontService | Duplicate font NotoSans-Bold SDF skipped";
    EXPECT_TRUE(logged);
}

TEST_F(FontServiceTest, OnlyTheExtraLanguagesAskTheStore) {
    Download.Initialize();
    auto french = Download.IsLanguageAvailableAsync(LanguageCode::FR_FR);
    ASSERT_TRUE(french.IsCompleted());
    EXPECT_TRUE(french.Result());
    EXPECT_TRUE(Assets.SizeQueries.empty());
    Assets.Missing = {"font-ko-kr"};
    auto korean = Download.IsLanguageAvailableAsync(LanguageCode::KO_KR);
    ASSERT_TRUE(korean.IsCompleted());
    EXPECT_FALSE(korean.Result());
    EXPECT_EQ(Assets.SizeQueries, Strings{"font-ko-kr"});
}

}  // namespace
