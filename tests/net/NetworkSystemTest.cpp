#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include "net/NetworkTestSupport.h"
#include "net/graphql/GraphQLHttpRequestWithHeader.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Platform::CancellationTokenSource;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class NetworkSystemTest : public NetworkFixture {};

// Three calls carry two distinct inputs, card-1 twice and card-2 once. So the server sees two
// requests, the counter stands at 2 and two results are published, although three callers are
// answered.
TEST_F(NetworkSystemTest, TwinRequests_ShareOneExchange_OthersGoOnTheirOwn) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    // Holding the answers back for 10 frames keeps the exchanges open, so the calls overlap.
    api.DelayFrames("CardAcknowledgeCard", 10);

    // All three are started before the first Await steps the loop, so the twin finds the first
    // request still unanswered.
    auto first = SendAck("card-1");
    auto twin = SendAck("card-1");
    auto other = SendAck("card-2");
    const auto a = Await(first);
    const auto b = Await(twin);
    const auto c = Await(other);

    EXPECT_EQ(api.Count("CardAcknowledgeCard"), 2u) << "the twin costs no exchange; other variables do";
    EXPECT_EQ(_network->ApiRequestCount(), 2);
    EXPECT_TRUE(a.IsSuccess());
    EXPECT_TRUE(a.Data()->Success);
    // Instance identity is compared rather than content, because card-2 gets the same answer text
    // and equal content would not tell a shared response from a separate one.
    EXPECT_TRUE(a.IsSameInstance(b)) << "both callers hold the one response";
    EXPECT_FALSE(a.IsSameInstance(c));
    EXPECT_EQ(_results, (std::vector<RequestResult>{RequestResult::Success, RequestResult::Success}));
    EXPECT_EQ(Lines("ApiInFlight | CardAcknowledgeCard is already in flight with the same parameter(s)! (total: 1)"), 1u);
    // The entry has to go once the answer is delivered, or a later equal request could join an
    // exchange that is already over.
    EXPECT_EQ(_network->ApiInFlight()->Count(), 0u);
}

// The exchange's answer is read once, by the sender's selector: a twin that selects another type gets a
// failure, and a selector that throws fails every caller instead of leaving them waiting.
TEST_F(NetworkSystemTest, TwinsOfAnotherTypeOrAThrowingSelector_FailWithALine) {
    // The scene has two halves, one per card: card-1 for the caller of another type, card-2 for
    // the selector that throws.
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    api.DelayFrames("CardAcknowledgeCard", 10);
    auto sender = SendAck("card-1");
    // The operation and variables equal the sender's, so this call joins that exchange. Its data
    // type is bool instead of Success, and the shared response cannot supply that.
    auto other = _network->RequestApiAsync<AckGQL::Response, bool>(
        Ack("card-1"), [](const AckGQL::Response& response) { return response.CardAcknowledgeCard.has_value(); });
    // The mismatch must stay with the caller that caused it; the sender still gets its data.
    EXPECT_TRUE(Await(sender).IsSuccess());
    const auto mismatched = Await(other);
    EXPECT_EQ(mismatched.Status(), NetworkResponseStatus::Failure);
    EXPECT_FALSE(mismatched.Data());
    EXPECT_EQ(Lines("NetworkInFlightChecker | CardAcknowledgeCard was shared with a caller of another data type"), 1u);

    // This call goes first on purpose: the sender's selector is the one that reads the answer. The
    // twin's own selector would work, but it does not rescue the twin.
    auto throwing = _network->RequestApiAsync<AckGQL::Response, Success>(
        Ack("card-2"), [](const AckGQL::Response&) -> Success { throw std::runtime_error("selector fault"); });
    auto twin = SendAck("card-2");
    const auto a = Await(throwing);
    const auto b = Await(twin);
    EXPECT_EQ(a.Status(), NetworkResponseStatus::Failure);
    EXPECT_TRUE(a.IsSameInstance(b)) << "the twin waits for the same failure";
    EXPECT_EQ(Lines("CardAcknowledgeCard failed to read its answer: selector fault"), 1u);
    // One result per exchange: Success for card-1 and NetworkFailure for the selector that threw.
    // The caller of the wrong type adds no result of its own.
    EXPECT_EQ(_results, (std::vector<RequestResult>{RequestResult::Success, RequestResult::NetworkFailure}));
    EXPECT_EQ(api.Count("CardAcknowledgeCard"), 2u);
}

// The same scene runs twice with the roles swapped, since giving up the sender's call must not end
// the exchange the twin relies on, nor the reverse.
TEST_F(NetworkSystemTest, OneCallerCancelling_LeavesTheOtherTheRealAnswer) {
    for (const bool senderCancels : {true, false}) {
        SCOPED_TRACE(senderCancels ? "the sender cancels" : "the twin cancels");
        _results.clear();
        auto& api = _standin.Api();
        api.Answer("CardAcknowledgeCard", AckAnswer());
        api.DelayFrames("CardAcknowledgeCard", 30);
        // Each pass uses its own card, so the total of 2 checked after the loop is one exchange
        // per pass.
        const std::string card = senderCancels ? "card-s" : "card-t";
        // Each caller has its own source, so cancelling one leaves the other's token untouched.
        CancellationTokenSource sender;
        CancellationTokenSource twin;
        auto first = SendAck(card, sender.Token());
        auto second = SendAck(card, twin.Token());
        // Cancelling after 3 frames and looking 2 frames later is still well inside the 30-frame
        // delay. That is why the remaining caller can be expected to be pending.
        Loop().StepFrames(3);
        (senderCancels ? sender : twin).Cancel();
        auto& quitter = senderCancels ? first : second;
        auto& stayer = senderCancels ? second : first;
        Loop().StepFrames(2);
        // This must be an ASSERT, because the next line reads the quitter's result.
        ASSERT_TRUE(quitter.IsCompleted()) << "a caller that gives up returns at once";
        EXPECT_EQ(quitter.Result().Status(), NetworkResponseStatus::Canceled);
        EXPECT_TRUE(stayer.IsPending());
        const auto answer = Await(stayer);
        EXPECT_TRUE(answer.IsSuccess());
        // The cancelled caller publishes nothing; the single Success comes from the exchange when
        // its answer arrives.
        EXPECT_EQ(_results, std::vector<RequestResult>{RequestResult::Success}) << "one result for the exchange";
    }
    EXPECT_EQ(_standin.Api().Count("CardAcknowledgeCard"), 2u);
}

// An exchange lives as long as somebody waits for it. When the last caller has given up, the
// connection is dropped, the in-flight entry goes and observers hear nothing.
TEST_F(NetworkSystemTest, EveryCallerCancelling_EndsTheExchange_AndPublishesNothing) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    // 600 frames leave ample time to cancel before an answer could arrive, so the ending seen
    // below comes from the cancellations.
    api.DelayFrames("CardAcknowledgeCard", 600);
    CancellationTokenSource one;
    CancellationTokenSource two;
    auto first = SendAck("card-1", one.Token());
    auto second = SendAck("card-1", two.Token());
    // The server must hold the request before the cancellations, otherwise there would be no
    // waiting connection for it to see closed.
    ASSERT_TRUE(Until([&] { return api.Count("CardAcknowledgeCard") == 1; }));
    one.Cancel();
    two.Cancel();
    EXPECT_EQ(Await(first).Status(), NetworkResponseStatus::Canceled);
    EXPECT_EQ(Await(second).Status(), NetworkResponseStatus::Canceled);
    // The callers return at once while the exchange may still be winding down, so the count is
    // polled instead of being checked straight away.
    ASSERT_TRUE(Until([&] { return _network->ApiInFlight()->Count() == 0; }));
    EXPECT_TRUE(Until([&] { return _standin.Server().ClosedWhileWaiting() == 1; })) << "the connection is given up";
    EXPECT_TRUE(_results.empty());

    // A new request after that is sent afresh, not joined to the abandoned exchange.
    api.DelayFrames("CardAcknowledgeCard", 0);
    // The card is the same as before, so joining the old exchange would leave the count at 1; it
    // rises to 2.
    EXPECT_TRUE(Await(SendAck("card-1")).IsSuccess());
    EXPECT_EQ(api.Count("CardAcknowledgeCard"), 2u);
}

// Data makes a response a success, even with errors beside it. Errors without data are a
// LogicFailure, or a KycError when one of them is the verification code. A reply that yields
// neither, or none at all, is a NetworkFailure. The HTTP status alone does not decide: a 400 and a
// 403 with readable errors are still sorted by those errors.
TEST_F(NetworkSystemTest, Outcomes_SortedIntoRequestResults) {
    // Errors lists the expected messages in order. An empty list stands both for a response
    // without an error list and for one whose list is empty.
    struct Case {
        const char* Name;
        Standin::ServerReply Reply;
        NetworkResponseStatus Status;
        std::vector<std::string> Errors;
        RequestResult Result;
    };
    using Standin::GraphQLEndpoint;
    using Standin::ServerReply;
    // The rows come in contrasting pairs. With "other" and "user-verified-required" the code is
    // found in second place and in its other spelling, giving KycError, while
    // USER_VERIFIED_REQUIRED_NOW only begins with the code and stays a LogicFailure. In the same
    // way, the 403 object has a message and counts as a server error, but the 503 object has none
    // and counts as a network failure.
    const Case cases[] = {
        {"data", ServerReply::Json(AckAnswer()), NetworkResponseStatus::Success, {}, RequestResult::Success},
        {"data with errors", ServerReply::Json(R"({"data":{"cardAcknowledgeCard":null},"errors":[{"message":"USER_VERIFIED_REQUIRED"}]})"),
         NetworkResponseStatus::Success, {"USER_VERIFIED_REQUIRED"}, RequestResult::Success},
        {"server error", ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"card-not-found"})), NetworkResponseStatus::Failure,
         {"card-not-found"}, RequestResult::LogicFailure},
        {"verification", ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"USER_VERIFIED_REQUIRED"})),
         NetworkResponseStatus::Failure, {"USER_VERIFIED_REQUIRED"}, RequestResult::KycError},
        {"verification on 400", ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"other", "user-verified-required"}), 400),
         NetworkResponseStatus::Failure, {"other", "user-verified-required"}, RequestResult::KycError},
        {"a longer code is no verification", ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"USER_VERIFIED_REQUIRED_NOW"})),
         NetworkResponseStatus::Failure, {"USER_VERIFIED_REQUIRED_NOW"}, RequestResult::LogicFailure},
        {"one error object on 403", ServerReply::Json(R"({"message":"forbidden","extensions":{"code":"F"}})", 403),
         NetworkResponseStatus::Failure, {"forbidden"}, RequestResult::LogicFailure},
        {"gateway page", ServerReply::Text("<html>bad gateway</html>", "text/html", 502), NetworkResponseStatus::Failure, {},
         RequestResult::NetworkFailure},
        {"gateway JSON without message", ServerReply::Json(R"({"status":"down"})", 503), NetworkResponseStatus::Failure, {},
         RequestResult::NetworkFailure},
        {"neither data nor errors", ServerReply::Json("{}"), NetworkResponseStatus::Failure, {}, RequestResult::NetworkFailure},
        {"not JSON", ServerReply::Json("{\"data\":"), NetworkResponseStatus::Failure, {}, RequestResult::NetworkFailure},
        {"data of the wrong shape", ServerReply::Json(R"({"data":{"cardAcknowledgeCard":[1]}})"), NetworkResponseStatus::Failure,
         {}, RequestResult::NetworkFailure},
        {"dropped", ServerReply::Dropped(), NetworkResponseStatus::Failure, {}, RequestResult::NetworkFailure},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing here lets the check at the end of the pass demand exactly one result for this
        // row.
        _results.clear();
        // The handler holds its own copy of the reply, so it does not depend on the loop's
        // reference.
        _standin.Api().Handle("CardAcknowledgeCard", [reply = c.Reply](const Standin::GraphQLRequest&) { return reply; });
        // Rows are sent as case-0, case-1 and so on, so no two rows have equal variables that
        // could be shared.
        const auto response = Await(SendAck("case-" + std::to_string(index++)));
        EXPECT_EQ(response.Status(), c.Status);
        std::vector<std::string> messages;
        // Errors() may be absent, as when no server error could be read, so it is tested before it
        // is walked.
        if (response.Errors()) {
            for (const auto& error : *response.Errors()) messages.push_back(error.Message);
        }
        EXPECT_EQ(messages, c.Errors);
        EXPECT_EQ(_results, std::vector<RequestResult>{c.Result});
    }
    // The failure line carries the reply's body and, in brackets, its status, here 502 from the
    // gateway row.
    ASSERT_GE(Lines("Network | HttpStatusFailure on CardAcknowledgeCard : <html>bad gateway</html> (502)"), 1u);
    EXPECT_GE(Lines("Network | Sending request for operation CardAcknowledgeCard at " + _standin.ApiGraphQLUrl()), 1u);
}

TEST_F(NetworkSystemTest, RefusedConnection_IsANetworkFailure) {
    // A port that was free a moment ago and has no listener.
    uint16_t port = 0;
    {
        // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
        // the number is known but nothing listens on it when the request goes out.
        boost::asio::ip::tcp::acceptor probe(Loop().Io(), {boost::asio::ip::make_address("127.0.0.1"), 0});
        port = probe.local_endpoint().port();
    }
    const auto url = "http://127.0.0.1:" + std::to_string(port) + "/game/graphql";
    // A separate network system is built here, so the fixture's own instance keeps its working
    // addresses. Only the game address points at the closed port.
    NetworkConfig config;
    config.ApiGraphQLFormat = _standin.ApiGraphQLUrl();
    config.GameGraphQLFormat = url;
    NetworkSystem network(config, _persistance);
    network.Initialize();
    std::vector<RequestResult> results;
    // The results go to a local list, because the fixture's list is subscribed to the other
    // instance.
    auto subscription = network.ResultEvent().Subscribe([&](const RequestResult& result) { results.push_back(result); });
    EndTurnGQL::Variables variables;
    variables.Input.DuelUuid = "duel";
    const auto response = Await(network.RequestGameAsync<EndTurnGQL::Response, std::optional<std::vector<DTO::TcgGame::FGameMessage>>>(
        EndTurnGQL::Request(variables), [](const EndTurnGQL::Response& r) { return r.DuelEndTurn; }));
    EXPECT_EQ(response.Status(), NetworkResponseStatus::Failure);
    // Errors are those a server reports. No reply came, so the cause shows only in the status and
    // the log line.
    EXPECT_FALSE(response.HasErrors());
    EXPECT_EQ(results, std::vector<RequestResult>{RequestResult::NetworkFailure});
    // The attempt is counted although no connection was made.
    EXPECT_EQ(network.GameRequestCount(), 1);
    EXPECT_EQ(Lines("Network | TransportFailure on DuelEndTurn : ConnectFailed"), 1u);
    // The observer writes to a local list, so it is released before the network system is taken
    // down.
    subscription.Dispose();
    network.Dispose();
}

// A failed mutation logs its input for diagnosis, so members that hold secrets have to be masked
// while ordinary ones stay readable.
TEST_F(NetworkSystemTest, ErrorLines_MaskSecretsAndShowTheOperation) {
    _standin.Api().AnswerErrors("CardAcknowledgeCard", {"bad"});
    (void)Await(SendAck("card-secret-value"));
    EXPECT_EQ(Lines("NetworkSystem | Mutation error on CardAcknowledgeCard (status: Failure) : bad\nInput is :\n"), 1u);
    EXPECT_EQ(Lines("card-secret-value"), 1u) << "an ordinary member is shown";

    // The input varies where a secret can sit: inside longer names, under a capitalised name and
    // within an object in a list. The values T1, C1, P1, K1 and S1 must all disappear.
    const auto masked = NetworkSystem::MaskedInput(
        R"({"input":{"accessToken":"T1","loginCode":"C1","Password":"P1","list":[{"sessionCookie":"K1"}],"apiSecret":"S1","name":"n"}})");
    for (const char* secret : {"T1", "C1", "P1", "K1", "S1"}) EXPECT_EQ(masked.find(secret), std::string::npos) << secret;
    // The search includes the quotes because a bare n also occurs in member names such as "input".
    EXPECT_NE(masked.find("\"n\""), std::string::npos);
    EXPECT_NE(masked.find(NetworkSystem::MASK), std::string::npos);

    // This request carries no variables, which leaves no input to print and takes the other form
    // of the log line.
    _standin.Api().AnswerErrors("CardCollectionUpdateCollection", {"nope"});
    (void)Await(_network->RequestApiAsync<UpdateGQL::Response, Success>(
        UpdateGQL::Request(), [](const UpdateGQL::Response& r) { return r.CardCollectionUpdateCollection; }));
    EXPECT_EQ(Lines("Mutation error on CardCollectionUpdateCollection (status: Failure) : nope\nInput is :\n["), 1u)
        << "without variables the query and name are shown";
}

// Follows one session from anonymous through signed in to signed out. The GraphQL endpoints get
// both the token and the cookie, the bug report address gets the token only, and the media server
// gets neither.
TEST_F(NetworkSystemTest, Headers_BearerOnlyToAuthorisedEndpoints_CookieOnGraphQL) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    _standin.Game().Answer("DuelEndTurn", R"({"data":{"duelEndTurn":[]}})");
    _standin.Media().Put("texts/a.txt", "hello");
    (void)Await(SendAck("anonymous"));
    EXPECT_FALSE(api.Last("CardAcknowledgeCard")->Http.Headers.Contains("Authorization"));

    // The token is set twice in a row to show that the second replaces the first instead of adding
    // another header.
    _network->SetAccessToken("first-token-value");
    _network->SetAccessToken("second-token-value");
    _network->SetHeader("session=abc");
    (void)Await(SendAck("signed-in"));
    EndTurnGQL::Variables variables;
    (void)Await(_network->RequestGameAsync<EndTurnGQL::Response, std::optional<std::vector<DTO::TcgGame::FGameMessage>>>(
        EndTurnGQL::Request(variables), [](const EndTurnGQL::Response& r) { return r.DuelEndTurn; }));
    // The latest request of each GraphQL endpoint must pass the same checks; the pointer is tested
    // first, as it is dereferenced next.
    for (const auto* request : {api.Last("CardAcknowledgeCard"), _standin.Game().Last("DuelEndTurn")}) {
        ASSERT_NE(request, nullptr);
        const auto& headers = request->Http.Headers;
        // The entries are counted because Get hands back one value and would hide a duplicate
        // header.
        size_t authorizations = 0;
        for (const auto& [name, value] : headers.Entries()) {
            if (Platform::HttpHeaders::NameEquals(name, "Authorization")) ++authorizations;
        }
        EXPECT_EQ(authorizations, 1u);
        EXPECT_EQ(headers.Get("Authorization"), "Bearer second-token-value");
        EXPECT_EQ(headers.Get("User-Agent"), "VmrClient/1");
        EXPECT_EQ(headers.Get("cookie"), "session=abc");
    }

    // From here on the requests go through the plain HTTP client rather than a GraphQL client.
    auto* http = _network->Http();
    (void)Await(http->SendAsync(Platform::HttpRequest::Get(_standin.ReachablesUrl() + "/texts/a.txt")));
    (void)Await(http->SendAsync(Platform::HttpRequest::Post(_standin.BugReportUrl(), "{}", "application/json")));
    ASSERT_EQ(_standin.Media().Headers().size(), 1u);
    EXPECT_FALSE(_standin.Media().Headers()[0].Contains("Authorization")) << "the media server stays anonymous";
    EXPECT_FALSE(_standin.Media().Headers()[0].Contains("cookie"));
    EXPECT_EQ(_standin.Media().Headers()[0].Get("User-Agent"), "VmrClient/1");
    const auto prepared = http->Prepare(Platform::HttpRequest::Post(_standin.BugReportUrl(), "{}", "application/json"));
    EXPECT_EQ(prepared.Headers.Get("Authorization"), "Bearer second-token-value");
    EXPECT_FALSE(prepared.Headers.Contains("cookie")) << "the plain client never carries the cookie";

    // Both removals must reach the next request, which is why another acknowledgement is sent
    // before the headers are read.
    _network->RemoveCookie();
    _network->RemoveAccessToken();
    (void)Await(SendAck("signed-out"));
    EXPECT_FALSE(api.Last("CardAcknowledgeCard")->Http.Headers.Contains("Authorization"));
    EXPECT_FALSE(api.Last("CardAcknowledgeCard")->Http.Headers.Contains("cookie"));
    EXPECT_FALSE(_network->HasCookie());
    EXPECT_EQ(Lines("Access Token set to API GraphQL Client"), 2u);
    EXPECT_EQ(Lines("Removing Access Token from Http"), 1u);
    // Both tokens end in "token-value", so one search covers the first as well as the second.
    EXPECT_EQ(Lines("token-value"), 0u) << "the token never reaches a log line";
    EXPECT_EQ(Lines("session=abc"), 0u) << "nor the cookie";
}

// Removing a cookie that was never set is allowed: it logs for both GraphQL clients and leaves no
// cookie behind.
TEST_F(NetworkSystemTest, RemoveCookieBeforeAnySet_LogsBothLines) {
    _network->RemoveCookie();
    EXPECT_EQ(Lines("NetworkSystem | Removing cookie from API GraphQL Client"), 1u);
    EXPECT_EQ(Lines("NetworkSystem | Removing cookie from Game GraphQL Client"), 1u);
    EXPECT_FALSE(_network->HasCookie());
}

TEST_F(NetworkSystemTest, RawSend_WritesBodiesOnlyInEditorRuns) {
    _standin.Api().Answer("CardAcknowledgeCard", AckAnswer());
    for (const bool editor : {false, true}) {
        // The editor flag belongs to the application, not to the network system; the fixture's
        // destructor resets it.
        Platform::Application::SetEditor(editor);
        // Without clearing, the second pass would also count lines left by the first.
        _log.Lines.clear();
        const auto body = Await(_network->SendHttpRequestFromGraphQLAsync(*_network->ApiGraphQL(), Ack("raw"), false));
        // The raw send hands back the body text as the server wrote it, not a parsed response.
        EXPECT_EQ(body, AckAnswer());
        EXPECT_EQ(Lines("SENT :"), editor ? 1u : 0u);
        EXPECT_EQ(Lines("RECEIVED :"), editor ? 1u : 0u);
    }
    EXPECT_EQ(_network->ApiRequestCount(), 0) << "raw sends are not counted";
}

// Header names match whatever their case, and each name leads to a list of values.
TEST_F(NetworkSystemTest, ReplyHeaders_ReadByNameWithTheirValues) {
    _standin.Api().Handle("CardAcknowledgeCard", [](const Standin::GraphQLRequest&) {
        auto reply = Standin::ServerReply::Json(AckAnswer());
        reply.Headers.Set("Set-Cookie", "session=fresh");
        return reply;
    });
    // The GraphQL client is called directly, because the response it returns is what the headers
    // are read from.
    const auto exchange = Await(_network->ApiGraphQL()->SendMutationAsync<AckGQL::Response>(Ack("headers"), {}));
    ASSERT_TRUE(exchange.Response);
    const auto headers = GraphQLUtils::GraphQLHttpClientExtensions::GetHeaders(&*exchange.Response);
    ASSERT_TRUE(headers);
    ASSERT_TRUE(headers->contains("set-cookie")) << "names are found whatever their case";
    EXPECT_EQ(headers->at("SET-COOKIE"), (std::vector<std::string>{"session=fresh"}));
    EXPECT_EQ(headers->at("Server"), (std::vector<std::string>{"vmr-standin"}));

    // A reply that did not come over HTTP has none, nor an absent one.
    GraphQLUtils::GraphQLResponse<AckGQL::Response> local;
    // Both calls yield an empty result rather than a failure, so a caller has to test for headers
    // before using them.
    EXPECT_FALSE(GraphQLUtils::GraphQLHttpClientExtensions::GetHeaders(&local));
    EXPECT_FALSE(GraphQLUtils::GraphQLHttpClientExtensions::GetHeaders<AckGQL::Response>(nullptr));
}

// The record's own cookie replaces the client's for this one request. A cookie of two spaces or an
// empty one counts as blank, and the client's session=client stays.
TEST_F(NetworkSystemTest, CookieRequestRecord_AddsItsOwnCookieOnlyWhenNotBlank) {
    _network->SetHeader("session=client");
    for (const auto& [cookie, expected] : std::vector<std::pair<std::string, std::string>>{
             {"session=own", "session=own"}, {"  ", "session=client"}, {"", "session=client"}}) {
        const GraphQLUtils::GraphQLHttpRequestWithHeader record(Ack("cookie"), cookie);
        const auto http = record.ToHttpRequestMessage(*_network->ApiGraphQL());
        EXPECT_EQ(http.Headers.Get("cookie"), expected) << "'" << cookie << "'";
        // Only the header may differ; the body must equal the one the client writes for the same
        // request.
        EXPECT_EQ(http.Body, _network->ApiGraphQL()->ToHttpRequest(Ack("cookie")).Body);
    }
}

// The request is exported, sent by the plain client and its reply read by the serializer, so both
// directions are checked without the usual request path.
TEST_F(NetworkSystemTest, Serializer_WritesTheClientsBodyAndReadsTheirReplies) {
    // The answer says false so that a value really read from the reply can be told from the
    // success used elsewhere.
    _standin.Api().Answer("CardAcknowledgeCard", AckAnswer(false));
    const auto converted = _network->GraphQLToHttpRequest(Ack("export"), true);
    EXPECT_EQ(_network->Serializer().SerializeRequest(Ack("export")), converted.Body);

    const auto body = Await(_network->Http()->SendAsync(converted)).Body;
    GraphQLUtils::GraphQLResponse<AckGQL::Response> response;
    std::string error;
    ASSERT_TRUE(_network->Serializer().TryDeserializeResponse(body, response, error)) << error;
    ASSERT_TRUE(response.Data && response.Data->CardAcknowledgeCard);
    EXPECT_EQ(response.Data->CardAcknowledgeCard->Success, false);
    // A cut-off document is reported through the return value and a filled error text, not by an
    // exception.
    EXPECT_FALSE(_network->Serializer().TryDeserializeResponse("{", response, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;

// Takes the network system away while the server still holds a shared request. Both callers must
// complete as cancelled rather than wait for ever.
TEST_F(NetworkFixture, DestroyedWhileExchangesRun_EndsThemQuietly) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    api.DelayFrames("CardAcknowledgeCard", 20);
    auto first = SendAck("card-1");
    auto twin = SendAck("card-1");
    // Waiting for the request to reach the server makes sure an exchange is really under way when
    // the system is disposed.
    ASSERT_TRUE(Until([&] { return api.Count("CardAcknowledgeCard") == 1; }));
    // The subscription goes before the system, the same order as in the fixture's destructor.
    _subscription.Dispose();
    _network->Dispose();
    _network.reset();
    // 60 frames go well past the 20-frame delay, so a late answer would have its chance to reach
    // the destroyed system within the test.
    Loop().StepFrames(60);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(twin.IsCompleted());
    EXPECT_EQ(first.Result().Status(), NetworkResponseStatus::Canceled) << "nobody is left to answer";
    // The fixture's destructor calls Dispose through this pointer without testing it, so a live
    // instance has to be put back.
    _network = std::make_unique<NetworkSystem>(_config, _persistance);
    _network->Initialize();
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;

// An observer's exception must not keep the answer from the sender or the twin. It is logged once,
// as the shared exchange publishes one result.
TEST_F(NetworkFixture, ThrowingResultObserver_StillAnswersEveryCaller) {
    _standin.Api().Answer("CardAcknowledgeCard", AckAnswer());
    auto thrower = _network->ResultEvent().Subscribe([](const RequestResult&) { throw std::runtime_error("observer fault"); });
    auto first = SendAck("card-1");
    auto twin = SendAck("card-1");
    EXPECT_TRUE(Await(first).IsSuccess());
    EXPECT_TRUE(Await(twin).IsSuccess());
    EXPECT_EQ(Lines("NetworkSystem | A request result observer failed: observer fault"), 1u);
    EXPECT_EQ(_network->ApiInFlight()->Count(), 0u);
    // The extra observer is released here, before the fixture takes down the system it is
    // subscribed to.
    thrower.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
