#include <gtest/gtest.h>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/AuthSceneWorld.h"
#include "overlays/popup/PopupService.h"
#include "shell/font/FontService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Systems::Network::ConnectionState;
using Probe = Standin::Standin::ProbeReply;


// Boot has to come before StoreSettings and ReopenAuthScene, because both resolve their services
// from the container that Boot builds.
class AuthSceneTest : public AuthSceneWorld {
protected:
    // What an earlier run left: a language, the accepted terms and, when given, a token.
    void StoreSettings(const std::optional<std::string>& token) {
        // A stored language and terms revision 1 let the flow pass both questions. What follows
        // depends on the token: with nullopt the run ends at LogIn, with a usable one at LoggedIn.
        Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        if (token) Settings().Set(DeviceSettings::AccessToken, *token, true);
    }
    // Looks in the captured log rather than at the current step, so a step that came and went
    // between two checks is still found. The search covers the lines since the fixture was built
    // or Logs.Lines was last cleared.
    bool StepLogged(AuthStep step) const {
        const std::string line = "Showing the " + std::string(Core::Scenes::Main::Auth::Logic::AuthStepName(step)) + " step";
        for (const auto& [level, text] : Logs.Lines) {
            if (text.find(line) != std::string::npos) return true;
        }
        return false;
    }
    // Opens the scene again over itself, as a log-out does from elsewhere, and waits for its new sequence.
    void ReopenAuthScene() {
        // The old scene's step may still have a value when the replacement begins, so a step alone
        // would not prove that the new sequence runs. The probe count is taken first and has to
        // grow as well: with 1 probe before, the wait ends only once a second one has arrived and
        // a step is set.
        const size_t probes = Server.ProbeRequests();
        Nav().Replace(AUTH, {}, true);
        ASSERT_TRUE(Until([&] { return Server.ProbeRequests() > probes && Step().has_value(); }, 3000));
    }
};

TEST_F(AuthSceneTest, FirstStart_LanguageTermsWithReturnDownloadAndLogIn) {
    Boot();
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::Language));
    Settle();
    EXPECT_TRUE(Shown("LanguageScreen"));
    EXPECT_FALSE(Shown("StartContainer"));
    EXPECT_FALSE(Interactable("LanguageScreen/ConfirmButton"));
    Tap("LanguageScreen/ConfirmButton");
    Settle();
    EXPECT_EQ(Server.ProbeRequests(), 0u) << "confirm does nothing before a pick";

    Tap("LanguageScreen/Language_FR_FR");
    EXPECT_TRUE(Interactable("LanguageScreen/ConfirmButton"));
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::TOS, 20000));
    EXPECT_EQ(Server.ProbeRequests(), 1u);
    EXPECT_FALSE(Server.Probes().at(0).Headers.Get("Authorization").has_value());
    EXPECT_EQ(ApiCount(VERSION), 1u);
    EXPECT_EQ(Settings().GetEnum(DeviceSettings::Language, LanguageCode::Unknown), LanguageCode::FR_FR);
    Settle();
    EXPECT_TRUE(Shown("TosScreen"));
    EXPECT_FALSE(Shown("LanguageScreen"));
    EXPECT_NE(TextOf("Footer/CopyrightText").find("Vellmoor. Tous droits"), std::string::npos) << TextOf("Footer/CopyrightText");
    EXPECT_FALSE(Interactable("TosScreen/ConfirmButton"));
    Tap("TosScreen/CheckBox");
    EXPECT_TRUE(Interactable("TosScreen/ConfirmButton"));
    Tap("TosScreen/CheckBox");
    EXPECT_FALSE(Interactable("TosScreen/ConfirmButton"));
    Tap("TosScreen/ReturnButton");

    ASSERT_TRUE(UntilStep(AuthStep::Language));
    Settle();
    EXPECT_TRUE(Interactable("LanguageScreen/ConfirmButton")) << "the earlier pick stays";
    Tap("LanguageScreen/Language_EN_EN");
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::TOS, 20000));
    Settle();
    EXPECT_NE(TextOf("Footer/CopyrightText").find("Vellmoor. All rights reserved."), std::string::npos)
        << TextOf("Footer/CopyrightText");
    EXPECT_EQ(TextOf("Footer/VersionText").rfind("VERSION ", 0), 0u) << TextOf("Footer/VersionText");
    EXPECT_FALSE(Interactable("TosScreen/ConfirmButton")) << "each request needs a fresh tick";
    Tap("TosScreen/CheckBox");
    Tap("TosScreen/ConfirmButton");

    ASSERT_TRUE(UntilStep(AuthStep::Download, 20000));
    EXPECT_EQ(Settings().GetInt(DeviceSettings::RevisionTOS, 0), 1);
    EXPECT_FALSE(PopupShown()) << "no size warning on a desktop";
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
    EXPECT_EQ(Settings().GetEnum(DeviceSettings::Language, LanguageCode::Unknown), LanguageCode::EN_EN);
    // LogIn is reached without asking for a device code or a user, as no token was stored. The
    // probe and version counts still stand at 1 although the language was confirmed twice.
    EXPECT_EQ(Server.Auth().DeviceRequests(), 0u);
    EXPECT_EQ(ApiCount(USER), 0u);
    EXPECT_EQ(Server.ProbeRequests(), 1u);
    EXPECT_EQ(ApiCount(VERSION), 1u);
}

TEST_F(AuthSceneTest, PhoneStart_WarnsOfTheSizeBeforeTheDownload) {
    Boot(Platform::PlatformKind::Phone);
    StoreSettings(std::nullopt);
    OpenAuthScene();
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 20000));
    EXPECT_EQ(PopupText("Panel/Container/Title"), "Warning");
    EXPECT_NE(PopupText("Panel/Container/Message").find("MB of game data"), std::string::npos);
    EXPECT_EQ(Step(), std::nullopt) << "the download waits for the warning";
    const auto buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonLabel(*buttons[0]), "OK");
    Tap(*buttons[0]);
    ASSERT_TRUE(UntilStep(AuthStep::Download, 600));
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
}

TEST_F(AuthSceneTest, PhoneStart_AWarningThatCannotShowLetsTheDownloadGoOn) {
    Boot(Platform::PlatformKind::Phone);
    StoreSettings(std::nullopt);
    // This popup takes the dialog before the scene opens. The size warning then cannot be shown,
    // and the flow has to go on rather than wait for a button that will not appear; Busy is still
    // the message at the end.
    ASSERT_TRUE(Resolve<Core::Scenes::Context::Popup::PopupService>().Display("Busy", "", "OK", {}));
    OpenAuthScene();
    ASSERT_TRUE(UntilStep(AuthStep::Download, 20000));
    EXPECT_EQ(PopupText("Panel/Container/Message"), "Busy");
    EXPECT_FALSE(Platform::Application::IsQuitting());
}

// A first start on a phone downloads the content and the media; the next start on the same data folder
// has nothing left to fetch: no size warning, no download step.
TEST_F(AuthSceneTest, PhoneStartAfterAFullDownload_HasNothingToDownload) {
    Boot(Platform::PlatformKind::Phone);
    StoreSettings(std::nullopt);
    OpenAuthScene();
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 20000));
    Tap(*PopupButtons().at(0));
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));

    Restart(Platform::PlatformKind::Phone);
    // The first run did show the Download step, and the log outlives Restart. Without the clear,
    // StepLogged would find that old line and the test would fail.
    Logs.Lines.clear();
    OpenAuthScene();
    bool warned = false;
    // The popup is looked for in each stepped frame and remembered in warned, because a warning
    // that closed again before LogIn would not be seen by a check at the end.
    ASSERT_TRUE(Until([&] {
        warned = warned || PopupShown();
        return Step() == AuthStep::LogIn;
    }, 60000));
    EXPECT_FALSE(warned) << "no size warning";
    EXPECT_FALSE(StepLogged(AuthStep::Download));
    bool sized = false;
    for (const auto& [level, line] : Logs.Lines) sized = sized || line == "AddressablesService | Download size : 0 MB (status: Succeeded)";
    EXPECT_TRUE(sized);
}

// The content's catalogue does not answer on a first start: the sign-in shows the failed preparation's
// popup over the loading overlay instead of waiting for the fonts for good, and its retry goes on.
TEST_F(AuthSceneTest, ContentCatalogueUnanswered_ShowsThePreparationPopupWhoseRetryGoesOn) {
    Boot();
    StoreSettings(std::nullopt);
    // Set before the scene opens, as the catalogue is asked for during the first preparation.
    // Status 503 stays until it is changed, so the first retry meets it too; the 0 further down
    // gives the normal answers back.
    Server.Content().SetStatus("catalog.json", 503);
    OpenAuthScene();
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 20000));
    Settle();
    EXPECT_EQ(PopupText("Panel/Container/Title"), "Error");
    EXPECT_EQ(PopupText("Panel/Container/Message"), "Assets preparation failed, please retry or restart the application.");
    auto buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonLabel(*buttons[0]), "Retry");
    EXPECT_TRUE(Resolve<Core::Scenes::Transition::Loading::LoadingService>().IsBlocking());
    EXPECT_EQ(Step(), std::nullopt);

    // A retry that fails again asks again.
    const auto failures = [&] {
        // Counting the failure lines tells the second popup from the first. PopupShown alone could
        // already be true for the popup that was just tapped, so the wait below asks for a count
        // of 2 as well.
        return std::count_if(Logs.Lines.begin(), Logs.Lines.end(),
                             [](const auto& entry) { return entry.second == "AuthManagerV2 | Content preparation failed!"; });
    };
    EXPECT_EQ(failures(), 1);
    Tap(*buttons[0]);
    ASSERT_TRUE(Until([&] { return failures() == 2 && PopupShown(); }, 20000));
    Settle();
    buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonLabel(*buttons[0]), "Retry");

    Server.Content().SetStatus("catalog.json", 0);
    Tap(*buttons[0]);
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
    EXPECT_FALSE(Platform::Application::IsQuitting());
    EXPECT_TRUE(Resolve<Core::Services::Font::FontService>().IsReady());
}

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

// The fonts are there by the time the sign-in's language is loaded: the loading cover lifts in the frame
// the texts are ready, without a frame's wait for what is already there.
TEST_F(AuthSceneTest, SecondStart_TheCoverLiftsInTheFrameTheTextsAreReady) {
    Boot();
    StoreSettings(Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600));
    auto& localization = Resolve<Core::Services::Localization::LocalizationService>();
    auto& loading = Resolve<Core::Scenes::Transition::Loading::LoadingService>();
    ASSERT_FALSE(localization.IsReady());
    OpenAuthScene();
    bool covered = false;
    int ready = -1;
    int lifted = -1;
    // Stepped by hand because two frame numbers are needed. Inside one pass the texts are checked
    // before the lift, so both can get the same number; the other order would report the lift one
    // frame late.
    for (int frame = 0; frame < 3000 && lifted < 0; ++frame) {
        Loop.Step(FRAME);
        covered = covered || (loading.IsOpened() && loading.IsBlocking());
        if (ready < 0 && localization.IsReady()) ready = frame;
        // The overlay is closed before it first opens too, so a closed overlay counts as lifted
        // only after it has once covered the scene.
        if (covered && ready >= 0 && !loading.IsOpened()) lifted = frame;
    }
    ASSERT_TRUE(covered);
    ASSERT_GE(ready, 0);
    EXPECT_TRUE(Resolve<Core::Services::Font::FontService>().IsReady());
    EXPECT_EQ(lifted, ready);
    EXPECT_TRUE(UntilStep(AuthStep::LoggedIn, 3000));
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
    // The first four have to be turned down by the client alone, with no user request: 23 hours
    // left, no dot to split at, a payload that cannot be decoded, and an exp of 4294967296, which
    // is 2 to the power of 32 and so one more than an unsigned 32-bit number can hold. The last
    // one passes the client's own checks and is refused by the server, which costs one request.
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
    // Written before Boot, because Boot returns only once the device settings are ready. The
    // revision is a string here, while StoreSettings sets it as an integer; both have to lead past
    // the terms.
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
    // Without this wait, Disconnected after the log-out could simply mean that the socket had not
    // yet connected.
    ASSERT_TRUE(Until([&] { return sockets.Api().State().Value() == ConnectionState::Connected; }, 600));
    Nav().Push("DashboardV2Scene");
    ASSERT_TRUE(Until([&] { return Nav().CurrentSceneName() == "DashboardV2Scene" && !Nav().IsBusy(); }, 600));
    const int stack = Nav().StackSize();
    const size_t accepted = Server.ApiSocket().AcceptedCount();

    Resolve<Core::Scenes::Main::Auth::Service::AuthNetServiceV2>().Logout();
    // No frame is stepped between Logout and these checks, so the token, the user, the sockets and
    // the cookie have to be dealt with before the call returns. Only the scene change may take its
    // frames.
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
    // A new sign-in attempt shows whether the old token is still attached to requests, which the
    // stored setting alone would not tell.
    auto asking = Resolve<Core::Scenes::Main::Auth::Service::AuthNetServiceV2>().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
    ASSERT_TRUE(Until([&] { return asking.IsCompleted(); }, 600));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].Headers.Get("Authorization").has_value());
    EXPECT_TRUE(NeverLogged(token));
}

// A failed check or download: its popup with one button that quits, nothing else.
struct Failure {
    std::string Name;
    std::function<void(Standin::Standin&)> Script;
    std::string Title;
    std::string Message;
    std::string Button;
    // Tells how far the flow came: 0 when the probe fails first, 2 when the version check is
    // repeated, 1 when it was answered once.
    size_t VersionRequests;
};

class AuthSceneFailureTest : public AuthSceneTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(AuthSceneFailureTest, ShowsItsPopupWhoseOnlyButtonQuits) {
    const auto& failure = GetParam();
    Boot();
    StoreSettings(std::nullopt);
    Network().SetHeader("session=standin");
    failure.Script(Server);
    OpenAuthScene();
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 40000));
    Settle();
    EXPECT_EQ(PopupText("Panel/Container/Title"), failure.Title);
    EXPECT_EQ(PopupText("Panel/Container/Message"), failure.Message);
    const auto buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonLabel(*buttons[0]), failure.Button);
    EXPECT_EQ(ApiCount(VERSION), failure.VersionRequests);
    // About sixty more frames show that the popup holds the flow: no sign-in step is reached and
    // the client does not quit by itself. Only the tap further down may end it.
    Loop.StepSeconds(2.0, FRAME);
    EXPECT_NE(Step(), AuthStep::LogIn);
    EXPECT_NE(Step(), AuthStep::LoggedIn);
    EXPECT_FALSE(Platform::Application::IsQuitting());
    // Each failure comes while the blocking overlay covers the scene: the popup's button is above it.
    EXPECT_TRUE(Resolve<Core::Scenes::Transition::Loading::LoadingService>().IsBlocking());
    Tap(*buttons[0]);
    EXPECT_TRUE(Platform::Application::IsQuitting());
}

const std::string CONNECTION = "Connection cannot be established.\nCheck your network status or try again later.";
const std::string OUTDATED =
    "A new version of the application is now available. Apply the update, then relaunch the application.";

// The name returned by the last function becomes part of the test's name, so gtest needs letters,
// digits or underscores in it and no name twice.
INSTANTIATE_TEST_SUITE_P(
    Failures, AuthSceneFailureTest,
    ::testing::Values(
        Failure{"Probe503", [](Standin::Standin& t) { t.ScriptProbe(Probe::ErrorStatus, 503); }, "", CONNECTION, "", 0},
        Failure{"ProbeNeverAnswers", [](Standin::Standin& t) { t.ScriptProbe(Probe::NoAnswer); }, "", CONNECTION, "", 0},
        Failure{"VersionFailsTwice",
                [](Standin::Standin& t) { t.Api().AnswerErrors(VERSION, {"INTERNAL_ERROR"}); }, "",
                "Your internet connection seem to be limited, please retry later.", "", 2},
        Failure{"VersionIncompatible",
                [](Standin::Standin& t) { t.Api().Answer(VERSION, R"({"data":{"isClientVersionCompatible":{"compatible":false}}})"); },
                "", OUTDATED, "", 1},
        Failure{"VersionNull",
                [](Standin::Standin& t) { t.Api().Answer(VERSION, R"({"data":{"isClientVersionCompatible":null}})"); }, "",
                OUTDATED, "", 1},
        Failure{"ContentDownloadFails",
                [](Standin::Standin& t) {
                    // Cuts the prefix off to get the name inside the content, so the prefix
                    // followed by catalog.json gives catalog.json. That one is served as usual and
                    // the preparation succeeds; the rest gets 503, so the failure falls into the
                    // download and not into the step before it.
                    t.Server().RoutePrefix(Standin::Standin::ContentPrefix, [&t](const Standin::ServerRequest& request) {
                        const std::string relative = request.Path.substr(std::string(Standin::Standin::ContentPrefix).size());
                        if (relative == "catalog.json") return t.Content().Serve(request, relative);
                        return Standin::ServerReply::Json(R"({"error":"unavailable"})", 503);
                    });
                },
                "Error", "Assets download failed, please retry or restart the application.", "Ok", 1}),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.Name; });

TEST_F(AuthSceneTest, VersionFailingTwice_DropsTheCookieHeaderBetweenItsTwoRequests) {
    Boot();
    StoreSettings(std::nullopt);
    Network().SetHeader("session=standin");
    Server.Api().AnswerErrors(VERSION, {"INTERNAL_ERROR"});
    OpenAuthScene();
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 20000));
    std::vector<bool> cookies;
    // Only version requests are taken, in the order the server lists them. The expected true,
    // false means that the first had the cookie and the second went without it.
    for (const auto& request : Server.Api().Requests()) {
        if (request.OperationName == VERSION) cookies.push_back(request.Http.Headers.Get("cookie").has_value());
    }
    EXPECT_EQ(cookies, (std::vector<bool>{true, false}));
}

TEST_F(AuthSceneTest, AFailurePopupThatCannotShow_QuitsAtOnce) {
    Boot();
    StoreSettings(std::nullopt);
    // With the dialog taken, the failure cannot be told to the player and its quitting button
    // cannot be tapped, so the client has to quit by itself. For the size warning the same
    // situation lets the flow go on, because there nothing has failed.
    ASSERT_TRUE(Resolve<Core::Scenes::Context::Popup::PopupService>().Display("Busy", "", "OK", {}));
    Server.ScriptProbe(Probe::ErrorStatus, 503);
    OpenAuthScene();
    ASSERT_TRUE(Until([] { return Platform::Application::IsQuitting(); }, 20000));
    EXPECT_EQ(Step(), std::nullopt);
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
