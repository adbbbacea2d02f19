#pragma once

// The connection on one kind of stream; included by the sources that instantiate it.

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/net/NetConnect.h"
#include "platform/net/WebSocketConnection.h"

namespace VMR::Platform::WebSocketDetail {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

template <class Stream>
struct ConnectionOf final : WebSocketClient::Connection {
    template <class... Args>
    ConnectionOf(asio::io_context& io, WebSocketOptions options, Args&&... args)
        : Connection(io, std::move(options)), Ws(io, std::forward<Args>(args)...) {}

    websocket::stream<Stream> Ws;

    std::shared_ptr<ConnectionOf> Self() { return std::static_pointer_cast<ConnectionOf>(shared_from_this()); }

    void CloseSocket() override {
        boost::system::error_code ignored;
        beast::get_lowest_layer(Ws).socket().close(ignored);
    }

    void StartConnect(NetUrl url, TaskCompletionSource<WebSocketResult> done) override {
        asio::co_spawn(Io, Connect(Self(), std::move(url), std::move(done)), asio::detached);
    }
    void StartWriter() override {
        if (Writing) return;
        Writing = true;
        asio::co_spawn(Io, WriteLoop(Self()), asio::detached);
    }
    void StartPump() override { asio::co_spawn(Io, ReadLoop(Self()), asio::detached); }

    // Defined in WebSocketConnectionLoops.h: each coroutine is instantiated in a unit of its own, since
    // Beast's TLS stream makes every one of them costly to compile.
    static asio::awaitable<void> Connect(std::shared_ptr<ConnectionOf> self, NetUrl url, TaskCompletionSource<WebSocketResult> done);
    static asio::awaitable<WebSocketResult> Handshake(ConnectionOf& self, const NetUrl& url);
    static asio::awaitable<void> ReadLoop(std::shared_ptr<ConnectionOf> self);
    static asio::awaitable<void> WriteLoop(std::shared_ptr<ConnectionOf> self);
};

}  // namespace VMR::Platform::WebSocketDetail
