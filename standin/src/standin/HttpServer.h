#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "standin/ServerExchange.h"

// Asio and Beast stay in the server's own files: every test that runs the stand-in includes this header.
namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace VMR::Standin {

// A WebSocket upgrade the server hands over: the TCP connection and its request (UpgradedSocket.h).
struct UpgradedSocket;

// An HTTP/1.1 server on 127.0.0.1 (never another interface), with keep-alive, delayed and throttled
// answers, optional TLS and hand-over of WebSocket upgrades. Everything runs on the given io_context.
class HttpServer {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;
    // Takes the connection out of the upgrade it is given.
    using SocketAcceptor = std::function<void(UpgradedSocket& upgrade)>;

    explicit HttpServer(boost::asio::io_context& io);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Port 0 picks a free port.
    bool Start(uint16_t port, std::string& error);
    // Closes the listener and every connection.
    void Stop();
    bool IsRunning() const;
    uint16_t Port() const;
    // "http://127.0.0.1:port" (or https / ws).
    std::string BaseUrl(const std::string& scheme = "http") const;

    // Serves every connection over TLS with this context (set before Start).
    void UseTls(std::shared_ptr<boost::asio::ssl::context> tls);

    void Route(std::string path, Handler handler);
    // The longest matching prefix wins after exact routes.
    void RoutePrefix(std::string prefix, Handler handler);
    // WebSocket upgrades on this path (plain connections only).
    void RouteSocket(std::string path, SocketAcceptor acceptor);

    // Test hooks that make loopback look like a distant server: each accepted connection waits this long
    // before it is served, and a TLS connection as long again before its handshake.
    void SetAcceptDelay(double seconds);
    void SetHandshakeDelay(double seconds);
    // Test hook: every answer that holds itself back no longer is held a random time between the two
    // bounds (seconds), drawn from the seed, so that a client's requests stay pending a while.
    void HoldEveryAnswer(double minSeconds, double maxSeconds, uint32_t seed);
    // With it, that hold starts with the first request that carries an access token: a client's start-up
    // downloads go at loopback speed.
    void HoldFromSignIn(bool fromSignIn);
    // Closes every open connection now, as a server does with connections it considers idle.
    void CloseConnections();
    // From now on closes a plain keep-alive connection on which nothing arrived for this long, on the
    // frame loop's clock (0: never, the default).
    void SetIdleClose(double seconds);
    // Connections closed that way.
    size_t IdleClosed() const;
    // Sends the answers held back by HoldUntilReleased; HeldAnswers counts those still waiting.
    void ReleaseHeldAnswers();
    size_t HeldAnswers() const;

    // Sees every request but the socket upgrades, in the order they arrive, before it is answered.
    void SetRequestObserver(std::function<void(const ServerRequest&)> observer);

    size_t RequestCount() const;
    size_t AcceptedConnections() const;
    // TLS handshakes that sent the whole certificate exchange, and those that resumed a session.
    size_t FullHandshakes() const;
    size_t ResumedHandshakes() const;
    size_t OpenConnections() const;
    // Connections the client closed while their answer was held back.
    size_t ClosedWhileWaiting() const;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

}  // namespace VMR::Standin
