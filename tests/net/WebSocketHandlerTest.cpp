#include <gtest/gtest.h>

#include "contracts/LogCapture.h"
#include "net/SocketTestSupport.h"
#include "net/websocket/SocketMessageText.h"
#include "net/websocket/WebSocketDecryptor.h"
#include "platform/loop/Time.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "utils/Cryptography.h"

namespace VMR::Tests {
namespace {

using namespace SocketTesting;
using Platform::CancellationTokenSource;
using Standin::SocketHub;

constexpr const char* USER_ID = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

class WebSocketHandlerTest : public NetTest {
protected:
    WebSocketHandlerTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
    }
    ~WebSocketHandlerTest() override {
        // Loops still pending on dropped connections finish before the loop goes.
        _listen.Cancel();
        _standin.Stop();
        Loop().StepFrames(20);
    }

    // Opens and listens, and collects what the handler publishes.
    void Connect(GameSocket& socket, SocketHub& hub) {
        _subscriptions.push_back(socket.RawReceptionEvent().Subscribe([this](const std::string& text) { _raw.push_back(text); }));
        _subscriptions.push_back(socket.State().Subscribe([this](const ConnectionState& state) { _states.push_back(state); }));
        auto open = socket.OpenAndlistenAsync(_listen.Token());
        ASSERT_TRUE(Finish(open));
        ASSERT_TRUE(open.Result());
        ASSERT_TRUE(Until([&] { return hub.OpenCount() == 1; }));
    }
    size_t Lines(std::string_view text) const {
        size_t count = 0;
        for (const auto& [level, line] : _log.Lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
    std::string Key() const { return _standin.SocketKey("dev1"); }
    std::string Iv() const {
        return Core::Utils::Cryptography::DeductIv(USER_ID, 16, _standin.SocketIvOffset(), _standin.SocketIvCountedLetter());
    }

    LogCapture _log;
    Standin::Standin _standin;
    CancellationTokenSource _listen;
    std::vector<std::string> _raw;
    std::vector<ConnectionState> _states;
    std::vector<Platform::Disposable> _subscriptions;
};

TEST_F(WebSocketHandlerTest, Open_SendsTheAuthorisation_AndRefusesASecondOpen) {
    GameSocket socket(_standin.GameSocketUrl());
    socket.SetHeader("socket-token");
    Connect(socket, _standin.GameSocket());
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connected);
    EXPECT_EQ(_states, (std::vector<ConnectionState>{ConnectionState::Disconnected, ConnectionState::Connecting,
                                                     ConnectionState::Connected}));
    const auto& handshake = _standin.GameSocket().Handshakes().at(0);
    EXPECT_EQ(handshake.Get("x-authorization"), "Bearer socket-token");
    EXPECT_EQ(handshake.Get("User-Agent"), "VmrClient/1");

    auto again = socket.OpenAndlistenAsync({});
    ASSERT_TRUE(Finish(again));
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(Lines("GameWebSocketHandler | Web socket is already opened!"), 1u);
    EXPECT_EQ(Lines("GameWebSocketHandler | Failed to open the WS (AlreadyOpened)!"), 1u);
    EXPECT_EQ(_standin.GameSocket().AcceptedCount(), 1u);
    EXPECT_EQ(Lines("socket-token"), 0u) << "the token is never logged";
}

TEST_F(WebSocketHandlerTest, Receive_AssemblesMessages_DeciphersOnlyWhatIsNotJson) {
    GameSocket socket(_standin.GameSocketUrl());
    _standin.GameSocket().SetAnswerPings(false);
    Connect(socket, _standin.GameSocket());
    auto& hub = _standin.GameSocket();

    const std::string longText = "{\"numbering\":1,\"pad\":\"" + std::string(270, 'x') + "\"}";
    // A two-byte letter across the first 128-byte read.
    const std::string accented = "[\"" + std::string(125, 'a') + "\xC3\xA9" + "\"]";
    hub.Push(longText, 100);
    hub.Push(accented);
    hub.Push(" \n\t ");
    hub.Push("plain text");
    ASSERT_TRUE(Until([&] { return _raw.size() == 3; }));
    EXPECT_EQ(_raw[0], longText);
    EXPECT_EQ(_raw[1], accented);
    EXPECT_EQ(_raw[2], "plain text") << "without a decryptor nothing is deciphered; the blank one is dropped";

    _raw.clear();
    socket.SetSecrets(Key(), Iv());
    const std::string message = R"({"type":"PROBE","probe":{"type":"REQUEST_RESULT"}})";
    ASSERT_TRUE(hub.PushEnciphered(message, Key(), Iv()));
    hub.Push(R"({"type":"PROBE"})");
    hub.Push(R"([{"type":"PROBE"}])");
    hub.Push("{not closed");
    hub.Push("not base64 at all!");
    hub.Push(R"({"type":"PROBE","numbering":7})");
    ASSERT_TRUE(Until([&] { return _raw.size() == 6; }));
    EXPECT_EQ(_raw, (std::vector<std::string>{message, R"({"type":"PROBE"})", R"([{"type":"PROBE"}])", "", "",
                                              R"({"type":"PROBE","numbering":7})"}));
    EXPECT_EQ(Lines("Cryptography | Decryption error"), 2u);
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connected) << "failed deciphering keeps the connection";
    EXPECT_EQ(Lines(Key()), 0u) << "the key is never logged";
}

TEST_F(WebSocketHandlerTest, Decryptor_BlankKeyOrVector_IsInvalid) {
    const std::pair<const char*, const char*> invalid[] = {{"", "0123456789abcdef"}, {"0123456789abcdef", " "}};
    for (const auto& [key, iv] : invalid) {
        _log.Lines.clear();
        WebSocketDecryptor decryptor(key, iv);
        EXPECT_FALSE(decryptor.IsValid());
        EXPECT_EQ(decryptor.Decrypt("AAAA"), "");
        EXPECT_EQ(Lines("WebSocketDecryptor | Trying to decrypt with an invalid decryptor!"), 1u);
    }
    WebSocketDecryptor decryptor(Key(), Iv());
    EXPECT_EQ(decryptor.Decrypt(decryptor.Encrypt("{\"a\":1}")), "{\"a\":1}");
    const std::pair<const char*, bool> shapes[] = {{"{}", true}, {"[1]", true}, {"{x", false}, {"x}", false},
                                                   {"[}", false}, {" {}", false}, {"", false}};
    for (const auto& [text, shaped] : shapes) EXPECT_EQ(SocketMessageText::IsJsonShaped(text), shaped) << text;
    EXPECT_EQ(SocketMessageText::Decode("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

TEST_F(WebSocketHandlerTest, ServerCut_EndsInDisconnected_ReportedOnce) {
    GameSocket socket(_standin.GameSocketUrl());
    auto open = socket.OpenAsync({});
    ASSERT_TRUE(Finish(open));
    ASSERT_EQ(open.Result(), WebSocketConnectionResult::Succeed);
    auto listen = socket.ListenAsync(_listen.Token());
    ASSERT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 1; }));
    auto subscription = socket.State().Subscribe([this](const ConnectionState& state) { _states.push_back(state); });
    _states.clear();
    _standin.GameSocket().CutAll();
    ASSERT_TRUE(Until([&] { return socket.CurrentState() == ConnectionState::Disconnected; }));
    ASSERT_TRUE(Finish(listen));
    EXPECT_EQ(listen.Result(), WebSocketListeningResult::UnexpectedEnd);
    Loop().StepFrames(5);
    EXPECT_EQ(_states, std::vector<ConnectionState>{ConnectionState::Disconnected});
    EXPECT_GE(Lines("GameWebSocketHandler | Web socket reception finished unexpectedly!"), 1u);

    auto send = socket.SendAsync("late", true, {});
    ASSERT_TRUE(Finish(send));
    EXPECT_FALSE(send.Result());
    EXPECT_EQ(Lines("GameWebSocketHandler | WebSocket is not connected, won't send! (late)"), 1u);
    subscription.Dispose();
}

// The listener stopping its own reception, as a screen that closes the game socket does, is a normal end:
// disconnected, said at info, with no error line.
TEST_F(WebSocketHandlerTest, ListenerCancel_WhileAReadWaits_EndsNormallyWithoutAnError) {
    GameSocket socket(_standin.GameSocketUrl());
    _standin.GameSocket().SetAnswerPings(false);
    Connect(socket, _standin.GameSocket());
    Loop().StepFrames(5);
    _listen.Cancel();
    ASSERT_TRUE(Until([&] { return socket.CurrentState() == ConnectionState::Disconnected; }));
    Loop().StepFrames(5);
    EXPECT_EQ(Lines("GameWebSocketHandler | Web socket reception finished normally."), 1u);
    // The waiting read was cancelled, not cut by the close.
    EXPECT_EQ(Lines("GameWebSocketHandler | Reception has been cancelled ("), 1u);
    EXPECT_EQ(_log.LinesAt(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(WebSocketHandlerTest, CancelWhileOpening_EndsDisconnected) {
    GameSocket socket(_standin.GameSocketUrl());
    CancellationTokenSource opening;
    auto open = socket.OpenAsync(opening.Token());
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connecting);
    opening.Cancel();
    ASSERT_TRUE(Finish(open));
    EXPECT_EQ(open.Result(), WebSocketConnectionResult::Canceled);
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Disconnected);
    EXPECT_EQ(socket.Closes, 1);
    EXPECT_EQ(socket.Opens, 0);
    EXPECT_EQ(Lines("GameWebSocketHandler | Opening has been canceled ("), 1u);

    // Close twice: OnClose twice, the state published once.
    std::vector<ConnectionState> states;
    auto subscription = socket.State().Subscribe([&](const ConnectionState& state) { states.push_back(state); });
    socket.Close();
    socket.Close();
    EXPECT_EQ(socket.Closes, 3);
    EXPECT_EQ(states, std::vector<ConnectionState>{ConnectionState::Disconnected});
    subscription.Dispose();
}

TEST_F(WebSocketHandlerTest, ThrowingSubscriber_DoesNotStopTheLoop) {
    GameSocket socket(_standin.GameSocketUrl());
    _standin.GameSocket().SetAnswerPings(false);
    int seen = 0;
    auto thrower = socket.RawReceptionEvent().Subscribe([&](const std::string&) {
        if (++seen == 1) throw std::runtime_error("observer fault");
    });
    Connect(socket, _standin.GameSocket());
    _standin.GameSocket().Push("[1]");
    _standin.GameSocket().Push("[2]");
    ASSERT_TRUE(Until([&] { return seen == 2; }));
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connected);
    EXPECT_EQ(Lines("Handling a received message failed (runtime_error : observer fault)."), 1u);
    thrower.Dispose();
}

TEST_F(WebSocketHandlerTest, StaleLoop_LeavesTheNewerConnectionAlone) {
    GameSocket socket(_standin.GameSocketUrl());
    _standin.GameSocket().SetAnswerPings(false);
    Connect(socket, _standin.GameSocket());
    socket.Close();
    auto reopen = socket.OpenAndlistenAsync(_listen.Token());
    ASSERT_TRUE(Finish(reopen));
    ASSERT_TRUE(reopen.Result());
    ASSERT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 1 && _standin.GameSocket().AcceptedCount() == 2; }));
    Loop().StepFrames(10);  // the first loop ends on its dropped connection
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connected);
    _raw.clear();
    _standin.GameSocket().Push("[3]");
    ASSERT_TRUE(Until([&] { return _raw.size() == 1; }));
    EXPECT_EQ(_raw[0], "[3]");
}

TEST_F(WebSocketHandlerTest, ReconnectFromACloseObserver_Works) {
    GameSocket socket(_standin.GameSocketUrl());
    Connect(socket, _standin.GameSocket());
    Platform::Task<bool> reconnect;
    bool asked = false;
    auto observer = socket.State().Subscribe([&](const ConnectionState& state) {
        if (state != ConnectionState::Disconnected || asked) return;
        asked = true;
        reconnect = socket.OpenAndlistenAsync(_listen.Token());
    });
    _standin.GameSocket().CutAll();
    ASSERT_TRUE(Until([&] { return asked && reconnect.IsCompleted(); }));
    EXPECT_TRUE(reconnect.Result()) << "the attempt made inside Close is not dropped by it";
    EXPECT_EQ(socket.CurrentState(), ConnectionState::Connected);
    EXPECT_TRUE(Until([&] { return _standin.GameSocket().AcceptedCount() == 2 && _standin.GameSocket().OpenCount() == 1; }));
    observer.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
