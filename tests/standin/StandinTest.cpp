#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "platform/content/ContentCatalog.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MultipartForm.h"
#include "platform/net/WebSocketClient.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
namespace json = boost::json;
using Standin::DeviceAuth;
using Standin::SocketHub;

class StandinTest : public NetTest {
protected:
    // A failed start is recorded as a non-fatal failure, since a fatal gtest assertion returns
    // from its function and cannot be used in a constructor. The test body still runs after it.
    StandinTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
    }

    // Runs the loop until the request is done. A task that did not succeed yields a default
    // HttpResponse, so callers have something to compare instead of an exception. The request is
    // taken by value, so a named one can be sent a second time.
    HttpResponse Send(HttpRequest request) {
        auto task = _http.SendAsync(std::move(request));
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? task.Result() : HttpResponse{};
    }
    HttpResponse PostJson(const std::string& url, const json::value& body) {
        return Send(HttpRequest::Post(url, json::serialize(body), "application/json"));
    }
    // The operation's name goes into both the query text and operationName. The answer is chosen
    // by operationName: other tests here send just "q" as the query and are answered all the same.
    HttpResponse GraphQL(const std::string& url, const std::string& operation, json::value variables = json::object{}) {
        return PostJson(url, json::object{{"query", "query " + operation + " { x }"},
                                          {"operationName", operation},
                                          {"variables", std::move(variables)}});
    }
    // Malformed text marks the test as failed and yields null, so a caller that goes on to look up
    // a member with at() gets an exception there.
    static json::value Parse(const std::string& text) {
        boost::system::error_code ec;
        auto value = json::parse(text, ec);
        EXPECT_FALSE(ec) << text;
        return value;
    }

    Standin::Standin _standin;
    HttpClient _http;
};

TEST_F(StandinTest, GraphQL_AnswersByOperationNameAndRecordsRequests) {
    auto& api = _standin.Api();
    api.AnswerData("CollectionGet", json::object{{"collectionGet", {{"cards", json::array{1, 2}}}}});
    // The one-time answer wins over the standing one for a single request: the first CollectionGet
    // below sees no cards, the second sees the two of the standing answer.
    api.AnswerOnce("CollectionGet", R"({"data":{"collectionGet":{"cards":[]}}})");

    const auto fixture = GraphQL(_standin.ApiGraphQLUrl(), "UserOnOpenGame", json::object{{"input", {{"token", "t"}}}});
    EXPECT_EQ(Parse(fixture.Body).at("data").at("userOnOpenGame").at("success"), true);
    const auto once = GraphQL(_standin.ApiGraphQLUrl(), "CollectionGet");
    const auto standing = GraphQL(_standin.ApiGraphQLUrl(), "CollectionGet");
    EXPECT_EQ(Parse(once.Body).at("data").at("collectionGet").at("cards").as_array().size(), 0u);
    EXPECT_EQ(Parse(standing.Body).at("data").at("collectionGet").at("cards").as_array().size(), 2u);
    const auto unknown = GraphQL(_standin.ApiGraphQLUrl(), "NoSuchOperation");
    EXPECT_EQ(Parse(unknown.Body).at("errors").at(0).at("message"), "unknown-operation");

    EXPECT_EQ(api.Count("CollectionGet"), 2u);
    // Four requests reached this endpoint: UserOnOpenGame, CollectionGet twice, and the unknown
    // operation, which counts although it was answered with an error.
    EXPECT_EQ(api.Count(), 4u);
    ASSERT_NE(api.Last("UserOnOpenGame"), nullptr);
    EXPECT_EQ(api.Last("UserOnOpenGame")->Variables.at("input").at("token"), "t");
    EXPECT_EQ(_standin.Game().Count(), 0u) << "the two servers keep separate records";
}

// Held from the sign-in on: the answers before it go at once, the signed-in one and every later one wait.
TEST_F(StandinTest, AnswerHoldFromSignIn_StartsWithTheFirstSignedInRequest) {
    // The hold has to outlast the 200 frames stepped below, so that a task still pending there is
    // one whose answer is held.
    _standin.Server().HoldEveryAnswer(30.0, 30.0, 1);
    _standin.Server().HoldFromSignIn(true);
    const auto request = [&](bool signedIn) {
        auto http = HttpRequest::Post(_standin.ApiGraphQLUrl(), R"({"query":"query UserOnOpenGame { x }","operationName":"UserOnOpenGame"})",
                                      "application/json");
        if (signedIn) http.Headers.Set("Authorization", "Bearer token");
        return _http.SendAsync(std::move(http));
    };
    auto before = request(false);
    ASSERT_TRUE(Finish(before)) << "an answer before the sign-in is not held";
    // The signed-in request goes out first because it starts the hold. The next one carries no
    // Authorization header, and waits only because the hold has already begun.
    auto signedIn = request(true);
    auto after = request(false);
    Loop().StepFrames(200);
    EXPECT_TRUE(signedIn.IsPending());
    EXPECT_TRUE(after.IsPending());
    // Both answers are still held at this point. Stopping the server and stepping a few more
    // frames gives the open requests time to end before their tasks go out of scope.
    _standin.Stop();
    Loop().StepFrames(20);
}

TEST_F(StandinTest, GraphQL_ScriptedErrorsDelaysAndDrops) {
    auto& game = _standin.Game();
    game.AnswerErrors("DuelPlayCard", {"card-not-in-hand"});
    const auto failed = GraphQL(_standin.GameGraphQLUrl(), "DuelPlayCard");
    // A GraphQL error is not an HTTP error: the status stays 200, data is null and the reason
    // stands in errors.
    EXPECT_EQ(failed.Status, 200);
    const auto document = Parse(failed.Body);
    EXPECT_TRUE(document.at("data").is_null());
    EXPECT_EQ(document.at("errors").at(0).at("message"), "card-not-in-hand");

    game.AnswerData("DuelEndTurn", json::object{{"duelEndTurn", json::array{}}});
    game.DelayFrames("DuelEndTurn", 30);
    auto delayed = _http.SendAsync(HttpRequest::Post(
        _standin.GameGraphQLUrl(), R"({"query":"q","operationName":"DuelEndTurn","variables":{}})", "application/json"));
    // A request is counted when it arrives, not when it is answered. Waiting for the count first
    // makes sure the server already has the request when the 20 frames begin, which then fall
    // short of its 30.
    ASSERT_TRUE(Until([&] { return game.Count("DuelEndTurn") == 1; }));
    Loop().StepFrames(20);
    EXPECT_TRUE(delayed.IsPending()) << "held back for 30 frames";
    ASSERT_TRUE(Finish(delayed));
    EXPECT_TRUE(delayed.Result().IsSuccessStatus());

    // The drop applies to one request: the first send below loses its connection without an
    // answer, the second succeeds. The two zeros take back any delay for the operation, so the 30
    // frames from above no longer apply.
    game.DropNext("DuelEndTurn");
    game.Delay("DuelEndTurn", 0);
    game.DelayFrames("DuelEndTurn", 0);
    EXPECT_EQ(GraphQL(_standin.GameGraphQLUrl(), "DuelEndTurn").Error, HttpError::ReceiveFailed);
    EXPECT_TRUE(GraphQL(_standin.GameGraphQLUrl(), "DuelEndTurn").IsSuccessStatus());

    // A body that is not JSON names no operation to answer, so it is refused with an HTTP status,
    // unlike the scripted error above, which came with 200.
    const auto notJson = Send(HttpRequest::Post(_standin.GameGraphQLUrl(), "nonsense", "application/json"));
    EXPECT_EQ(notJson.Status, 400);
}

TEST_F(StandinTest, Sockets_AnswerPingsAsEachServerDoes) {
    struct Case {
        std::string Name;
        std::string Url;
        SocketHub* Hub;
    };
    for (const Case& c : {Case{"api", _standin.ApiSocketUrl(), &_standin.ApiSocket()},
                          Case{"game", _standin.GameSocketUrl(), &_standin.GameSocket()}}) {
        WebSocketClient client;
        auto connect = client.ConnectAsync(c.Url);
        ASSERT_TRUE(Finish(connect));
        ASSERT_TRUE(connect.Result().Ok()) << connect.Result().Message;
        auto send = client.SendAsync(SocketHub::PingText);
        std::string answer;
        // A coroutine lambda reaches its captures through the lambda object, so the object is kept
        // in a named variable that outlives the task. One message may arrive in several pieces,
        // and the answer is whole only at EndOfMessage.
        auto read = [&]() -> Task<> {
            char buffer[128];
            for (;;) {
                auto piece = co_await client.ReceiveAsync(buffer, sizeof buffer);
                if (!piece.Ok()) co_return;
                answer.append(buffer, piece.Count);
                if (piece.EndOfMessage) co_return;
            }
        };
        auto reading = read();
        ASSERT_TRUE(Finish(reading)) << c.Name;
        const auto message = Parse(answer);
        if (c.Name == "api") {
            EXPECT_EQ(message.at("eventType"), "PING_SUCCESS");
            const std::string date(message.at("payloadPing").at("serverDate").as_string());
            // UTC with milliseconds, so that a shifted clock shows fractions of a second.
            ASSERT_EQ(date.size(), 24u) << date;
            // The form is YYYY-MM-DDTHH:MM:SS.mmmZ: 10 + 1 + 8 + 1 + 3 + 1 = 24 characters, which
            // puts the point at index 19.
            EXPECT_EQ(date[19], '.') << date;
            EXPECT_EQ(date.back(), 'Z');
        } else {
            EXPECT_EQ(message.at("type"), "PROBE");
            EXPECT_EQ(message.at("probe").at("type"), "PING");
            EXPECT_TRUE(message.at("probe").at("ping").is_object());
        }
        // A ping is both counted as answered and kept among the received texts, so tests that
        // count received messages have to include their pings.
        EXPECT_EQ(c.Hub->PingsAnswered(), 1u) << c.Name;
        EXPECT_EQ(c.Hub->Received().back(), SocketHub::PingText);
    }
}

// Hands each whole message the client receives to `take`, until its connection ends.
Task<> ReadMessagesAsync(WebSocketClient& client, std::function<void(std::string)> take) {
    char buffer[64];
    std::string text;
    for (;;) {
        auto piece = co_await client.ReceiveAsync(buffer, sizeof buffer);
        if (!piece.Ok()) co_return;
        // The buffer takes 64 bytes at a time, so a message of 150 bytes needs at least three
        // receives before it is handed on once, as a whole.
        text.append(buffer, piece.Count);
        // The exchange moves the finished message out and leaves an empty string for the next one;
        // without that, each message would start with all those before it.
        if (piece.EndOfMessage) take(std::exchange(text, {}));
    }
}

TEST_F(StandinTest, Sockets_HookPushAndCutOnDemand) {
    auto& hub = _standin.GameSocket();
    // The hook is set before the client connects, so it sees the connection's first text. It
    // replies only to "knock"; the ping passes through it without any reply.
    hub.SetTextHook([](Standin::SocketSession& session, const std::string& text) {
        if (text == "knock") session.Send("who is there");
    });
    WebSocketClient client;
    client.Options().RequestHeaders.Set("x-authorization", "Bearer abc");
    auto connect = client.ConnectAsync(_standin.GameSocketUrl());
    ASSERT_TRUE(Finish(connect));
    ASSERT_TRUE(Until([&] { return hub.OpenCount() == 1; }));
    EXPECT_EQ(hub.Handshakes().at(0).Get("x-authorization"), "Bearer abc");
    auto knock = client.SendAsync("knock");
    auto ping = client.SendAsync(SocketHub::PingText);
    // Both texts have to be in before the push below. That way the hook's reply is sent ahead of
    // the pushed step, and the order of the two messages is fixed.
    ASSERT_TRUE(Until([&] { return hub.Received().size() == 2; }));
    hub.Push(R"({"type":"STEP"})");

    std::vector<std::string> messages;
    // Reading starts only here, after both messages were sent; they have to wait in the connection
    // until the first receive asks for them.
    auto reading = ReadMessagesAsync(client, [&](std::string text) { messages.push_back(std::move(text)); });
    ASSERT_TRUE(Until([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[0], "who is there");
    EXPECT_EQ(messages[1], R"({"type":"STEP"})");
    EXPECT_EQ(hub.PingsAnswered(), 0u) << "a hook replaces the ping answers";

    // A cut is not an orderly close, so the client ends up as Aborted. The reading task returns by
    // itself, because its next receive is no longer Ok.
    hub.CutAll();
    ASSERT_TRUE(Finish(reading));
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
}

// Reverses the enciphering independently of the server: base64, then AES-128 in CBC mode with the
// default block padding. The cipher reads 16 bytes from both key and iv without checking their
// length, so callers must pass at least that many. Bad base64 or bad padding gives an empty
// string. The text needs at least two characters, because the padding count looks at the last two.
std::string Decipher(const std::string& base64, const std::string& key, const std::string& iv) {
    std::string raw(base64.size(), '\0');
    int rawLength = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(raw.data()),
                                    reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    if (rawLength < 0) return {};
    // EVP_DecodeBlock counts the bytes that '=' stands for as decoded zeros. Ciphertext of 16
    // bytes makes 24 characters ending in "==", which decode to 18, so 2 are taken off. Without
    // that the length would not be a whole number of cipher blocks.
    rawLength -= static_cast<int>(std::count(base64.end() - 2, base64.end(), '='));
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // The decrypt call may write up to one block more than it is given, hence the 16 spare bytes.
    // The string is cut to its real length at the end.
    std::string plain(static_cast<size_t>(rawLength) + 16, '\0');
    int length = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_DecryptUpdate(context, out, &length, reinterpret_cast<const unsigned char*>(raw.data()), rawLength);
    // The final step checks and strips the padding. The context is freed before the result is
    // looked at, so the failing path does not leak it.
    const bool ok = EVP_DecryptFinal_ex(context, out + length, &tail) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) return {};
    plain.resize(static_cast<size_t>(length + tail));
    return plain;
}

// Held socket messages come no earlier than the lower bound after their send, and in the order they were sent.
TEST_F(StandinTest, Sockets_HeldMessagesComeLateAndInTheirOrder) {
    auto& hub = _standin.GameSocket();
    // The hold is set before the client connects, so it covers every message pushed below. Its
    // bounds are in seconds, and the 200 milliseconds checked at the end are the lower one.
    hub.HoldEveryMessage(0.2, 0.4, 7);
    WebSocketClient client;
    auto connect = client.ConnectAsync(_standin.GameSocketUrl());
    ASSERT_TRUE(Finish(connect));
    ASSERT_TRUE(Until([&] { return hub.OpenCount() == 1; }));
    std::vector<std::string> messages;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    auto reading = ReadMessagesAsync(client, [&](std::string text) {
        messages.push_back(std::move(text));
        arrivals.push_back(std::chrono::steady_clock::now());
    });
    // The time is taken before the first push, so it cannot be later than the send it stands for,
    // and the measured wait is never shorter than the real one.
    const auto sent = std::chrono::steady_clock::now();
    for (const char* text : {"one", "two", "three", "four"}) hub.Push(text);
    ASSERT_TRUE(Until([&] { return messages.size() == 4; }));
    // Holds may differ within the bounds. If one message got 0.4 and the next 0.2, releasing each
    // by its own hold alone would swap them, and this comparison would fail.
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "two", "three", "four"}));
    // Checking the first arrival is enough for the lower bound on it; no upper bound is checked,
    // since a busy machine may deliver later than the hold asks.
    EXPECT_GE(arrivals.front() - sent, std::chrono::milliseconds(200));
    hub.CutAll();
    ASSERT_TRUE(Finish(reading));
}

TEST_F(StandinTest, GameSocket_PushesEncipheredText) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "user-id-derived!";
    // The key and the iv each have to be 16 characters long, as both strings above are. A
    // five-letter one yields no result instead of being padded or cut.
    EXPECT_FALSE(SocketHub::Encipher("x", "short", iv));
    EXPECT_FALSE(SocketHub::Encipher("x", key, "short"));
    WebSocketClient client;
    auto connect = client.ConnectAsync(_standin.GameSocketUrl());
    ASSERT_TRUE(Finish(connect));
    ASSERT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 1; }));
    const std::string plain = R"({"type":"STEP","duelUuid":"d1","numbering":1})";
    // The 45 bytes of this text are padded to 48, three cipher blocks, and reach the client as 64
    // base64 characters without any '='.
    ASSERT_TRUE(_standin.GameSocket().PushEnciphered(plain, key, iv));
    std::string received;
    auto read = [&]() -> Task<> {
        char buffer[128];
        for (;;) {
            auto piece = co_await client.ReceiveAsync(buffer, sizeof buffer);
            if (!piece.Ok()) co_return;
            received.append(buffer, piece.Count);
            if (piece.EndOfMessage) co_return;
        }
    };
    auto reading = read();
    ASSERT_TRUE(Finish(reading));
    // A message that starts with a brace would be the plain JSON, so this tells an unenciphered
    // push apart from a failure in deciphering.
    EXPECT_NE(received.front(), '{');
    EXPECT_EQ(Decipher(received, key, iv), plain);
}

TEST_F(StandinTest, DeviceCodeSignIn_ManualApprovalDenialAndLoginCodes) {
    auto& auth = _standin.Auth();
    // Under manual approval the code stays pending until Approve is called, however often the
    // client polls. The test can so look at the state before and after the approval.
    auth.SetApproval(DeviceAuth::Approval::Manual);
    const std::string base = _standin.SignInUrl();
    const auto device = PostJson(base + "/api/oauth2/device",
                                 json::object{{"client_id", "dev1-tcg-client-vellmoor"},
                                              {"scope", "vmr:tavrin:account vmr:tcg:account vmr:tcg:game"},
                                              {"default_auth_provider", "LOCAL"}});
    ASSERT_TRUE(device.IsSuccessStatus()) << device.Body;
    const auto code = Parse(device.Body);
    const std::string deviceCode(code.at("device_code").as_string());
    EXPECT_EQ(code.at("interval"), 1);
    EXPECT_NE(std::string(code.at("verification_uri_complete").as_string()).find(base), std::string::npos);
    EXPECT_EQ(auth.Codes().at(0).Provider, "LOCAL");

    // The same poll body serves before approval, after approval and after denial, so the differing
    // answers come from the server's state and not from the request.
    const json::object poll{{"client_id", "dev1-tcg-client-vellmoor"}, {"grant_type", "device_code"}, {"device_code", deviceCode}};
    const auto pending = PostJson(base + "/api/oauth2/token", poll);
    EXPECT_EQ(pending.Status, 400);
    EXPECT_EQ(Parse(pending.Body).at("error"), "authorization_pending");
    // Called without a code, although Deny below names one. Only one device code has been issued
    // in this test, so there is no doubt which one is meant.
    ASSERT_TRUE(auth.Approve());
    const auto granted = PostJson(base + "/api/oauth2/token", poll);
    ASSERT_TRUE(granted.IsSuccessStatus()) << granted.Body;
    const std::string token(Parse(granted.Body).at("access_token").as_string());
    // A signed JWT is three parts joined by dots, hence two dots. The content of the token is not
    // examined.
    EXPECT_EQ(std::count(token.begin(), token.end(), '.'), 2) << "a JWT";

    struct Refusal {
        std::string Name;
        json::object Body;
        std::string Error;
    };
    json::object urnGrant = poll;
    urnGrant["grant_type"] = "urn:ietf:params:oauth:grant-type:device_code";
    json::object unknownCode = poll;
    unknownCode["device_code"] = "made-up";
    for (const auto& refusal : {Refusal{"long grant type", urnGrant, "unsupported_grant_type"},
                                Refusal{"unknown device code", unknownCode, "invalid_grant"}}) {
        const auto answer = PostJson(base + "/api/oauth2/token", refusal.Body);
        EXPECT_EQ(answer.Status, 400) << refusal.Name;
        EXPECT_EQ(Parse(answer.Body).at("error").as_string(), refusal.Error) << refusal.Name;
    }
    // The code is still known after its token was handed out, so a later denial changes what the
    // next poll gets.
    ASSERT_TRUE(auth.Deny(deviceCode));
    EXPECT_EQ(Parse(PostJson(base + "/api/oauth2/token", poll).Body).at("error"), "access_denied");

    const json::object loginBody{{"target_client_id", "dev1-sso-vellmoor"}};
    // Without a bearer token the same body is refused with 401, which shows that the header added
    // below is what makes the difference.
    EXPECT_EQ(PostJson(base + "/api/oauth2/create-login-code", loginBody).Status, 401);
    auto signedIn = HttpRequest::Post(base + "/api/oauth2/create-login-code", json::serialize(loginBody), "application/json");
    signedIn.Headers.Set("Authorization", "Bearer " + token);
    const auto login = Send(signedIn);
    ASSERT_TRUE(login.IsSuccessStatus()) << login.Body;
    EXPECT_EQ(Parse(login.Body).at("login_code").as_string(), auth.IssuedLoginCodes().at(0));
}

TEST_F(StandinTest, DeviceCodeSignIn_AutomaticApprovalAfterPendingPolls) {
    // Approval is left at its default here, so no Approve call is needed. With 2 pending polls the
    // first two requests get 400 and the third gets the token.
    _standin.Auth().SetPendingPolls(2);
    const std::string base = _standin.SignInUrl();
    const auto device = PostJson(base + "/api/oauth2/device", json::object{{"client_id", "c"}});
    const json::object poll{{"client_id", "c"}, {"grant_type", "device_code"},
                            {"device_code", Parse(device.Body).at("device_code")}};
    EXPECT_EQ(PostJson(base + "/api/oauth2/token", poll).Status, 400);
    EXPECT_EQ(PostJson(base + "/api/oauth2/token", poll).Status, 400);
    EXPECT_EQ(PostJson(base + "/api/oauth2/token", poll).Status, 200);
    // The two pending polls count as token requests as well as the one that succeeded.
    EXPECT_EQ(_standin.Auth().TokenRequests(), 3u);
}

TEST_F(StandinTest, Media_ServesTheFolderAndNothingOutsideIt) {
    auto& media = _standin.Media();
    // Scripted content and a scripted status apply to a single path each and need no file in the
    // folder. The first case below reads the shipped sample instead.
    media.Put("video/default/set1/clip.txt", "scripted content");
    media.SetStatus("text/broken.json", 503);
    struct Case {
        std::string Path;
        int Status;
        std::string Body;
    };
    // The way out of the folder is spelled three ways: plain dots, encoded dots and an encoded
    // slash. All of them have to end as 404, the same as a file that does not exist. The bare
    // folder is no listing either.
    const std::vector<Case> cases = {
        {"/media/standin-sample.txt", 200, "A small file served by the stand-in's media server.\n"},
        {"/media/video/default/set1/clip.txt", 200, "scripted content"},
        {"/media/text/broken.json", 503, ""},
        {"/media/missing.txt", 404, ""},
        {"/media/../README.md", 404, ""},
        {"/media/%2e%2e/README.md", 404, ""},
        {"/media/..%2fREADME.md", 404, ""},
        {"/media/", 404, ""},
    };
    for (const auto& c : cases) {
        const auto response = Send(HttpRequest::Get(_standin.BaseUrl() + c.Path));
        EXPECT_EQ(response.Status, c.Status) << c.Path;
        // An empty Body in the table means that the body is not compared, not that it has to be
        // empty.
        if (!c.Body.empty()) {
            EXPECT_EQ(response.Body, c.Body) << c.Path;
        }
    }
    EXPECT_EQ(media.Count("video/default/set1/clip.txt"), 1u);
}

TEST_F(StandinTest, Media_ThrottleFilterSlowsOnlyTheMatchingPaths) {
    auto& media = _standin.Media();
    media.Put("video/hd/Cards/a.mp4", "card");
    media.Put("video/hd/Screens/b.webm", "screen");
    // The throttle is checked by calling Serve directly. The chunk size and pause can be read from
    // the returned response, and the test does not have to sit through the pauses.
    Standin::ServerRequest request;
    request.Method = "GET";
    // The third argument is looked for in the path, so the clip under Cards is cut into 64-byte
    // chunks. For the other path 0 means that it is not throttled.
    media.SetThrottle(64, 0.5, "/Cards/");
    EXPECT_EQ(media.Serve(request, "video/hd/Cards/a.mp4").ChunkBytes, 64u);
    EXPECT_EQ(media.Serve(request, "video/hd/Screens/b.webm").ChunkBytes, 0u);
    // Setting the throttle without a filter replaces the earlier one together with its filter, so
    // the screen clip that was left alone before is now slowed too.
    media.SetThrottle(64, 0.5);
    EXPECT_EQ(media.Serve(request, "video/hd/Screens/b.webm").ChunkBytes, 64u);
    EXPECT_DOUBLE_EQ(media.Serve(request, "video/hd/Screens/b.webm").ChunkPauseSeconds, 0.5);
}

TEST_F(StandinTest, Chain_GetAccountInfoFromTheAccountTable) {
    auto& chain = _standin.Chain();
    chain.SetAccount("Wallet1", json::object{{"lamports", 5}, {"data", json::array{"AQID", "base64"}}});
    auto call = [&](const std::string& method, const std::string& address) {
        return Parse(PostJson(_standin.ChainUrl(), json::object{{"jsonrpc", "2.0"},
                                                                {"id", 7},
                                                                {"method", method},
                                                                {"params", json::array{address, {{"encoding", "base64"}}}}})
                         .Body);
    };
    const auto known = call("getAccountInfo", "Wallet1");
    EXPECT_EQ(known.at("id"), 7);
    EXPECT_EQ(known.at("result").at("value").at("lamports"), 5);
    // An address without an account is a valid question: the reply is a result whose value is
    // null, not an error.
    EXPECT_TRUE(call("getAccountInfo", "Nobody").at("result").at("value").is_null());
    EXPECT_FALSE(call("getAccountInfo", "GFKiP2fmMPVL7JJeLpN48APjoZv1mz519GEqm83PdaSW").at("result").at("value").is_null());
    // -32601 is the JSON-RPC code for a method that is not found. It depends on the method alone,
    // since Wallet1 is a known account.
    EXPECT_EQ(call("sendTransaction", "Wallet1").at("error").at("code"), -32601);
    // The scripted failure applies to the next call and overrides an account that would otherwise
    // be found.
    chain.FailNext(-32005, "Node is behind");
    EXPECT_EQ(call("getAccountInfo", "Wallet1").at("error").at("message"), "Node is behind");
    // Every call counts, whatever its outcome: the known account, the unknown one, the built-in
    // one, the refused method and the scripted failure make five.
    EXPECT_EQ(chain.Count(), 5u);
}

TEST_F(StandinTest, BugReport_ReceivesTheMultipartUpload) {
    // The length of 34 is given because it includes the literal's closing zero byte, after 33
    // visible and control bytes. The content thus holds a zero byte and a line break followed by
    // two dashes, on which a careless multipart parser would stop or split.
    const std::string zip("PK\x03\x04 zip bytes \r\n--not a boundary", 34);
    MultipartForm form;
    form.AddFile("file", "bug-report.zip", "application/zip", zip);
    auto request = HttpRequest::Post(_standin.BugReportUrl(), "", "");
    // The request is made with an empty body and content type; the form fills in both, since the
    // type has to name the boundary used in the body.
    form.ApplyTo(request);
    EXPECT_TRUE(Send(request).IsSuccessStatus());
    ASSERT_EQ(_standin.Bugs().Reports().size(), 1u);
    const auto* part = _standin.Bugs().Reports()[0].Find("file");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsFile);
    EXPECT_EQ(part->FileName, "bug-report.zip");
    EXPECT_EQ(part->ContentType, "application/zip");
    EXPECT_EQ(part->Bytes, zip);

    // The content type names a boundary that does not occur in the body, so no part is found and
    // the upload is refused.
    EXPECT_EQ(Send(HttpRequest::Post(_standin.BugReportUrl(), "no parts", "multipart/form-data; boundary=x")).Status, 400);
    _standin.Bugs().SetStatus(500);
    // The request from above can be sent again unchanged because Send took a copy. Only the
    // scripted status makes this answer differ from the first.
    EXPECT_EQ(Send(request).Status, 500);
}

// The socket keys file is the owner's alone, whether it is new or replaces one left readable by others.
TEST_F(StandinTest, SecretsJson_IsWrittenForItsOwnerOnly) {
    TempDirectory temp;
    const auto file = temp.Path() / "dev1" / "websocket-secrets.json";
    // Under this mask a file created in the plain way would come out as 0644, so a result of 0600
    // has to come from the writer itself and not from the test's environment.
    const mode_t before = ::umask(022);
    // The order is needed: the first pass creates the file, the second loosens its rights to 0644
    // and writes over it. Changing the permissions of a file that does not exist would throw.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a file readable by others" : "a new file");
        if (existing) std::filesystem::permissions(file, std::filesystem::perms(0644));
        std::string error;
        ASSERT_TRUE(_standin.WriteSecretsJson(file, error)) << error;
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, std::filesystem::perms(0600));
        std::ifstream in(file);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), _standin.SecretsJson() + "\n");
    }
    ::umask(before);
    // Nothing half-written is left beside it.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path())) ++files;
    // Two writes have gone through this folder by now, so a temporary file left by either of them
    // would show up in the count.
    EXPECT_EQ(files, 1u);
}

// The first error's message of a reply document, or "data" when it carries data and no error.
std::string ChestAnswer(const json::value& document, const char* operation) {
    // Errors are looked at first, and an empty errors array counts as none. A document without
    // errors must have a data member, or the lookup below throws.
    if (const auto* errors = document.as_object().if_contains("errors"); errors && !errors->as_array().empty())
        return std::string(errors->as_array()[0].at("message").as_string());
    const auto& data = document.at("data");
    // "null" covers both data being null and the operation's own field being null, so
    // {"data":{"cardChestBulkOpen":null}} gives "null".
    return data.is_object() && !data.at(operation).is_null() ? "data" : "null";
}

TEST_F(StandinTest, ChestOpenings_ContentIsNotReadyAsScriptedAfterEachOpenThenEndsAsTold) {
    using End = Standin::ChestOpenings::ContentEnd;
    struct Case {
        const char* name;
        int notReady;
        End end;
        std::vector<std::string> answers;
    };
    const std::string notReady = Standin::ChestOpenings::NOT_READY;
    // Each row lists the answers to successive requests for one opening. With 2 not-ready answers,
    // requests one and two are refused and three and four both get the content, so a finished
    // opening can be read again.
    const Case cases[] = {
        {"ready at once", 0, End::Opened, {"data", "data"}},
        {"not ready twice", 2, End::Opened, {notReady, notReady, "data", "data"}},
        {"another error", 1, End::Error, {notReady, "OPENING_LOST"}},
        {"a success without data", 0, End::Empty, {"null"}},
    };
    auto& chests = _standin.Chests();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of not-ready answers starts over with each open. The script is therefore set
        // before the open, and the rows do not use up each other's refusals.
        chests.SetNotReadyAnswers(c.notReady);
        chests.SetContentEnd(c.end);
        const auto opened = Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestBulkOpen",
                                          json::object{{"input", {{"amount", 1}, {"minted", false}, {"name", "starter-pack"}}}})
                                      .Body);
        const json::value uuid = opened.at("data").at("cardChestBulkOpen").at("openingResultUuid");
        std::vector<std::string> answers;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const auto content = Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestContentFromOpening",
                                               json::object{{"input", {{"openingResultUuid", uuid}}}})
                                           .Body);
            answers.push_back(ChestAnswer(content, "cardChestContentFromOpening"));
            if (answers.back() == "data") {
                const auto& opening = content.at("data").at("cardChestContentFromOpening");
                EXPECT_EQ(opening.at("cards").as_array().size(), 10u);
                EXPECT_EQ(opening.at("bonus").as_array().size(), 2u);
                EXPECT_EQ(opening.at("stats").as_array().size(), 3u);
            }
        }
        EXPECT_EQ(answers, c.answers);
    }
    EXPECT_EQ(chests.Opened().size(), 4u);
    // The asks add up over the rows: 2 + 4 + 2 + 1 = 9, the refused and the empty ones included.
    EXPECT_EQ(chests.ContentAsks(), 9);
}

TEST_F(StandinTest, ChestOpenings_RefusedOpensAcknowledgementsAndTheLegacyTier) {
    auto& chests = _standin.Chests();
    auto open = [&](const char* type) {
        return Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestBulkOpen",
                             json::object{{"input", {{"amount", 1}, {"minted", false}, {"name", type}}}})
                         .Body);
    };
    // Two codes are given to show that all of them reach the reply, while ChestAnswer reports the
    // first.
    chests.RejectOpens({"SOME_CODE", "OTHER_CODE"});
    const auto twoErrors = open("starter-pack");
    ASSERT_EQ(twoErrors.at("errors").as_array().size(), 2u);
    EXPECT_EQ(ChestAnswer(twoErrors, "cardChestBulkOpen"), "SOME_CODE");
    // An empty list still refuses the open, but with no error to explain it: the operation's field
    // is null and the reply has no errors member at all.
    chests.RejectOpens({});
    const auto none = open("starter-pack");
    EXPECT_EQ(ChestAnswer(none, "cardChestBulkOpen"), "null");
    EXPECT_FALSE(none.as_object().contains("errors"));
    EXPECT_TRUE(chests.Opened().empty()) << "a refused open opens nothing";
    chests.AcceptOpens();

    auto tier = [&] {
        return Parse(GraphQL(_standin.ApiGraphQLUrl(), "UserFindCurrent").Body).at("data").at("userFindCurrent").at("legacyPackTier");
    };
    // The two numbers are how many more readings stay null after the legacy chest is opened, and
    // the tier that follows: 2 and 3 give null, null, 3, 3 below.
    chests.SetLegacyTierAfter(2, 3);
    // Readings before the legacy chest do not use up the two null ones. If they did, the first
    // reading after it would already show the tier.
    EXPECT_TRUE(tier().is_null());
    EXPECT_EQ(ChestAnswer(open("starter-pack"), "cardChestBulkOpen"), "data");
    EXPECT_TRUE(tier().is_null()) << "only the legacy chest gives a tier";
    EXPECT_EQ(ChestAnswer(open("PRESALE_S1_LEGACY"), "cardChestBulkOpen"), "data");
    std::vector<std::string> tiers;
    for (int i = 0; i < 4; ++i) tiers.push_back(json::serialize(tier()));
    EXPECT_EQ(tiers, (std::vector<std::string>{"null", "null", "3", "3"}));

    // The newest opening is the legacy chest's. Acknowledging it has to record exactly this id and
    // not that of the starter pack opened before it.
    const std::string uuid(chests.Opened().back());
    EXPECT_EQ(ChestAnswer(Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestBulkAcknowledgeContent",
                                        json::object{{"input", {{"openingResultUuid", uuid}}}})
                                    .Body),
                          "cardChestBulkAcknowledgeContent"),
              "data");
    EXPECT_EQ(chests.Acknowledged(), std::vector<std::string>{uuid});
}

TEST_F(StandinTest, CardShreds_AScriptedBurnIsPendingAsToldThenEnds_UnscriptedShredsBurnNothing) {
    using End = Standin::CardShreds::BurnEnd;
    auto& shreds = _standin.Shreds();
    // The lambda returns the member by value. That copy is needed, because the parsed document it
    // is taken from is a temporary that ends with the statement.
    const auto shred = [&] {
        return Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardDisenchantCards",
                             json::object{{"input", {{"cardUuids", json::array{"copy-1", "copy-2"}}, {"nftIds", json::array{}}}}})
                         .Body)
            .at("data")
            .at("cardDisenchantCards");
    };
    const auto burn = [&](const json::value& uuid) {
        const auto answer = Parse(GraphQL(_standin.ApiGraphQLUrl(), "BlockchainBurnRequestFindOne",
                                          json::object{{"input", {{"burnRequestUuid", uuid}}}})
                                      .Body);
        return std::string(answer.at("data").at("blockchainBurnRequestFindOne").at("status").as_string());
    };
    // Before any script is set, a shred gives its reward but no burn request. It does not show up
    // in the list of burns counted further down either.
    const auto unscripted = shred();
    EXPECT_EQ(unscripted.at("rewardUuid").as_string(), "reward-shred-1");
    EXPECT_TRUE(unscripted.at("burnRequest").is_null());

    struct Case {
        const char* name;
        int pending;
        End end;
        std::vector<std::string> statuses;
    };
    // The first number is how many status requests still say PENDING before the end is reached.
    // With 2 the third says COMPLETED, and the end stays the same when it is asked for again.
    const Case cases[] = {
        {"completed at once", 0, End::Completed, {"COMPLETED", "COMPLETED"}},
        {"pending twice", 2, End::Completed, {"PENDING", "PENDING", "COMPLETED", "COMPLETED"}},
        {"never sent", 0, End::NeverSent, {"FAILED_TO_SEND", "FAILED_TO_SEND", "FAILED_TO_SEND"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shreds.ScriptBurns(c.pending, c.end);
        const auto answer = shred();
        EXPECT_EQ(answer.at("rewardUuid").as_string(), "reward-shred-1");
        ASSERT_TRUE(answer.at("burnRequest").is_object());
        // The shred's own answer says PENDING even where the script has no pending status at all;
        // the end shows only when the burn is asked for afterwards.
        EXPECT_EQ(answer.at("burnRequest").at("status").as_string(), "PENDING");
        const json::value uuid = answer.at("burnRequest").at("uuid");
        std::vector<std::string> statuses;
        for (size_t i = 0; i < c.statuses.size(); ++i) statuses.push_back(burn(uuid));
        EXPECT_EQ(statuses, c.statuses);
    }
    // Each shred has a burn of its own, and an unknown one answers the fixture.
    ASSERT_EQ(shreds.BurnRequests().size(), 3u);
    EXPECT_NE(shreds.BurnRequests()[0], shreds.BurnRequests()[1]);
    // This burn belongs to the "pending twice" row, which has already asked it four times. It
    // keeps its COMPLETED although a later script ends its burns in another way.
    EXPECT_EQ(burn(json::value(shreds.BurnRequests()[1])), "COMPLETED");
    EXPECT_EQ(burn(json::value("burn-elsewhere")), "COMPLETED");
    // Stopping the script brings back the first behaviour: the shred is answered, with a null burn
    // request.
    shreds.StopBurns();
    EXPECT_TRUE(shred().at("burnRequest").is_null());
    // The endpoint keeps what each shred sent.
    const auto* last = _standin.Api().Last("CardDisenchantCards");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(json::serialize(last->Variables.at("input").at("cardUuids")), R"(["copy-1","copy-2"])");
}

TEST_F(StandinTest, PublicStatistics_ThePlayersOwnUuidGetsTheTierEveryOtherTheFixture) {
    const std::string own = _standin.Standings().PlayerUuid();
    ASSERT_FALSE(own.empty());
    auto stats = [&](const json::value& input) {
        const auto answer = GraphQL(_standin.ApiGraphQLUrl(), "UserGetPublicProfileStatsV2", json::object{{"input", input}});
        return Parse(answer.Body).at("data").at("userGetPublicProfileStatsV2");
    };
    struct Case {
        const char* Name;
        json::value Input;
        const char* Username;
        json::value Rank;
    };
    // Only the "own" row carries a rank. A known rival, an unknown id and an input without any id
    // all end at the same fixture, whose rank is null.
    const Case cases[] = {
        {"own", json::object{{"userUuid", own}}, "Standin Player", json::object{{"rank", "GOLD"}, {"points", 1240}}},
        {"rival", json::object{{"userUuid", "8e1f0b7c-3d2a-4f6e-9b1c-7a5d4e3f2b10"}}, "Rival", nullptr},
        {"unknown", json::object{{"userUuid", "someone-else"}}, "Rival", nullptr},
        {"no uuid", json::object{}, "Rival", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto answer = stats(c.Input);
        EXPECT_EQ(answer.at("username"), c.Username);
        EXPECT_EQ(answer.at("currentEraRank"), c.Rank);
    }
    EXPECT_EQ(stats(json::object{{"userUuid", own}}).at("uuid"), json::value(own));
    // The tier is read when a request comes in, so the change shows in the next answer. UNRANKED
    // still comes as a record with 0 points, not as the null that other players get.
    _standin.Standings().SetTier("UNRANKED", 0);
    EXPECT_EQ(stats(json::object{{"userUuid", own}}).at("currentEraRank"), (json::object{{"rank", "UNRANKED"}, {"points", 0}}));
}

// The craft answers follow the copy asked about: named fixtures, then an owned copy at the top rank,
// then the shipped rank-2 power-up; outcome and combo cards come back as whole records.
TEST_F(StandinTest, Craft_StatusAwakeningAndCardFollowTheCopyAskedAbout) {
    std::string topRank, lowRank;
    // The first owned copy of each rank is picked from the collection, so the test needs at least
    // one of rank 5 and one of rank 2 but does not fix which.
    for (const auto& owned : _standin.Owned().Cards()) {
        const std::string uuid(owned.Card.at("uuid").as_string());
        const auto rank = owned.Facts.at("rank").as_int64();
        if (rank == 5 && topRank.empty()) topRank = uuid;
        if (rank == 2 && lowRank.empty()) lowRank = uuid;
    }
    ASSERT_FALSE(topRank.empty());
    ASSERT_FALSE(lowRank.empty());
    auto ask = [&](const char* operation, const char* field, const std::string& uuid) {
        const auto answer = GraphQL(_standin.ApiGraphQLUrl(), operation, json::object{{"input", {{field, uuid}}}});
        const json::value parsed = Parse(answer.Body);
        const auto* data = parsed.as_object().if_contains("data");
        // A reply without data gives a null value here, so the lookup that follows the call throws
        // and fails the test. The data is copied out because the parsed document ends with the
        // lambda.
        return data ? *data : json::value();
    };
    struct Case {
        std::string Uuid;
        bool PowerUp, Awakening, Merge;
        size_t Outcomes;
    };
    // Exactly one of the three flags is set per row. The rank-2 copy and an unknown one get the
    // same power-up, the rank-5 copy an awakening with two outcomes. "craft-alternative" is an
    // awakening too, but its list of odds is empty.
    const Case cases[] = {
        {lowRank, true, false, false, 0},     {"unknown-copy", true, false, false, 0}, {topRank, false, true, false, 2},
        {"craft-alternative-odds", false, true, false, 2}, {"craft-alternative", false, true, false, 0},
        {"craft-merge", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Uuid);
        const json::value status = ask("CardGetCraftStatus", "cardUuid", c.Uuid).at("cardGetCraftStatus");
        EXPECT_EQ(!status.at("powerUpData").is_null(), c.PowerUp);
        EXPECT_EQ(!status.at("awakeningData").is_null(), c.Awakening);
        EXPECT_EQ(!status.at("mergeData").is_null(), c.Merge);
        if (c.PowerUp) {
            const auto& ranks = status.at("powerUpData").at("availableRanksToTarget").as_array();
            ASSERT_EQ(ranks.size(), 3u);
            // The three target ranks cover different prices: the last one cannot be paid for, and
            // the middle one has null instead of a number of stones. Code that reads prices has to
            // cope with both.
            EXPECT_FALSE(ranks[2].at("priceData").at("hasEnoughCurrencies").as_bool());
            EXPECT_TRUE(ranks[1].at("priceData").at("stoneAmount").is_null());
        }
        if (c.Awakening) {
            const auto& odds = status.at("awakeningData").at("outcomeOdds").as_array();
            ASSERT_EQ(odds.size(), c.Outcomes);
            for (const auto& outcome : odds) EXPECT_TRUE(outcome.at("card").as_object().contains("ownerUuid"));
        }
        if (c.Merge) {
            const auto& combos = status.at("mergeData").at("cardsComboAvailable").as_array();
            ASSERT_EQ(combos.size(), 2u);
            const std::string first(combos[0].at("catalogId").as_string()), second(combos[1].at("catalogId").as_string());
            // The first 13 characters include positions 10 to 12, the three digits checked as
            // "002" further down. Cards of one combo therefore agree in those digits too.
            EXPECT_EQ(first.substr(0, 13), second.substr(0, 13));
            EXPECT_TRUE(combos[1].as_object().contains("isCraftable"));
        }
    }
    const json::value plain = ask("CraftAwakenToAlt", "cardToAwakenUuid", topRank).at("craftAwakenToAlt");
    EXPECT_TRUE(plain.at("burnRequest").is_null());
    // The copy's name decides whether a burn comes with the awakening: this one gets a pending
    // request, the plain rank-5 copy above gets null.
    const json::value minted = ask("CraftAwakenToAlt", "cardToAwakenUuid", "craft-minted").at("craftAwakenToAlt");
    EXPECT_EQ(minted.at("burnRequest").at("status"), "PENDING");
    for (const json::value* answer : {&plain, &minted}) {
        const std::string created(answer->at("newCardUuid").as_string());
        // The created id has to be readable through the ordinary card lookup, as a client would do
        // after an awakening.
        const json::value card = ask("CardFindByUuid", "cardUuid", created).at("cardFindByUuid");
        EXPECT_EQ(card.at("uuid"), json::value(created));
        EXPECT_EQ(std::string(card.at("catalogId").as_string()).substr(10, 3), "002") << "an alternative design";
    }
    EXPECT_EQ(ask("CardFindByUuid", "cardUuid", lowRank).at("cardFindByUuid").at("uuid"), json::value(lowRank));
    // An unknown id is echoed in the record that comes back, so a client finds the card under the
    // id it asked for.
    EXPECT_EQ(ask("CardFindByUuid", "cardUuid", "elsewhere").at("cardFindByUuid").at("uuid"), "elsewhere");
}

// A chest type with an opening of its own gets its cards; the others the shared opening. The own openings
// give the card choice something to sort: several seasons, many rarities, IANs that come back.
TEST_F(StandinTest, ChestOpenings_ATypeWithItsOwnOpeningGetsItsCards_SpanningSeasonsRaritiesAndRepeatedIans) {
    std::ifstream catalogFile(std::filesystem::path(SourceDir()) / "data" / "catalogs" / "map-cards.json");
    const auto catalog = Parse(std::string((std::istreambuf_iterator<char>(catalogFile)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(catalog.is_object());
    struct Case {
        const char* type;
        size_t cards;
        const char* firstUuid;
    };
    // The type has to match in full: "season-three-chest-x" begins like a known type but gets the
    // shared opening of ten cards, just as "starter-pack" does.
    const Case cases[] = {
        {"season-three-chest", 12, "season-three-01"},
        {"booster-pack", 6, "booster-pack-01"},
        {"starter-pack", 10, "opened-01"},
        {"season-three-chest-x", 10, "opened-01"},
    };
    EXPECT_EQ(_standin.Chests().TypedOpenings(), (std::vector<std::string>{"booster-pack", "season-three-chest"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestBulkOpen",
                      json::object{{"input", {{"amount", 1}, {"minted", false}, {"name", c.type}}}})
                  .Body);
        // The newest opening is the one made just above. Taking it from the record keeps the rows
        // apart, since each row adds an opening.
        const auto content = Parse(GraphQL(_standin.ApiGraphQLUrl(), "CardChestContentFromOpening",
                                           json::object{{"input", {{"openingResultUuid", _standin.Chests().Opened().back()}}}})
                                       .Body);
        const auto& cards = content.at("data").at("cardChestContentFromOpening").at("cards").as_array();
        ASSERT_EQ(cards.size(), c.cards);
        EXPECT_EQ(cards[0].at("uuid").as_string(), c.firstUuid);
        std::set<int64_t> seasons;
        std::set<std::string> rarities, ians, uuids;
        bool repeated = false;
        for (const auto& card : cards) {
            const std::string catalogId(card.at("catalogId").as_string());
            // The IAN is the part of the catalogue id before its first dash, and it is the key in
            // the shipped card map. Different catalogue ids can therefore lead to the same entry.
            const std::string ian = catalogId.substr(0, catalogId.find('-'));
            const auto* entry = catalog.as_object().if_contains(ian);
            ASSERT_NE(entry, nullptr) << catalogId << " is not in the shipped catalogue";
            seasons.insert(entry->at("season").to_number<int64_t>());
            rarities.insert(std::string(entry->at("rarity").as_string()));
            // The insert reports false for an IAN seen before, and once that has happened the flag
            // stays true for the rest of the opening.
            repeated = !ians.insert(ian).second || repeated;
            EXPECT_TRUE(uuids.insert(std::string(card.at("uuid").as_string())).second) << "each opened card is its own";
        }
        EXPECT_GE(seasons.size(), 2u);
        EXPECT_GE(rarities.size(), 4u);
        // Ten cards mark the shared opening, which does not have to hold a repeated IAN. Only the
        // types with an opening of their own are held to that.
        if (c.cards != 10) {
            EXPECT_TRUE(repeated) << "an IAN comes back";
        }
    }
}

// Kept cards from the owned collection and from the deck fixtures, an unknown one and a repeat: the answer
// keeps each known card once, first and in order, then fills up with fixture cards of the asked element.
TEST_F(StandinTest, Decks_TheAutomaticDeckKeepsEveryKnownCardItIsToldToKeepAndADeckWriteStoresThem) {
    const auto& owned = _standin.Owned().Cards();
    // The size is checked first because the list below takes the card at index 2500, along with
    // the first and the last.
    ASSERT_GE(owned.size(), 5000u);
    const auto uuidOf = [](const json::value& card) { return std::string(card.at("uuid").as_string()); };
    const std::vector<std::string> known{uuidOf(owned.front().Card), "card-100", uuidOf(owned.back().Card), uuidOf(owned[2500].Card)};
    json::array kept;
    // Six ids go in and four are expected back: the unknown one is dropped and the second known[0]
    // is not added again. The rest keep the order in which they were given.
    for (const std::string& uuid : {known[0], known[1], std::string("no-such-card"), known[2], known[0], known[3]}) kept.emplace_back(uuid);
    const auto reply = GraphQL(_standin.ApiGraphQLUrl(), "DeckAutoDeck",
                               json::object{{"input", {{"name", "Auto"}, {"elements", json::array{"FIRE"}}, {"cardsUuids", kept}}}});
    const json::value answer = Parse(reply.Body);
    const auto& cards = answer.at("data").at("deckAutoDeck").as_array();
    ASSERT_GE(cards.size(), known.size());
    ASSERT_LE(cards.size(), 30u);
    std::vector<std::string> uuids;
    for (const auto& card : cards) uuids.push_back(uuidOf(card));
    EXPECT_EQ(std::vector<std::string>(uuids.begin(), uuids.begin() + 4), known);
    EXPECT_EQ(cards[0], owned.front().Card) << "the owned card's own record";
    EXPECT_EQ(std::set<std::string>(uuids.begin(), uuids.end()).size(), uuids.size()) << "no card twice";
    std::set<std::string> designs;
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string catalogId(cards[i].at("catalogId").as_string());
        // The insert has to come before the index check. It also records the designs of the four
        // kept cards, so a filler that repeats one of them is caught. Kept cards themselves may
        // share a design, since the player chose them.
        EXPECT_TRUE(designs.insert(catalogId.substr(0, 10)).second || i < known.size()) << catalogId << ": one card per design";
        // The asked element binds only the cards that were filled in; the kept ones may be of any
        // element.
        if (i >= known.size()) {
            EXPECT_NE(catalogId.find("-FIRE-"), std::string::npos) << catalogId;
        }
    }

    json::array write;
    for (const auto& uuid : uuids) write.emplace_back(uuid);
    // The reply is not looked at, as the stored deck below is what counts. The showcased card is
    // one of the owned cards, so the write has to resolve ids outside the deck fixtures too.
    GraphQL(_standin.ApiGraphQLUrl(), "DeckUpdateOne",
            json::object{{"input", {{"uuid", "deck-embers"}, {"cardsUuids", write}, {"showcasedCardUuid", std::string_view(known[2])}}}});
    const auto& decks = _standin.Decks().Decks();
    const auto stored =
        std::find_if(decks.begin(), decks.end(), [](const json::object& deck) { return deck.at("uuid").as_string() == "deck-embers"; });
    ASSERT_NE(stored, decks.end());
    std::vector<std::string> storedUuids;
    for (const auto& card : stored->at("cards").as_array()) storedUuids.push_back(uuidOf(card));
    // The comparison includes the order, so the deck is stored as it was written, with neither
    // sorting nor dropped cards.
    EXPECT_EQ(storedUuids, uuids) << "the write keeps the owned cards too";
    EXPECT_EQ(uuidOf(stored->at("showcasedCard")), known[2]);
}

TEST_F(StandinTest, Mints_EachOwnedCopyGetsAPriceShape_AMintedCopyReadsBackOnTheChain) {
    const auto& owned = _standin.Owned().Cards();
    ASSERT_GE(owned.size(), 12u);
    const auto uuidOf = [&](size_t place) { return std::string(owned[place].Card.at("uuid").as_string()); };
    const auto preview = [&](const std::string& uuid) {
        const auto reply = GraphQL(_standin.ApiGraphQLUrl(), "CardMintPreview", json::object{{"input", {{"cardToMint", uuid}}}});
        return Parse(reply.Body).at("data").at("cardMintPreview");
    };
    // The shape's parts: free mints, token (9 decimals), eternal stones, free gems.
    struct Shape {
        // The token price is a string of whole units with nine decimals, so "12250000000" is 12.25
        // tokens and "3500000000" is 3.5.
        int64_t freeMint;
        const char* token;
        int64_t stones;
        int64_t gems;
    };
    const Shape shapes[] = {{1, "0", 0, 0}, {0, "12250000000", 40, 0}, {0, "0", 0, 150}, {1, "3500000000", 20, 50}, {0, "0", 0, 0}};
    for (size_t place : {0u, 1u, 2u, 3u, 4u, 5u, 11u}) {
        // The shapes repeat every five places in the owned collection: place 5 gets the first
        // shape again and place 11 the second. Place 11 is also why at least 12 owned cards are
        // required.
        const Shape& shape = shapes[place % 5];
        const json::value price = preview(uuidOf(place));
        EXPECT_EQ(price.at("priceInFreeMint"), shape.freeMint) << place;
        EXPECT_EQ(price.at("priceInVmrTokenDeci9"), shape.token) << place;
        EXPECT_EQ(price.at("priceInEternalStones"), shape.stones) << place;
        EXPECT_EQ(price.at("priceInFreeGems"), shape.gems) << place;
    }
    // A copy that is not owned has no place in the collection, so it is priced by the first shape,
    // with one free mint.
    EXPECT_EQ(preview("not-owned").at("priceInFreeMint"), 1) << "the first shape";

    const auto read = [&](const std::string& uuid) {
        const auto reply = GraphQL(_standin.ApiGraphQLUrl(), "CardFindByUuid", json::object{{"input", {{"cardUuid", uuid}}}});
        return Parse(reply.Body).at("data").at("cardFindByUuid");
    };
    const std::string copy = uuidOf(1);
    // This read and the next one have to come before the mints, because afterwards the same ids
    // are answered with their minted records.
    EXPECT_EQ(read(copy), owned[1].Card) << "an owned copy reads back as its own record";
    EXPECT_EQ(read("not-owned").at("uuid"), "not-owned") << "anything else as the fixture, under the uuid asked";
    const auto mint = [&](const std::string& uuid) {
        const auto reply =
            GraphQL(_standin.ApiGraphQLUrl(), "CardMint", json::object{{"input", {{"cardToMint", uuid}, {"timestamp", "1798761600"}}}});
        return Parse(reply.Body);
    };
    const auto text = [](const json::value& value) { return value.is_string() ? std::string(value.as_string()) : json::serialize(value); };
    EXPECT_EQ(text(mint(copy).at("data").at("cardMint").at("mintRequestUuid")), "mint-request-1");
    // The request id is the same for both mints, so it does not tell one from the other. The
    // numbering read back below does.
    EXPECT_EQ(mint("not-owned").at("data").at("cardMint").at("mintRequestUuid"), "mint-request-1");
    // An empty id is refused with an error, whereas any other id is minted, even one that is not
    // in the collection.
    EXPECT_TRUE(mint("").as_object().contains("errors"));
    const json::value minted = read(copy);
    EXPECT_EQ(text(minted.at("uuid")), copy);
    EXPECT_EQ(minted.at("blockchainState"), "MINTED");
    EXPECT_EQ(text(minted.at("nftId")), "nft-" + copy);
    // Numbers are given out in the order of the mints: this copy was first and gets the first
    // number, and "not-owned" after it gets one more.
    EXPECT_EQ(minted.at("numbering"), Standin::CardMints::FIRST_NUMBERING);
    EXPECT_EQ(minted.at("catalogId"), owned[1].Card.at("catalogId")) << "the same copy, on the chain";
    const json::value other = read("not-owned");
    EXPECT_EQ(other.at("uuid"), "not-owned");
    EXPECT_EQ(other.at("numbering"), Standin::CardMints::FIRST_NUMBERING + 1);
}

TEST_F(StandinTest, UrlsJsonAndPatchNotes_PointTheClientAtTheStandin) {
    TempDirectory temp;
    // The test does not make the "dev1" folder, so the writer has to create it on the way to the
    // file.
    const auto file = temp.Path() / "dev1" / "urls.json";
    std::string error;
    ASSERT_TRUE(_standin.WriteUrlsJson(file, error)) << error;
    std::ifstream in(file);
    const auto urls = Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(urls.is_object());
    // Together with the eleven names looked up below, the size shows that there is no further
    // member. A new address has to be added to both.
    EXPECT_EQ(urls.as_object().size(), 11u);
    for (const char* member : {"BugReport", "ApiGraphQL", "GameGraphQL", "ApiWebSocket", "GameWebSocket", "Reachables", "Content",
                               "SignIn", "Probe", "ChainRpc", "PatchNotes"}) {
        const std::string value(urls.at(member).as_string());
        // Only host and port are compared, because the members differ in scheme and path: some are
        // for HTTP, others for sockets.
        EXPECT_NE(value.find("127.0.0.1:" + std::to_string(_standin.Port())), std::string::npos) << member;
    }
    // Two of the written addresses are used as a client would use them, so the paths in them are
    // tested as well and not just the port.
    EXPECT_TRUE(GraphQL(std::string(urls.at("ApiGraphQL").as_string()), "UserOnOpenGame").IsSuccessStatus());
    EXPECT_TRUE(Send(HttpRequest::Get(std::string(urls.at("Reachables").as_string()) + "/standin-sample.txt")).IsSuccessStatus());
    // The content the build made from the fixtures' descriptions.
    const auto catalog = Send(HttpRequest::Get(std::string(urls.at("Content").as_string())));
    ASSERT_TRUE(catalog.IsSuccessStatus());
    std::string catalogError;
    // The catalogue goes through the platform's own parser, so it is held to the form that the
    // client reads, and a refusal is reported with the parser's own message.
    const auto parsed = VMR::Platform::ContentCatalog::Parse(catalog.Body, catalogError);
    ASSERT_TRUE(parsed) << catalogError;
    for (const char* label : {"font-default", "font-ja-jp", "font-zh-cn", "font-ko-kr", "sprite-card-body"})
        EXPECT_TRUE(parsed->HasLabel(label)) << label;
    // The collection progress boxes of the opening's three sets.
    for (const char* key : {"ui-s-collection-box-s1-1", "ui-s-collection-box-s1-2", "ui-s-collection-box-s2-1"})
        EXPECT_TRUE(std::any_of(parsed->Assets.begin(), parsed->Assets.end(),
                                [key](const VMR::Platform::ContentAssetInfo& asset) { return asset.Key == key && asset.Type == "sprite"; }))
            << key;
    // Every bundle that the catalogue lists has to be downloadable by its file name; an entry
    // without its file would otherwise be noticed only when a client loads it.
    for (const auto& bundle : parsed->Bundles)
        EXPECT_TRUE(Send(HttpRequest::Get(_standin.BaseUrl() + "/content/" + bundle.File)).IsSuccessStatus()) << bundle.File;

    const auto notes = Send(HttpRequest::Get(_standin.PatchNotesUrl()));
    EXPECT_TRUE(notes.IsSuccessStatus());
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // notes begin with a heading.
    EXPECT_EQ(notes.Body.rfind("# ", 0), 0u);
    _standin.SetPatchNotes("# 9.9.9\n- scripted\n");
    EXPECT_EQ(Send(HttpRequest::Get(_standin.PatchNotesUrl())).Body, "# 9.9.9\n- scripted\n");
    // The count covers both fetches, the shipped notes and the scripted ones; replacing the text
    // does not reset it.
    EXPECT_EQ(_standin.PatchNotesRequests(), 2u);
}

}  // namespace
}  // namespace VMR::Tests
