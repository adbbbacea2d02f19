/*
 * Gives callers an awaitable interface to a single WebSocket connection. ConnectAsync checks the
 * address and headers, then creates the connection object that the other methods share;
 * ReceiveAsync registers a reader on it, while SendAsync and CloseAsync queue frames in its
 * outbox. Each waits on a task whose completion source is held on the connection's side, and keeps
 * no strong reference while waiting. Cancellation callbacks reach the connection through weak
 * pointers, so they never prolong its life.
 */
#include "platform/net/WebSocketClient.h"

#include "platform/loop/PlayerLoop.h"
#include "platform/net/TlsClientContext.h"
#include "platform/net/WebSocketConnection.h"

namespace VMR::Platform {

using namespace WebSocketDetail;

namespace {
// Removes the cancellation callback however the coroutine ends: by a result, by an exception or by
// its frame being destroyed.
struct RegistrationGuard {
    CancellationRegistration Registration;
    ~RegistrationGuard() { Registration.Dispose(); }
};

}  // namespace

WebSocketClient::WebSocketClient() : WebSocketClient(PlayerLoop::Current().Io()) {}

// The io_context is held by reference and must outlive the client.
WebSocketClient::WebSocketClient(boost::asio::io_context& io) : _io(io) {}

WebSocketClient::~WebSocketClient() { Dispose(); }

// Stays None after a ConnectAsync that failed its checks, because no connection was created.
WebSocketState WebSocketClient::State() const { return _connection ? _connection->State : WebSocketState::None; }

Task<WebSocketResult> WebSocketClient::ConnectAsync(std::string url, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // A client connects once: after a connection object exists, even a failed or closed one, a new
    // client is needed. The checks below return before it is created, so a call they refuse may be
    // repeated.
    if (_connection) co_return WebSocketResult{WebSocketError::InvalidState, "already connected once"};
    std::string error;
    bool unsupported = false;
    auto parsed = NetUrl::Parse(url, error, &unsupported);
    if (!parsed) {
        co_return WebSocketResult{unsupported ? WebSocketError::UnsupportedScheme : WebSocketError::InvalidUrl, error};
    }
    // NetUrl also accepts the HTTP schemes, so they have to be turned away here.
    if (parsed->Scheme == "http" || parsed->Scheme == "https") {
        co_return WebSocketResult{WebSocketError::UnsupportedScheme, "not a socket address: " + url};
    }
    if (!parsed->Secure && !parsed->Loopback) {
        co_return WebSocketResult{WebSocketError::UnsupportedScheme, "plain ws is only allowed to loopback, not " + parsed->Host};
    }
    for (const auto& [name, value] : _options.RequestHeaders.Entries()) {
        // A line break would end the header early and turn the rest into a header of its own. An
        // empty name is refused with the same error.
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            co_return WebSocketResult{WebSocketError::InvalidUrl, "header with a line break: " + name};
        }
    }
    if (parsed->Secure) {
        auto tls = TlsClientContext::Create(_options.Tls, error);
        if (!tls) co_return WebSocketResult{WebSocketError::TlsFailed, error};
        _connection = MakeTlsConnection(_io, _options, tls);
    } else {
        _connection = MakePlainConnection(_io, _options);
    }
    // Only the connect holds the source of its outcome, and only the client its connection: this frame
    // waits on that outcome, so holding either here too would keep both alive for good when the
    // io_context drops the connect unfinished (the loop ended). Dropped, the source ends the task canceled.
    Task<WebSocketResult> completion;
    {
        TaskCompletionSource<WebSocketResult> done;
        completion = done.GetTask();
        _connection->StartConnect(*parsed, done);
    }
    // Cancelling acts only while connecting; an open socket is not affected by this token. The
    // flag is set first, so it is already in place when the aborted lookup or socket operation
    // completes with an error.
    RegistrationGuard guard{token.Register([weak = std::weak_ptr<Connection>(_connection)] {
        auto c = weak.lock();
        if (!c || c->State != WebSocketState::Connecting) return;
        c->Canceled = true;
        c->Resolver.cancel();
        c->CloseSocket();
    })};
    // The guard lives until this wait ends, so the token works for the whole connect.
    co_return co_await std::move(completion);
}

// The pending receive stores just the pointer and size, so the buffer must stay valid until the
// task completes.
Task<WebSocketReceiveResult> WebSocketClient::ReceiveAsync(char* buffer, size_t size, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto connection = _connection;
    if (!connection) co_return ReceiveFailure(WebSocketError::InvalidState, "not connected");
    // There is one reader slot, so a second receive is refused rather than queued.
    if (connection->Reader) co_return ReceiveFailure(WebSocketError::Busy, "another receive is pending");
    // The inbox is checked before the state, so data that arrived before the connection ended can
    // still be read afterwards.
    if (!connection->Inbox.empty()) co_return connection->Take(buffer, size);
    if (!connection->IsLive()) {
        co_return ReceiveFailure(WebSocketError::InvalidState,
                                 "the connection is " + std::string(ToString(connection->State)));
    }
    connection->Reader.emplace(Connection::PendingReceive{buffer, size, {}});
    auto completion = connection->Reader->Done.GetTask();
    RegistrationGuard guard{token.Register([weak = std::weak_ptr<Connection>(connection)] {
        auto c = weak.lock();
        if (!c || !c->Reader) return;
        // The reader is taken out before its task is canceled: no later data can reach a buffer
        // the caller may already have released, and a new receive can start. The connection itself
        // stays up.
        auto reader = std::move(*c->Reader);
        c->Reader.reset();
        c->Settle([done = reader.Done]() mutable { done.TrySetCanceled(); });
    })};
    // The connection holds the source this frame waits on: see ConnectAsync.
    connection.reset();
    co_return co_await std::move(completion);
}

// With endOfMessage false the frame is one fragment: sending "ab" with false and then "c" with
// true forms the single message "abc".
Task<WebSocketResult> WebSocketClient::SendAsync(std::string text, bool endOfMessage, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto connection = _connection;
    if (!connection || connection->State != WebSocketState::Open) {
        // State() is used because the local connection may be null here.
        co_return WebSocketResult{WebSocketError::InvalidState,
                                  "the connection is " + std::string(ToString(State()))};
    }
    auto out = std::make_shared<Connection::Outbound>();
    out->Text = std::move(text);
    out->Fin = endOfMessage;
    // Queued before the writer is started, so that the writer has a frame to find. Several sends
    // may wait at once, in call order.
    connection->Outbox.push_back(out);
    connection->StartWriter();
    auto completion = out->Done.GetTask();
    RegistrationGuard guard{token.Register([weak = std::weak_ptr<Connection>(connection), weakOut = std::weak_ptr<Connection::Outbound>(out)] {
        auto c = weak.lock();
        auto pending = weakOut.lock();
        // A frame already on its way is finished: cutting it would break the stream.
        if (!c || !pending || pending->Started) return;
        // Taking the frame out of the queue first means a send reported as canceled is never
        // written. The callback below holds the frame, which keeps its completion source alive
        // after the removal.
        std::erase(c->Outbox, pending);
        c->Settle([pending] { pending->Done.TrySetCanceled(); });
    })};
    // The connection and the queued frame hold the source this frame waits on: see ConnectAsync.
    connection.reset();
    out.reset();
    co_return co_await std::move(completion);
}

// The token is checked only at the start; once the close frame is queued, cancelling has no
// effect.
Task<WebSocketResult> WebSocketClient::CloseAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto connection = _connection;
    if (!connection || connection->State != WebSocketState::Open) {
        co_return WebSocketResult{WebSocketError::InvalidState, "the connection is " + std::string(ToString(State()))};
    }
    auto out = std::make_shared<Connection::Outbound>();
    out->IsClose = true;
    // The close frame goes behind the texts already queued instead of overtaking them.
    connection->Outbox.push_back(out);
    connection->StartWriter();
    auto completion = out->Done.GetTask();
    // The connection and the queued frame hold the source this frame waits on: see ConnectAsync.
    connection.reset();
    out.reset();
    co_return co_await std::move(completion);
}

// Does nothing before a connection exists. Disposed is left unset, so a later Dispose still runs
// its own Drop.
void WebSocketClient::Abort() {
    if (_connection) _connection->Drop(WebSocketState::Aborted, WebSocketError::ReceiveFailed, "the connection was aborted");
}

void WebSocketClient::Dispose() {
    if (!_connection || _connection->Disposed) return;
    // Set before Drop, so a repeated or nested call returns at once; the destructor can therefore
    // follow an explicit Dispose. Before a connection exists, Dispose leaves no mark and
    // ConnectAsync remains possible.
    _connection->Disposed = true;
    _connection->Drop(WebSocketState::Closed, WebSocketError::Disposed, "the socket was disposed");
}

std::string_view ToString(WebSocketState state) {
    // There is no default case, which lets compilers warn when an enumerator is missing; the
    // return at the end covers values outside the enum.
    switch (state) {
        case WebSocketState::None: return "None";
        case WebSocketState::Connecting: return "Connecting";
        case WebSocketState::Open: return "Open";
        case WebSocketState::CloseReceived: return "CloseReceived";
        case WebSocketState::Closed: return "Closed";
        case WebSocketState::Aborted: return "Aborted";
    }
    return "Unknown";
}

// The views refer to string literals, so they stay valid for the whole run of the program.
std::string_view ToString(WebSocketError error) {
    switch (error) {
        case WebSocketError::None: return "None";
        case WebSocketError::InvalidUrl: return "InvalidUrl";
        case WebSocketError::UnsupportedScheme: return "UnsupportedScheme";
        case WebSocketError::ResolveFailed: return "ResolveFailed";
        case WebSocketError::ConnectFailed: return "ConnectFailed";
        case WebSocketError::TlsFailed: return "TlsFailed";
        case WebSocketError::HandshakeFailed: return "HandshakeFailed";
        case WebSocketError::Timeout: return "Timeout";
        case WebSocketError::InvalidState: return "InvalidState";
        case WebSocketError::Busy: return "Busy";
        case WebSocketError::SendFailed: return "SendFailed";
        case WebSocketError::ReceiveFailed: return "ReceiveFailed";
        case WebSocketError::MessageTooBig: return "MessageTooBig";
        case WebSocketError::Disposed: return "Disposed";
    }
    return "Unknown";
}

}  // namespace VMR::Platform
