#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/AuthTestSupport.h"
#include "account/auth/JwtDates.h"
#include "utils/DateTime.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::JwtDates;
using Core::Scenes::Main::Auth::Logic::OAuth2TokenRefusal;
using Standin::ServerReply;
using Standin::ServerRequest;

// GoogleTest builds a fresh fixture for each test, so the bound service and the recorded requests
// do not carry over from one test to the next.
class AuthNetServiceTest : public AuthFixture {
protected:
    AuthNetServiceTest() {
        // Bound before Start, under both its own type and the interface, so that either name
        // resolves to the one instance the tests call.
        _container.Bind<AuthNetServiceV2>().AsSingle().AlsoAs<Core::Services::Network::Auth::AuthNetServiceV2>();
        Start();
    }
    AuthNetServiceV2& Auth() { return _container.Resolve<AuthNetServiceV2>(); }

    // The device-code path answers with this reply instead of the stand-in's own, recording the request.
    void AnswerDevice(ServerReply reply) {
        // The handler holds its own copy of the reply, so the caller's may go out of scope, but it
        // writes through this and so needs the fixture alive. The table test calls AnswerDevice
        // once per case and relies on the newest route being the one that answers.
        _standin.Server().Route(Standin::Standin::DeviceCodePath, [this, reply](const ServerRequest& request) {
            _received.push_back(request);
            return reply;
        });
    }
    // Filled only by routes set through AnswerDevice, in order of arrival, so index 0 is the first
    // request.
    std::vector<ServerRequest> _received;
};

// The bodies are compared as exact text, so a space or a changed member order fails the test. The
// environment name becomes the prefix of the client id: "live" gives "live-tcg-client-vellmoor". A
// provider of nullopt drops its member altogether instead of sending null.
TEST(AuthNetServiceBodies, CompactJsonInTableOrderWithAbsentMembersLeftOut) {
    struct Case {
        std::string Name;
        std::string Body;
        std::string Expected;
    };
    const Case cases[] = {
        {"device code", AuthNetServiceV2::DeviceCodeBody("live", std::string("LOCAL")),
         R"({"client_id":"live-tcg-client-vellmoor","scope":"vmr:tavrin:account vmr:tcg:account vmr:tcg:game","default_auth_provider":"LOCAL"})"},
        {"device code without provider", AuthNetServiceV2::DeviceCodeBody("live", std::nullopt),
         R"({"client_id":"live-tcg-client-vellmoor","scope":"vmr:tavrin:account vmr:tcg:account vmr:tcg:game"})"},
        {"token", AuthNetServiceV2::AccessTokenBody("live", "dc-1"),
         R"({"client_id":"live-tcg-client-vellmoor","grant_type":"device_code","device_code":"dc-1"})"},
        {"login code", AuthNetServiceV2::LoginCodeBody("live"), R"({"target_client_id":"live-sso-vellmoor"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Body, c.Expected) << c.Name;
}

TEST_F(AuthNetServiceTest, DeviceCodeThenToken_PostsJsonToTheSignInHostAndReadsTheAnswers) {
    auto asking = Auth().GetOAuth2DeviceCodeAsync(std::string("GOOGLE"), {});
    const auto code = Await(asking);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->DeviceCode, "standin-device-1");
    EXPECT_EQ(code->Interval, 1);
    EXPECT_EQ(code->ExpiresIn, 600);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the user code that follows is left open.
    EXPECT_EQ(code->Uri.rfind(_standin.BaseUrl() + "/device?user_code=", 0), 0u) << code->Uri;
    ASSERT_EQ(_standin.Auth().Codes().size(), 1u);
    EXPECT_EQ(_standin.Auth().Codes()[0].Provider, "GOOGLE");
    // The fixture runs as environment "dev1", which is why the prefix differs from the "live"
    // bodies above.
    EXPECT_EQ(_standin.Auth().Codes()[0].ClientId, "dev1-tcg-client-vellmoor");

    auto polling = Auth().GetOAuth2AccessTokenAsync(code->DeviceCode, {});
    const auto result = Await(polling);
    ASSERT_TRUE(result.HasToken());
    // Asserted rather than expected, since the next line indexes the list.
    ASSERT_EQ(_standin.Auth().IssuedTokens().size(), 1u);
    EXPECT_EQ(result.Response->AccessToken, _standin.Auth().IssuedTokens()[0]);
    EXPECT_EQ(result.Response->Bearer, "Bearer");
    EXPECT_TRUE(NeverLogged(result.Response->AccessToken));
    EXPECT_TRUE(NeverLogged(code->DeviceCode));
    EXPECT_TRUE(NeverLogged(code->UserCode));
}

// The same call is made before and after a token is installed, so the two recorded requests differ
// by that step alone.
TEST_F(AuthNetServiceTest, RequestsCarryJsonAndTheBearerOnlyOnceInstalled) {
    AnswerDevice(ServerReply::Json(R"({"device_code":"d","user_code":"u","verification_uri_complete":"x"})"));
    auto first = Auth().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
    ASSERT_TRUE(Await(first).has_value());
    _network->SetAccessToken("installed-token");
    auto second = Auth().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
    ASSERT_TRUE(Await(second).has_value());

    // Guards the indexing below and shows that each call sent exactly one request.
    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[0].Method, "POST");
    EXPECT_EQ(_received[0].Headers.Get("Content-Type").value_or(""), "application/json");
    EXPECT_EQ(_received[0].Body, AuthNetServiceV2::DeviceCodeBody("dev1", std::string("LOCAL")));
    EXPECT_FALSE(_received[0].Headers.Get("Authorization").has_value());
    EXPECT_EQ(_received[1].Headers.Get("Authorization").value_or(""), "Bearer installed-token");
    EXPECT_EQ(_received[1].Headers.Get("User-Agent").value_or(""), "VmrClient/1");
    EXPECT_FALSE(_received[1].Headers.Get("cookie").has_value());
}

// A JSON body is not enough when the status is 400, and status 200 is not enough when the body is
// HTML. Missing numbers read as 0 and do not reject the answer; the last case even yields a code
// without a user code or an address.
TEST_F(AuthNetServiceTest, DeviceCodeAnswers_OnlyASuccessfulJsonAnswerCounts) {
    struct Case {
        std::string Name;
        ServerReply Reply;
        bool Yields;
        int Interval;
    };
    const Case cases[] = {
        {"400 with a JSON error", ServerReply::Json(R"({"error":"invalid_request"})", 400), false, 0},
        {"200 that is not JSON", ServerReply::Text("<html>portal</html>", "text/html"), false, 0},
        {"dropped connection", ServerReply::Dropped(), false, 0},
        {"no interval nor expiry", ServerReply::Json(R"({"device_code":"d","user_code":"u","verification_uri_complete":"v"})"),
         true, 0},
        {"interval", ServerReply::Json(R"({"device_code":"d","interval":5})"), true, 5},
    };
    for (const auto& c : cases) {
        AnswerDevice(c.Reply);
        auto asking = Auth().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
        const auto code = Await(asking);
        EXPECT_EQ(code.has_value(), c.Yields) << c.Name;
        if (code) {
            EXPECT_EQ(code->Interval, c.Interval) << c.Name;
            // Neither yielding reply names an expiry, so 0 is expected in both.
            EXPECT_EQ(code->ExpiresIn, 0) << c.Name;
        }
    }
}

// The four named errors each have their own refusal, and another one such as "invalid_grant" falls
// back to Failure.
TEST_F(AuthNetServiceTest, TokenRefusals_AreToldApartByTheirErrorMember) {
    auto asking = Auth().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), {});
    const auto code = Await(asking);
    ASSERT_TRUE(code.has_value());
    struct Case {
        std::string Error;
        OAuth2TokenRefusal Refusal;
    };
    const Case cases[] = {
        {"authorization_pending", OAuth2TokenRefusal::Pending},
        {"slow_down", OAuth2TokenRefusal::SlowDown},
        {"expired_token", OAuth2TokenRefusal::Expired},
        {"access_denied", OAuth2TokenRefusal::Denied},
        {"invalid_grant", OAuth2TokenRefusal::Failure},
    };
    for (const auto& c : cases) {
        // Armed anew just before each poll; one device code serves all five polls.
        _standin.Auth().RefuseTokens(c.Error, 1);
        auto polling = Auth().GetOAuth2AccessTokenAsync(code->DeviceCode, {});
        const auto result = Await(polling);
        EXPECT_FALSE(result.HasToken()) << c.Error;
        EXPECT_EQ(result.Refusal, c.Refusal) << c.Error;
    }
    // Answers that name no refusal are plain failures.
    for (const auto& body : {std::string("not json"), std::string("[]"), std::string(R"({"error":3})"), std::string()}) {
        // Covers text that does not parse, JSON that is no object, an error member that is a
        // number, and an empty body.
        EXPECT_EQ(AuthNetServiceV2::RefusalOf(body), OAuth2TokenRefusal::Failure) << body;
    }
}

TEST_F(AuthNetServiceTest, CancelInFlight_YieldsNothingAndLogsTheClientsFailure) {
    ServerReply held = ServerReply::Json(R"({"device_code":"d"})");
    // Keeps the request open, so the cancel below arrives while the client is still waiting.
    held.HoldUntilReleased = true;
    AnswerDevice(held);
    Platform::CancellationTokenSource source;
    auto asking = Auth().GetOAuth2DeviceCodeAsync(std::string("LOCAL"), source.Token());
    // Cancelling before the server has recorded the request would test a call that never got out.
    ASSERT_TRUE(Until([&] { return _received.size() == 1; }));
    const size_t errorsBefore = std::count_if(_log.Lines.begin(), _log.Lines.end(),
                                              [](const auto& line) { return line.first == Platform::LogLevel::Error; });
    source.Cancel();
    ASSERT_TRUE(Finish(asking));
    // A cancelled call still finishes as succeeded; the empty optional is what tells the caller
    // that there is no code.
    ASSERT_TRUE(asking.IsSucceeded());
    EXPECT_FALSE(asking.Result().has_value());
    const size_t errorsAfter = std::count_if(_log.Lines.begin(), _log.Lines.end(),
                                             [](const auto& line) { return line.first == Platform::LogLevel::Error; });
    // Compared with the count from just before the cancel, so errors logged earlier do not matter
    // and exactly one new line is required.
    EXPECT_EQ(errorsAfter, errorsBefore + 1);
    _standin.Server().ReleaseHeldAnswers();
}

TEST_F(AuthNetServiceTest, LoginCode_NeedsTheInstalledBearerAndIsNeverLogged) {
    auto anonymous = Auth().GetLoginCodeAsync({});
    EXPECT_FALSE(Await(anonymous).has_value());

    _network->SetAccessToken(Standin::DeviceAuth::MakeJwt("someone", 3600));
    auto signedIn = Auth().GetLoginCodeAsync({});
    const auto code = Await(signedIn);
    ASSERT_TRUE(code.has_value());
    // The first issued code being this one also shows that the anonymous attempt was given none of
    // its own.
    EXPECT_EQ(*code, _standin.Auth().IssuedLoginCodes().at(0));
    EXPECT_TRUE(NeverLogged(*code));
}

// A token counts as expired once less than a day is left: 25 hours leaves one hour to spare, 23
// hours is already too late. Tokens that cannot be read count as expired as well. The value
// 4294967296 is 2 to the 32nd, one more than 32 bits hold, while 2000000000 fits, and a token cut
// off before its signature is still read.
TEST(JwtDatesTest, ExpiryIsReadFromThePayloadAndGivenUpADayEarly) {
    // Created before the checks, so that whatever they log is captured for the second loop.
    LogCapture log;
    const auto now = Core::Utils::DateTimeFormat::UtcNow();
    struct Case {
        std::string Name;
        std::string Token;
        bool Expired;
    };
    const Case cases[] = {
        {"expires in 25 hours", TokenExpiringIn(25 * 3600), false},
        {"expires in 23 hours", TokenExpiringIn(23 * 3600), true},
        {"expired an hour ago", TokenExpiringIn(-3600), true},
        {"blank", "  ", true},
        {"without a dot", "eyJleHAiOjk5OTk5OTk5OTl9", true},
        {"payload not Base64", "header.@@@.signature", true},
        {"payload not JSON", TokenWithPayload("not json"), true},
        {"exp past 32 bits", TokenWithPayload(R"({"exp":4294967296})"), true},
        {"no signature part", TokenWithPayload(R"({"exp":2000000000})").substr(0, TokenWithPayload(R"({"exp":2000000000})").rfind('.')),
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(JwtDates::IsTokenExpired(c.Token, now), c.Expired) << c.Name;
    for (const auto& c : cases) {
        // Short tokens would match by chance: the blank one is two spaces, which an ordinary log
        // line may contain.
        if (c.Token.size() < 8) continue;
        for (const auto& [level, line] : log.Lines) EXPECT_EQ(line.find(c.Token), std::string::npos) << c.Name;
    }
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
