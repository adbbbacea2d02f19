#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/UserService.h"
#include "account/auth/AuthLogInManager.h"
#include "account/auth/AuthSceneWorld.h"
#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::AuthLogInManager;

// The two children of the log-in screen that swap places: one holds the provider buttons, the
// other the progress line and the cancel button.
constexpr const char* OPTIONS = "LogInScreen/Options";
constexpr const char* LOADING = "LogInScreen/Loading";

// The sign-in scene of a returning player without a token, at the log-in step, with a browser that only
// records the pages it is given and the loop time of every token request the stand-in receives.
class AuthLogInTest : public AuthSceneWorld {
protected:
    void SetUp() override {
        Boot();
        // The wrapper notes the time first and then hands the request to the normal token handler,
        // so pending and refused polls are counted along with successful ones.
        Server.Server().Route(Standin::Standin::TokenPath, [this](const Standin::ServerRequest& request) {
            TokenTimes.push_back(Loop.GetTime().Time);
            return Server.Auth().ServeToken(request);
        });
        // Language and terms revision are stored before the scene opens, and no access token is.
        // The start therefore passes the earlier screens and halts at the log-in step.
        Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        OpenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
        Settle();
        ASSERT_TRUE(Shown("LogInScreen"));
    }

    // Choosing and Authenticating each check both panels. If both or neither were visible, both
    // would be false, so a half-finished swap can't pass for either state.
    bool Choosing() { return Shown(OPTIONS) && !Shown(LOADING); }
    bool Authenticating() { return !Shown(OPTIONS) && Shown(LOADING); }
    size_t TokenRequests() const { return TokenTimes.size(); }
    // Counts lines that contain the text, not occurrences within a line. The count runs over the
    // whole test, so in a loop it includes earlier passes.
    size_t Logged(const std::string& text) const {
        size_t count = 0;
        for (const auto& [level, line] : Logs.Lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The page of the latest device code, as the stand-in builds it.
    std::string LatestPage() { return Server.BaseUrl() + "/device?user_code=" + Server.Auth().Codes().back().UserCode; }
    // Gives one gap fewer than there were requests: times 1.0, 2.0 and 8.0 yield 1.0 and 6.0. With
    // no request or a single one the result is empty.
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        for (size_t i = 1; i < TokenTimes.size(); ++i) gaps.push_back(TokenTimes[i] - TokenTimes[i - 1]);
        return gaps;
    }
    // An attempt that ended without signing in: the buttons, the log-in step, and nothing more asked.
    void ExpectBackAtTheButtons(const std::string& name) {
        // A failed ASSERT here returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(Until([&] { return Choosing(); }, 60)) << name;
        const size_t tokens = TokenRequests();
        // Eight seconds outlasts both the one-second poll interval and the six-second one after a
        // slow-down, so a poll still scheduled would show up in the count.
        Loop.StepSeconds(8.0, FRAME);
        EXPECT_EQ(TokenRequests(), tokens) << name << ": no further token request";
        EXPECT_EQ(Step(), AuthStep::LogIn) << name;
        EXPECT_TRUE(Choosing()) << name;
        EXPECT_GE(Logged("Login failure!"), 1u) << name;
    }

    Platform::RecordingUrlOpener Browser;
    // Declared after Browser because it is built from it; members are destroyed in reverse order,
    // so the override ends while the recorder still exists.
    Platform::SystemBrowser::Override BrowserGuard{Browser};
    std::vector<double> TokenTimes;
};

TEST_F(AuthLogInTest, EachProviderButtonSendsItsLiteralAndOpensTheServersPage) {
    const std::pair<std::string, std::string> buttons[] = {{"AppleButton", "APPLE"},     {"GoogleButton", "GOOGLE"},
                                                           {"PhantomButton", "SOLANA"},  {"EpicButton", "EPICGAMES"},
                                                           {"DevButton", "LOCAL"}};
    // With manual approval no attempt completes by itself, so each one is still running when its
    // cancel button is tapped.
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    for (const auto& [button, provider] : buttons) {
        // Browser.Opened grows across the loop, so each pass compares with its own starting size
        // to prove that one tap opened exactly one page.
        const size_t opened = Browser.Opened.size();
        Tap(std::string(OPTIONS) + "/" + button);
        EXPECT_TRUE(Authenticating()) << button;
        ASSERT_TRUE(Until([&] { return Browser.Opened.size() > opened; }, 120)) << button;
        EXPECT_EQ(Server.Auth().Codes().back().Provider, provider);
        ASSERT_EQ(Browser.Opened.size(), opened + 1) << button;
        EXPECT_EQ(Browser.Opened.back(), LatestPage()) << button;
        Tap(std::string(LOADING) + "/CancelButton");
        ASSERT_TRUE(Until([&] { return Choosing(); }, 30)) << button;
    }
    // One device request for each button: a cancelled attempt asks for no second code.
    EXPECT_EQ(Server.Auth().DeviceRequests(), std::size(buttons));
    EXPECT_EQ(Step(), AuthStep::LogIn);
}

TEST_F(AuthLogInTest, TenPendingAnswersThenAToken_ElevenRequestsASecondApartThenLoggedIn) {
    // Ten polls answer "pending" and the eleventh brings the token, which makes eleven requests
    // and ten gaps.
    Server.Auth().SetPendingPolls(10);
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 30 * 30));
    ASSERT_EQ(TokenRequests(), 11u);
    for (const double gap : Gaps()) {
        // The small tolerance below absorbs floating-point error; the four frames above allow for
        // requests and answers being handled on frame steps.
        EXPECT_GE(gap, 1.0 - 1e-6);
        EXPECT_LE(gap, 1.0 + 4 * FRAME);
    }
    ASSERT_EQ(Server.Auth().IssuedTokens().size(), 1u);
    const std::string token = Server.Auth().IssuedTokens()[0];
    EXPECT_EQ(Settings().GetString(DeviceSettings::AccessToken, ""), token);
    ASSERT_EQ(ApiCount(USER), 1u);
    EXPECT_EQ(Server.Api().Last(USER)->Http.Headers.Get("Authorization").value_or(""), "Bearer " + token);
    const auto user = Resolve<Core::Services::User::UserService>().CurrentUserRx().Value();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Username, "Standin Player");
    EXPECT_EQ(Logged("Will try to get access token..."), 11u);
    EXPECT_EQ(Logged("Access token successfully fetched!"), 1u);
    EXPECT_EQ(Logged("Login failure!"), 0u);
    // The token, device code and user code each give access to the sign-in, so none of them may
    // appear in the log.
    EXPECT_TRUE(NeverLogged(token));
    EXPECT_TRUE(NeverLogged(Server.Auth().Codes().back().DeviceCode));
    EXPECT_TRUE(NeverLogged(Server.Auth().Codes().back().UserCode)) << "the page is logged without its query";
    EXPECT_TRUE(Until([&] { return Choosing(); }, 20)) << "the animation ends with the hand-over";
}

TEST_F(AuthLogInTest, OneSlowDown_PutsSixSecondsBeforeEachLaterRequest) {
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    // Only the first poll is told to slow down; the later ones are merely pending. All three gaps
    // must still be six seconds, the usual one plus five, which shows that the longer interval
    // lasts for the rest of the attempt.
    Server.Auth().RefuseTokens("slow_down", 1);
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(Until([&] { return TokenRequests() == 4; }, 30 * 30));
    const auto gaps = Gaps();
    ASSERT_EQ(gaps.size(), 3u);
    for (const double gap : gaps) {
        EXPECT_GE(gap, 6.0 - 1e-6);
        EXPECT_LE(gap, 6.0 + 4 * FRAME);
    }
    EXPECT_TRUE(Authenticating());
    ASSERT_TRUE(Server.Auth().Approve());
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 10 * 30));
    // Four polls came before the approval and the fifth collects the token.
    EXPECT_EQ(TokenRequests(), 5u);
}

TEST_F(AuthLogInTest, AnExpiredOrDeniedCode_EndsTheAttemptWithoutAnotherRequest) {
    for (const std::string refusal : {"expired_token", "access_denied"}) {
        // The refusal covers a single request. A client that polled again would get a different
        // answer, which the request count and the empty token list below would reveal.
        Server.Auth().RefuseTokens(refusal, 1);
        const size_t before = TokenRequests();
        Tap(std::string(OPTIONS) + "/DevButton");
        ASSERT_TRUE(Until([&] { return TokenRequests() > before; }, 120)) << refusal;
        ExpectBackAtTheButtons(refusal);
        EXPECT_EQ(TokenRequests(), before + 1) << refusal;
    }
    EXPECT_EQ(Server.Auth().IssuedTokens().size(), 0u);
    EXPECT_EQ(ApiCount(USER), 0u);
}

TEST_F(AuthLogInTest, CancelWhilePolling_NoFurtherRequestAndTheButtonsBackWithinHalfASecond) {
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(Authenticating());
    // The line cycles through one, two and three full stops.
    std::vector<std::string> lines;
    // Readings fall at 0, 0.5, 1.0 and 1.5 seconds, so the fourth shows the line starting over
    // with one full stop.
    for (int i = 0; i < 4; ++i) {
        lines.push_back(TextOf(std::string(LOADING) + "/LoadingText"));
        Loop.StepSeconds(0.5, FRAME);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Authenticating.", "Authenticating..", "Authenticating...", "Authenticating."}));
    ASSERT_TRUE(Until([&] { return TokenRequests() == 2; }, 90));
    // Polls are a second apart, so 0.3 seconds after the second one the cancel lands in the wait
    // and not during a request.
    Loop.StepSeconds(0.3, FRAME);

    const double cancelledAt = Loop.GetTime().Time;
    Tap(std::string(LOADING) + "/CancelButton");
    ASSERT_TRUE(Until([&] { return Choosing(); }, 30));
    EXPECT_LE(Loop.GetTime().Time - cancelledAt, 0.5 + 3 * FRAME);
    // Five seconds would have room for several more polls at the one-second interval.
    Loop.StepSeconds(5.0, FRAME);
    EXPECT_EQ(TokenRequests(), 2u);
    EXPECT_EQ(Step(), AuthStep::LogIn);
    EXPECT_EQ(Logged("Login failure!"), 0u) << "a cancel between polls is no failure";

    // The next attempt starts afresh.
    Tap(std::string(OPTIONS) + "/GoogleButton");
    ASSERT_TRUE(Until([&] { return Server.Auth().Codes().size() == 2; }, 60));
    ASSERT_TRUE(Server.Auth().Approve());
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 10 * 30));
}

TEST_F(AuthLogInTest, TheSceneGoingWhilePolling_EndsTheAttemptQuietly) {
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(Until([&] { return TokenRequests() == 1; }, 90));
    Nav().Replace(AUTH, {}, true);
    // Waits for the replacement to begin first. The old scene is also at the log-in step, so the
    // next condition alone could be met before anything had changed.
    ASSERT_TRUE(Until([&] { return Nav().IsBusy(); }, 30));
    ASSERT_TRUE(Until([&] { return !Nav().IsBusy() && Step() == AuthStep::LogIn; }, 3000));
    const size_t tokens = TokenRequests();
    // Approving the old code now means that any leftover poll would be issued a token, so the
    // empty token list is a second proof that polling stopped.
    Server.Auth().Approve();
    Loop.StepSeconds(4.0, FRAME);
    EXPECT_EQ(TokenRequests(), tokens) << "the old scene's attempt polls no more";
    EXPECT_EQ(Step(), AuthStep::LogIn);
    EXPECT_EQ(Server.Auth().IssuedTokens().size(), 0u);
}

TEST_F(AuthLogInTest, ButtonsLeaveInTheFrameTheAttemptStarts) {
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    auto& manager = Scene()->Container()->Resolve<AuthLogInManager>();
    // Calls the manager directly and checks the panels with no loop step in between, so the swap
    // has to happen inside the call itself.
    manager.OnEpic();
    EXPECT_FALSE(Part(OPTIONS).ActiveSelf());
    EXPECT_TRUE(Part(LOADING).ActiveSelf());
    // A second start cancels the first: one page, then the other, and only the second is polled.
    ASSERT_TRUE(Until([&] { return Browser.Opened.size() == 1; }, 60));
    manager.OnApple();
    ASSERT_TRUE(Until([&] { return Browser.Opened.size() == 2; }, 60));
    Loop.StepSeconds(3.0, FRAME);
    EXPECT_TRUE(Authenticating()) << "the first attempt's end does not stop the second's animation";
    ASSERT_EQ(Server.Auth().Codes().size(), 2u);
    // The second start comes as soon as the first page opens, before the first code's poll is due.
    // Three seconds then leave time for at least two polls of the second code.
    EXPECT_EQ(Server.Auth().Codes()[0].Polls, 0);
    EXPECT_GE(Server.Auth().Codes()[1].Polls, 2);
    EXPECT_EQ(Server.Auth().Codes()[1].Provider, "APPLE");
}

TEST_F(AuthLogInTest, ARefusedDeviceCode_LeavesTheButtonsAndNoPage) {
    Server.Auth().RefuseDeviceCodes(1);
    Tap(std::string(OPTIONS) + "/DevButton");
    ExpectBackAtTheButtons("refused device code");
    // Without a device code there is no page to open and nothing to poll for.
    EXPECT_TRUE(Browser.Opened.empty());
    EXPECT_EQ(TokenRequests(), 0u);
}

TEST_F(AuthLogInTest, APageOffTheSignInService_IsNotOpenedAndEndsTheAttempt) {
    const std::string base = Server.BaseUrl();
    const std::string port = std::to_string(Server.Port());
    // The second and fourth addresses keep the server's own port, so comparing ports is not
    // enough: host and scheme must match as well.
    const std::string pages[] = {"https://elsewhere.test", "http://198.51.100.7:" + port, "http://127.0.0.1:1",
                                 "https://127.0.0.1:" + port};
    for (const auto& page : pages) {
        Server.Auth().SetVerificationBase(page);
        Tap(std::string(OPTIONS) + "/DevButton");
        ExpectBackAtTheButtons(page);
        EXPECT_TRUE(Browser.Opened.empty()) << page;
        EXPECT_TRUE(NeverLogged(page + "/device")) << page << ": the address is not logged";
    }
    EXPECT_EQ(TokenRequests(), 0u);
    // The log is counted after the loop, so this means exactly one such line for each page.
    EXPECT_EQ(Logged("The verification page is not on the sign-in service's origin"), std::size(pages));
}

TEST_F(AuthLogInTest, ATokenWhoseUserIsRefused_StaysAtLogInWithTheTokenStored) {
    // The error is served once, so the retry further down gets the ordinary user answer.
    Server.Api().AnswerOnce(USER, Standin::GraphQLEndpoint::ErrorsDocument({"UNAUTHENTICATED"}));
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(Until([&] { return ApiCount(USER) == 1; }, 120));
    ExpectBackAtTheButtons("refused user");
    EXPECT_FALSE(Resolve<Core::Services::User::UserService>().IsConnected());
    ASSERT_EQ(Server.Auth().IssuedTokens().size(), 1u);
    // The token is stored even though the user request failed: storing it does not depend on the
    // user being loaded.
    EXPECT_EQ(Settings().GetString(DeviceSettings::AccessToken, ""), Server.Auth().IssuedTokens()[0]);

    // The retry signs in.
    Tap(std::string(OPTIONS) + "/DevButton");
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 10 * 30));
    EXPECT_EQ(ApiCount(USER), 2u);
}

// Which provider buttons a platform offers; the developer one shows in every build but the live one.
struct Visibility {
    std::string Name;
    Platform::PlatformKind Platform;
    // Whether the Phantom button is expected to be active on this platform.
    bool Phantom;
};

// Has no SetUp of its own, because Boot needs the platform from the test parameter.
class AuthLogInVisibilityTest : public AuthSceneWorld, public ::testing::WithParamInterface<Visibility> {};

TEST_P(AuthLogInVisibilityTest, PhantomOnlyOnDesktopDeveloperOutsideLive) {
    Boot(GetParam().Platform);
    OpenAuthScene();
    EXPECT_EQ(Part(std::string(OPTIONS) + "/PhantomButton").ActiveSelf(), GetParam().Phantom);
    // The expected value comes from the build's environment, so the same test holds in live and
    // other builds.
    EXPECT_EQ(Part(std::string(OPTIONS) + "/DevButton").ActiveSelf(), !Core::Utils::Env::EnvUtils::IsLive());
    for (const char* always : {"AppleButton", "GoogleButton", "EpicButton"}) {
        EXPECT_TRUE(Part(std::string(OPTIONS) + "/" + always).ActiveSelf()) << always;
    }
}

// The last argument makes the Name field the test's suffix, so names must be unique and limited to
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Platforms, AuthLogInVisibilityTest,
                         ::testing::Values(Visibility{"Desktop", Platform::PlatformKind::Desktop, true},
                                           Visibility{"Phone", Platform::PlatformKind::Phone, false},
                                           Visibility{"Tablet", Platform::PlatformKind::Tablet, false}),
                         [](const ::testing::TestParamInfo<Visibility>& info) { return info.param.Name; });

// Needs no scene or server, since the page check is a static function of its arguments.
TEST(AuthLogInPageTest, OnlyTheSignInServicesOwnOriginsOverHttps) {
    constexpr const char* SIGN_IN = "https://signin.dev1.vmr.test";
    constexpr const char* LOGIN = "https://login.vmr.test";
    struct Case {
        const char* Page;
        const char* SignIn;
        bool Live;
        bool Trusted;
    };
    const Case cases[] = {
        {"https://signin.dev1.vmr.test/device?user_code=A", SIGN_IN, false, true},
        {"https://SIGNIN.dev1.vmr.test:443/device", SIGN_IN, true, true},
        {"https://login.vmr.test/activate?code=A", SIGN_IN, true, true},
        {"https://signin.dev1.vmr.test:8443/device", SIGN_IN, false, false},
        {"http://signin.dev1.vmr.test/device", SIGN_IN, false, false},
        {"https://signin.dev1.vmr.test.evil.test/device", SIGN_IN, false, false},
        {"https://signin.dev1.vmr.test@evil.test/device", SIGN_IN, false, false},
        {"javascript:alert(1)", SIGN_IN, false, false},
        {"file:///etc/passwd", SIGN_IN, false, false},
        {"/device?user_code=A", SIGN_IN, false, false},
        {"", SIGN_IN, false, false},
        {"http://127.0.0.1:8080/device", "http://127.0.0.1:8080", false, true},
        {"http://localhost:8080/device", "http://localhost:8080", false, true},
        {"http://127.0.0.1:8080/device", "http://127.0.0.1:8080", true, false},
        {"http://127.0.0.1:9090/device", "http://127.0.0.1:8080", false, false},
        {"http://10.0.0.5:8080/device", "http://10.0.0.5:8080", false, false},
        {"https://signin.dev1.vmr.test/device", "", false, false},
    };
    for (const auto& c : cases) {
        // LOGIN is passed as a second permitted origin, which is why the login.vmr.test page is
        // accepted while SignIn names another host.
        EXPECT_EQ(AuthLogInManager::IsTrustedVerificationPage(c.Page, c.SignIn, c.SignIn[0] ? LOGIN : "", c.Live), c.Trusted)
            << c.Page << " with " << c.SignIn << (c.Live ? " (live)" : "");
    }
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
