/*
 * Checks when an HTTP connection is kept, reused, replaced or closed, mostly by comparing how many
 * connections a server accepted with how many requests it saw. Clients on one io_context draw on
 * the same pool, so tests first send a plain request to leave an idle connection there. They then
 * disturb it, by closing it, swapping its socket or delaying an answer, and look at where the next
 * request goes and how often its handler ran. Further tests cover the limit per origin, idle
 * times, TLS session resumption and the settings record.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/loop/TestLoop.h"
#include "platform/net/HttpConnectionPool.h"
#include "platform/net/HttpConnections.h"
#include "standin/HttpServer.h"
#include "support/NetTest.h"
#include "support/TempDirectory.h"
#include "support/TestCertificate.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
using Standin::HttpServer;
using Standin::ServerReply;
using Standin::ServerRequest;

// Fixture whose server and client share the base class's loop, and with it one connection pool.
// The base outlives both members.
class HttpConnectionPoolTest : public NetTest {
protected:
    HttpConnectionPoolTest() : _server(Loop().Io()) {
        std::string error;
        EXPECT_TRUE(_server.Start(0, error)) << error;
        _server.Route("/ok", [](const ServerRequest&) { return ServerReply::Text("ok"); });
    }
    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }

    // Uses EXPECT because ASSERT can't be used in a function that returns a value. A task that did
    // not succeed gives an empty response, so the caller's check fails without Result being read
    // from an unfinished task.
    HttpResponse Get(HttpClient& client, const std::string& url) {
        auto task = client.SendAsync(HttpRequest::Get(url));
        EXPECT_TRUE(Finish(task)) << url;
        return task.IsSucceeded() ? task.Result() : HttpResponse{};
    }

    HttpServer _server;
    HttpClient _client;
};

TEST_F(HttpConnectionPoolTest, SequentialRequests_ShareOneConnectionAcrossClients) {
    HttpClient other;
    for (int i = 0; i < 5; ++i) {
        // Requests 0, 2 and 4 go through one client, 1 and 3 through the other. A single accepted
        // connection shows that the pool belongs to the io_context and not to a client.
        EXPECT_EQ(Get(i % 2 ? other : _client, Url("/ok")).Body, "ok") << i;
    }
    EXPECT_EQ(_server.AcceptedConnections(), 1u);
    EXPECT_EQ(_server.RequestCount(), 5u);
}

TEST_F(HttpConnectionPoolTest, AnswersThatEndTheConnection_AreNotReused) {
    struct Case {
        std::string Name;
        std::function<void(ServerReply&)> Shape;
        // Has a default so that only the case about an unread body needs to set it.
        size_t MaxResponseBytes = HttpRequest::DefaultMaxResponseBytes;
    };
    // In the last case the limit of 10 leaves most of a 1000-byte body unread. Reusing that
    // connection would make the next answer start in the middle of the old one.
    const std::vector<Case> cases = {
        {"Connection: close", [](ServerReply& r) { r.AnnounceClose = true; }},
        {"HTTP/1.0 answer", [](ServerReply& r) { r.Version = 10; }},
        {"body not read to its end", [](ServerReply& r) { r.Body = std::string(1000, 'x'); }, 10},
    };
    for (const auto& c : cases) {
        // A server of its own gives each case a new origin, with no idle connection from earlier
        // cases and with counts that start at zero.
        HttpServer server(Loop().Io());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        server.Route("/special", [&](const ServerRequest&) {
            auto reply = ServerReply::Text("special");
            c.Shape(reply);
            return reply;
        });
        server.Route("/ok", [](const ServerRequest&) { return ServerReply::Text("ok"); });
        auto first = HttpRequest::Get(server.BaseUrl() + "/special");
        first.MaxResponseBytes = c.MaxResponseBytes;
        auto task = _client.SendAsync(first);
        ASSERT_TRUE(Finish(task)) << c.Name;
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok") << c.Name;
        // One connection for "/special" and a second for "/ok"; a count of 1 would mean the first
        // had been reused.
        EXPECT_EQ(server.AcceptedConnections(), 2u) << c.Name;
    }
}

TEST_F(HttpConnectionPoolTest, ServerClosedTheIdleConnection_NextRequestGoesOnceOnANewOne) {
    size_t posts = 0;
    _server.Route("/mutate", [&](const ServerRequest&) {
        ++posts;
        return ServerReply::Json(R"({"done":true})");
    });
    // Leaves an idle connection in the pool for the server to close.
    EXPECT_EQ(Get(_client, Url("/ok")).Body, "ok");
    _server.CloseConnections();
    ASSERT_TRUE(Until([&] { return _server.OpenConnections() == 0; }));

    // A POST is not repeated once the server may have acted on it, so it must reach the new
    // connection on its first real send.
    auto task = _client.SendAsync(HttpRequest::Post(Url("/mutate"), "{}", "application/json"));
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.Result().IsSuccessStatus()) << task.Result().ErrorMessage;
    EXPECT_EQ(posts, 1u);
    EXPECT_EQ(_server.AcceptedConnections(), 2u);
}

TEST_F(HttpConnectionPoolTest, ServerClosesAfterReadingAMutation_FailsAndSendsItOnce) {
    size_t posts = 0;
    _server.Route("/mutate", [&](const ServerRequest&) {
        ++posts;
        return ServerReply::Dropped();
    });
    // The mutation goes on a connection that has served before, where a resend would be tempting.
    EXPECT_EQ(Get(_client, Url("/ok")).Body, "ok");
    auto task = _client.SendAsync(HttpRequest::Post(Url("/mutate"), "{}", "application/json"));
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().Error, HttpError::ReceiveFailed) << task.Result().ErrorMessage;
    // Lets further frames pass so that a late second send would show up in the count.
    Loop().StepFrames(20);
    EXPECT_EQ(posts, 1u);
}

// A request whose answer stays in memory goes straight onto the idle connection; every rule of a full
// exchange still holds there.
TEST_F(HttpConnectionPoolTest, PostsOnAReusedConnection_KeepTheRulesOfAFullExchange) {
    // Shape changes the server's reply and Limit the request. Error is empty both for a normal
    // answer and for the canceled case, which CancelWhileWaiting tells apart. Reused says whether
    // the following request may take the same connection.
    struct Case {
        std::string Name;
        std::function<void(ServerReply&)> Shape;
        std::function<void(HttpRequest&)> Limit;
        bool CancelWhileWaiting = false;
        std::optional<HttpError> Error;
        bool Reused = true;
    };
    const std::vector<Case> cases = {
        {"answer", [](ServerReply&) {}, [](HttpRequest&) {}, false, std::nullopt, true},
        {"Connection: close", [](ServerReply& r) { r.AnnounceClose = true; }, [](HttpRequest&) {}, false, std::nullopt, false},
        {"body over the limit", [](ServerReply& r) { r.Body = std::string(1000, 'x'); },
         [](HttpRequest& q) { q.MaxResponseBytes = 10; }, false, HttpError::ResponseTooLarge, false},
        {"time limit", [](ServerReply& r) { r.DelaySeconds = 10; }, [](HttpRequest& q) { q.TimeoutSeconds = 0.2; }, false,
         HttpError::Timeout, false},
        {"canceled", [](ServerReply& r) { r.DelaySeconds = 30; }, [](HttpRequest&) {}, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        HttpServer server(Loop().Io());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        server.Route("/ok", [](const ServerRequest&) { return ServerReply::Json(R"({"ok":true})"); });
        server.Route("/special", [&](const ServerRequest& request) {
            // Echoes the request's body, so the check on the answer also proves that the body
            // arrived whole over the reused connection.
            auto reply = ServerReply::Json(request.Body);
            c.Shape(reply);
            return reply;
        });
        auto post = [&](const std::string& path, CancellationToken token = {}) {
            auto request = HttpRequest::Post(server.BaseUrl() + path, R"({"n":1})", "application/json");
            // The limit applies to the request under test alone; the warming request and the one
            // sent afterwards run without it.
            if (path == "/special") c.Limit(request);
            return _client.SendAsync(std::move(request), std::move(token));
        };
        // Puts a connection into the pool, so that the request under test starts on a reused one.
        auto warm = post("/ok");
        ASSERT_TRUE(Finish(warm)) << c.Name;

        CancellationTokenSource source;
        LoopStage stage = LoopStage::Idle;
        auto task = post("/special", source.Token());
        // Awaits the task as a caller would. Cancellation surfaces at the co_await as an
        // exception, which is caught so that the stage is recorded in that case too and this
        // coroutine ends normally.
        auto resumed = [&]() -> Task<> {
            try {
                (void)co_await task;
            } catch (const OperationCanceledException&) {
            }
            stage = PlayerLoop::Current().Stage();
        };
        auto awaiting = resumed();
        if (c.CancelWhileWaiting) {
            // The warming request was the first, so a count of 2 means that the one under test has
            // reached the server.
            ASSERT_TRUE(Until([&] { return server.RequestCount() == 2; })) << c.Name;
            source.Cancel();
        }
        ASSERT_TRUE(Finish(awaiting)) << c.Name;
        EXPECT_EQ(stage, LoopStage::Update) << c.Name;
        if (c.CancelWhileWaiting) {
            EXPECT_TRUE(task.IsCanceled()) << c.Name;
            EXPECT_TRUE(Until([&] { return server.ClosedWhileWaiting() == 1; })) << c.Name;
        } else if (c.Error) {
            EXPECT_EQ(task.Result().Error, *c.Error) << c.Name << ": " << task.Result().ErrorMessage;
        } else {
            EXPECT_EQ(task.Result().Body, R"({"n":1})") << c.Name;
            EXPECT_EQ(task.Result().FinalUrl, server.BaseUrl() + "/special") << c.Name;
        }

        // A follow-up request reveals what became of the connection. After a timeout, a
        // cancellation or an oversized body the old one must be gone, so the server has accepted
        // 2; after a plain answer it is still 1.
        auto next = post("/ok");
        ASSERT_TRUE(Finish(next)) << c.Name;
        EXPECT_EQ(next.Result().Body, R"({"ok":true})") << c.Name;
        EXPECT_EQ(server.AcceptedConnections(), c.Reused ? 1u : 2u) << c.Name;
    }
}

// A peer of the test's own that takes over the pool's idle connection to a server: the connection is
// moved onto a socket to this peer, which answers nothing and reads only when the test says so. The
// connection still looks open and quiet to the pool, so the next request goes onto it.
class TakenOverConnection {
public:
    // A receive buffer of 0 keeps the system's default size. The io_context is held by reference
    // and must outlive this object.
    explicit TakenOverConnection(boost::asio::io_context& io, int receiveBuffer = 0) : _io(io), _acceptor(io), _peer(io) {
        using boost::asio::ip::tcp;
        const tcp::endpoint loopback(boost::asio::ip::make_address("127.0.0.1"), 0);
        // Opened by hand, and not through the acceptor's one-step constructor, so that the buffer
        // size can be set before listening starts.
        _acceptor.open(loopback.protocol());
        // Inherited by the accepted socket: a small window keeps a large request from fitting at once.
        if (receiveBuffer > 0) _acceptor.set_option(boost::asio::socket_base::receive_buffer_size(receiveBuffer));
        _acceptor.bind(loopback);
        _acceptor.listen();
    }

    // With `shutSending`, the connection's own sending side is shut: its next write fails before a byte
    // of the request goes out.
    bool TakeOver(const std::string& origin, bool shutSending) {
        // The connection is taken out of the pool while its socket is exchanged, then handed back
        // for the same origin.
        auto& pool = HttpDetail::HttpConnectionPool::Of(_io);
        auto connection = pool.TakeIdle(origin);
        // Fails when the pool has no idle connection for this origin or when the connection isn't
        // a plain one. The caller asserts on the result, since the rest of its test would mean
        // nothing.
        if (!connection || !connection->Plain) return false;
        // Replacing the stream destroys the old one, which closes the real connection to the
        // server.
        connection->Plain.emplace(_io);
        // This blocking connect returns before accept is called: the system completes it through
        // the listening queue, so a single thread can play both ends.
        connection->Plain->socket().connect(_acceptor.local_endpoint());
        _acceptor.accept(_peer);
        // Shutting the sending side makes the next write fail locally, while the peer has closed
        // nothing that the pool could notice.
        if (shutSending) connection->Plain->socket().shutdown(boost::asio::socket_base::shutdown_send);
        pool.Release(std::move(connection), std::nullopt);
        return true;
    }
    // The bytes of the request that reached the peer so far.
    size_t Read() {
        // Reads just what has already arrived, so it doesn't block the loop's thread. The result
        // is the running total over all calls, not the bytes of this one.
        std::vector<char> chunk(64 * 1024);
        boost::system::error_code ec;
        while (_peer.available(ec) > 0 && !ec) _received += _peer.read_some(boost::asio::buffer(chunk), ec);
        return _received;
    }
    // Ends the connection with a reset, as a server that gives up on a request part way does.
    void Reset() {
        boost::system::error_code ec;
        // Lingering with a timeout of zero makes close send a reset in place of the normal end of
        // stream. Errors are dropped, as the peer may already be disconnected.
        _peer.set_option(boost::asio::socket_base::linger(true, 0), ec);
        _peer.close(ec);
    }

private:
    boost::asio::io_context& _io;
    boost::asio::ip::tcp::acceptor _acceptor;
    boost::asio::ip::tcp::socket _peer;
    size_t _received = 0;
};

// A plain page and a mutation that counts how often it ran.
struct MutationServer {
    explicit MutationServer(boost::asio::io_context& io) : Server(io) {}
    // Reports a failure without aborting and returns false, so callers must assert on the result.
    // The routes can be added after the start because the loop isn't run in between.
    bool Start() {
        std::string error;
        if (!Server.Start(0, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        Server.Route("/ok", [](const ServerRequest&) { return ServerReply::Text("ok"); });
        // The handler holds a pointer to this object, so the object must stay where it is while
        // the server can answer.
        Server.Route("/mutate", [this](const ServerRequest&) {
            ++Hits;
            return ServerReply::Json(R"({"done":true})");
        });
        return true;
    }

    HttpServer Server;
    size_t Hits = 0;
};

// One named way of sending a request, so that the same failure can be tried along the client's
// different paths. Each variant ignores the parameters it doesn't need.
struct ResendCase {
    std::string Name;
    std::function<Task<HttpResponse>(HttpClient&, const std::string& url, std::string body, const std::filesystem::path& file)>
        Send;
};

// Mutations answered in memory and saved to a file (which takes the full exchange), and a GET (which
// takes it too, as it may follow redirects).
std::vector<ResendCase> ResendCases(bool mutationsOnly) {
    std::vector<ResendCase> cases = {
        {"post answered in memory",
         [](HttpClient& client, const std::string& url, std::string body, const std::filesystem::path&) {
             return client.SendAsync(HttpRequest::Post(url, std::move(body), "application/json"));
         }},
        {"post saved to a file",
         [](HttpClient& client, const std::string& url, std::string body, const std::filesystem::path& file) {
             return client.DownloadAsync(HttpRequest::Post(url, std::move(body), "application/json"), file);
         }},
    };
    // A GET is safe to repeat, so it has no place in the test which demands that nothing is sent a
    // second time.
    if (!mutationsOnly) {
        cases.push_back({"get", [](HttpClient& client, const std::string& url, std::string, const std::filesystem::path&) {
                             return client.SendAsync(HttpRequest::Get(url));
                         }});
    }
    return cases;
}

TEST_F(HttpConnectionPoolTest, ReusedConnectionFailingBeforeAByteIsWritten_SendsTheRequestOnceOnANewConnection) {
    for (const auto& c : ResendCases(false)) {
        SCOPED_TRACE(c.Name);
        MutationServer mutations(Loop().Io());
        ASSERT_TRUE(mutations.Start());
        HttpServer& server = mutations.Server;
        const size_t& hits = mutations.Hits;
        // Leaves the idle connection that TakeOver needs.
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok");
        TakenOverConnection broken(Loop().Io());
        ASSERT_TRUE(broken.TakeOver(server.BaseUrl(), true));

        TempDirectory folder;
        auto task = c.Send(_client, server.BaseUrl() + "/mutate", R"({"n":1})", folder.Path() / "answer.json");
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.IsSucceeded());
        // Even a POST must succeed here. Not a byte of it left over the broken connection, so
        // sending it on a new one can't make the server act twice.
        EXPECT_TRUE(task.Result().IsSuccessStatus()) << task.Result().ErrorMessage;
        Loop().StepFrames(20);
        EXPECT_EQ(hits, 1u);
        EXPECT_EQ(server.AcceptedConnections(), 2u) << "the request went on a new connection";
        EXPECT_EQ(broken.Read(), 0u) << "nothing of it reached the broken connection";
    }
}

TEST_F(HttpConnectionPoolTest, ReusedConnectionFailingPartWayThroughAMutation_FailsWithoutSendingItAgain) {
    for (const auto& c : ResendCases(true)) {
        SCOPED_TRACE(c.Name);
        MutationServer mutations(Loop().Io());
        ASSERT_TRUE(mutations.Start());
        HttpServer& server = mutations.Server;
        const size_t& hits = mutations.Hits;
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok");
        // The small receive buffer, together with the large body below, keeps the request from
        // disappearing into socket buffers before the reset.
        TakenOverConnection broken(Loop().Io(), 4096);
        ASSERT_TRUE(broken.TakeOver(server.BaseUrl(), false));

        // Far more than the socket buffers hold: the write is still going when the peer resets.
        TempDirectory folder;
        // 16u << 20 is 16777216 bytes, or 16 MiB.
        auto task = c.Send(_client, server.BaseUrl() + "/mutate", std::string(16u << 20, 'x'), folder.Path() / "answer.json");
        // The condition also drains the peer's socket. As soon as it has read anything, part of
        // the request is known to have gone out.
        ASSERT_TRUE(Until([&] { return broken.Read() > 0; }));
        broken.Reset();
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.IsSucceeded());
        // The error is SendFailed and not ReceiveFailed, because the connection breaks while the
        // request is still being written.
        EXPECT_EQ(task.Result().Error, HttpError::SendFailed) << task.Result().ErrorMessage;
        Loop().StepFrames(20);
        EXPECT_EQ(hits, 0u) << "a request of which part went out was sent again";
        // Counts the warming connection alone: the replaced socket leads to the test's own peer,
        // and no new connection may follow.
        EXPECT_EQ(server.AcceptedConnections(), 1u);
    }
}

// Answers wait until the test releases them, so how many are on the wire at once never depends on
// how fast the machine is.
class ParallelPoolTest : public HttpConnectionPoolTest {
protected:
    ParallelPoolTest() {
        _server.Route("/held", [this](const ServerRequest&) {
            auto reply = ServerReply::Text("held");
            reply.HoldUntilReleased = true;
            ++_onWire;
            // Keeps the highest number of answers held at the same moment, which the tests compare
            // with the connection limit.
            _mostOnWire = std::max(_mostOnWire, _onWire);
            // A shared pointer runs its deleter even when it holds null, so it serves here as a
            // callback: the count drops when the last copy of the reply's Hold goes away, whether
            // the answer was sent or the connection closed.
            reply.Hold = std::shared_ptr<void>(nullptr, [this](void*) { --_onWire; });
            return reply;
        });
    }
    // True for tasks that ended in any way, including failure and cancellation, so callers still
    // check each result.
    static bool AllDone(const std::vector<Task<HttpResponse>>& tasks) {
        return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.IsCompleted(); });
    }
    // Releases held answers until every task has ended.
    bool FinishAll(const std::vector<Task<HttpResponse>>& tasks) {
        // Releasing once wouldn't do. When six held answers go out, a seventh request takes a
        // freed connection and is held in its turn until a later pass releases it.
        return Until([&] {
            _server.ReleaseHeldAnswers();
            return AllDone(tasks);
        });
    }
    int _onWire = 0;
    int _mostOnWire = 0;
};

TEST_F(ParallelPoolTest, SevenParallelRequests_UseAtMostSixConnections_TheSeventhWaitsItsTurn) {
    std::vector<Task<HttpResponse>> tasks;
    for (int i = 0; i < 7; ++i) tasks.push_back(_client.SendAsync(HttpRequest::Get(Url("/held"))));
    // Waits until the limit is reached; from here on, nothing moves until the test releases an
    // answer.
    ASSERT_TRUE(Until([&] { return _server.HeldAnswers() == 6; }));
    // However long the six take, the seventh is not sent beside them.
    Loop().StepFrames(30);
    EXPECT_EQ(_server.RequestCount(), 6u);
    EXPECT_FALSE(tasks[6].IsCompleted());

    ASSERT_TRUE(FinishAll(tasks));
    for (auto& task : tasks) EXPECT_EQ(task.Result().Body, "held");
    EXPECT_EQ(_server.RequestCount(), 7u);
    // Seven requests over six connections: the last one went out on a connection that an earlier
    // one had given back.
    EXPECT_EQ(_server.AcceptedConnections(), 6u);
    EXPECT_EQ(_mostOnWire, 6);
}

// A download shares the pool: its cancellation closes its own connection and no other.
TEST_F(ParallelPoolTest, CanceledDownload_ClosesOnlyItsConnection_AndTheWaitingOneTakesItsPlace) {
    TempDirectory folder;
    const auto file = folder.Path() / "media.bin";
    CancellationTokenSource source;
    std::vector<Task<HttpResponse>> tasks;
    // Sent first, so the download occupies one of the six connections. With the six requests after
    // it there are seven in all, and the last has to wait.
    tasks.push_back(_client.DownloadAsync(HttpRequest::Get(Url("/held")), file, nullptr, source.Token()));
    for (int i = 0; i < 6; ++i) tasks.push_back(_client.SendAsync(HttpRequest::Get(Url("/held"))));
    ASSERT_TRUE(Until([&] { return _server.HeldAnswers() == 6; }));
    source.Cancel();
    // Both conditions together show the handover: the canceled connection is closed, and the
    // waiting request has brought the held answers back to six.
    ASSERT_TRUE(Until([&] { return _server.ClosedWhileWaiting() == 1 && _server.HeldAnswers() == 6; }));
    // The place that came free is filled by a new connection, since the canceled one can't be
    // reused: six at first plus one.
    EXPECT_EQ(_server.AcceptedConnections(), 7u);

    ASSERT_TRUE(FinishAll(tasks));
    EXPECT_TRUE(tasks[0].IsCanceled());
    EXPECT_FALSE(std::filesystem::exists(file));
    for (size_t i = 1; i < tasks.size(); ++i) EXPECT_EQ(tasks[i].Result().Body, "held") << i;
    // Still 1 at the end, so the cancellation closed no connection besides its own.
    EXPECT_EQ(_server.ClosedWhileWaiting(), 1u);
}

// The server took the request and closed the connection before any byte of its answer: what it does when
// it closes a connection as idle just as the request arrives. A request that is safe to repeat goes once
// more, on a new connection; one the server may have acted on is the caller's failure.
TEST_F(HttpConnectionPoolTest, ReusedConnectionEndingBeforeAnyByteOfTheAnswer_RepeatsOnlyRepeatableRequestsOnce) {
    // Drops is how many answers in a row the server withholds, and Hits how often the handler
    // should have run by the end.
    struct Case {
        std::string Name;
        std::string Method;
        int Drops;
        bool Succeeds;
        size_t Hits;
    };
    const std::vector<Case> cases = {
        {"GET", "GET", 1, true, 2},
        {"DELETE (straight onto the idle connection)", "DELETE", 1, true, 2},
        {"GET dropped on the new connection too: no third try", "GET", 100, false, 2},
        {"POST", "POST", 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HttpServer server(Loop().Io());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        server.Route("/ok", [](const ServerRequest&) { return ServerReply::Text("ok"); });
        size_t hits = 0;
        // A copy, because the handler counts it down while the case itself is constant.
        int drops = c.Drops;
        server.Route("/flaky", [&](const ServerRequest&) {
            ++hits;
            // With Drops at 1, the first request sees 1 > 0 and is dropped, and the second sees 0
            // and is answered. With 100 both tries are dropped, and a third would push the hits
            // beyond 2.
            return drops-- > 0 ? ServerReply::Dropped() : ServerReply::Text("flaky");
        });
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok");
        auto request = HttpRequest::Get(server.BaseUrl() + "/flaky");
        request.Method = c.Method;
        auto task = _client.SendAsync(request);
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.IsSucceeded());
        if (c.Succeeds) {
            EXPECT_EQ(task.Result().Body, "flaky") << task.Result().ErrorMessage;
        } else {
            EXPECT_EQ(task.Result().Error, HttpError::ReceiveFailed) << task.Result().ErrorMessage;
        }
        Loop().StepFrames(20);
        EXPECT_EQ(hits, c.Hits);
        // The counts agree because the first connection carries both "/ok" and the first try, and
        // a repeat adds one hit and one connection. For the POST both stay at 1.
        EXPECT_EQ(server.AcceptedConnections(), c.Hits) << "the second try takes a new connection";
    }
}

// A server that closes idle connections (a few seconds, here on the loop's clock) while the client would
// keep them longer: requests sent afterwards, more than the pool's limit at once, find every pooled
// connection closed. None waits on a dead one; each reaches the server once.
TEST_F(ParallelPoolTest, ServerClosedEveryIdleConnection_LaterRequestsAllComplete_EachReachingTheServerOnce) {
    // The client's idle time is set far above the server's 2 seconds, so it is the server that
    // closes the connections.
    HttpConnections::SetIdleSeconds(Loop().Io(), 600);
    _server.SetIdleClose(2.0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Task<HttpResponse>> warm;
        // Sends as many requests as the pool allows at once, so that the pool is full of
        // connections when they go idle.
        for (int i = 0; i < HttpDetail::HttpConnectionPool::MaxPerOrigin; ++i)
            warm.push_back(_client.SendAsync(HttpRequest::Get(Url("/held"))));
        ASSERT_TRUE(FinishAll(warm));
        // The server's counters run on through the rounds, so each round compares differences and
        // not totals.
        const size_t closedBefore = _server.IdleClosed();
        ASSERT_TRUE(Until([&] { return _server.OpenConnections() == 0; }));
        EXPECT_EQ(_server.IdleClosed() - closedBefore, 6u);

        const size_t requestsBefore = _server.RequestCount();
        std::vector<Task<HttpResponse>> later;
        // Twenty requests compete for six places, with POSTs at even and GETs at odd positions. A
        // POST whose answer was lost would not be repeated, so its success shows that it wasn't
        // spent on a closed connection.
        for (int i = 0; i < 20; ++i) {
            later.push_back(_client.SendAsync(i % 2 ? HttpRequest::Get(Url("/ok"))
                                                    : HttpRequest::Post(Url("/ok"), "{}", "application/json")));
        }
        ASSERT_TRUE(Until([&] { return AllDone(later); }));
        for (auto& task : later) EXPECT_EQ(task.Result().Body, "ok") << task.Result().ErrorMessage;
        EXPECT_EQ(_server.RequestCount() - requestsBefore, 20u);
    }
}

TEST_F(HttpConnectionPoolTest, IdleConnection_IsClosedAfterTheIdleTimeOrTheServersShorterOne) {
    struct Case {
        std::string Name;
        double IdleSeconds;
        // The value of the Keep-Alive header that the server sends; empty means that it sends
        // none.
        std::string KeepAlive;
    };
    // The shorter time decides. In the second case the client would wait 60 seconds, but the
    // server's timeout of 0.1 closes the connection first.
    const std::vector<Case> cases = {
        {"client's idle time", 0.1, ""},
        {"server's keep-alive time", 60, "timeout=0.1, max=100"},
    };
    for (const auto& c : cases) {
        HttpServer server(Loop().Io());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        server.Route("/ok", [&](const ServerRequest&) {
            auto reply = ServerReply::Text("ok");
            if (!c.KeepAlive.empty()) reply.Headers.Set("Keep-Alive", c.KeepAlive);
            return reply;
        });
        // The idle time is kept per io_context and not per client or server, so each case sets its
        // own before sending.
        HttpConnections::SetIdleSeconds(Loop().Io(), c.IdleSeconds);
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok") << c.Name;
        // The connection is still open after the answer, so its closing below comes from the idle
        // time and not from the end of the exchange.
        EXPECT_EQ(server.OpenConnections(), 1u) << c.Name;
        EXPECT_TRUE(Until([&] { return server.OpenConnections() == 0; })) << c.Name;
        EXPECT_EQ(Get(_client, server.BaseUrl() + "/ok").Body, "ok") << c.Name;
        EXPECT_EQ(server.AcceptedConnections(), 2u) << c.Name;
    }
}

TEST_F(HttpConnectionPoolTest, Https_ResumesTheSessionOnANewConnectionAndStillChecksTheName) {
    const auto certificate = TestCertificate::Create("IP:127.0.0.1");
    HttpServer secure(Loop().Io());
    secure.UseTls(certificate.ServerContext());
    secure.SetAcceptDelay(0.03);
    secure.SetHandshakeDelay(0.03);
    secure.Route("/hello", [](const ServerRequest&) { return ServerReply::Text("hello"); });
    std::string error;
    ASSERT_TRUE(secure.Start(0, error)) << error;
    TlsClientOptions options;
    options.ExtraAuthoritiesPem.push_back(certificate.CertificatePem);
    HttpClient client(options);
    // Short enough that the connection closes during the test, which forces a second handshake on
    // a new one.
    HttpConnections::SetIdleSeconds(Loop().Io(), 0.2);
    const std::string url = secure.BaseUrl("https") + "/hello";

    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(client, url).Body, "hello") << i;
    // Posts, whose answers stay in memory, take the same connection.
    for (int i = 0; i < 2; ++i) {
        auto post = client.SendAsync(HttpRequest::Post(url, "{}", "application/json"));
        ASSERT_TRUE(Finish(post)) << i;
        EXPECT_EQ(post.Result().Body, "hello") << i;
    }
    // Three GETs and two POSTs went over a single connection, so there has been one handshake up
    // to here.
    EXPECT_EQ(secure.AcceptedConnections(), 1u);
    ASSERT_TRUE(Until([&] { return secure.OpenConnections() == 0; }));
    EXPECT_EQ(Get(client, url).Body, "hello");
    EXPECT_EQ(secure.AcceptedConnections(), 2u);
    // Two connections, but one full handshake: the second resumed the session saved from the
    // first.
    EXPECT_EQ(secure.FullHandshakes(), 1u);
    EXPECT_EQ(secure.ResumedHandshakes(), 1u);

    // A client that does not trust the certificate gets no session of the one that does.
    HttpClient untrusting;
    // This client runs on the same io_context as the trusting one and asks for the same address.
    // TlsFailed shows that what the pool keeps is not shared between clients with different trust
    // settings.
    const auto refused = Get(untrusting, url);
    EXPECT_EQ(refused.Error, HttpError::TlsFailed) << refused.ErrorMessage;
}

TEST(HttpConnectionsRecordTest, IdleTime_IsReadFromTheDataFolderAndBadRecordsKeepTheDefault) {
    struct Case {
        std::string Name;
        // No value means that no file is written at all, which differs from a file with bad
        // content.
        std::optional<std::string> Text;
        bool Accepted;
        double IdleSeconds;
    };
    // A missing record is accepted and gives 20, while a bad one is reported as not accepted and
    // also leaves 20. Zero is a valid setting, not an error.
    const std::vector<Case> cases = {
        {"no record", std::nullopt, true, 20},
        {"a time", R"({"IdleSeconds": 5.5})", true, 5.5},
        {"zero: no reuse", R"({"IdleSeconds": 0})", true, 0},
        {"negative", R"({"IdleSeconds": -1})", false, 20},
        {"text", R"({"IdleSeconds": "5"})", false, 20},
        {"no object", "[5]", false, 20},
        {"not JSON", "{IdleSeconds", false, 20},
    };
    for (const auto& c : cases) {
        // The setting belongs to the io_context, so a new loop keeps the 5.5 of one case from
        // leaking into the cases after it.
        TestLoop loop;
        TempDirectory folder;
        // The temporary stream is destroyed at the end of this statement, so the file is complete
        // before Configure reads it.
        if (c.Text) std::ofstream(folder.Path() / HttpConnections::RECORD_FILE) << *c.Text;
        EXPECT_EQ(HttpConnections::Configure(loop.Io(), folder.Path().string()), c.Accepted) << c.Name;
        EXPECT_DOUBLE_EQ(HttpConnections::IdleSeconds(loop.Io()), c.IdleSeconds) << c.Name;
    }
    TestLoop loop;
    // Runs the same check on the data folder in the source tree, so an edit there that is rejected
    // or changes the time from 20 fails the test.
    EXPECT_TRUE(HttpConnections::Configure(loop.Io(), ::VMR::Tests::SourceDir() + "/data"));
    EXPECT_DOUBLE_EQ(HttpConnections::IdleSeconds(loop.Io()), 20);
}

}  // namespace
}  // namespace VMR::Tests
