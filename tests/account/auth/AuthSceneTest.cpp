#include <gtest/gtest.h>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/AuthSceneWorld.h"
#include "overlays/popup/PopupService.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Systems::Network::ConnectionState;

constexpr const char* USER = "UserFindCurrent";

class AuthSceneTest : public AuthSceneWorld {
protected:
    // What an earlier run left: a language, the accepted terms and, when given, a token.
    void StoreSettings(const std::optional<std::string>& token) {
        Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        if (token) Settings().Set(DeviceSettings::AccessToken, *token, true);
    }
    bool StepLogged(AuthStep step) const {
        const std::string line = "Showing the " + std::string(Core::Scenes::Main::Auth::Logic::AuthStepName(step)) + " step";
        for (const auto& [level, text] : Logs.Lines) {
            if (text.find(line) != std::string::npos) return true;
        }
        return false;
    }
    // Opens the scene again over itself, as a log-out does from elsewhere, and waits for its new sequence.
    void ReopenAuthScene() {
        const size_t probes = Server.ProbeRequests();
        Nav().Replace(AUTH, {}, true);
        ASSERT_TRUE(Until([&] { return Server.ProbeRequests() > probes && Step().has_value(); }, 3000));
    }
};

TEST_F(AuthSceneTest, SecondStart_RestoresTheSavedSignIn) {
    const std::string token = Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600);
    Boot();
    StoreSettings(token);
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
    EXPECT_FALSE(StepLogged(AuthStep::Language));
    EXPECT_FALSE(StepLogged(AuthStep::TOS));
    EXPECT_EQ(Server.Auth().DeviceRequests(), 0u);
    ASSERT_EQ(ApiCount(USER), 1u);
    EXPECT_EQ(Server.Api().Last(USER)->Http.Headers.Get("Authorization").value_or(""), "Bearer " + token);
    EXPECT_TRUE(Resolve<Core::Services::User::UserService>().IsConnected());
    EXPECT_TRUE(Until([&] { return Settings().AccountSettingsReady(); }, 300)) << "the account's settings follow the user";
    EXPECT_TRUE(NeverLogged(token));
}

TEST_F(AuthSceneTest, SavedTokens_UnusableOnesEndAtLogInWithoutARequest) {
    Boot();
    StoreSettings(std::nullopt);
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
    struct Case {
        std::string Name;
        std::string Token;
        bool Refused;
    };
    const Case cases[] = {
        {"expires in 23 hours", TokenExpiringIn(23 * 3600), false},
        {"without a dot", "standin-token-without-dots", false},
        {"undecodable", "header.%%%%.signature", false},
        {"exp past 32 bits", TokenWithPayload(R"({"exp":4294967296,"iat":1})"), false},
        {"refused by the server", TokenExpiringIn(7 * 24 * 3600), true},
    };
    for (const auto& c : cases) {
        Settings().Set(DeviceSettings::AccessToken, c.Token, true);
        if (c.Refused) Server.Api().AnswerOnce(USER, Standin::GraphQLEndpoint::ErrorsDocument({"UNAUTHENTICATED"}));
        const size_t before = ApiCount(USER);
        ReopenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::LogIn, 3000)) << c.Name;
        Loop.StepFrames(10, FRAME);
        EXPECT_EQ(Step(), AuthStep::LogIn) << c.Name;
        EXPECT_EQ(ApiCount(USER) - before, c.Refused ? 1u : 0u) << c.Name;
        EXPECT_TRUE(NeverLogged(c.Token)) << c.Name;
    }
}

TEST_F(AuthSceneTest, OlderPlainFileToken_IsMovedAndUsed) {
    const std::string token = Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600);
    WriteDeviceFile({{"Language", "EN_EN"}, {"RevisionTOS", "1"}, {"AccessToken", token}});
    Boot();
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
    ASSERT_EQ(ApiCount(USER), 1u);
    EXPECT_EQ(Server.Api().Last(USER)->Http.Headers.Get("Authorization").value_or(""), "Bearer " + token);
    std::ifstream in(EnvFolder() / "device-settings.json", std::ios::binary);
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(plain.find(token), std::string::npos) << "the plain file keeps no token";
}

TEST_F(AuthSceneTest, LogOut_UndoesTheSignInAndReturnsToTheSignInScene) {
    const std::string token = Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600);
    Boot();
    World->Scenes().Register("Scenes/Dashboard/DashboardV2Scene.scene",
                             [](Platform::SceneBuildContext& context) { context.CreateRoot("Dashboard"); });
    StoreSettings(token);
    Network().SetHeader("session=standin");
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
    auto& sockets = Resolve<Core::Services::Network::WebSocketService>();
    ASSERT_TRUE(Until([&] { return sockets.Api().State().Value() == ConnectionState::Connected; }, 600));
    Nav().Push("DashboardV2Scene");
    ASSERT_TRUE(Until([&] { return Nav().CurrentSceneName() == "DashboardV2Scene" && !Nav().IsBusy(); }, 600));
    const int stack = Nav().StackSize();
    const size_t accepted = Server.ApiSocket().AcceptedCount();

    Resolve<Core::Scenes::Main::Auth::Service::AuthNetServiceV2>().Logout();
    EXPECT_EQ(Settings().GetString(DeviceSettings::AccessToken, "none"), "");
    EXPECT_FALSE(Resolve<Core::Services::User::UserService>().IsConnected());
    EXPECT_EQ(sockets.Api().State().Value(), ConnectionState::Disconnected);
    EXPECT_EQ(sockets.Game().State().Value(), ConnectionState::Disconnected);
    EXPECT_FALSE(Network().HasCookie());
    ASSERT_TRUE(Until([&] { return Nav().CurrentSceneName() == AUTH && !Nav().IsBusy(); }, 600));
    EXPECT_EQ(Nav().StackSize(), stack);
    Loop.StepSeconds(3.0, FRAME);
    EXPECT_EQ(Server.ApiSocket().AcceptedCount(), accepted) << "no reconnection";

    std::vector<Standin::ServerRequest> devices;
    Server.Server().Route(Standin::Standin::DeviceCodePath, [&devices](const Standin::ServerRequest& request) {
        devices.push_back(request);
        return Standin::ServerReply::Json(R"({"device_code":"d","user_code":"u","verification_uri_complete":"v"})");
    });
    auto asking = Resolve<Core::Scenes::Main::Auth::Service::AuthNetServiceV2>().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
    ASSERT_TRUE(Until([&] { return asking.IsCompleted(); }, 600));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].Headers.Get("Authorization").has_value());
    EXPECT_TRUE(NeverLogged(token));
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
