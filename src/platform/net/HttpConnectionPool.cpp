#include "platform/net/HttpConnectionPool.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform::HttpDetail {

asio::execution_context::id HttpConnectionPool::id;

void PooledConnection::Close() {
    boost::system::error_code ignored;
    if (Plain) Plain->socket().close(ignored);
    if (Secure) beast::get_lowest_layer(*Secure).socket().close(ignored);
}

bool PooledConnection::LooksReusable() {
    auto& socket = Lowest().socket();
    if (!socket.is_open()) return false;
    // One non-blocking peek, no mode switches: data or an end of stream means the server is closing it,
    // "would block" that it is quietly waiting for the next request.
    char byte = 0;
    const ssize_t peeked = ::recv(socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

HttpConnectionPool::HttpConnectionPool(asio::execution_context& context)
    : asio::execution_context::service(context), _io(static_cast<asio::io_context&>(context)) {
    PlayerLoop* loop = PlayerLoop::TryCurrent();
    if (loop && &loop->Io() == &_io) {
        _loop = loop;
        // The loop's hooks go before its io_context does, so the hook never outlives this pool.
        _sweepHook = loop->AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [this] {
            if (_idleCount > 0 && !_shutDown) Sweep();
        });
    }
}

HttpConnectionPool::~HttpConnectionPool() = default;

double HttpConnectionPool::Now() const {
    if (_loop) return _loop->GetTime().RealtimeSinceStartup;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<PooledConnection> HttpConnectionPool::TakeIdle(const std::string& key) {
    if (_idleCount == 0) return nullptr;
    auto found = _origins.find(key);
    if (found == _origins.end()) return nullptr;
    Origin& origin = found->second;
    // The most recently used first: it is the least likely to have been closed by the server.
    while (!origin.Idle.empty()) {
        auto connection = std::move(origin.Idle.back());
        origin.Idle.pop_back();
        --_idleCount;
        if (Now() < connection->IdleUntil && connection->LooksReusable()) return connection;
        connection->Close();
        --origin.Open;
    }
    return nullptr;
}

asio::awaitable<HttpConnectionPool::Grant> HttpConnectionPool::Acquire(const std::string& key, PoolWaiter& waiter) {
    if (!waiter.Fresh) {
        if (auto idle = TakeIdle(key)) co_return Grant{std::move(idle), false};
    }
    Origin& origin = _origins[key];
    if (origin.Open < MaxPerOrigin && origin.Waiting.empty()) {
        ++origin.Open;
        co_return Grant{nullptr, true};
    }
    waiter.MayOpen = false;
    waiter.Handed.reset();
    if (!waiter.Wake) waiter.Wake.emplace(waiter.Io);
    waiter.Wake->expires_at(asio::steady_timer::time_point::max());
    waiter.Queued = true;
    origin.Waiting.push_back(&waiter);
    co_await waiter.Wake->async_wait(asio::as_tuple(asio::use_awaitable));
    if (waiter.Queued) Withdraw(key, waiter);
    if (waiter.Handed) co_return Grant{std::move(waiter.Handed), false};
    co_return Grant{nullptr, waiter.MayOpen};
}

void HttpConnectionPool::Withdraw(const std::string& key, PoolWaiter& waiter) {
    if (!waiter.Queued) return;
    waiter.Queued = false;
    auto found = _origins.find(key);
    if (found != _origins.end()) std::erase(found->second.Waiting, &waiter);
    if (waiter.Wake) waiter.Wake->cancel();
}

std::unique_ptr<PooledConnection> HttpConnectionPool::NewConnection(const std::string& key) {
    auto connection = std::make_unique<PooledConnection>(key);
    connection->Id = _nextId++;
    return connection;
}

void HttpConnectionPool::HandOver(Origin& origin, std::unique_ptr<PooledConnection> connection) {
    PoolWaiter* next = origin.Waiting.front();
    origin.Waiting.pop_front();
    next->Queued = false;
    if (next->Fresh) {
        // The released connection's place goes to the new one.
        connection->Close();
        next->MayOpen = true;
    } else {
        next->Handed = std::move(connection);
    }
    if (next->Wake) next->Wake->cancel();
}

void HttpConnectionPool::LetNextOpen(Origin& origin) {
    if (origin.Waiting.empty() || origin.Open >= MaxPerOrigin) return;
    PoolWaiter* next = origin.Waiting.front();
    origin.Waiting.pop_front();
    ++origin.Open;
    next->Queued = false;
    next->MayOpen = true;
    if (next->Wake) next->Wake->cancel();
}

void HttpConnectionPool::Release(std::unique_ptr<PooledConnection> connection, std::optional<double> keepAliveSeconds) {
    if (_shutDown) {
        connection->Close();
        return;
    }
    Origin& origin = _origins[connection->Key];
    if (!origin.Waiting.empty()) {
        HandOver(origin, std::move(connection));
        return;
    }
    const double seconds = std::min(_idleSeconds, keepAliveSeconds.value_or(_idleSeconds));
    if (seconds <= 0) {
        connection->Close();
        --origin.Open;
        return;
    }
    connection->IdleUntil = Now() + seconds;
    origin.Idle.push_back(std::move(connection));
    ++_idleCount;
}

void HttpConnectionPool::Discard(std::unique_ptr<PooledConnection> connection, const std::string& key) {
    if (connection) connection->Close();
    if (_shutDown) return;
    Origin& origin = _origins[connection ? connection->Key : key];
    --origin.Open;
    LetNextOpen(origin);
}

void HttpConnectionPool::Sweep() {
    const double now = Now();
    for (auto& [key, origin] : _origins) {
        const size_t before = origin.Idle.size();
        std::erase_if(origin.Idle, [&](const std::unique_ptr<PooledConnection>& connection) {
            if (now < connection->IdleUntil) return false;
            connection->Close();
            return true;
        });
        const size_t closed = before - origin.Idle.size();
        origin.Open -= static_cast<int>(closed);
        _idleCount -= closed;
    }
}

const HttpConnectionPool::KnownUrl* HttpConnectionPool::Known(const std::string& text, std::string& error,
                                                               bool* unsupportedScheme) {
    if (auto known = _urls.find(text); known != _urls.end()) return &known->second;
    auto url = NetUrl::Parse(text, error, unsupportedScheme);
    if (!url) return nullptr;
    // Addresses made up per request (queries, media names) must not grow it without bound.
    if (_urls.size() >= MaxRememberedUrls) _urls.clear();
    KnownUrl known{*url, url->Origin(), url->HostHeader()};
    return &_urls.emplace(text, std::move(known)).first->second;
}

std::shared_ptr<asio::ssl::context> HttpConnectionPool::TlsContext(
    const std::string& settingsKey, const std::function<std::shared_ptr<asio::ssl::context>()>& create) {
    if (auto existing = _tls[settingsKey].lock()) return existing;
    auto context = create();
    if (context) _tls[settingsKey] = context;
    return context;
}

void HttpConnectionPool::shutdown() {
    // Sockets and timers must go before the services they belong to.
    _shutDown = true;
    for (auto& [key, origin] : _origins) {
        for (auto* waiter : origin.Waiting) waiter->Queued = false;
        for (auto& connection : origin.Idle) connection->Close();
    }
    _origins.clear();
    _idleCount = 0;
}

}  // namespace VMR::Platform::HttpDetail
