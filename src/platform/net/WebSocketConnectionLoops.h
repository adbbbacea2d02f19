/*
 * Runs a connection from opening to end in coroutines. Connect awaits Handshake under a deadline,
 * then marks the connection open and starts ReadLoop, which fills the inbox until it is full, the
 * server closes or an error comes. WriteLoop runs beside it, started on demand, and empties the
 * outbox one entry at a time. They share the connection's state and recheck it after waiting,
 * because a drop can happen during any co_await.
 */
#pragma once

// The connection's coroutines, defined for any stream; a source instantiates those it compiles.

#include <boost/asio/as_tuple.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include "platform/net/WebSocketConnectionOf.h"

namespace VMR::Platform::WebSocketDetail {

using NetConnect::Awaitable;

template <class Stream>
asio::awaitable<void> ConnectionOf<Stream>::Connect(std::shared_ptr<ConnectionOf> self, NetUrl url,
                                                    TaskCompletionSource<WebSocketResult> done) {
    self->Deadline.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(self->Options.ConnectTimeoutSeconds)));
    // The weak pointer keeps a pending timer from prolonging the connection's life.
    self->Deadline.async_wait([weak = std::weak_ptr<ConnectionOf>(self)](boost::system::error_code ec) {
        auto connection = weak.lock();
        // Canceling the timer cannot recall a handler already queued, so the state check keeps a
        // late one from closing an open connection.
        if (ec || !connection || connection->State != WebSocketState::Connecting) return;
        connection->TimedOut = true;
        connection->Resolver.cancel();
        connection->CloseSocket();
    });
    WebSocketResult result = co_await Handshake(*self, url);
    self->Deadline.cancel();
    // The order of these checks matters: cancellation, a drop and a timeout all surface as a
    // failed handshake, and the specific cause must win over the generic error.
    if (self->Canceled) {
        if (!self->Disposed) self->State = WebSocketState::Aborted;
        done.TrySetCanceled();
        co_return;
    }
    if (self->State != WebSocketState::Connecting) {
        done.TrySetResult(WebSocketResult{self->Disposed ? WebSocketError::Disposed : WebSocketError::ConnectFailed,
                                          "the connection was dropped while connecting"});
        co_return;
    }
    if (self->TimedOut && !result.Ok()) result = {WebSocketError::Timeout, "connection attempt took too long"};
    if (!result.Ok()) {
        self->State = WebSocketState::Aborted;
        self->CloseSocket();
        done.TrySetResult(std::move(result));
        co_return;
    }
    // Set before done is settled, so that whoever awaits the connect finds the connection open.
    self->State = WebSocketState::Open;
    self->StartPump();
    done.TrySetResult(WebSocketResult{});
}

template <class Stream>
asio::awaitable<WebSocketResult> ConnectionOf<Stream>::Handshake(ConnectionOf& self, const NetUrl& url) {
    auto& lowest = beast::get_lowest_layer(self.Ws);
    auto step = co_await NetConnect::ConnectTcp(self.Resolver, lowest, url);
    if (!step) co_return WebSocketResult{FromHttp(step.Error), step.Message};
    // A plain TCP stream has no TLS layer, so this branch must not even be compiled for it.
    if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
        step = co_await NetConnect::HandshakeTls(self.Ws.next_layer(), url);
        if (!step) co_return WebSocketResult{FromHttp(step.Error), step.Message};
    }
    // The WebSocket stream keeps its own timeouts from here on; the TCP stream's timer left
    // running would cut off a healthy connection.
    lowest.expires_never();
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeout.handshake_timeout = NetConnect::ConnectLimit;
    if (self.Options.KeepAliveSeconds > 0) {
        // Beast pings after half the idle timeout, hence the doubling: 15 seconds gives a
        // 30-second timeout and a ping after 15 quiet seconds.
        timeout.idle_timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(self.Options.KeepAliveSeconds * 2));
        timeout.keep_alive_pings = true;
    } else {
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
    }
    self.Ws.set_option(timeout);
    // The headers are captured by value, independent of later changes to the options. As set
    // replaces a field of the same name, the later of two equal names is sent.
    self.Ws.set_option(websocket::stream_base::decorator([headers = self.Options.RequestHeaders](websocket::request_type& request) {
        for (const auto& [name, value] : headers.Entries()) request.set(name, value);
    }));
    self.Ws.read_message_max(self.Options.MaxMessageBytes);
    // Makes each async_write_some send exactly one frame, which SendAsync's fragments depend on.
    self.Ws.auto_fragment(false);
    websocket::response_type response;
    auto [ec] = co_await self.Ws.async_handshake(response, url.HostHeader(), url.Target, Awaitable);
    if (ec) {
        std::string message = "WebSocket handshake with " + url.HostHeader() + " failed: " + ec.message();
        if (response.result_int() != 0) message += " (status " + std::to_string(response.result_int()) + ")";
        co_return WebSocketResult{WebSocketError::HandshakeFailed, std::move(message)};
    }
    co_return WebSocketResult{};
}

// Beast allows one read at a time. That holds because the pump starts once on opening and again
// only from Take after PumpPaused, when the earlier loop has already returned.
template <class Stream>
asio::awaitable<void> ConnectionOf<Stream>::ReadLoop(std::shared_ptr<ConnectionOf> self) {
    for (;;) {
        // Checked before a read, not during it, so the inbox can pass the limit by almost one full
        // message: 10 MiB waiting under a 16 MiB limit still allows another 16 MiB.
        if (self->InboxBytes >= self->Options.MaxMessageBytes) {
            // Read ahead no further until the caller drains what is waiting.
            self->PumpPaused = true;
            co_return;
        }
        beast::flat_buffer buffer;
        auto [ec, bytes] = co_await self->Ws.async_read(buffer, Awaitable);
        // Drop closes the socket, which ends this read with an error; the inbox then already holds
        // the drop's own entry and must not get a second.
        if (self->Disposed || self->State == WebSocketState::Aborted) co_return;
        if (ec == websocket::error::closed) {
            self->State = WebSocketState::Closed;
            Inbound close;
            close.Type = WebSocketMessageType::Close;
            // Queued behind unread messages, so the caller receives those before the close.
            self->Inbox.push_back(std::move(close));
            self->Deliver();
            self->FailOutbox(WebSocketError::InvalidState, "the server closed the connection");
            co_return;
        }
        if (ec) {
            const bool tooBig = ec == websocket::error::message_too_big;
            self->State = WebSocketState::Aborted;
            // Also makes a write in progress fail, so that its sender gets an answer.
            self->CloseSocket();
            self->PushError(tooBig ? WebSocketError::MessageTooBig : WebSocketError::ReceiveFailed,
                            tooBig ? "message larger than " + std::to_string(self->Options.MaxMessageBytes) + " bytes"
                                   : "connection lost: " + ec.message());
            self->Deliver();
            self->FailOutbox(WebSocketError::SendFailed, "connection lost");
            co_return;
        }
        Inbound message;
        message.Type = self->Ws.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
        message.Bytes = beast::buffers_to_string(buffer.data());
        self->InboxBytes += message.Bytes.size();
        self->Inbox.push_back(std::move(message));
        self->Deliver();
    }
}

// Only StartWriter may launch this: its Writing flag keeps two loops from writing to the stream at
// once.
template <class Stream>
asio::awaitable<void> ConnectionOf<Stream>::WriteLoop(std::shared_ptr<ConnectionOf> self) {
    while (!self->Outbox.empty() && self->IsLive()) {
        auto out = self->Outbox.front();
        self->Outbox.pop_front();
        out->Started = true;
        boost::system::error_code ec;
        if (out->IsClose) {
            auto [closeError] = co_await self->Ws.async_close(websocket::close_code::normal, Awaitable);
            ec = closeError;
        } else {
            self->Ws.text(true);
            auto [writeError, written] = co_await self->Ws.async_write_some(out->Fin, asio::buffer(out->Text), Awaitable);
            ec = writeError;
        }
        if (ec) {
            out->Done.TrySetResult(WebSocketResult{WebSocketError::SendFailed, "sending failed: " + ec.message()});
            // A failed send does not end the loop by itself; the loop condition decides whether
            // the connection can still take the next entry.
            continue;
        }
        out->Done.TrySetResult(WebSocketResult{});
    }
    // No co_await lies between the last look at Outbox and this line, so a send queued during the
    // loop is picked up by it, and one queued later starts a new loop.
    self->Writing = false;
    if (!self->IsLive()) self->FailOutbox(WebSocketError::InvalidState, "the connection is not open");
}

}  // namespace VMR::Platform::WebSocketDetail
