#include <gtest/gtest.h>

#include "net/AuthorizedEndpoints.h"
#include "net/NetworkInFlightChecker.h"
#include "net/NetworkRateLimiter.h"
#include "net/NetworkTestSupport.h"
#include "net/graphql/GraphQLHttpClient.h"
#include "net/graphql/GraphQLRequestExtensions.h"
#include "platform/net/HttpConnections.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using GraphQLUtils::GraphQLRequestExtensions;
using Platform::CancellationTokenSource;

class RateLimiterTest : public ::testing::Test {
protected:
    // Compares whole lines whatever their level, so "1 handles and 0" cannot match a block of 201.
    // The log is not cleared here, so the count covers the test so far.
    size_t BlockLines(const std::string& counts) const {
        const std::string line = "Limiter | Current block contains " + counts + " are still pending.";
        size_t found = 0;
        for (const auto& [level, text] : _log.Lines)
            if (text == line) ++found;
        return found;
    }

    // The limiter takes no loop as an argument, yet its refresh runs as this one is stepped. The
    // first test never steps it and calls Refresh() itself.
    Platform::TestLoop _loop;
    LogCapture _log;
};

TEST_F(RateLimiterTest, Blocks_AdmitInArrivalOrder_AndCancelWithdrawsOnlyWaitingHandles) {
    NetworkRateLimiter limiter("Limiter");
    std::vector<std::shared_ptr<NetworkHandle>> handles;
    for (int i = 0; i < 450; ++i) handles.push_back(limiter.Add());
    EXPECT_TRUE(handles[199]->IsReady());
    EXPECT_FALSE(handles[200]->IsReady()) << "the 201st waits";
    EXPECT_EQ(limiter.CurrentCount(), 200);
    EXPECT_EQ(limiter.NextCount(), 250);

    // Cancel() reports whether it withdrew a waiting handle. An admitted one has used its place,
    // so the block stays at 200.
    EXPECT_FALSE(limiter.Cancel(handles[0])) << "an admitted handle stays counted";
    EXPECT_EQ(limiter.CurrentCount(), 200);
    EXPECT_TRUE(limiter.Cancel(handles[449]));
    EXPECT_FALSE(limiter.Cancel(handles[449]));
    EXPECT_EQ(limiter.NextCount(), 249);

    limiter.Refresh();
    EXPECT_TRUE(handles[200]->IsReady()) << "the first waiting one is the first admitted";
    EXPECT_TRUE(handles[399]->IsReady());
    EXPECT_FALSE(handles[400]->IsReady());
    // Of the 249 waiting, 200 move into the new block and 49 stay. With the newcomer added below,
    // the following block takes 50.
    EXPECT_EQ(BlockLines("200 handles and 49"), 1u);
    EXPECT_FALSE(limiter.Add()->IsReady()) << "a newcomer never overtakes the waiting ones";
    limiter.Refresh();
    EXPECT_EQ(BlockLines("50 handles and 0"), 1u);
    EXPECT_FALSE(handles[449]->IsReady()) << "a withdrawn handle is never admitted";
    limiter.Refresh();
    EXPECT_EQ(BlockLines("0 handles and 0"), 1u);
}

TEST_F(RateLimiterTest, Refresh_EveryMinuteFromConstruction_UntilDisposed) {
    NetworkRateLimiter limiter("Limiter");
    for (int i = 0; i < 201; ++i) (void)limiter.Add();
    // Stepping to 59.5 s stops short of the first refresh at 60 s, and one more second passes it.
    // The later 60 s reach 120.5 s, past the second refresh, which logs a block although nobody
    // waits.
    _loop.StepSeconds(59.5, 0.25);
    EXPECT_EQ(limiter.NextCount(), 1);
    _loop.StepSeconds(1.0, 0.25);
    EXPECT_EQ(limiter.NextCount(), 0);
    EXPECT_EQ(BlockLines("1 handles and 0"), 1u);
    _loop.StepSeconds(60.0, 0.25);
    EXPECT_EQ(BlockLines("0 handles and 0"), 1u);

    // The last block was empty, so 200 of these are admitted and one waits. A timer still running
    // would admit it within the two minutes stepped below.
    for (int i = 0; i < 201; ++i) (void)limiter.Add();
    limiter.Dispose();
    _loop.StepSeconds(120.0, 0.5);
    EXPECT_EQ(limiter.NextCount(), 1) << "no block starts after disposal";
}

TEST(RequestIdentityTest, SameNameQueryAndVariableText) {
    const auto a = Ack("x");
    const auto b = Ack("x");
    EXPECT_TRUE(GraphQLRequestExtensions::IsEquivalent(a, b)) << "different objects, same text";
    EXPECT_FALSE(GraphQLRequestExtensions::IsEquivalent(a, Ack("y")));

    // Absent variables give an empty text, while a present but empty input gives an object, so the
    // two requests count as different.
    auto noVariables = AckGQL::Request({});
    noVariables.Variables.reset();
    const auto emptyInput = AckGQL::Request({});
    EXPECT_EQ(GraphQLRequestExtensions::VariablesText(noVariables), "");
    EXPECT_EQ(GraphQLRequestExtensions::VariablesText(emptyInput), R"({"input":{}})");
    EXPECT_FALSE(GraphQLRequestExtensions::IsEquivalent(noVariables, emptyInput));

    auto renamed = Ack("x");
    renamed.OperationName = "Other";
    EXPECT_FALSE(GraphQLRequestExtensions::IsEquivalent(a, renamed));
    auto requeried = Ack("x");
    requeried.Query = "query Other { x }";
    EXPECT_FALSE(GraphQLRequestExtensions::IsEquivalent(a, requeried));
    EXPECT_TRUE(GraphQLRequestExtensions::IsEquivalent(UpdateGQL::Request(), UpdateGQL::Request()));
    const DTO::OperationRequest<AckGQL::Variables>* none = nullptr;
    EXPECT_TRUE(GraphQLRequestExtensions::IsEquivalent(none, none));
    EXPECT_FALSE(GraphQLRequestExtensions::IsEquivalent(none, &a));
}

// The sender and a twin wait on one exchange. Its end, a caller's token firing or the exchange being
// abandoned lets a caller go on at the next update, never inside Cancel(); the application quitting ends
// a caller still waiting, canceled, at once.
TEST(InFlightWaitTest, CallersGoOnAtTheNextUpdate_QuittingEndsThemAtOnce) {
    Platform::TestLoop loop;
    NetworkInFlightChecker checker("Checker");
    CancellationTokenSource senderQuits;
    CancellationTokenSource twinQuits;
    auto exchange = checker.Register(Ack("x"));
    auto sender = NetworkInFlightChecker::WaitAsync<Success>(exchange, senderQuits.Token());
    auto twin = checker.CheckAsync<Success>(Ack("x"), twinQuits.Token());
    // Nothing in flight matches "y", so the check completes at once with an empty optional. That
    // differs from a response whose status is Canceled, which the twin gets below.
    auto other = checker.CheckAsync<Success>(Ack("y"), {});
    ASSERT_TRUE(other.IsCompleted());
    EXPECT_FALSE(other.Result().has_value()) << "other variables are another request";

    twinQuits.Cancel();
    EXPECT_TRUE(twin.IsPending()) << "not resumed inside Cancel()";
    loop.Step();
    ASSERT_TRUE(twin.IsCompleted());
    ASSERT_TRUE(twin.Result().has_value());
    EXPECT_EQ(twin.Result()->Status(), NetworkResponseStatus::Canceled);
    EXPECT_FALSE(exchange->Token.IsCancellationRequested()) << "the sender still waits";
    loop.StepFrames(3);
    EXPECT_TRUE(sender.IsPending());

    const auto answer = NetworkResponse<Success>::Success(Success(DTO::TcgApi::FSuccess{}));
    // The exchange is removed inside Notify(), before its waiter resumes at the next step. A count
    // of zero also shows that checking for "y" registered nothing.
    checker.Notify(*exchange, answer);
    EXPECT_EQ(checker.Count(), 0u);
    loop.Step();
    ASSERT_TRUE(sender.IsCompleted());
    EXPECT_TRUE(sender.Result().IsSameInstance(answer));

    // Every caller giving up cancels the exchange.
    auto quitting = checker.Register(Ack("z"));
    // A single caller waits here, so its leaving cancels the exchange's own token. Above, the twin
    // left while the sender still waited, and the token stayed untouched.
    CancellationTokenSource quits;
    auto alone = NetworkInFlightChecker::WaitAsync<Success>(quitting, quits.Token());
    quits.Cancel();
    loop.Step();
    ASSERT_TRUE(alone.IsCompleted());
    EXPECT_EQ(alone.Result().Status(), NetworkResponseStatus::Canceled);
    EXPECT_TRUE(quitting->Token.IsCancellationRequested());

    auto abandoned = checker.Register(Ack("w"));
    auto left = NetworkInFlightChecker::WaitAsync<Success>(abandoned, {});
    checker.AbandonAll();
    loop.Step();
    ASSERT_TRUE(left.IsCompleted());
    EXPECT_EQ(left.Result().Status(), NetworkResponseStatus::Canceled);

    NetworkInFlightChecker quitter("Quitter");
    auto waiting = NetworkInFlightChecker::WaitAsync<Success>(quitter.Register(Ack("q")), {});
    // No step follows. The task itself ends as canceled, instead of completing with a Canceled
    // response as in the cases above.
    loop.Loop().EndPendingWaits();
    EXPECT_TRUE(waiting.IsCanceled()) << "the application quitting ends it before the services go";
}

TEST(AuthorizedEndpointsTest, OriginAndPathDecideWhoSeesTheToken) {
    AuthorizedEndpoints endpoints;
    EXPECT_TRUE(endpoints.Add("https://api.example/graphql"));
    EXPECT_TRUE(endpoints.Add("http://127.0.0.1:8080/api/graphql"));
    EXPECT_TRUE(endpoints.Add("https://auth.example"));
    EXPECT_FALSE(endpoints.Add("not an address"));
    EXPECT_FALSE(endpoints.Add("wss://api.example/socket")) << "sockets carry their own header";
    struct Case {
        const char* Url;
        bool Allowed;
    };
    // Scheme, host and port have to match, with the host compared regardless of case and the query
    // ignored. The path matches by whole segments: /graphql covers /graphql/sub but not /graphqlx.
    // Paths that climb out with dots are refused, plain or percent-encoded, although their text
    // begins with the authorised path. The entry without a path covers the token address below its
    // origin, but not a longer host name that merely starts the same.
    const Case cases[] = {
        {"https://api.example/graphql", true},
        {"https://API.example/graphql?x=1", true},
        {"https://api.example/graphql/sub", true},
        {"https://api.example/graphqlx", false},
        {"https://api.example/media/a.txt", false},
        {"https://api.example/graphql/../media/a.txt", false},
        {"https://api.example/graphql/%2e%2e/media", false},
        {"https://api.example:444/graphql", false},
        {"http://api.example/graphql", false},
        {"https://evil.example/graphql", false},
        {"http://127.0.0.1:8080/api/graphql", true},
        {"http://127.0.0.1:8080/media/x", false},
        {"http://127.0.0.1:8081/api/graphql", false},
        {"https://auth.example/api/oauth2/token", true},
        {"https://auth.example.evil/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(endpoints.Allows(c.Url), c.Allowed) << c.Url;
}

// The client keeps its endpoint's answer: a stale one would withhold the token, or keep sending it.
TEST(AuthorizedEndpointsTest, AGraphQLClientsBearerFollowsTheAddressesAuthorisedSinceItsLastRequest) {
    AuthorizedEndpoints endpoints;
    Platform::TestLoop loop;
    Platform::HttpClient http(loop.Io(), {});
    // The client is built while the list is still empty, so it has to notice the addresses added
    // later through the list itself.
    GraphQLUtils::GraphQLHttpClient client(http, "https://api.example/graphql", endpoints);
    const auto bearer = [&] { return client.ToHttpRequest(Ack("card")).Headers.Get("Authorization"); };
    client.SetBearer("first");
    EXPECT_EQ(bearer(), std::nullopt) << "nothing authorised yet";
    ASSERT_TRUE(endpoints.Add("https://other.example/graphql"));
    EXPECT_EQ(bearer(), std::nullopt);
    // An origin without a path covers /graphql too, and the bearer set earlier now appears without
    // being set again.
    ASSERT_TRUE(endpoints.Add("https://api.example"));
    EXPECT_EQ(bearer(), "Bearer first");
    client.SetBearer("second");
    EXPECT_EQ(bearer(), "Bearer second");
    client.RemoveBearer();
    EXPECT_EQ(bearer(), std::nullopt);
}

class AdmissionTest : public NetworkFixture {};

TEST_F(AdmissionTest, The201stRequest_WaitsForTheNextBlock) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    std::vector<Platform::Task<NetworkResponse<Success>>> block;
    for (int i = 0; i < 200; ++i) block.push_back(SendAck("card-" + std::to_string(i)));
    ASSERT_TRUE(Until([&] { return std::all_of(block.begin(), block.end(), [](const auto& t) { return t.IsCompleted(); }); }));
    EXPECT_EQ(api.Count("CardAcknowledgeCard"), 200u);

    auto late = SendAck("card-late");
    EXPECT_EQ(Lines("NetworkSystem | CardAcknowledgeCard request will be delayed! (200 / 1)"), 1u);
    CancellationTokenSource quit;
    // As the 202nd request this one raises the waiting count to 2, and its withdrawal brings it
    // back to 1, hence (200 / 1) in the cancellation line. It ends as Failure, unlike a canceled
    // wait on a shared exchange, which ends as Canceled.
    auto quitter = SendAck("card-quit", quit.Token());
    Loop().StepFrames(5);
    quit.Cancel();
    Loop().StepFrames(2);
    ASSERT_TRUE(quitter.IsCompleted());
    EXPECT_EQ(quitter.Result().Status(), NetworkResponseStatus::Failure);
    EXPECT_EQ(Lines("NetworkSystem | CardAcknowledgeCard has been cancelled before being allowed! (200 / 1)"), 1u);
    EXPECT_TRUE(late.IsPending());

    // The next block holds the late request alone, because the withdrawn one left the queue.
    // Server, request counter and published results then agree on 201, not 202.
    EXPECT_TRUE(Await(late, 5000).IsSuccess());
    EXPECT_EQ(Lines("ApiRatelimiter | Current block contains 1 handles and 0 are still pending."), 1u);
    EXPECT_EQ(api.Count("CardAcknowledgeCard"), 201u);
    EXPECT_EQ(api.Last("CardAcknowledgeCard")->Variables.at("input").at("cardUuid"), "card-late");
    EXPECT_EQ(_network->ApiRequestCount(), 201);
    EXPECT_EQ(_results.size(), 201u) << "the withdrawn request publishes nothing";
    EXPECT_EQ(_network->GameRequestCount(), 0) << "the game server has its own limiter and counter";
}

// A server that closes idle keep-alive connections after a few seconds, and a burst past the limiter's
// block: its delayed part is released a minute later onto pooled connections the server closed meanwhile
// (the client would keep them longer). Every request completes, each reaching the server once.
TEST_F(AdmissionTest, BurstOf250_DelayedPartReleasedAfterTheServerClosedTheIdleConnections_AllComplete) {
    auto& api = _standin.Api();
    api.Answer("CardAcknowledgeCard", AckAnswer());
    auto& server = _standin.Server();
    // 600 s outlasts the minute between blocks, so the client does not drop its idle connections
    // first and the server's 3 s decides when they end.
    Platform::HttpConnections::SetIdleSeconds(Loop().Io(), 600);
    server.SetIdleClose(3.0);
    size_t sent = 0;
    for (int burst = 0; burst < 3; ++burst) {
        SCOPED_TRACE("burst " + std::to_string(burst));
        std::vector<Platform::Task<NetworkResponse<Success>>> tasks;
        for (int i = 0; i < 250; ++i) tasks.push_back(SendAck("burst-" + std::to_string(burst) + "-" + std::to_string(i)));
        // The server's total runs on across bursts, so each burst compares with its own starting
        // value. Without the comparison, zero open connections could also mean that this burst had
        // not connected yet.
        const size_t closedBefore = server.IdleClosed();
        ASSERT_TRUE(Until([&] { return server.IdleClosed() > closedBefore && server.OpenConnections() == 0; }));
        const auto waiting = std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t.IsCompleted(); });
        // A fresh block takes 200 of the 250 and leaves 50. A burst that meets a block already
        // holding 50 released requests finds 150 places and leaves 100, so 50 is the lower bound.
        EXPECT_GE(waiting, 50) << "the delayed part waits for the next block";

        ASSERT_TRUE(Until([&] { return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.IsCompleted(); }); }));
        for (auto& task : tasks) EXPECT_TRUE(task.Result().IsSuccess());
        sent += tasks.size();
        EXPECT_EQ(api.Count("CardAcknowledgeCard"), sent) << "each request reached the server once";
    }
}

TEST_F(AdmissionTest, CancelledBeforeSending_PublishesNothing) {
    _standin.Api().Answer("CardAcknowledgeCard", AckAnswer());
    CancellationTokenSource canceled;
    // The token has fired before the request is made, so the request ends as Failure without being
    // counted, reaching the server or publishing a result.
    canceled.Cancel();
    const auto response = Await(SendAck("never", canceled.Token()));
    EXPECT_EQ(response.Status(), NetworkResponseStatus::Failure);
    EXPECT_EQ(_standin.Api().Count(), 0u);
    EXPECT_EQ(_network->ApiRequestCount(), 0);
    EXPECT_TRUE(_results.empty());
}

}  // namespace
}  // namespace VMR::Tests
