/*
 * Checks that the settings facade reads the file of whichever account is signed in. Each account's
 * settings are written to disk first; then one player signs in, signs out, and another takes over,
 * with the same keys read after each sign-in. The fixture adds the persistence bindings to those
 * of the account services, and this must happen before Start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "account/AccountFixture.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Services::Persistance::PersistanceService;
using Core::Systems::Persistance::AccountSettings;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::PersistanceSystem;

constexpr const char* STANDIN_PLAYER = "5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45";
constexpr const char* OTHER_PLAYER = "9a1c2b3d-0000-4000-8000-00000000000b";

// The settings facade bound after the user service, as the composition root binds it.
class AccountSettingsTest : public AccountFixture {
protected:
    AccountSettingsTest() {
        _container.Bind<CredentialStore>().FromInstance(_credentials);
        _container.Bind<PersistanceSystem>().FromInstance(_persistance);
        _container.BindInterfacesAndSelfTo<PersistanceService>().AsSingle();
    }
    // The folder is the one the persistence system reads for this id. The unnamed stream closes at
    // the end of its statement, so the file is complete on return.
    void WriteAccount(const std::string& uuid, const std::string& json) {
        const auto folder = _data.Path() / "dev1" / "auth" / uuid;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "account-settings.json") << json;
    }
    PersistanceService& Settings() { return _container.Resolve<PersistanceService>(); }
    // Waits, because the facade may change accounts some frames after the sign-in has returned.
    bool Holds(const std::string& uuid) {
        return Until([&] { return Settings().GetString(AccountSettings::UserUuid, "") == uuid; });
    }
};

TEST_F(AccountSettingsTest, TheFacadeFollowsTheSignedInAccount) {
    // The two files differ in PlayMode, so a value left from the wrong account shows up.
    WriteAccount(STANDIN_PLAYER, R"({"PlayMode":"mode-of-the-standin-player"})");
    WriteAccount(OTHER_PLAYER, R"({"PlayMode":"mode-of-the-other-player"})");
    Start();
    ASSERT_TRUE(SignIn().IsSuccess());
    ASSERT_TRUE(Holds(STANDIN_PLAYER));
    EXPECT_EQ(Settings().GetString(AccountSettings::PlayMode, ""), "mode-of-the-standin-player");
    EXPECT_EQ(Settings().GetString(AccountSettings::Username, ""), "Standin Player");

    // Signs the first player out; the answer set next makes the same sign-in yield the other id.
    Users().Clear(true);
    _standin.Api().AnswerOnce("UserFindCurrent", R"({"data":{"userFindCurrent":{"uuid":")" + std::string(OTHER_PLAYER) +
                                                     R"(","username":"Other","accountType":"STANDARD","languageCode":"EN_EN",
        "dailyEternalCraftRefundAvailableAt":"2026-01-01T00:00:00Z"}}})");
    ASSERT_TRUE(SignIn().IsSuccess());
    ASSERT_TRUE(Holds(OTHER_PLAYER));
    // PlayMode comes from the file, while Username is not in it and comes from the user's answer.
    EXPECT_EQ(Settings().GetString(AccountSettings::PlayMode, ""), "mode-of-the-other-player");
    EXPECT_EQ(Settings().GetString(AccountSettings::Username, ""), "Other");
}

}  // namespace
}  // namespace VMR::Tests
