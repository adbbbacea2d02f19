/*
 * Runs a WebSocketClient against an HttpServer and a SocketHub inside the test process. The
 * fixture starts the server and attaches the hub at /socket, so tests push messages, cut or close
 * connections from the hub side and then check what the client reports. Calls on the client return
 * tasks, and the tests wait for them with Finish, or for a server-side effect with Until, before
 * checking the outcome. Failures are expected as error values inside a finished task, while a
 * token's cancellation ends the task as canceled. The last test uses a loop of its own, because it
 * has to destroy that loop while a connect is unfinished.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/NetTest.h"
#include "support/TestCertificate.h"
#include "platform/net/WebSocketClient.h"
#include "standin/HttpServer.h"
#include "standin/SocketHub.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
using Standin::HttpServer;
using Standin::ServerReply;
using Standin::ServerRequest;
using Standin::SocketHub;

// The large-message test needs its length to be a multiple of this: 1048576 / 128 gives exactly
// 8192 reads. With a size that does not divide evenly, its expected count would round down and
// miss the final short read.
constexpr size_t ReadBuffer = 128;

// Reads counts the failing read too, and Last keeps the final result, so a caller can tell a
// finished message from a close or an error.
struct ReadOutcome {
    std::string Text;
    int Reads = 0;
    int EndFlags = 0;
    WebSocketReceiveResult Last;
};

// Reads one whole message in pieces of the small buffer, as the socket handler does.
Task<ReadOutcome> ReadMessage(WebSocketClient& client, CancellationToken token = {}) {
    ReadOutcome outcome;
    char buffer[ReadBuffer];
    for (;;) {
        // Cancelling the token ends this coroutine at the await, so the caller sees a canceled
        // task and no ReadOutcome.
        outcome.Last = co_await client.ReceiveAsync(buffer, sizeof buffer, token);
        ++outcome.Reads;
        // An error returns the text gathered so far with EndFlags still 0.
        if (!outcome.Last.Ok()) co_return outcome;
        // The buffer carries no terminator, so only Count says how many bytes belong to this read.
        outcome.Text.append(buffer, outcome.Last.Count);
        // This is the only way out with a successful Last, so a close result must carry the end
        // flag too; otherwise the loop would read again and replace it with a later result.
        if (outcome.Last.EndOfMessage) {
            ++outcome.EndFlags;
            co_return outcome;
        }
    }
}

class WebSocketClientTest : public NetTest {
protected:
    // Port 0 lets the system pick a free port, which is why addresses are always built from
    // BaseUrl. The check is EXPECT because googletest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    WebSocketClientTest() : _server(Loop().Io()), _hub(Loop().Io(), SocketHub::Kind::Api) {
        std::string error;
        EXPECT_TRUE(_server.Start(0, error)) << error;
        _hub.Attach(_server, "/socket");
    }
    std::string SocketUrl() const { return _server.BaseUrl("ws") + "/socket"; }

    void Connect(WebSocketClient& client) {
        auto task = client.ConnectAsync(SocketUrl());
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.Result().Ok()) << task.Result().Message;
        // The client can be open before the hub has counted the connection, and a push in that gap
        // could miss it. The count must be exactly 1, so an earlier connection has to be gone
        // before this helper is used again.
        ASSERT_TRUE(Until([&] { return _hub.OpenCount() == 1; }));
    }
    ReadOutcome Read(WebSocketClient& client) {
        auto task = ReadMessage(client);
        EXPECT_TRUE(Finish(task));
        // A canceled or unfinished read yields an empty outcome, so the checks in the test fail
        // instead of asking such a task for its result.
        return task.IsSucceeded() ? task.Result() : ReadOutcome{};
    }

    // Declared before the hub, so it is built first and destroyed last; the hub is attached to it
    // for its whole life.
    HttpServer _server;
    SocketHub _hub;
};

TEST_F(WebSocketClientTest, Connect_SendsTheRequestHeadersAndOpens) {
    WebSocketClient client;
    client.Options().RequestHeaders.Set("x-authorization", "Bearer token");
    client.Options().RequestHeaders.Set("User-Agent", "VmrClient/1");
    EXPECT_EQ(client.State(), WebSocketState::None);
    auto task = client.ConnectAsync(SocketUrl());
    // The state changes inside ConnectAsync itself, before the loop has been stepped.
    EXPECT_EQ(client.State(), WebSocketState::Connecting);
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.Result().Ok()) << task.Result().Message;
    EXPECT_EQ(client.State(), WebSocketState::Open);
    ASSERT_TRUE(Until([&] { return _hub.Handshakes().size() == 1; }));
    EXPECT_EQ(_hub.Handshakes()[0].Get("x-authorization"), "Bearer token");
    EXPECT_EQ(_hub.Handshakes()[0].Get("User-Agent"), "VmrClient/1");
}

TEST_F(WebSocketClientTest, TenThousandMessages_ArriveWholeAndInOrder) {
    WebSocketClient client;
    Connect(client);
    constexpr int Count = 10000;
    // Everything is pushed before the first read, so messages have to keep their order and their
    // boundaries while they wait.
    for (int i = 0; i < Count; ++i) _hub.Push("{\"n\":" + std::to_string(i) + "}");
    // Returns the index of the first wrong message, or Count when all match, so a failure shows
    // where the sequence broke. The lambda must outlive its task, because the coroutine reaches
    // its captures through the closure object.
    auto body = [&]() -> Task<int> {
        for (int i = 0; i < Count; ++i) {
            auto outcome = co_await ReadMessage(client);
            if (outcome.Text != "{\"n\":" + std::to_string(i) + "}") co_return i;
        }
        co_return Count;
    };
    auto task = body();
    ASSERT_TRUE(Finish(task, 100000));
    EXPECT_EQ(task.Result(), Count);
}

TEST_F(WebSocketClientTest, LargeFragmentedMessage_ArrivesWholeThroughRepeatedReads) {
    WebSocketClient client;
    Connect(client);
    std::string large(1024 * 1024, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
    // A multi-byte character straddling two reads must come through intact.
    const std::string straddling = std::string(ReadBuffer - 1, 'x') + "\xC3\xA9" + "end";
    _hub.Push(large, 64 * 1024);
    _hub.Push(straddling);

    const ReadOutcome first = Read(client);
    EXPECT_EQ(first.Text.size(), large.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of a megabyte
    // each.
    EXPECT_TRUE(first.Text == large);
    // Equality means that every read filled the buffer and that the last full one already carried
    // the end flag, with no empty read after it.
    EXPECT_EQ(first.Reads, static_cast<int>(large.size() / ReadBuffer));
    EXPECT_EQ(first.EndFlags, 1);
    EXPECT_EQ(first.Last.MessageType, WebSocketMessageType::Text);

    const ReadOutcome second = Read(client);
    EXPECT_EQ(second.Text, straddling);
    // The text is 127 + 2 + 3 = 132 bytes. The first read takes the 127 x's and the byte C3, the
    // second takes A9 and "end", 4 bytes in all.
    EXPECT_EQ(second.Reads, 2);
}

TEST_F(WebSocketClientTest, MessageOverTheLimit_ClosesTheConnectionWithAnError) {
    EXPECT_EQ(WebSocketOptions{}.MaxMessageBytes, 16u * 1024u * 1024u);
    WebSocketClient client;
    client.Options().MaxMessageBytes = 4096;
    Connect(client);
    // The limit is inclusive: 4096 bytes pass and 4097 fail. Both messages are pushed before any
    // read, so the good one must still be delivered whole even if the oversized one is already on
    // its way.
    _hub.Push(std::string(4096, 'a'));
    _hub.Push(std::string(4097, 'b'));
    EXPECT_EQ(Read(client).Text.size(), 4096u);
    const ReadOutcome over = Read(client);
    EXPECT_EQ(over.Last.Error, WebSocketError::MessageTooBig) << over.Last.Message;
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
    EXPECT_TRUE(Until([&] { return _hub.OpenCount() == 0; }));
}

TEST_F(WebSocketClientTest, ServerCutOrClose_EndsTheConnection) {
    struct Case {
        std::string Name;
        // A cut must surface as a ReceiveFailed error and Aborted; a close must surface as a
        // successful, empty read of type Close and Closed.
        bool Cut;
        WebSocketState State;
    };
    for (const Case& c : {Case{"cut", true, WebSocketState::Aborted}, Case{"close", false, WebSocketState::Closed}}) {
        WebSocketClient client;
        Connect(client);
        _hub.Push("last words");
        ASSERT_TRUE(Until([&] { return client.State() == WebSocketState::Open; }));
        // Reading the message before ending the connection leaves the next read nothing to return
        // but the end itself.
        EXPECT_EQ(Read(client).Text, "last words") << c.Name;
        if (c.Cut) {
            _hub.CutAll();
        } else {
            _hub.CloseAll();
        }
        const ReadOutcome end = Read(client);
        if (c.Cut) {
            EXPECT_EQ(end.Last.Error, WebSocketError::ReceiveFailed) << c.Name;
        } else {
            EXPECT_TRUE(end.Last.Ok()) << c.Name << ": " << end.Last.Message;
            EXPECT_EQ(end.Last.MessageType, WebSocketMessageType::Close) << c.Name;
            EXPECT_EQ(end.Last.Count, 0u);
        }
        EXPECT_EQ(client.State(), c.State) << c.Name;
        auto send = client.SendAsync("too late");
        ASSERT_TRUE(Finish(send));
        EXPECT_EQ(send.Result().Error, WebSocketError::InvalidState) << c.Name;
        // The next round's Connect waits for a count of exactly 1, so this connection must have
        // left the hub first.
        ASSERT_TRUE(Until([&] { return _hub.OpenCount() == 0; })) << c.Name;
    }
}

TEST_F(WebSocketClientTest, SendsStartedTogether_AreWrittenInOrderAndAnswered) {
    WebSocketClient client;
    Connect(client);
    std::vector<Task<WebSocketResult>> sends;
    // No send waits for the one before it, so the client itself has to queue them and keep their
    // order.
    sends.push_back(client.SendAsync(SocketHub::PingText));
    sends.push_back(client.SendAsync(SocketHub::PingText));
    for (int i = 0; i < 50; ++i) sends.push_back(client.SendAsync("text " + std::to_string(i)));
    // Two pings and 50 texts make 52 messages.
    ASSERT_TRUE(Until([&] { return _hub.Received().size() == sends.size(); }));
    for (auto& send : sends) {
        // Nothing waits for the sends themselves: once the hub has every message, each task must
        // already be complete.
        ASSERT_TRUE(send.IsCompleted());
        EXPECT_TRUE(send.Result().Ok()) << send.Result().Message;
    }
    EXPECT_EQ(_hub.Received()[0], SocketHub::PingText);
    EXPECT_EQ(_hub.Received()[1], SocketHub::PingText);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(_hub.Received()[2 + i], "text " + std::to_string(i));
    // Each ping gets a reply of its own, and the two replies are the first messages to come back.
    EXPECT_NE(Read(client).Text.find("PING_SUCCESS"), std::string::npos);
    EXPECT_NE(Read(client).Text.find("PING_SUCCESS"), std::string::npos);
}

TEST_F(WebSocketClientTest, FragmentedSend_ArrivesAsOneMessage) {
    WebSocketClient client;
    Connect(client);
    // Passing false leaves the message open, so the hub must report nothing until the second send
    // completes it.
    auto first = client.SendAsync("hello ", false);
    auto second = client.SendAsync("world", true);
    ASSERT_TRUE(Until([&] { return _hub.Received().size() == 1; }));
    EXPECT_EQ(_hub.Received()[0], "hello world");
    EXPECT_TRUE(first.Result().Ok());
    EXPECT_TRUE(second.Result().Ok());
}

TEST_F(WebSocketClientTest, ConnectFailures_ComeBackAsValues) {
    // The certificate names the loopback address, but the client is given nothing that would make
    // it trust the issuer.
    const auto certificate = TestCertificate::Create("IP:127.0.0.1");
    HttpServer secure(Loop().Io());
    secure.UseTls(certificate.ServerContext());
    std::string error;
    ASSERT_TRUE(secure.Start(0, error)) << error;
    HttpServer closed(Loop().Io());
    ASSERT_TRUE(closed.Start(0, error)) << error;
    // Started and then stopped, this server leaves a well-formed loopback address on which nobody
    // listens any more.
    const std::string closedUrl = closed.BaseUrl("ws") + "/socket";
    closed.Stop();
    _server.Route("/hang", [](const ServerRequest&) {
        auto reply = ServerReply::Json("{}");
        // The delay far exceeds the 0.3 second limit of the case using this route, so the timeout
        // comes before any reply.
        reply.DelaySeconds = 30;
        return reply;
    });

    struct Case {
        std::string Name;
        std::string Url;
        // The limit covers the handshake as well as the connect: on /hang the server is listening,
        // yet the case must end in Timeout.
        double ConnectTimeout;
        WebSocketError Error;
    };
    // Plain ws is accepted for the loopback server but refused for another host. Names under
    // .invalid never resolve, so getting UnsupportedScheme and not ConnectFailed shows that the
    // address is judged before any connection is tried.
    const std::vector<Case> cases = {
        {"not an address", "socket please", 15, WebSocketError::InvalidUrl},
        {"http scheme", _server.BaseUrl() + "/socket", 15, WebSocketError::UnsupportedScheme},
        {"plain ws off loopback", "ws://example.invalid/socket", 15, WebSocketError::UnsupportedScheme},
        {"nobody listening", closedUrl, 15, WebSocketError::ConnectFailed},
        {"no socket on that path", _server.BaseUrl("ws") + "/nothing", 15, WebSocketError::HandshakeFailed},
        {"untrusted certificate", secure.BaseUrl("wss") + "/socket", 15, WebSocketError::TlsFailed},
        {"handshake never answered", _server.BaseUrl("ws") + "/hang", 0.3, WebSocketError::Timeout},
    };
    for (const auto& c : cases) {
        WebSocketClient client;
        client.Options().ConnectTimeoutSeconds = c.ConnectTimeout;
        auto task = client.ConnectAsync(c.Url);
        ASSERT_TRUE(Finish(task)) << c.Name;
        // The task must succeed even though the connect did not; the failure is in its result.
        ASSERT_TRUE(task.IsSucceeded()) << c.Name;
        EXPECT_EQ(task.Result().Error, c.Error) << c.Name << ": " << task.Result().Message;
        EXPECT_NE(client.State(), WebSocketState::Open) << c.Name;
        EXPECT_NE(client.State(), WebSocketState::Connecting) << c.Name;
    }
}

TEST_F(WebSocketClientTest, CancelWhileConnecting_EndsCanceledAndAborted) {
    _server.Route("/hang", [](const ServerRequest&) {
        auto reply = ServerReply::Json("{}");
        reply.DelaySeconds = 30;
        return reply;
    });
    WebSocketClient client;
    CancellationTokenSource source;
    auto task = client.ConnectAsync(_server.BaseUrl("ws") + "/hang", source.Token());
    // Once the server has counted the request, the cancel is sure to land in the handshake stage.
    ASSERT_TRUE(Until([&] { return _server.RequestCount() == 1; }));
    source.Cancel();
    ASSERT_TRUE(Finish(task, 2000));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
    // The server must notice the connection going away while its delayed reply is still
    // outstanding.
    EXPECT_TRUE(Until([&] { return _server.ClosedWhileWaiting() == 1; }));
}

TEST_F(WebSocketClientTest, CanceledReceive_LeavesTheConnectionOpen) {
    WebSocketClient client;
    Connect(client);
    CancellationTokenSource source;
    auto pending = ReadMessage(client, source.Token());
    // Gives the receive time to start waiting, so the cancel meets a read in progress.
    Loop().StepFrames(3);
    EXPECT_TRUE(pending.IsPending());
    source.Cancel();
    EXPECT_TRUE(pending.IsPending()) << "the awaiter resumes in a later update phase, not inside Cancel";
    ASSERT_TRUE(Finish(pending, 2000));
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_EQ(client.State(), WebSocketState::Open);
    // A canceled receive must not swallow what comes next: a message pushed afterwards is still
    // read whole.
    _hub.Push("after");
    EXPECT_EQ(Read(client).Text, "after");
}

TEST_F(WebSocketClientTest, Dispose_DropsWithoutHandshakeAndEndsPendingReceive) {
    WebSocketClient client;
    Connect(client);
    auto pending = ReadMessage(client);
    Loop().StepFrames(2);
    client.Dispose();
    // Dispose sets the state before it returns; no loop step is needed.
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    ASSERT_TRUE(Finish(pending, 2000));
    // Unlike a token's cancellation, disposal ends the read with an error value, so the task still
    // has a result to read.
    EXPECT_EQ(pending.Result().Last.Error, WebSocketError::Disposed);
    EXPECT_TRUE(Until([&] { return _hub.OpenCount() == 0; }));
    auto send = client.SendAsync("nobody there");
    // The result is read without waiting, so a send on a disposed client must complete at once.
    EXPECT_EQ(send.Result().Error, WebSocketError::InvalidState);
}

// Awaits a connect through a client only this task holds, as a socket handler's opening does; `freed`
// is set once the task's frame, and with it the client, is gone.
Task<> ConnectHeld(std::shared_ptr<WebSocketClient> client, std::string url, std::shared_ptr<bool> freed) {
    struct Mark {
        std::shared_ptr<bool> Flag;
        // The destructor runs whether the body finishes or the suspended frame is destroyed, so
        // the flag is set either way.
        ~Mark() { *Flag = true; }
    } mark{std::move(freed)};
    co_await client->ConnectAsync(std::move(url));
}

// The client quits while a socket is still opening: the loop ends without polling again, so the io_context
// drops the unfinished connect. Everything it held is freed (the sanitizer build reports any leak) and the
// waiting task ends, whichever stage the connect had reached and whether the client went first or only
// the waiting task still held it.
TEST(WebSocketClientQuitTest, LoopEndingMidConnect_FreesTheConnection) {
    struct Case {
        std::string Name;
        // True waits until the server has the request; false ends the loop right after the connect
        // is issued.
        bool Accepted;
        bool HeldByTheTask;
    };
    const std::vector<Case> cases = {
        {"handshake sent, client gone", true, false},
        {"handshake sent, client held by the task", true, true},
        {"connect issued, client gone", false, false},
        {"connect issued, client held by the task", false, true},
    };
    for (const auto& c : cases) {
        // The task and the flag live outside the inner block, so they can be checked after the
        // loop is destroyed.
        Task<WebSocketResult> task;
        auto freed = std::make_shared<bool>(false);
        {
            TestLoop loop;
            loop.Loop().SetIoWait(std::chrono::microseconds(500));
            HttpServer server(loop.Io());
            std::string error;
            ASSERT_TRUE(server.Start(0, error)) << error;
            server.Route("/hang", [](const ServerRequest&) {
                auto reply = ServerReply::Json("{}");
                reply.DelaySeconds = 30;
                return reply;
            });
            const std::string url = server.BaseUrl("ws") + "/hang";
            // Declared last, so it is destroyed first: where the test owns the client, it goes
            // before the server and the loop. Where the task holds the client, this stays empty.
            std::optional<WebSocketClient> client;
            if (c.HeldByTheTask) {
                // Nobody keeps the task: its frame goes as soon as it ends, as a forgotten opening's does.
                ConnectHeld(std::make_shared<WebSocketClient>(), url, freed).Forget();
            } else {
                client.emplace();
                task = client->ConnectAsync(url);
                ASSERT_TRUE(task.IsPending()) << c.Name;
            }
            if (c.Accepted) {
                ASSERT_TRUE(loop.RunUntil([&] { return server.RequestCount() == 1; })) << c.Name;
            }
            // The opening must still be unfinished here, or the block's end would not test an
            // interrupted connect.
            EXPECT_FALSE(*freed) << c.Name;
        }
        if (c.HeldByTheTask) {
            EXPECT_TRUE(*freed) << c.Name;
        } else {
            // Only the end of waiting is required; whether the task was canceled or holds an error
            // is left open.
            EXPECT_FALSE(task.IsPending()) << c.Name;
        }
    }
}

}  // namespace
}  // namespace VMR::Tests
