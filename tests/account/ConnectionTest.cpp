#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "net/websocket/WebSocketDecryptor.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Time.h"
#include "utils/Cryptography.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Systems::Network::ConnectionState;
using Core::Systems::Network::RequestResult;

class ConnectionTest : public AccountFixture {
protected:
    // Runs before the base destructor, so a pinned clock is gone before the container is disposed
    // and does not reach the next test.
    ~ConnectionTest() override { Platform::SystemClock::Set(nullptr); }

    // Turns a limit in seconds of loop time into frames of STEP, with 20 to spare: 15 seconds
    // become about 320 frames.
    bool Steps(const std::function<bool()>& predicate, double seconds) {
        return Loop().RunUntil(predicate, static_cast<int>(seconds / STEP) + 20, STEP);
    }
    // Signs in and waits for the API socket.
    void Connect() {
        // This helper returns void because the ASSERT macros can be used only in such functions.
        Start();
        ASSERT_TRUE(SignIn().IsSuccess());
        ASSERT_TRUE(Until([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }));
    }
    // A ping answer as the server would push it, with a server date of the test's choosing.
    static std::string Ping(Core::Utils::DateTime serverDate) {
        return R"({"eventType":"PING_SUCCESS","payloadPing":{"serverDate":")" +
               Core::Utils::DateTimeFormat::ToIso8601(serverDate) + R"("}})";
    }
};

TEST_F(ConnectionTest, ServerClock_TheShiftOfEachPingAnswer) {
    const auto pinned = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{12};
    auto clock = std::make_shared<Platform::ManualSystemClock>(pinned);
    Platform::SystemClock::Set(clock);
    _standin.ApiSocket().SetAnswerPings(false);
    Connect();
    // Brought to the client's tick type so that times can be compared for equality.
    const Core::Utils::DateTime device = std::chrono::time_point_cast<Core::Utils::Ticks>(pinned);
    EXPECT_EQ(Clock().ServerUtcNow(), device) << "before any answer";

    // The server is 2.5 seconds ahead of the pinned device clock, so the shift is +2.5.
    _standin.ApiSocket().Push(Ping(device + std::chrono::milliseconds(2500)));
    ASSERT_TRUE(Until([&] { return Logged("TimeService | Client is"); }));
    EXPECT_TRUE(Logged("TimeService | Client is 2.5 second(s) behind the server. (Shift: 2.5)"));
    EXPECT_EQ(Clock().ServerUtcNow(), device + std::chrono::milliseconds(2500));
    // Counted from server time: 4 seconds after the device's now is 4 - 2.5 = 1.5 seconds away.
    EXPECT_NEAR(Clock().SecondsFromNow(device + std::chrono::seconds(4)), 1.5f, 1e-4);
    EXPECT_EQ(Clock().MillisecondsFromNow(device + std::chrono::seconds(4)), 1500);
    // 30 days are 2,592,000,000 ms, and less the shift 2,591,997,500, which is above the signed
    // 32-bit limit of 2,147,483,647.
    EXPECT_EQ(Clock().MillisecondsFromNow(device + std::chrono::days(30)), int64_t{30} * 86'400'000 - 2500)
        << "more than 24.8 days away";
    // The device's now lies 2.5 seconds back in server time, and the answer is 0, not -2.5.
    EXPECT_EQ(Clock().SecondsFromNow(device), 0.0f) << "a past time";
    EXPECT_EQ(Clock().SecondsFromNow(Clock().ServerUtcNow()), 0.0f);

    // Shows that a new answer replaces the shift and is not added to it: the result is 0 and not
    // 2.5. A zero shift is logged with the "ahead of" wording, which the first answer did not use,
    // so the wait cannot match the older line.
    _standin.ApiSocket().Push(Ping(device));
    ASSERT_TRUE(Until([&] { return Logged("ahead of"); }));
    EXPECT_TRUE(Logged("TimeService | Client is 0 second(s) ahead of the server. (Shift: 0)"));

    // 1,234,567 ms behind the device gives a shift of -1234.567 seconds; the log shows the amount
    // without its sign.
    _standin.ApiSocket().Push(Ping(device - std::chrono::milliseconds(1234567)));
    ASSERT_TRUE(Until([&] { return Logged("(Shift: -1234.567)"); }));
    EXPECT_TRUE(Logged("Client is 1234.567 second(s) ahead of the server."));

    // The shift survives sign-out and socket loss.
    Users().Clear(true);
    // Lets the sign-out and the closing of the socket run through before the clock is read.
    Loop().StepFrames(10);
    EXPECT_EQ(Clock().ServerUtcNow(), device - std::chrono::milliseconds(1234567));
}

TEST_F(ConnectionTest, ServerClock_APingAnswerWithoutADateKeepsTheShift) {
    const auto pinned = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{12};
    Platform::SystemClock::Set(std::make_shared<Platform::ManualSystemClock>(pinned));
    _standin.ApiSocket().SetAnswerPings(false);
    Connect();
    const Core::Utils::DateTime device = std::chrono::time_point_cast<Core::Utils::Ticks>(pinned);
    // A shift other than zero is needed first, or keeping it would look the same as resetting it.
    _standin.ApiSocket().Push(Ping(device + std::chrono::seconds(3)));
    ASSERT_TRUE(Until([&] { return Logged("(Shift: 3)"); }));
    for (const char* answer : {R"({"eventType":"PING_SUCCESS","payloadPing":{}})",
                               R"({"eventType":"PING_SUCCESS","payloadPing":{"serverDate":null}})"}) {
        SCOPED_TRACE(answer);
        // The log keeps lines from the earlier round, so the wait is for one more line than before
        // and not just for the text.
        const auto warnings = Lines("TimeService | Ping answer without a server date");
        _standin.ApiSocket().Push(answer);
        ASSERT_TRUE(Until([&] { return Lines("TimeService | Ping answer without a server date") == warnings + 1; }));
        EXPECT_EQ(Clock().ServerUtcNow(), device + std::chrono::seconds(3));
        EXPECT_EQ(Clock().Shift(), std::chrono::seconds(3));
    }
}

// KycError is tried once after a failure and once after a good answer, because it leaves the state
// as it was.
TEST_F(ConnectionTest, HttpState_FollowsEachRequestOutcome) {
    Start();
    auto& status = Status();
    std::vector<ConnectionState> seen;
    auto subscription = status.HttpState().Subscribe([&](const ConnectionState& state) { seen.push_back(state); });
    const struct {
        RequestResult Result;
        ConnectionState Expected;
    } steps[] = {
        {RequestResult::NetworkFailure, ConnectionState::Disconnected}, {RequestResult::KycError, ConnectionState::Disconnected},
        {RequestResult::LogicFailure, ConnectionState::Connected},      {RequestResult::KycError, ConnectionState::Connected},
        {RequestResult::NetworkFailure, ConnectionState::Disconnected}, {RequestResult::Success, ConnectionState::Connected},
    };
    for (const auto& step : steps) {
        status.SetHttpResult(step.Result);
        EXPECT_EQ(status.HttpState().Value(), step.Expected);
    }
    // The six results lead to Disconnected, Disconnected, Connected, Connected, Disconnected,
    // Connected. A state equal to the last one is not published again, which leaves four entries.
    EXPECT_EQ(seen, (std::vector<ConnectionState>{ConnectionState::Disconnected, ConnectionState::Connected,
                                                  ConnectionState::Disconnected, ConnectionState::Connected}));

    // A real request's outcome arrives through the result event.
    status.SetHttpResult(RequestResult::NetworkFailure);
    // The state was just set to Disconnected by hand, so Connected can come only from this
    // request.
    ASSERT_TRUE(Await(Users().RefreshAsync({})).IsSuccess());
    EXPECT_EQ(status.HttpState().Value(), ConnectionState::Connected);
    subscription.Dispose();
}

TEST_F(ConnectionTest, Reachability_PublishesEachChangeOnce) {
    Start();
    std::vector<bool> seen;
    auto subscription = Status().IsInternetReachable().Subscribe([&](const bool& value) { seen.push_back(value); });
    const Platform::NetworkReachability answers[] = {
        Platform::NetworkReachability::NotReachable, Platform::NetworkReachability::NotReachable,
        Platform::NetworkReachability::ReachableViaCarrierDataNetwork, Platform::NetworkReachability::ReachableViaLocalAreaNetwork};
    for (const auto answer : answers) {
        Platform::Reachability::Set(answer);
        // The service needs a frame to notice the new answer before the next one replaces it.
        Loop().StepFrames(2);
    }
    // The first true is the current value, delivered on subscribing. The two NotReachable answers
    // give one false, and going from carrier data to the local network changes nothing, since both
    // are reachable.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    subscription.Dispose();

    // Starts as true so that the check passes only if subscribing delivers the current value,
    // false, at once.
    bool first = true;
    auto enabled = Status().IsApiEnabled().Subscribe([&](const bool& value) { first = value; });
    EXPECT_FALSE(first) << "the API channel starts disabled";
    enabled.Dispose();
}

TEST_F(ConnectionTest, GameSocket_CheckedWithThreePings) {
    Connect();
    auto& hub = _standin.GameSocket();
    hub.SetAnswerPings(false);
    // Loop time, which moves with the stepped frames, so the length of the check can be measured
    // without a real wait.
    const double start = Platform::Time::TimeSinceStart();
    auto connect = Sockets().ConnectToGameAwaitable();
    EXPECT_TRUE(Status().IsGameEnabled().Value()) << "enabled before the open";
    // The limit is well above the nine seconds expected, so that a wrong duration fails at the
    // comparison below and not here.
    ASSERT_TRUE(Steps([&] { return connect.IsCompleted(); }, 15.0));
    EXPECT_FALSE(connect.Result());
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - start, 9.0, 0.5);
    // A check without answers closes the socket it had opened and disables the channel again.
    EXPECT_EQ(Sockets().Game().CurrentState(), ConnectionState::Disconnected);
    EXPECT_FALSE(Status().IsGameEnabled().Value());
    EXPECT_EQ(Lines("WebSocketService | Failed to ping the game WS!"), 1u);

    // An answered check gives true; a connected socket then gives true without a ping.
    hub.SetAnswerPings(true);
    auto again = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return again.IsCompleted(); }, 5.0));
    EXPECT_TRUE(again.Result());
    // Lets messages still under way arrive, so that the count taken next is a fair starting point.
    Loop().StepFrames(5);
    const auto received = hub.Received().size();
    Sockets().DisconnectFromGame();
    EXPECT_FALSE(Status().IsGameEnabled().Value());
    auto reopen = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return reopen.IsCompleted(); }, 5.0));
    EXPECT_GT(hub.Received().size(), received) << "the reopened socket was checked";
    Loop().StepFrames(5);
    const auto checked = hub.Received().size();
    auto connected = Sockets().ConnectToGameAwaitable();
    // No frame is stepped between the call and this check: with a connected socket the result is
    // ready on return.
    ASSERT_TRUE(connected.IsCompleted());
    EXPECT_TRUE(connected.Result());
    EXPECT_TRUE(Status().IsGameEnabled().Value());
    Loop().StepFrames(5);
    // The frames before this line give a ping time to arrive, so an unchanged count means that
    // none was sent.
    EXPECT_EQ(hub.Received().size(), checked) << "no ping for a connected socket";
}

TEST_F(ConnectionTest, GameSocket_AFailedOpenKeepsTheChannelEnabled) {
    // A game server that drops every upgrade.
    _standin.Server().RouteSocket(Standin::Standin::GameSocketPath,
                                  [](Standin::UpgradedSocket&) {});
    // The route is replaced before this, so the game socket never sees the usual handler. The new
    // one returns without accepting the upgrade, and the open fails.
    Connect();
    auto connect = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return connect.IsCompleted(); }, 10.0));
    EXPECT_FALSE(connect.Result());
    // Differs from a failed ping check, after which the channel is disabled.
    EXPECT_TRUE(Status().IsGameEnabled().Value());
    EXPECT_EQ(Lines("WebSocketService | Failed to open the game WS!"), 1u);
}

TEST_F(ConnectionTest, EncipheredGamePushesRead_WithTheSignedInUsersIv) {
    Connect();
    auto& hub = _standin.GameSocket();
    std::vector<DTO::TcgGame::FGameMessage> typed;
    auto subscription = Sockets().Game().TypedReceptionEvent().Subscribe(
        [&](const DTO::TcgGame::FGameMessage& message) { typed.push_back(message); });
    // The subscription is made before the socket opens, so no message can pass before the test
    // listens.
    auto connect = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return connect.IsCompleted(); }, 5.0));
    ASSERT_TRUE(connect.Result());
    const auto iv = Core::Utils::Cryptography::DeductIv(Users().CurrentUserRx().Value()->Uuid,
                                                        Core::Utils::Cryptography::IV_LENGTH,
                                                        _standin.SocketIvOffset(), _standin.SocketIvCountedLetter());
    ASSERT_TRUE(hub.PushEnciphered(R"({"type":"STEP","duelUuid":"duel-9","numbering":4})", _standin.SocketKey("dev1"), iv));
    // Looks through the messages received so far, since the expected one need not be the first.
    ASSERT_TRUE(Until([&] {
        return std::any_of(typed.begin(), typed.end(), [](const auto& m) { return m.DuelUuid == "duel-9"; });
    }));
    subscription.Dispose();
}

// A sign-in installs the game socket's cipher, made from the new user's id, before the API socket's open
// is attempted; the API channel is marked enabled after that attempt started.
TEST_F(ConnectionTest, SignIn_InstallsTheUsersCipherBeforeTheApiSocketOpens) {
    Start();
    const std::string sample = R"({"type":"PROBE"})";
    // Both callbacks below write into this one list, so its order is the order in which the events
    // happened.
    std::vector<std::string> steps;
    auto connecting = Sockets().Api().State().Subscribe([&](const ConnectionState& state) {
        // Connecting marks the moment the open is attempted, which is when the cipher must be in
        // place.
        if (state != ConnectionState::Connecting) return;
        const auto user = Users().CurrentUserRx().Value();
        const auto* cipher = Sockets().Game().Decryptor();
        if (!user || !cipher) {
            steps.push_back("API open attempted without a cipher");
            return;
        }
        const auto iv = Core::Utils::Cryptography::DeductIv(user->Uuid, Core::Utils::Cryptography::IV_LENGTH,
                                                            _standin.SocketIvOffset(), _standin.SocketIvCountedLetter());
        const Core::Systems::Network::WebSocket::WebSocketDecryptor expected(_standin.SocketKey("dev1"), iv);
        // The sample is enciphered with the expected key and IV and deciphered with the installed
        // cipher, so it comes back unchanged only if the two agree. This compares them without
        // reading the installed key.
        steps.push_back(cipher->Decrypt(expected.Encrypt(sample)) == sample ? "API open attempted with the user's cipher"
                                                                             : "API open attempted with another cipher");
    });
    auto enabled = Status().IsApiEnabled().Subscribe([&](const bool& value) {
        // Ignores false, which is also the value delivered on subscribing.
        if (value) steps.push_back("API channel enabled");
    });
    ASSERT_TRUE(SignIn().IsSuccess());
    // Comparing the whole list checks the order and also that each event came exactly once.
    EXPECT_EQ(steps, (std::vector<std::string>{"API open attempted with the user's cipher", "API channel enabled"}));
    ASSERT_TRUE(Until([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }));
    // The callbacks refer to locals of this test, while the services live until the fixture is
    // torn down, so both subscriptions must end here.
    connecting.Dispose();
    enabled.Dispose();
}

TEST_F(ConnectionTest, SignOutClosesTheApiSocket) {
    Connect();
    Users().Clear(true);
    // The client's side changes within Clear, so these two checks need no wait.
    EXPECT_FALSE(Status().IsApiEnabled().Value());
    EXPECT_EQ(Sockets().Api().CurrentState(), ConnectionState::Disconnected);
    ASSERT_TRUE(Until([&] { return _standin.ApiSocket().OpenCount() == 0; }));
}

}  // namespace
}  // namespace VMR::Tests
