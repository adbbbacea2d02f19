/*
 * Holds the stream-independent half of a connection: its state, an inbox of received entries and
 * an outbox of sends, with the stream work left to virtual functions. The read loop queues
 * entries, and Deliver hands them to the one waiting receive through Take, which also restarts a
 * paused loop. Drop closes the socket and settles what still waits. Nothing is locked, so the code
 * relies on one thread at a time running the io_context and touching this state.
 */
#pragma once

// The connection behind a WebSocketClient, shared by the client's sources (not part of its interface).

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpResponse.h"
#include "platform/net/NetUrl.h"
#include "platform/net/WebSocketClient.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

namespace WebSocketDetail {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Connecting shares its first steps with HTTP; an error not listed here becomes ConnectFailed.
inline WebSocketError FromHttp(HttpError error) {
    switch (error) {
        case HttpError::InvalidUrl: return WebSocketError::InvalidUrl;
        case HttpError::UnsupportedScheme: return WebSocketError::UnsupportedScheme;
        case HttpError::ResolveFailed: return WebSocketError::ResolveFailed;
        case HttpError::TlsFailed: return WebSocketError::TlsFailed;
        case HttpError::Timeout: return WebSocketError::Timeout;
        default: return WebSocketError::ConnectFailed;
    }
}

// EndOfMessage is set so that a caller gathering pieces until the end of a message stops on a
// failure too.
inline WebSocketReceiveResult ReceiveFailure(WebSocketError error, std::string message) {
    WebSocketReceiveResult result;
    result.Error = error;
    result.Message = std::move(message);
    result.EndOfMessage = true;
    return result;
}

}  // namespace WebSocketDetail

struct WebSocketClient::Connection : std::enable_shared_from_this<WebSocketClient::Connection> {
    // One queue entry: a message, a close notice or, when Error is set, a failure. Offset counts
    // the bytes already handed out.
    struct Inbound {
        WebSocketMessageType Type = WebSocketMessageType::Text;
        std::string Bytes;
        size_t Offset = 0;
        WebSocketError Error = WebSocketError::None;
        std::string ErrorMessage;
    };
    struct PendingReceive {
        // Borrowed from the caller: it must stay valid until Done is settled, since the copy is
        // made just before that.
        char* Buffer;
        size_t Size;
        TaskCompletionSource<WebSocketReceiveResult> Done;
    };
    struct Outbound {
        std::string Text;
        bool Fin = true;
        bool IsClose = false;
        bool Started = false;
        TaskCompletionSource<WebSocketResult> Done;
    };

    Connection(boost::asio::io_context& io, WebSocketOptions options)
        : Io(io), Options(std::move(options)), Resolver(io), Deadline(io) {}
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    boost::asio::io_context& Io;
    WebSocketOptions Options;
    WebSocketState State = WebSocketState::Connecting;
    boost::asio::ip::tcp::resolver Resolver;
    boost::asio::steady_timer Deadline;
    // These tell Connect why an attempt ended, as a socket closed under it yields ordinary
    // connection errors.
    bool Canceled = false;
    bool TimedOut = false;
    bool Disposed = false;

    std::deque<Inbound> Inbox;
    // Bytes received but not yet copied out, summed over Inbox; decides when reading pauses and
    // resumes.
    size_t InboxBytes = 0;
    std::optional<PendingReceive> Reader;
    bool PumpPaused = false;
    // Shared, so that the writer can pop an entry and still keep its text alive during the write.
    std::deque<std::shared_ptr<Outbound>> Outbox;
    bool Writing = false;

    virtual void CloseSocket() = 0;
    virtual void StartConnect(NetUrl url, TaskCompletionSource<WebSocketResult> done) = 0;
    virtual void StartWriter() = 0;
    virtual void StartPump() = 0;

    bool IsLive() const { return State == WebSocketState::Open || State == WebSocketState::CloseReceived; }

    // Completions asked for by loop code are settled from the io_context, so awaiters always resume in
    // the update phase, never inside the caller's own call.
    template <class Action>
    void Settle(Action action) {
        boost::asio::post(Io, std::move(action));
    }

    // Needs a non-empty Inbox. A 10-byte message read with a 4-byte buffer comes out as 4, 4 and 2
    // bytes, the last with EndOfMessage; an empty message gives Count 0 with EndOfMessage.
    WebSocketReceiveResult Take(char* buffer, size_t size) {
        Inbound& front = Inbox.front();
        // A failure is not popped, so each later receive reports it again.
        if (front.Error != WebSocketError::None) return WebSocketDetail::ReceiveFailure(front.Error, front.ErrorMessage);
        WebSocketReceiveResult result;
        result.MessageType = front.Type;
        if (front.Type == WebSocketMessageType::Close) {
            result.EndOfMessage = true;
            Inbox.pop_front();
            return result;
        }
        const size_t count = std::min(size, front.Bytes.size() - front.Offset);
        if (count > 0) std::memcpy(buffer, front.Bytes.data() + front.Offset, count);
        front.Offset += count;
        InboxBytes -= count;
        result.Count = count;
        result.EndOfMessage = front.Offset == front.Bytes.size();
        if (result.EndOfMessage) Inbox.pop_front();
        // With a 16 MiB limit and 20 MiB waiting, reading resumes once more than 4 MiB have been
        // copied out.
        if (PumpPaused && InboxBytes < Options.MaxMessageBytes) {
            PumpPaused = false;
            StartPump();
        }
        return result;
    }

    // Reader is emptied before its completion is settled, so the slot is free for the next receive
    // by then.
    void Deliver() {
        if (!Reader || Inbox.empty()) return;
        auto reader = std::move(*Reader);
        Reader.reset();
        reader.Done.TrySetResult(Take(reader.Buffer, reader.Size));
    }

    void PushError(WebSocketError error, std::string message) {
        Inbound entry;
        entry.Error = error;
        entry.ErrorMessage = std::move(message);
        Inbox.push_back(std::move(entry));
    }

    // Covers queued sends only; one the writer has already popped is settled by WriteLoop.
    void FailOutbox(WebSocketError error, const std::string& message) {
        auto pending = std::move(Outbox);
        Outbox.clear();
        for (auto& out : pending) out->Done.TrySetResult(WebSocketResult{error, message});
    }

    // Terminal states stick: a dropped connection stays Closed or Aborted.
    void Drop(WebSocketState state, WebSocketError error, const std::string& message) {
        if (State != WebSocketState::Closed && State != WebSocketState::Aborted) State = state;
        Resolver.cancel();
        CloseSocket();
        // Unread messages are discarded, so the next receive reports the drop rather than older
        // data.
        Inbox.clear();
        InboxBytes = 0;
        PushError(error, message);
        // Requires that a shared_ptr already owns the connection. The copy in the posted action
        // keeps it alive until the waiting operations are settled, even if the client lets go
        // first.
        auto self = shared_from_this();
        Settle([self] {
            self->Deliver();
            self->FailOutbox(self->Disposed ? WebSocketError::Disposed : WebSocketError::InvalidState,
                             "the connection was dropped");
        });
    }
};

namespace WebSocketDetail {
std::shared_ptr<WebSocketClient::Connection> MakePlainConnection(asio::io_context& io, const WebSocketOptions& options);
std::shared_ptr<WebSocketClient::Connection> MakeTlsConnection(asio::io_context& io, const WebSocketOptions& options,
                                                               std::shared_ptr<asio::ssl::context> tls);
}  // namespace WebSocketDetail

}  // namespace VMR::Platform
