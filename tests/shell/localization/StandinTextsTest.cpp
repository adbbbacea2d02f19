#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "standin/Standin.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/MediaServerFixture.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/reachables/utils/MediaType.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"

using namespace VMR;
using namespace VMR::Core::Services::Localization;
using Core::Systems::Persistance::DeviceSettings;
using Core::Systems::Reachables::Logic::ReachablesSystem;
using Core::Systems::Reachables::Utils::MediaType;
using DTO::TcgCommon::LanguageCode;

namespace {

// Adapts the media cache to the source interface the localisation service reads from. It borrows
// the system by reference, so the system must outlive it.
class CacheTexts final : public LocalizationTextSource {
public:
    explicit CacheTexts(ReachablesSystem& system) : _system(system) {}
    bool IsTextReady() const override { return _system.IsMediaTypeReady(MediaType::Text); }
    std::string GetTextLocalPath(const std::string& key) const override { return _system.GetTextLocalPath(key); }

private:
    ReachablesSystem& _system;
};

// The sign-in scene's text steps against the stand-in's media server: prepare the cache for the stored
// language, download its texts, switch the localisation service to it.
class StandinTextsTest : public Tests::MediaServerFixture {
protected:
    // Members are built in declaration order and later ones are handed earlier ones, so
    // Credentials, Store, System, Texts and Parse must stay above Localization. System is also
    // handed the fixture's config and compatibility service, so a Run has to end before the test
    // object does.
    struct Run {
        Run(StandinTextsTest& test, const char* language)
            : Credentials("dev1",
                          [data = test.DataFolder()] {
                              // The lambda owns its copy of the folder path, so it does not need
                              // the test object when it is called.
                              return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
                          }),
              Store(Credentials, test.DataFolder().string(), "dev1"),
              System(test._netConfig, test._compatibility, Store),
              Texts(System),
              Localization(Texts, Store, Parse) {
            // The stored settings are read to the end before the language is written, and the
            // language is in place before System starts, because the cache is prepared for the
            // stored language.
            auto read = Store.ReadDeviceSettingsAsync();
            test.Finish(read);
            Store.SetDeviceSetting(DeviceSettings::Language, std::string(language));
            System.Initialize();
        }
        ~Run() { System.Dispose(); }
        Core::Systems::Persistance::CredentialStore Credentials;
        Core::Systems::Persistance::PersistanceSystem Store;
        ReachablesSystem System;
        CacheTexts Texts;
        ParseCustomTagService Parse;
        LocalizationService Localization;
    };

    // The asserts return from this helper only: after a failure the remaining steps are skipped,
    // but the calling test goes on, so its later expectations can fail as well.
    void SignIn(Run& run, LanguageCode language) {
        auto prepare = run.System.PrepareAsync({});
        ASSERT_TRUE(Finish(prepare, 60000));
        ASSERT_TRUE(prepare.IsSucceeded());
        auto texts = run.System.DownloadMediaTypeAsync(MediaType::Text);
        ASSERT_TRUE(Finish(texts, 60000));
        ASSERT_TRUE(texts.IsSucceeded() && texts.Result());
        auto change = run.Localization.ChangeLanguageAsync(language);
        ASSERT_TRUE(Finish(change, 600));
        change.Result();
    }

    StandinTextsTest() { _netConfig.ReachablesFormat = Endpoint(); }

    Core::Systems::Network::NetworkConfig _netConfig;
    Platform::Engine _engine{Loop().Loop()};
    Core::Systems::Video::VideoCompatibilityService _compatibility;
};

TEST_F(StandinTextsTest, TheServedTextsOfTwoLanguagesReachTheScreen) {
    {
        // Each Run sits in its own block, so the English one is disposed before the French one
        // opens the same data folder with the same device id.
        Run english(*this, "EN_EN");
        SignIn(english, LanguageCode::EN_EN);
        EXPECT_EQ(english.Localization.Get("common/ok"), "OK");
        // In two categories: the later one wins.
        EXPECT_EQ(english.Localization.Get("shop/title"), "Market");
        // The arguments fill the text in order, 3 then 5, and the sprite tag comes out of Get
        // still as markup.
        EXPECT_EQ(english.Localization.Get("shop/price", {"3", "5"}), R"(3 for 5 <sprite name="gem">)");
        EXPECT_EQ(english.Localization.GetQuantitySuffix().ThousandSuffix, "K");
    }
    {
        Run french(*this, "FR_FR");
        SignIn(french, LanguageCode::FR_FR);
        EXPECT_EQ(french.Localization.Get("common/ok"), "D'accord");
        EXPECT_EQ(french.Localization.Get("shop/title"), "Marché");
        auto& object = _engine.CreateGameObject("Terms");
        auto* text = &object.AddComponent<Platform::Text>();
        auto& localizable = object.AddComponent<Localizable>();
        localizable.Construct(french.Localization);
        // The loop is not run between setting the key and the check, so the text has to be on the
        // component at once.
        localizable.SetKey("auth/terms");
        // The sentence is compared without its link markup; the link target is checked apart from
        // it, through LinkInfo.
        EXPECT_EQ(text->PlainText(), "J'accepte les conditions d'utilisation.");
        ASSERT_EQ(text->LinkInfo().size(), 1u);
        EXPECT_EQ(text->LinkInfo()[0].Id, "https://www.vmr.test/terms");
        // Removed while french is still alive, because localizable was constructed with its
        // Localization.
        _engine.DestroyImmediate(object);
    }
}

TEST_F(StandinTextsTest, EveryCategoryTheClientLoadsIsServedInBothLanguagesWithTheSameKeys) {
    struct Language {
        LanguageCode Code;
        const char* Name;
        const char* ConnectionError;
    };
    const std::vector<Language> languages = {
        {LanguageCode::EN_EN, "EN_EN", "No connection to the server.\nCheck your network or try again later."},
        {LanguageCode::FR_FR, "FR_FR", "Connexion au serveur impossible.\nVérifiez votre réseau ou réessayez plus tard."},
    };
    for (const Language& language : languages) {
        Run run(*this, language.Name);
        SignIn(run, language.Code);
        // The cache is asked with the file name built with false, while the fixtures folder below
        // is read with the name built with true. An empty path counts as a category that was not
        // cached.
        for (const std::string& category : LocalizationUtils::CATEGORIES())
            EXPECT_NE(run.System.GetTextLocalPath(LocalizationUtils::GetFileName(language.Code, category, false)), "")
                << language.Name << " " << category;
        // A category of its own, and a key of "common" that a later category must not hide.
        EXPECT_EQ(run.Localization.Get("auth/error/connection"), language.ConnectionError);
        EXPECT_EQ(run.Localization.Get("common/ok"), language.Code == LanguageCode::EN_EN ? "OK" : "D'accord");
    }
    // Checked after both sign-ins, so a complaint logged for either language fails the test.
    EXPECT_FALSE(Logged("Failed to read a dictionary"));
    EXPECT_FALSE(Logged("localization file"));

    // A key served in one language only would show blank in the other.
    const auto text = ::VMR::Standin::FixturesDir() / "media" / "text";
    for (const std::string& category : LocalizationUtils::CATEGORIES()) {
        // Slot 0 holds the English keys and slot 1 the French, following the order of languages.
        // Being sets, they compare equal whatever order the keys have in the files.
        std::set<std::string> keys[2];
        for (int i = 0; i < 2; ++i) {
            const auto code = LocalizationUtils::GetFileCode(languages[i].Code);
            const auto file = text / code / "Localization" / LocalizationUtils::GetFileName(languages[i].Code, category, true);
            const boost::json::value parsed = boost::json::parse(Read(file));
            for (const auto& entry : parsed.as_object()) keys[i].insert(std::string(entry.key()));
        }
        // Two empty sets would compare equal, so emptiness is checked on its own.
        EXPECT_FALSE(keys[0].empty()) << category;
        EXPECT_EQ(keys[0], keys[1]) << category;
    }
}

}  // namespace
