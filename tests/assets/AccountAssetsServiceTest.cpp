#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/StandinContent.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Addressables::AccountAssetsService;
using DTO::TcgCommon::LanguageCode;
namespace Localization = Core::Services::Localization;

// The gaps are deliberate, since the fallback cases depend on them: "frame-plain" and
// "footer-forest" have no name of their own, insignias have neither a name nor a category name,
// and the card back's description is a single space, which has to count as blank.
const std::string COSMETIC_TEXTS = R"({"reward/avatar/name": "Avatar", "reward/avatar/unlock": "Unlock with",
    "card-info/12/name": "Amber Warden", "card-info/12/unlock": "the Warden",
    "entity/avatar/avatar-blue-knight/name": "Blue Knight",
    "reward/avatar-frame/name": "Avatar frame", "entity/avatar-frame/frame-gold/name": "Gold frame",
    "reward/in-game-footer/name": "Footer", "entity/card-back/card-back-solvane/name": "Solvane back",
    "entity/card-back/card-back-solvane/description": " ",
    "entity/insignia/insignia-founder/unlock": "Be there first"})";

class AccountAssetsServiceTest : public ::testing::Test {
protected:
    // Failures are reported with EXPECT because ASSERT returns from the function, which a
    // constructor does not allow.
    AccountAssetsServiceTest() {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        auto load = _localization.ChangeLanguageAsync(LanguageCode::EN_EN);
        EXPECT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 600));
        // Only one category of texts is written.
        Log.Lines.clear();
    }
    ~AccountAssetsServiceTest() override { Application::Reset(); }
    // Steps the loop until the load ends and gives the sprite's name. A null sprite becomes
    // "(none)", so a missing picture can be compared as text without being dereferenced.
    std::string Loaded(Task<std::shared_ptr<Sprite>> task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 2000));
        const auto sprite = task.Result();
        return sprite ? sprite->Name : "(none)";
    }
    std::vector<std::string> Lines(LogLevel level) const { return Log.LinesAt(level); }

    TestLoop Loop;
    Tests::LogCapture Log;
    TempDirectory _data;
    Standin::Standin _standin{Loop.Io(), Standin::Standin::Options{}};
    // The opener captures its own copy of the folder path and asks for the file backend, so the
    // secrets of a test stay in its temporary folder.
    Core::Systems::Persistance::CredentialStore _credentials{
        "dev1", [data = _data.Path()] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }};
    Core::Systems::Persistance::PersistanceSystem _persistance{_credentials, (_data.Path() / "data").string(), "dev1"};
    Tests::WrittenTexts _texts{_data.Path(), COSMETIC_TEXTS};
    Localization::ParseCustomTagService _parse;
    Localization::LocalizationService _localization{_texts, _persistance, _parse};
};

TEST_F(AccountAssetsServiceTest, AvatarKeysByIdentifierForm) {
    struct Case {
        const char* Id;
        const char* Key;
    };
    // Leading zeros go when the number is read, so "character-007" gives 7. A bare number gets the
    // prefix at 13 digits, while the 12-digit one is returned unchanged. Underscores become
    // hyphens and capitals small letters; a key that already has the prefix does not get it twice.
    for (const Case& c : {Case{"character-12", "avatar-character-12"}, Case{"character-007", "avatar-character-7"},
                          Case{"character", ""}, Case{"character-x", ""}, Case{"1020110001001", "avatar-character-1020110001001"},
                          Case{"102011000100", "102011000100"}, Case{"avatar-character-12", "avatar-character-12"},
                          Case{"AVATAR_BLUE_KNIGHT", "avatar-blue-knight"}})
        EXPECT_EQ(AccountAssetsService::AvatarKey(c.Id), c.Key) << c.Id;
}

TEST_F(AccountAssetsServiceTest, SpritesOfEveryCosmeticKindComeFromTheContent) {
    Tests::StandinContent content(Loop, _standin, _data.Path() / "persistent");
    ASSERT_TRUE(content.Download(Loop));
    AccountAssetsService service(content.Assets, _localization);
    EXPECT_EQ(Loaded(service.GetAvatarAsync("character-12")), "avatar-character-12");
    EXPECT_EQ(Loaded(service.GetAvatarAsync("1020110001001")), "avatar-character-1020110001001");
    EXPECT_EQ(Loaded(service.GetAvatarAsync("AVATAR_BLUE_KNIGHT")), "avatar-blue-knight");
    EXPECT_EQ(Loaded(service.GetAvatarFrameAsync("FRAME_GOLD")), "frame-gold");
    EXPECT_EQ(Loaded(service.GetEndTurnAttackAsync("ETA_FIREBALL")), "eta-fireball");
    EXPECT_EQ(Loaded(service.GetEmoteAsync("emote-wave")), "emote-wave");
    EXPECT_EQ(Loaded(service.GetCardBackAsync("card-back-solvane")), "card-back-solvane");
    EXPECT_EQ(Loaded(service.GetHandBackgroundAsync("footer-forest")), "footer-forest");
    EXPECT_EQ(Loaded(service.GetInsigniaAsync("insignia-founder")), "insignia-founder");
    // Every load is released at the next scene change, and nothing it loaded stays in memory then; the
    // sprites still held keep their pictures.
    EXPECT_EQ(content.Assets.PendingCount(), 9u);
    EXPECT_FALSE(content.Content.LoadedBundles().empty());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    // This tenth load keeps a sprite in the test's hands across the release, to show that its
    // picture outlives the bundle it came from.
    auto shown = service.GetAvatarAsync("character-12");
    ASSERT_TRUE(Loop.RunUntil([&] { return shown.IsCompleted(); }, 2000));
    const auto sprite = shown.Result();
    ASSERT_TRUE(sprite && sprite->GetTexture());
    content.Assets.ReleasePendings();
    auto unload = content.Content.UnloadUnusedAssetsAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 10));
    EXPECT_EQ(content.Content.LoadedBundles(), std::vector<std::string>{});
    EXPECT_TRUE(sprite->GetTexture()->HasPixels());

    // A character identifier whose number does not read asks the content nothing: not even a key check.
    const auto lines = Log.Lines.size();
    EXPECT_EQ(Loaded(service.GetAvatarAsync("character")), "(none)");
    EXPECT_EQ(Loaded(service.GetAvatarAsync("character-x")), "(none)");
    EXPECT_EQ(Log.Lines.size(), lines);
    // Here the number reads, so "avatar-character-99" is looked up and the log grows, although no
    // sprite exists.
    EXPECT_EQ(Loaded(service.GetAvatarAsync("character-99")), "(none)");
    EXPECT_GT(Log.Lines.size(), lines);

    EXPECT_EQ(Loaded(service.GetEmoteAsync("emote-none")), "(none)");
    // Comparing the whole list also shows that the missing avatars above logged no error.
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"AccountAssetsService | No sprite found for emote emote-none"});
}

// A character avatar's name joins the category word and the card's name: "Avatar" and "Amber
// Warden". Other cosmetics use their own entry first, then the category name, so "frame-plain"
// gives "Avatar frame"; with neither, the result is empty.
TEST_F(AccountAssetsServiceTest, TextsAndTheirFallbacks) {
    Tests::StandinContent content(Loop, _standin, _data.Path() / "persistent");
    AccountAssetsService service(content.Assets, _localization);
    struct Case {
        std::string Got;
        const char* Expected;
    };
    for (const Case& c : {
             Case{service.GetAvatarName("avatar-character-12"), "Avatar Amber Warden"},
             Case{service.GetAvatarUnlockDesc("avatar-character-12"), "Unlock with the Warden"},
             Case{service.GetAvatarName("avatar-blue-knight"), "Blue Knight"},
             Case{service.GetFrameName("frame-gold"), "Gold frame"},
             Case{service.GetFrameName("frame-plain"), "Avatar frame"},
             Case{service.GetHandBackgroundName("footer-forest"), "Footer"},
             Case{service.GetInsigniaName("insignia-founder"), ""},
             Case{service.GetInsigniaUnlockDesc("insignia-founder"), "Be there first"},
             Case{service.GetCardBackName("card-back-solvane"), "Solvane back"},
         })
        EXPECT_EQ(c.Got, c.Expected);
    // Checked before the description is asked for, so the single error expected below can come
    // from that call alone.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    // A blank description: the empty text and one console error naming the card back.
    EXPECT_EQ(service.GetCardBackDesc("card-back-solvane"), "");
    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("card-back-solvane"), std::string::npos) << errors[0];
}

}  // namespace
