#include <gtest/gtest.h>

#include "contracts/LogCapture.h"
#include "net/SocketTestSupport.h"
#include "platform/loop/Time.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "utils/Cryptography.h"

namespace VMR::Tests {
namespace {

using namespace SocketTesting;
using Platform::CancellationTokenSource;
using Standin::SocketHub;
using Standin::SocketSession;

// Seconds the clock moves per frame when a test wants time to pass.
constexpr double STEP = 0.05;
// Seconds per frame while waiting for I/O: the 200 frames of Drain add only 0.002 s, and the 20000
// of Settle at most 0.2 s.
constexpr double SETTLE = 1e-5;

class PingSocketTest : public NetTest {
protected:
    PingSocketTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
    }
    ~PingSocketTest() override {
        // Listening is cancelled before the server stops, and the frames after that let the ended
        // work unwind while the members still exist.
        _listen.Cancel();
        _standin.Stop();
        Loop().StepFrames(20);
    }

    // Records every text the hub receives with the time it came, answering nothing.
    void Record(SocketHub& hub) {
        hub.SetTextHook([this](SocketSession& session, const std::string& text) {
            _session = &session;
            _texts.push_back(text);
            _times.push_back(Platform::Time::TimeSinceStart());
        });
    }
    template <class Socket>
    void Open(Socket& socket) {
        auto open = socket.OpenAndlistenAsync(_listen.Token());
        ASSERT_TRUE(Finish(open));
        ASSERT_TRUE(open.Result());
        // Taken once the open has completed; tests measure the delay of the first ping from here.
        _opened = Platform::Time::TimeSinceStart();
    }
    bool Steps(const std::function<bool()>& predicate, double seconds) {
        // Turns seconds into a frame limit with 20 frames to spare: 16 s at 0.05 s gives 320 + 20
        // = 340 frames.
        return Loop().RunUntil(predicate, static_cast<int>(seconds / STEP) + 20, STEP);
    }
    // Loopback I/O takes real time: these let it finish while the clock barely moves.
    bool Settle(const std::function<bool()>& predicate) { return Loop().RunUntil(predicate, 20000, SETTLE); }
    void Drain() { Loop().StepFrames(200, SETTLE); }
    // The last step is cut to the time left plus a microsecond, so the clock lands just past the
    // target. With 0.03 s left the step is 0.030001 s rather than 0.05 s.
    void StepTo(double time) {
        while (Platform::Time::TimeSinceStart() < time) Loop().Step(std::min(STEP, time - Platform::Time::TimeSinceStart() + 1e-6));
    }
    size_t Lines(std::string_view text) const {
        size_t count = 0;
        for (const auto& [level, line] : _log.Lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    LogCapture _log;
    Standin::Standin _standin;
    CancellationTokenSource _listen;
    SocketSession* _session = nullptr;
    std::vector<std::string> _texts;
    std::vector<double> _times;
    double _opened = 0.0;
};

TEST_F(PingSocketTest, FirstPingAtOpen_AnUnansweredOneIsFollowedAfterWaitAndPause) {
    // Gap is the expected time in seconds from one unanswered ping to the next, wait and pause
    // together.
    struct Case {
        const char* Name;
        bool Game;
        double Gap;
    };
    for (const Case c : {Case{"game socket", true, 13.0}, Case{"API socket", false, 35.0}}) {
        SCOPED_TRACE(c.Name);
        // Both lists serve both cases, so the indexes below hold only if each case starts with
        // them empty.
        _texts.clear();
        _times.clear();
        auto& hub = c.Game ? _standin.GameSocket() : _standin.ApiSocket();
        Record(hub);
        // Only the socket of the current case is created; the other pointer stays null, which the
        // closing lines test for.
        std::unique_ptr<GameSocket> game;
        std::unique_ptr<ApiSocket> api;
        std::vector<int> failures;
        Platform::Disposable subscription;
        if (c.Game) {
            game = std::make_unique<GameSocket>(_standin.GameSocketUrl());
            subscription = game->FailedCount().Subscribe([&](const int& count) { failures.push_back(count); });
            Open(*game);
        } else {
            api = std::make_unique<ApiSocket>(_standin.ApiSocketUrl());
            subscription = api->FailedCount().Subscribe([&](const int& count) { failures.push_back(count); });
            Open(*api);
        }
        ASSERT_TRUE(Settle([&] { return _texts.size() == 1; }));
        EXPECT_EQ(_texts[0], "{\"action\": \"ping\"}");
        EXPECT_LT(_times[0] - _opened, 0.05) << "the first ping leaves at open";
        // The moment is bracketed: for the game socket nothing may have come by 12.9 s, and the
        // second ping must be there after 13.1 s.
        StepTo(_times[0] + c.Gap - 0.1);
        Drain();
        EXPECT_EQ(_texts.size(), 1u) << "not before wait and pause";
        StepTo(_times[0] + c.Gap + 0.1);
        ASSERT_TRUE(Settle([&] { return _texts.size() == 2; }));
        EXPECT_NEAR(_times[1] - _times[0], c.Gap, 0.12);
        // The count starts at 0 and the unanswered first ping makes it 1; the second ping has only
        // just left and has not failed yet.
        EXPECT_EQ(failures, (std::vector<int>{0, 1}));
        subscription.Dispose();
        if (game) game->Close();
        if (api) api->Close();
        // Counted after Close, then a full gap and one second more pass, long enough for a
        // surviving loop to show itself.
        const size_t sent = _texts.size();
        Loop().StepSeconds(c.Gap + 1.0, STEP);
        EXPECT_EQ(_texts.size(), sent) << "no ping after Close";
    }
}

TEST_F(PingSocketTest, AnAnswerEndsEveryWaitingPing_AndResetsTheFailures) {
    auto& hub = _standin.GameSocket();
    // Recording replaces the hub's own replies, so the only answers are those the test pushes.
    Record(hub);
    GameSocket socket(_standin.GameSocketUrl());
    std::vector<std::optional<FPingProbe>> pings;
    std::vector<DTO::TcgGame::MessageTypes> typed;
    auto onPing = socket.PingReceptionEvent().Subscribe([&](const std::optional<FPingProbe>& ping) { pings.push_back(ping); });
    auto onTyped = socket.TypedReceptionEvent().Subscribe([&](const FGameMessage& message) { typed.push_back(message.Type); });
    Open(socket);
    // The loop's first ping and the service's retry wait together.
    auto retry = socket.PingWithRetryAsync(3, {});
    ASSERT_TRUE(Settle([&] { return _texts.size() == 2; }));
    Drain();
    // 2.9 s is just inside the 3 s wait of a try, so the retry is still on its first ping and no
    // further text has been sent.
    StepTo(Platform::Time::TimeSinceStart() + 2.9);
    EXPECT_TRUE(retry.IsPending());
    // A single answer has to release both waiting pings, yet reach the ping subscribers only once.
    hub.Push(hub.PingAnswer());
    ASSERT_TRUE(Settle([&] { return retry.IsCompleted(); }));
    EXPECT_TRUE(retry.Result());
    EXPECT_EQ(pings.size(), 1u);
    EXPECT_EQ(typed.size(), 1u) << "answers reach the typed subscribers too";
    EXPECT_EQ(socket.FailedCount().Value(), 0) << "the loop's ping was answered by the same answer";
    Drain();
    EXPECT_EQ(_texts.size(), 2u);

    // An unanswered loop ping counts; any later answer resets the count.
    ASSERT_TRUE(Steps([&] { return socket.FailedCount().Value() == 1; }, 16.0));
    // No ping is waiting for this answer in particular; its arrival alone brings the count back to
    // 0.
    hub.Push(hub.PingAnswer());
    ASSERT_TRUE(Settle([&] { return socket.FailedCount().Value() == 0; }));
    onPing.Dispose();
    onTyped.Dispose();
}

// The test tools' count of the servers' pushes leaves the ping answers out.
TEST_F(PingSocketTest, TheSocketActivityCountsThePushesButNotThePingAnswers) {
    using Core::Systems::Network::WebSocket::SocketActivity;
    auto& hub = _standin.GameSocket();
    GameSocket socket(_standin.GameSocketUrl());
    std::vector<DTO::TcgGame::MessageTypes> typed;
    auto onTyped = socket.TypedReceptionEvent().Subscribe([&](const FGameMessage& message) { typed.push_back(message.Type); });
    Open(socket);
    // The hub answers pings here, so that answer must be in before the starting count is read.
    ASSERT_TRUE(Settle([&] { return typed.size() == 1; })) << "the answer to the first ping";
    // The count is not tied to this socket, so only the difference between two readings is used.
    const uint64_t before = SocketActivity::Now().Received;
    hub.Push(hub.PingAnswer());
    hub.Push(R"({"type":"PROBE","probe":{"type":"REQUEST_RESULT"}})");
    ASSERT_TRUE(Settle([&] { return typed.size() == 3; }));
    // Two messages were pushed and both reached the typed subscriber, but only the probe with the
    // request result is counted.
    EXPECT_EQ(SocketActivity::Now().Received - before, 1u);
    onTyped.Dispose();
}

TEST_F(PingSocketTest, RetryAgainstASilentServer_TriesCountTimes) {
    auto& hub = _standin.GameSocket();
    Record(hub);
    GameSocket socket(_standin.GameSocketUrl());
    Open(socket);
    ASSERT_TRUE(Settle([&] { return _texts.size() == 1; }));

    // Zero tries complete at once with false and send nothing, which the total of 4 texts at the
    // end confirms.
    auto none = socket.PingWithRetryAsync(0, {});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());

    const double start = Platform::Time::TimeSinceStart();
    auto retry = socket.PingWithRetryAsync(3, {});
    Loop().StepSeconds(1.0, STEP);
    // Sent one second into the first wait, so a socket that took any probe for an answer would end
    // the retry early.
    hub.Push(R"({"type":"PROBE","probe":{"type":"REQUEST_RESULT"}})");
    // A finer step of 0.01 s keeps the overshoot of each wait small enough for the 10 s limit
    // below.
    ASSERT_TRUE(Loop().RunUntil([&] { return retry.IsCompleted(); }, 20000, 0.01));
    EXPECT_FALSE(retry.Result()) << "a request-result probe is no answer";
    // Three waits of 3 s, and each send's loopback time on top.
    EXPECT_GT(Platform::Time::TimeSinceStart() - start, 9.0);
    EXPECT_LT(Platform::Time::TimeSinceStart() - start, 10.0);
    ASSERT_TRUE(Settle([&] { return _texts.size() >= 4; }));
    Drain();
    EXPECT_EQ(_texts.size(), 4u) << "the loop's first ping and three tries";

    CancellationTokenSource cancel;
    // The ping is given two frames to start waiting, so the cancellation meets one in progress.
    auto canceled = socket.PingAsync(cancel.Token());
    Loop().StepFrames(2, STEP);
    cancel.Cancel();
    Loop().StepFrames(2, STEP);
    EXPECT_TRUE(canceled.IsCanceled()) << "a cancelled ping reaches its caller as a cancellation";
}

TEST_F(PingSocketTest, Reopen_PingsAtOnceAgain_AndNullMessagesAreDropped) {
    auto& hub = _standin.GameSocket();
    Record(hub);
    GameSocket socket(_standin.GameSocketUrl());
    Open(socket);
    ASSERT_TRUE(Settle([&] { return _texts.size() == 1; }));
    socket.Close();
    Loop().StepSeconds(1.0, STEP);
    // The same socket object is opened again, and Open renews the time the next check measures
    // from.
    Open(socket);
    ASSERT_TRUE(Settle([&] { return _texts.size() == 2; }));
    EXPECT_LT(_times[1] - _opened, 0.05) << "a new open pings at once";

    std::vector<FGameMessage> typed;
    auto onTyped = socket.TypedReceptionEvent().Subscribe([&](const FGameMessage& message) { typed.push_back(message); });
    // The first text is valid JSON but no message, the second is cut off. Both are logged with
    // their text and dropped, and the third shows that the socket goes on reading.
    hub.Push("null");
    hub.Push("[1,");
    hub.Push(R"({"type":"PROBE","numbering":3})");
    ASSERT_TRUE(Until([&] { return typed.size() == 1; }));
    EXPECT_EQ(typed[0].Numbering, 3);
    EXPECT_EQ(Lines("GameWebSocketHandler | Failed to parse received message!\nnull"), 1u);
    EXPECT_EQ(Lines("GameWebSocketHandler | Failed to parse received message!\n[1,"), 1u);
    onTyped.Dispose();
}

TEST_F(PingSocketTest, GameSocket_DeciphersWithTheSharedDevelopmentKey) {
    auto& hub = _standin.GameSocket();
    // Ping answers are switched off so that the typed list holds only the two pushed messages, at
    // the indexes used below.
    hub.SetAnswerPings(false);
    const std::string user = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    const auto key = _standin.SocketKey("dev1");
    const auto iv = Core::Utils::Cryptography::DeductIv(user, Core::Utils::Cryptography::IV_LENGTH,
                                                        _standin.SocketIvOffset(), _standin.SocketIvCountedLetter());
    GameSocket socket(_standin.GameSocketUrl());
    // The same key and IV serve the hub's enciphering below, so the socket can read what the hub
    // pushes.
    socket.SetSecrets(key, iv);
    std::vector<FGameMessage> typed;
    auto onTyped = socket.TypedReceptionEvent().Subscribe([&](const FGameMessage& message) { typed.push_back(message); });
    Open(socket);
    // The hub must know the connection before anything is pushed to it.
    ASSERT_TRUE(Until([&] { return hub.OpenCount() == 1; }));
    ASSERT_TRUE(hub.PushEnciphered(R"({"type":"PROBE","duelUuid":"duel-1","numbering":11})", key, iv));
    hub.Push(R"({"type":"PROBE","numbering":12})");
    ASSERT_TRUE(Until([&] { return typed.size() == 2; }));
    EXPECT_EQ(typed[0].DuelUuid, "duel-1");
    EXPECT_EQ(typed[0].Numbering, 11);
    EXPECT_EQ(typed[1].Numbering, 12) << "a JSON message passes as it is";

    ApiSocket api(_standin.ApiSocketUrl());
    std::vector<std::string> raw;
    auto onRaw = api.RawReceptionEvent().Subscribe([&](const std::string& text) { raw.push_back(text); });
    _standin.ApiSocket().SetAnswerPings(false);
    Open(api);
    ASSERT_TRUE(Until([&] { return _standin.ApiSocket().OpenCount() == 1; }));
    const auto enciphered = SocketHub::Encipher(R"({"eventType":"PING_SUCCESS"})", key, iv);
    // Enciphering returns an optional, so it is tested before it is dereferenced.
    ASSERT_TRUE(enciphered);
    _standin.ApiSocket().Push(*enciphered);
    ASSERT_TRUE(Until([&] { return raw.size() == 1; }));
    // The text must arrive exactly as pushed, although its plain content would be an ordinary
    // message.
    EXPECT_EQ(raw[0], *enciphered) << "the API socket never deciphers";
    onTyped.Dispose();
    onRaw.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
