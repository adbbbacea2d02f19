#pragma once

// Persistent HTTP/1.1 connections shared by every HTTP client on one io_context (not part of the
// client's interface).

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/net/NetUrl.h"

namespace VMR::Platform {
class PlayerLoop;
}

namespace VMR::Platform::HttpDetail {

namespace asio = boost::asio;
namespace beast = boost::beast;

class HttpConnectionPool;

// One open connection, either idle in the pool or lent to one exchange.
struct PooledConnection {
    explicit PooledConnection(std::string key) : Key(std::move(key)) {}

    // The pool's key: origin and TLS settings; also names the server for TLS session resumption.
    std::string Key;
    std::optional<beast::tcp_stream> Plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> Secure;
    // While idle: closed once the pool's clock passes this.
    double IdleUntil = 0.0;
    uint64_t Id = 0;
    // Exchanges completed on it: a failure on a connection that has served before may be a server that
    // closed it while it was idle.
    int Served = 0;
    // Read buffer of the requests sent without the full exchange; empty between answers (bytes beyond an
    // answer end the connection's use), its storage kept for the next one.
    beast::flat_buffer Buffer;

    beast::tcp_stream& Lowest() { return Secure ? beast::get_lowest_layer(*Secure) : *Plain; }
    void Close();
    // Idle connections must have nothing to read: data or an end of stream means the server is closing it.
    bool LooksReusable();
};

// Waits in arrival order for a connection of its origin.
struct PoolWaiter {
    explicit PoolWaiter(asio::io_context& io) : Io(io) {}
    asio::io_context& Io;
    // Made only when the exchange has to wait: most never do.
    std::optional<asio::steady_timer> Wake;
    std::unique_ptr<PooledConnection> Handed;
    bool MayOpen = false;
    bool Queued = false;
    // Only a new connection will do (a request going again after a reused one failed).
    bool Fresh = false;
};

// At most MaxPerOrigin connections per key; an idle one is closed after the idle time (or the server's
// announced keep-alive time, when shorter). Idle time runs on the frame loop's clock, checked once a
// frame, so a test's manual clock decides when connections expire, never the machine's load.
class HttpConnectionPool final : public asio::execution_context::service {
public:
    using key_type = HttpConnectionPool;
    static asio::execution_context::id id;
    static constexpr int MaxPerOrigin = 6;
    static constexpr double DefaultIdleSeconds = 20.0;
    static constexpr size_t MaxRememberedUrls = 64;

    explicit HttpConnectionPool(asio::execution_context& context);
    ~HttpConnectionPool() override;
    static HttpConnectionPool& Of(asio::io_context& io) { return asio::use_service<HttpConnectionPool>(io); }

    struct Grant {
        // An idle connection, ready; or none with permission to open one (already counted as open).
        std::unique_ptr<PooledConnection> Connection;
        bool MayOpen = false;
    };
    // Waits in `waiter` while the origin is at its limit; the caller's cancellation wakes it with nothing.
    // A fresh waiter never gets an idle connection, only the permission to open one.
    asio::awaitable<Grant> Acquire(const std::string& key, PoolWaiter& waiter);
    // Wakes a waiter with nothing (its exchange stopped).
    void Withdraw(const std::string& key, PoolWaiter& waiter);
    std::unique_ptr<PooledConnection> NewConnection(const std::string& key);
    // Back to the pool for reuse, kept at most `keepAliveSeconds` when the server announced a limit.
    void Release(std::unique_ptr<PooledConnection> connection, std::optional<double> keepAliveSeconds);
    // The connection (or the permission to open one, of `key`) is gone: closes it and lets the next waiter
    // open one.
    void Discard(std::unique_ptr<PooledConnection> connection, const std::string& key);

    // An idle connection of the key that still looks open, or none; stale ones are closed on the way.
    std::unique_ptr<PooledConnection> TakeIdle(const std::string& key);

    // An address that parsed, with the texts every request to it needs.
    struct KnownUrl {
        NetUrl Url;
        std::string Origin;
        std::string HostHeader;
    };
    // NetUrl::Parse, remembering the addresses that parsed: clients send to a few endpoints again and again.
    // The entry stays valid until the next address is parsed.
    const KnownUrl* Known(const std::string& text, std::string& error, bool* unsupportedScheme);
    std::optional<NetUrl> ParseUrl(const std::string& text, std::string& error, bool* unsupportedScheme) {
        const auto* known = Known(text, error, unsupportedScheme);
        return known ? std::optional<NetUrl>(known->Url) : std::nullopt;
    }

    void SetIdleSeconds(double seconds) { _idleSeconds = seconds; }
    double IdleSeconds() const { return _idleSeconds; }

    // One TLS context per set of trust settings, so that clients with the same settings share
    // connections and resumable sessions.
    std::shared_ptr<asio::ssl::context> TlsContext(const std::string& settingsKey,
                                                   const std::function<std::shared_ptr<asio::ssl::context>()>& create);

private:
    struct Origin {
        int Open = 0;
        std::deque<std::unique_ptr<PooledConnection>> Idle;
        std::deque<PoolWaiter*> Waiting;
    };

    void shutdown() override;
    double Now() const;
    // Closes the idle connections whose time is up.
    void Sweep();
    void HandOver(Origin& origin, std::unique_ptr<PooledConnection> connection);
    void LetNextOpen(Origin& origin);

    asio::io_context& _io;
    // The loop whose io_context this is (none for a bare io_context: idle connections then expire only
    // when they are next looked at).
    PlayerLoop* _loop = nullptr;
    uint64_t _sweepHook = 0;
    size_t _idleCount = 0;
    std::map<std::string, Origin> _origins;
    std::map<std::string, std::weak_ptr<asio::ssl::context>> _tls;
    std::unordered_map<std::string, KnownUrl> _urls;
    double _idleSeconds = DefaultIdleSeconds;
    uint64_t _nextId = 1;
    bool _shutDown = false;
};

}  // namespace VMR::Platform::HttpDetail
