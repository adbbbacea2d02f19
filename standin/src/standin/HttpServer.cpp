/*
 * Runs a small HTTP/1.1 server as coroutines on one io_context: an accept loop starts a coroutine
 * per connection, which does the optional TLS handshake and then serves requests one after
 * another. Serve reads a request, lets Dispatch pick the handler, waits in Hold when the answer is
 * delayed, and sends it with Write. All of them share Impl without locks, so the public methods
 * belong on the thread that runs the io_context. Waits for a frame or for a release are timers set
 * to never expire, and cancel is what wakes them. Stop clears Running before it wakes the
 * sleepers, because they test that flag to know they must leave.
 */
#include "standin/HttpServer.h"
#include "standin/UpgradedSocket.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/url/parse.hpp>

#include <chrono>
#include <map>
#include <random>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/io/FileBytes.h"

namespace VMR::Standin {

namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
// Errors come back as the first element of a tuple instead of as exceptions, so each co_await
// below has to look at its error code or ignore it on purpose.
constexpr auto Awaitable = asio::as_tuple(asio::use_awaitable);
// 64 MiB. A larger request body makes the read fail, and Serve then closes the connection without
// an answer.
constexpr size_t BodyLimit = 64u * 1024u * 1024u;

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

// State of one connection that others may reach into. The connection's coroutine owns it, and
// Impl::Connections sees it only weakly. Close shuts the socket, which makes the coroutine's
// pending operation fail and so ends it. Timer points at a local of Hold and is set only while
// that call runs.
struct Connection {
    uint64_t Id = 0;
    std::function<void()> Close;
    asio::steady_timer* Timer = nullptr;
    // Waiting for the first byte of its next request since this time of the loop's clock.
    bool Idle = false;
    double IdleSince = 0.0;
};

// Everything the coroutines need. Each holds a shared_ptr to it, so it outlives the HttpServer
// object until the last of them has finished.
struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    explicit Impl(asio::io_context& io) : Io(io), Acceptor(io) {}

    asio::io_context& Io;
    tcp::acceptor Acceptor;
    std::shared_ptr<asio::ssl::context> Tls;
    bool Running = false;
    uint16_t Port = 0;
    std::map<std::string, Handler> Exact;
    std::map<std::string, Handler> Prefixes;
    std::map<std::string, SocketAcceptor> Sockets;
    std::function<void(const ServerRequest&)> Observer;
    // Weak, so an entry never keeps a connection alive. The connection's coroutine removes its own
    // entry as its last step.
    std::map<uint64_t, std::weak_ptr<Connection>> Connections;
    uint64_t NextConnection = 1;
    size_t Requests = 0;
    size_t ClosedWhileWaiting = 0;
    size_t Accepted = 0;
    size_t FullHandshakes = 0;
    size_t ResumedHandshakes = 0;
    double AcceptDelay = 0.0;
    double HandshakeDelay = 0.0;
    double IdleClose = 0.0;
    size_t IdleClosed = 0;
    double HoldMin = 0.0;
    double HoldMax = 0.0;
    std::mt19937 HoldRandom;
    bool HoldFromSignIn = false;
    bool SignedIn = false;

    asio::awaitable<void> Pause(double seconds) {
        if (seconds <= 0) co_return;
        asio::steady_timer timer(Io);
        timer.expires_after(Seconds(seconds));
        co_await timer.async_wait(Awaitable);
    }

    // Frame-counted delays: the loop's update hook wakes a timer once its frame has come.
    Platform::PlayerLoop* Loop = nullptr;
    // Means something only while Loop is set.
    Platform::PlayerLoop::HookId FrameHook = 0;
    int64_t Frames = 0;
    // The frame number at which a wait is due, and its timer. The timers are locals of suspended
    // coroutines, so an entry has to be gone before its coroutine leaves the scope of the timer.
    std::vector<std::pair<int64_t, asio::steady_timer*>> FrameWaiters;
    // Same lifetime rule as for FrameWaiters. Hold adds and removes the entries; releasing only
    // cancels the timers.
    std::vector<asio::steady_timer*> HeldUntilReleased;

    // Wakes the waits that are due. A wait of 3 frames begun at frame 10 is stored as 13: it stays
    // through frames 11 and 12 and is cancelled at 13. The cancelled coroutine resumes later from
    // the io_context, not inside this call, so the list is not changed under erase_if.
    void OnFrame() {
        ++Frames;
        std::erase_if(FrameWaiters, [this](const auto& waiter) {
            if (waiter.first > Frames) return false;
            waiter.second->cancel();
            return true;
        });
        if (IdleClose > 0) CloseIdle();
    }

    double Now() const { return Loop ? Loop->GetTime().RealtimeSinceStartup : 0.0; }

    // Closes plain connections that have waited too long between requests. Clearing Idle first
    // keeps a connection from being counted again on the next frame, before its coroutine has
    // noticed the closed socket. The map stays intact during the loop, as the entry is erased only
    // when that coroutine resumes.
    void CloseIdle() {
        const double now = Now();
        for (auto& [id, weak] : Connections) {
            auto connection = weak.lock();
            if (!connection || !connection->Idle || now - connection->IdleSince < IdleClose) continue;
            connection->Idle = false;
            ++IdleClosed;
            if (connection->Close) connection->Close();
        }
    }

    // An exact path wins, otherwise the longest prefix. With the prefixes "/" and "/api/", the
    // path "/api/x" first matches "/" with length 1 and then "/api/" with length 5, which is
    // returned. The >= lets an empty prefix, of length 0, serve as a catch-all. The pointer leads
    // into the maps; null means no route.
    const Handler* Find(const std::string& path) const {
        if (auto it = Exact.find(path); it != Exact.end()) return &it->second;
        const Handler* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [prefix, handler] : Prefixes) {
            if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLength) {
                best = &handler;
                bestLength = prefix.size();
            }
        }
        return best;
    }

    // A handler that throws a std::exception costs its client a 500, not the connection: the
    // exception stops here and Serve goes on with the next request.
    ServerReply Dispatch(const ServerRequest& request) {
        const Handler* handler = Find(request.Path);
        if (!handler) return ServerReply::NotFound();
        try {
            return (*handler)(request);
        } catch (const std::exception& e) {
            Platform::PlatformLog::Error(std::string("Standin | handler failed: ") + e.what());
            return ServerReply::Json(R"({"error":"internal"})", 500);
        }
    }

    asio::awaitable<void> AcceptLoop();
    template <class Stream>
    asio::awaitable<void> Serve(std::shared_ptr<Connection> connection, Stream& stream);
    template <class Stream>
    asio::awaitable<bool> Hold(Connection& connection, Stream& stream, const ServerReply& reply);
    template <class Stream>
    asio::awaitable<bool> Write(Stream& stream, const ServerReply& reply, bool keepAlive, unsigned version);
};

namespace {
// These two overloads let the templates below reach the TCP socket in the same way with and
// without TLS.
tcp::socket& LowestSocket(beast::tcp_stream& stream) { return stream.socket(); }
tcp::socket& LowestSocket(beast::ssl_stream<beast::tcp_stream>& stream) {
    return beast::get_lowest_layer(stream).socket();
}

// Path is percent-decoded while Query stays encoded: "/a%20b?x=1%2B2" gives "/a b" and "x=1%2B2".
// Routes are therefore matched against decoded paths. A target that is not in origin form, such as
// "*", becomes the path as it stands, with an empty query.
ServerRequest Convert(const http::request<http::string_body>& message, uint64_t connectionId) {
    ServerRequest request;
    request.Method = std::string(message.method_string());
    request.Target = std::string(message.target());
    if (auto parsed = boost::urls::parse_origin_form(request.Target)) {
        request.Path = std::string(parsed->path());
        request.Query = std::string(parsed->encoded_query());
    } else {
        request.Path = request.Target;
    }
    for (const auto& field : message) {
        request.Headers.Add(std::string(field.name_string()), std::string(field.value()));
    }
    request.Body = message.body();
    request.ConnectionId = connectionId;
    return request;
}
}  // namespace

asio::awaitable<void> HttpServer::Impl::AcceptLoop() {
    auto self = shared_from_this();
    while (Running) {
        auto [ec, socket] = co_await Acceptor.async_accept(Awaitable);
        // Tested before the error, since Stop closes the acceptor and so ends this wait with one.
        // An accept error while the server still runs is skipped and the loop accepts again.
        if (!Running) break;
        if (ec) continue;
        // Small socket pushes go out at once: tests on a manual clock would otherwise see the
        // acknowledgement delay of a second write as many frames.
        boost::system::error_code noDelayError;
        socket.set_option(tcp::no_delay(true), noDelayError);
        ++Accepted;
        auto connection = std::make_shared<Connection>();
        connection->Id = NextConnection++;
        // Registered before any delay or handshake, so Stop and CloseConnections also reach a
        // connection that is not being served yet.
        Connections[connection->Id] = connection;
        if (Tls) {
            auto stream = std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(socket), *Tls);
            // Holds the stream weakly: the coroutine below owns it, and once that has ended Close
            // does nothing.
            connection->Close = [weak = std::weak_ptr(stream)] {
                if (auto s = weak.lock()) {
                    boost::system::error_code ignored;
                    beast::get_lowest_layer(*s).socket().close(ignored);
                }
            };
            // The captures keep Impl, the connection and the stream alive for as long as the
            // coroutine runs. Each connection has its own, so a slow handshake or a held answer
            // does not stop others from being accepted.
            asio::co_spawn(
                Io,
                [self, connection, stream]() -> asio::awaitable<void> {
                    // Both delays add up: 0.05 and 0.1 seconds mean 0.15 seconds before the
                    // handshake starts.
                    co_await self->Pause(self->AcceptDelay + self->HandshakeDelay);
                    // The deadline covers the handshake alone. It is set after the pause, so the
                    // artificial delay does not use it up, and lifted afterwards, or it would cut
                    // off later reads on a connection kept open.
                    beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(15));
                    auto [handshakeError] = co_await stream->async_handshake(asio::ssl::stream_base::server, Awaitable);
                    beast::get_lowest_layer(*stream).expires_never();
                    if (!handshakeError) {
                        ++(SSL_session_reused(stream->native_handle()) ? self->ResumedHandshakes : self->FullHandshakes);
                    }
                    if (!handshakeError) co_await self->Serve(connection, *stream);
                    self->Connections.erase(connection->Id);
                },
                asio::detached);
        } else {
            auto stream = std::make_shared<beast::tcp_stream>(std::move(socket));
            connection->Close = [weak = std::weak_ptr(stream)] {
                if (auto s = weak.lock()) {
                    boost::system::error_code ignored;
                    s->socket().close(ignored);
                }
            };
            asio::co_spawn(
                Io,
                [self, connection, stream]() -> asio::awaitable<void> {
                    co_await self->Pause(self->AcceptDelay);
                    co_await self->Serve(connection, *stream);
                    self->Connections.erase(connection->Id);
                },
                asio::detached);
        }
    }
}

template <class Stream>
asio::awaitable<void> HttpServer::Impl::Serve(std::shared_ptr<Connection> connection, Stream& stream) {
    // Handles one request at a time until the client leaves, an answer ends the connection or the
    // server stops.
    auto self = shared_from_this();
    // Lives across requests because a read may take in the start of the next one; a buffer per
    // request would lose those bytes.
    beast::flat_buffer buffer;
    while (Running) {
        // Idle until the first byte of the next request: only then may the idle time close it. A TLS
        // stream may hold the next request already read off the socket, which a wait would not see.
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            // Bytes left in the buffer are a request that has already arrived. Waiting on the
            // socket would not see them, and the connection could be closed as idle.
            if (IdleClose > 0 && buffer.size() == 0) {
                connection->IdleSince = Now();
                connection->Idle = true;
                auto [waitError] = co_await LowestSocket(stream).async_wait(tcp::socket::wait_read, Awaitable);
                connection->Idle = false;
                if (waitError || !Running) break;
            }
        }
        // A parser takes one message only, so each turn needs a new one.
        http::request_parser<http::string_body> parser;
        parser.body_limit(BodyLimit);
        parser.header_limit(64 * 1024);
        auto [readError, readBytes] = co_await http::async_read(stream, buffer, parser, Awaitable);
        // A client that closes between two requests also ends up here; it is the usual way out of
        // the loop.
        if (readError || !Running) break;
        auto message = parser.release();
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            // An upgrade on a path without a socket route goes on below as an ordinary request.
            if (beast::websocket::is_upgrade(message)) {
                const std::string path = Convert(message, connection->Id).Path;
                if (auto it = Sockets.find(path); it != Sockets.end()) {
                    ++Requests;
                    // The socket hub owns the connection from here on.
                    connection->Close = nullptr;
                    UpgradedSocket upgrade(std::move(stream), std::move(message));
                    it->second(upgrade);
                    // Returns instead of breaking: the stream has been moved from, and the
                    // shutdown after the loop must not touch it.
                    co_return;
                }
            }
        }
        ServerRequest request = Convert(message, connection->Id);
        ++Requests;
        if (Observer) Observer(request);
        ServerReply reply = Dispatch(request);
        // Closes without writing a byte. The request has been counted and observed by then.
        if (reply.Drop) break;
        // Set before the test below, so the first request with this header is itself held. The
        // flag is shared by all connections and stays set.
        if (request.Headers.Contains("Authorization")) SignedIn = true;
        // The random hold applies only to a reply that brings no delay of its own. A HoldMax of 0
        // turns it off.
        if (HoldMax > 0 && (SignedIn || !HoldFromSignIn) && reply.DelaySeconds <= 0 && reply.DelayFrames <= 0 && !reply.HoldUntilReleased)
            reply.DelaySeconds = std::uniform_real_distribution<double>(HoldMin, HoldMax)(HoldRandom);
        if (reply.DelaySeconds > 0 || reply.DelayFrames > 0 || reply.HoldUntilReleased) {
            const bool clientStayed = co_await Hold(*connection, stream, reply);
            if (!clientStayed || !Running) break;
        }
        // Runs after the hold, so it works on the reply at the moment of sending, not when the
        // handler returned.
        if (reply.Prepare) reply.Prepare(reply);
        const bool keepAlive = message.keep_alive();
        const unsigned version = reply.Version ? *reply.Version : message.version();
        // AnnounceClose changes only the header that is sent; whether the loop goes on depends on
        // what the client asked for. Write also returns false for an answer cut short on purpose,
        // and leaving the loop then closes the connection.
        if (!co_await Write(stream, reply, keepAlive && !reply.AnnounceClose, version)) break;
        if (!keepAlive) break;
    }
    boost::system::error_code ignored;
    // Ending the send side first lets the client read what was already written, followed by an
    // orderly end of stream.
    LowestSocket(stream).shutdown(tcp::socket::shutdown_send, ignored);
    LowestSocket(stream).close(ignored);
}

// Waits out a delayed answer; false when the client closed the connection meanwhile.
template <class Stream>
asio::awaitable<bool> HttpServer::Impl::Hold(Connection& connection, Stream& stream, const ServerReply& reply) {
    using namespace asio::experimental::awaitable_operators;
    // HoldUntilReleased goes before frames, and frames before seconds. Without a frame loop a
    // delay in frames falls through to DelaySeconds, which ends at once when that is 0.
    auto self = shared_from_this();
    asio::steady_timer timer(Io);
    connection.Timer = &timer;
    if (reply.HoldUntilReleased) {
        timer.expires_at(asio::steady_timer::time_point::max());
        HeldUntilReleased.push_back(&timer);
    } else if (reply.DelayFrames > 0 && Loop) {
        timer.expires_at(asio::steady_timer::time_point::max());
        FrameWaiters.emplace_back(Frames + reply.DelayFrames, &timer);
    } else {
        timer.expires_after(Seconds(reply.DelaySeconds));
    }
    auto& socket = LowestSocket(stream);
    bool stayed = true;
    for (;;) {
        // Index 0 is the timer, whether it expired or was cancelled, because Awaitable turns a
        // cancel into a normal result. Index 1 means that the socket became readable: either new
        // data or the client's close.
        auto outcome = co_await (timer.async_wait(Awaitable) || socket.async_wait(tcp::socket::wait_read, Awaitable));
        if (outcome.index() == 0 || !Running) break;
        char byte = 0;
        boost::system::error_code ec;
        // Peeking leaves the byte in the socket for the next read. Zero bytes or an error means
        // the client has gone.
        const size_t peeked = socket.receive(asio::buffer(&byte, 1), tcp::socket::message_peek, ec);
        if (ec || peeked == 0) {
            stayed = false;
            ++ClosedWhileWaiting;
            break;
        }
        // A pipelined request: only the timer matters now.
        co_await timer.async_wait(Awaitable);
        break;
    }
    // The timer is destroyed on return, so no list may still point to it; OnFrame, Stop and
    // ReleaseHeldAnswers cancel through these pointers.
    std::erase_if(FrameWaiters, [&timer](const auto& waiter) { return waiter.second == &timer; });
    std::erase(HeldUntilReleased, &timer);
    connection.Timer = nullptr;
    co_return stayed;
}

template <class Stream>
asio::awaitable<bool> HttpServer::Impl::Write(Stream& stream, const ServerReply& reply, bool keepAlive,
                                              unsigned version) {
    auto self = shared_from_this();
    std::string body = reply.Body;
    if (reply.File) {
        // Nothing has been sent yet, so a file that cannot be read gives the client a closed
        // connection instead of a status.
        if (!Platform::ReadFileInto(*reply.File, body)) {
            co_return false;
        }
    }
    // The header goes out alone, with an empty body type, so that the body can follow in pieces
    // with pauses between them.
    http::response<http::empty_body> head{static_cast<http::status>(reply.Status), version};
    head.set(http::field::server, "vmr-standin");
    if (!reply.ContentType.empty()) head.set(http::field::content_type, reply.ContentType);
    // set replaces a field of the same name, so the reply's own headers override the two above.
    // Length and keep-alive are written last and override the reply's.
    for (const auto& [name, value] : reply.Headers.Entries()) head.set(name, value);
    // The full length, even when the body is cut: for 1000 bytes with CutAfterBytes 300 the client
    // is promised 1000, gets 300 and then sees the connection close.
    head.content_length(body.size());
    head.keep_alive(keepAlive);
    http::response_serializer<http::empty_body> serializer{head};
    auto [headError, headBytes] = co_await http::async_write_header(stream, serializer, Awaitable);
    if (headError) co_return false;
    // For an empty body this can be 0, which is harmless: sent is 0 too and the loop does not run.
    const size_t piece = reply.ChunkBytes > 0 ? reply.ChunkBytes : body.size();
    const size_t sent = reply.CutAfterBytes ? std::min(*reply.CutAfterBytes, body.size()) : body.size();
    asio::steady_timer pause(Io);
    // A body of 1000 bytes in chunks of 400 goes out as 400, 400 and 200, with a pause before the
    // second and the third.
    for (size_t offset = 0; offset < sent; offset += piece) {
        if (offset > 0 && reply.ChunkPauseFrames > 0 && Loop) {
            pause.expires_at(asio::steady_timer::time_point::max());
            FrameWaiters.emplace_back(Frames + reply.ChunkPauseFrames, &pause);
            co_await pause.async_wait(Awaitable);
            std::erase_if(FrameWaiters, [&pause](const auto& waiter) { return waiter.second == &pause; });
            if (!Running) co_return false;
        } else if (offset > 0 && reply.ChunkPauseSeconds > 0) {
            pause.expires_after(Seconds(reply.ChunkPauseSeconds));
            co_await pause.async_wait(Awaitable);
            if (!Running) co_return false;
        }
        const size_t length = std::min(piece, sent - offset);
        auto [bodyError, bodyBytes] = co_await asio::async_write(stream, asio::buffer(body.data() + offset, length), Awaitable);
        if (bodyError) co_return false;
    }
    // False after a cut, which tells Serve to close.
    co_return sent == body.size();
}

HttpServer::HttpServer(boost::asio::io_context& io) : _impl(std::make_shared<Impl>(io)) {}

// Only asks the coroutines to end. They finish, and release Impl, when the io_context next runs
// them.
HttpServer::~HttpServer() { Stop(); }

// Does nothing when already running, even for another port. Each step runs only if the one before
// succeeded, so the error names the first failure, and the acceptor is closed again to allow
// another try.
bool HttpServer::Start(uint16_t port, std::string& error) {
    if (_impl->Running) return true;
    boost::system::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    _impl->Acceptor.open(endpoint.protocol(), ec);
    if (!ec) _impl->Acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) _impl->Acceptor.bind(endpoint, ec);
    if (!ec) _impl->Acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
        boost::system::error_code ignored;
        _impl->Acceptor.close(ignored);
        return false;
    }
    // Read back from the socket, since port 0 lets the system choose.
    _impl->Port = _impl->Acceptor.local_endpoint().port();
    // Must be set before AcceptLoop is spawned, which leaves at once when it is false.
    _impl->Running = true;
    // Without a current frame loop the server still works, but delays in frames fall back to
    // seconds and idle connections are not closed.
    if (auto* loop = Platform::PlayerLoop::TryCurrent()) {
        _impl->Loop = loop;
        _impl->FrameHook = loop->AddHook(Platform::LoopStage::Update, Platform::PlayerLoop::ComponentOrder,
                                         [weak = std::weak_ptr<Impl>(_impl)] {
                                             if (auto impl = weak.lock()) impl->OnFrame();
                                         });
    }
    asio::co_spawn(_impl->Io, _impl->AcceptLoop(), asio::detached);
    return true;
}

// The coroutines do the rest as they resume: they see Running false, leave their loops and erase
// their entries. Sockets handed over as upgrades are not touched.
void HttpServer::Stop() {
    if (!_impl->Running) return;
    _impl->Running = false;
    boost::system::error_code ignored;
    _impl->Acceptor.close(ignored);
    for (auto& [id, weak] : _impl->Connections) {
        if (auto connection = weak.lock()) {
            if (connection->Timer) connection->Timer->cancel();
            if (connection->Close) connection->Close();
        }
    }
    // Pauses between body chunks are known only here, not through Connection::Timer.
    for (auto& waiter : _impl->FrameWaiters) waiter.second->cancel();
    for (auto* timer : _impl->HeldUntilReleased) timer->cancel();
    _impl->FrameWaiters.clear();
    // The stored pointer is only compared, and used just when that loop is still the current one.
    if (_impl->Loop && Platform::PlayerLoop::TryCurrent() == _impl->Loop) _impl->Loop->RemoveHook(_impl->FrameHook);
    _impl->Loop = nullptr;
}

bool HttpServer::IsRunning() const { return _impl->Running; }
uint16_t HttpServer::Port() const { return _impl->Port; }

std::string HttpServer::BaseUrl(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(_impl->Port);
}

void HttpServer::UseTls(std::shared_ptr<boost::asio::ssl::context> tls) { _impl->Tls = std::move(tls); }

void HttpServer::Route(std::string path, Handler handler) { _impl->Exact[std::move(path)] = std::move(handler); }

void HttpServer::RoutePrefix(std::string prefix, Handler handler) {
    _impl->Prefixes[std::move(prefix)] = std::move(handler);
}

void HttpServer::RouteSocket(std::string path, SocketAcceptor acceptor) {
    _impl->Sockets[std::move(path)] = std::move(acceptor);
}

void HttpServer::SetRequestObserver(std::function<void(const ServerRequest&)> observer) {
    _impl->Observer = std::move(observer);
}

size_t HttpServer::RequestCount() const { return _impl->Requests; }
size_t HttpServer::AcceptedConnections() const { return _impl->Accepted; }
size_t HttpServer::FullHandshakes() const { return _impl->FullHandshakes; }
size_t HttpServer::ResumedHandshakes() const { return _impl->ResumedHandshakes; }
void HttpServer::SetAcceptDelay(double seconds) { _impl->AcceptDelay = seconds; }
void HttpServer::SetHandshakeDelay(double seconds) { _impl->HandshakeDelay = seconds; }

// The same seed gives the same series of delays, handed out in the order in which requests reach
// the hold.
void HttpServer::HoldEveryAnswer(double minSeconds, double maxSeconds, uint32_t seed) {
    _impl->HoldMin = minSeconds;
    _impl->HoldMax = maxSeconds;
    _impl->HoldRandom.seed(seed);
}

void HttpServer::HoldFromSignIn(bool fromSignIn) { _impl->HoldFromSignIn = fromSignIn; }

// The coroutines resume later and take themselves off the list, so HeldAnswers stays above zero
// until the io_context has run.
void HttpServer::ReleaseHeldAnswers() {
    for (auto* timer : _impl->HeldUntilReleased) timer->cancel();
}

size_t HttpServer::HeldAnswers() const { return _impl->HeldUntilReleased.size(); }

// The listener stays open, so clients can connect again at once.
void HttpServer::CloseConnections() {
    for (auto& [id, weak] : _impl->Connections) {
        if (auto connection = weak.lock()) {
            if (connection->Close) connection->Close();
        }
    }
}

// Zero or less turns it off. A connection is watched from its next wait for a request, so one
// already blocked in a read is not closed until it has been served once more.
void HttpServer::SetIdleClose(double seconds) { _impl->IdleClose = seconds > 0 ? seconds : 0.0; }

size_t HttpServer::IdleClosed() const { return _impl->IdleClosed; }

// Includes connections still in their accept delay or handshake.
size_t HttpServer::OpenConnections() const {
    size_t open = 0;
    for (const auto& [id, weak] : _impl->Connections) {
        if (!weak.expired()) ++open;
    }
    return open;
}

size_t HttpServer::ClosedWhileWaiting() const { return _impl->ClosedWhileWaiting; }

}  // namespace VMR::Standin
