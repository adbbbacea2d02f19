/*
 * Runs one WebSocket connection at a time through coroutines: OpenAsync makes a socket and waits
 * until it leaves Connecting, ListenAsync reads it message by message, and Close takes it down. A
 * message passes from ReceiveAsync, which joins its fragments, through the blank test and optional
 * deciphering to Deliver. Opening and listening hold their own reference to the socket they began
 * with and compare it with _socket, because the member may change during a wait. The _alive flag
 * is shared likewise: it is tested after a wait or callback, before members are touched again.
 */
#include "net/websocket/WebSocketHandler.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

#include "net/NetworkUtils.h"
#include "net/websocket/SocketActivity.h"
#include "net/websocket/SocketMessageText.h"
#include "platform/net/NetUrl.h"
#include "utils/json/Json.h"

namespace VMR::Core::Systems::Network::WebSocket {

using Platform::WebSocketError;
using Platform::WebSocketState;

namespace {

// The failure's class name for the error lines.
std::string KindOf(const std::exception& failure) {
    // typeid on the reference gives the thrown object's own class. A demangled
    // "Platform::OperationCanceledException" is cut after its last "::" to
    // "OperationCanceledException".
    const char* mangled = typeid(failure).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

WebSocketHandler::WebSocketHandler(std::string url, std::string logPrefix) : _log(logPrefix), _url(std::move(url)) {}

// Pending coroutines hold the same flag. It is cleared before the socket is disposed, so one that
// wakes because of the disposal already sees that the handler is gone.
WebSocketHandler::~WebSocketHandler() {
    *_alive = false;
    if (_socket) _socket->Dispose();
}

// Read when OpenAsync builds the handshake headers, so a new token takes effect with the next
// connection.
void WebSocketHandler::SetHeader(const std::string& accessToken) { _accessToken = NetworkUtils::BearerValue(accessToken); }

// ListenAsync looks at the decryptor for each message, so new secrets apply from the next one,
// even on an open connection.
void WebSocketHandler::SetSecrets(std::string key, std::string iv) {
    _decryptor = std::make_unique<WebSocketDecryptor>(std::move(key), std::move(iv));
}

bool WebSocketHandler::IsCurrentAndOpen(const std::shared_ptr<Platform::WebSocketClient>& socket) const {
    return socket && socket == _socket && socket->State() == WebSocketState::Open;
}

// Starts a connection only when none is open or under way. Failures and cancellation come back as
// results, after the state has been put back to Disconnected unless a newer attempt owns it.
Platform::Task<WebSocketConnectionResult> WebSocketHandler::OpenAsync(Platform::CancellationToken token) {
    if (_state.Value() == ConnectionState::Connected) {
        _log.Info("Web socket is already opened!");
        co_return WebSocketConnectionResult::AlreadyOpened;
    }
    if (_state.Value() == ConnectionState::Connecting) {
        _log.Info("Web socket is already connecting!");
        co_return WebSocketConnectionResult::AlreadyConnecting;
    }
    std::string urlError;
    if (!Platform::NetUrl::Parse(_url, urlError)) {
        _log.Error("Connection failed (InvalidUrl : " + urlError + ").");
        co_return WebSocketConnectionResult::Failed;
    }

    auto socket = std::make_shared<Platform::WebSocketClient>();
    // The local reference keeps the client alive across the waits below, and comparing it with
    // _socket shows whether Close or another attempt has taken its place.
    _socket = socket;
    auto& options = socket->Options();
    options.KeepAliveSeconds = KEEP_ALIVE;
    if (_accessToken) options.RequestHeaders.Set(std::string(NetworkUtils::HEADER_WS_ACCESS_TOKEN_NAME), *_accessToken);
    options.RequestHeaders.Set(std::string(NetworkUtils::HEADER_USER_AGENT), std::string(NetworkUtils::HEADER_USER_AGENT_VALUE));
    _state.SetValue(ConnectionState::Connecting);

    const auto alive = _alive;
    // Only this attempt's own connection is ever closed from here: an observer may have opened anew.
    auto closeOwn = [this, &socket] {
        if (_socket == socket) {
            Close();
        } else if (!_socket) {
            // Someone has already closed the connection and nothing replaced it. With another
            // socket in place, neither that socket nor the state is touched.
            _state.SetValue(ConnectionState::Disconnected);
        }
    };
    try {
        const auto result = co_await socket->ConnectAsync(_url, token);
        if (!*alive) co_return WebSocketConnectionResult::Failed;
        if (!result.Ok()) {
            _log.Error("Connection failed, WS exception (" + std::string(Platform::ToString(result.Error)) + ": " +
                       result.Message + ").");
            closeOwn();
            co_return WebSocketConnectionResult::Failed;
        }
        // At least one frame passes here, even if the socket has already left Connecting.
        do {
            co_await Platform::NextFrame(token);
            if (!*alive) co_return WebSocketConnectionResult::Failed;
        } while (socket->State() == WebSocketState::Connecting);
    } catch (const Platform::OperationCanceledException& canceled) {
        // With the handler gone, even the log is out of reach, so this test precedes the error
        // line.
        if (!*alive) co_return WebSocketConnectionResult::Canceled;
        _log.Error("Opening has been canceled (" + std::string(canceled.what()) + ").");
        closeOwn();
        co_return WebSocketConnectionResult::Canceled;
    } catch (const std::exception& failure) {
        if (!*alive) co_return WebSocketConnectionResult::Failed;
        _log.Error("Connection failed (" + KindOf(failure) + " : " + failure.what() + ").");
        closeOwn();
        co_return WebSocketConnectionResult::Failed;
    }

    if (_socket != socket) {
        // Closed (and perhaps reopened) while connecting: this attempt is over.
        socket->Dispose();
        co_return WebSocketConnectionResult::Failed;
    }
    _log.Info("Connection state : " + std::string(Platform::ToString(socket->State())));
    if (socket->State() == WebSocketState::Open) {
        // Connected is published before OnOpen, because work started there may depend on it: the
        // ping loop runs only while the state is Connected.
        _state.SetValue(ConnectionState::Connected);
        OnOpen();
        co_return WebSocketConnectionResult::Succeed;
    }
    _state.SetValue(ConnectionState::Disconnected);
    co_return WebSocketConnectionResult::Failed;
}

// Returns once the reading loop has started, not when it ends, and the loop's own result is
// dropped. A handler that is already open or connecting gives false too, so no second loop starts.
Platform::Task<bool> WebSocketHandler::OpenAndlistenAsync(Platform::CancellationToken token) {
    const auto alive = _alive;
    const auto result = co_await OpenAsync(token);
    // The handler may have gone while the open was pending.
    if (!*alive) co_return false;
    if (result != WebSocketConnectionResult::Succeed) {
        Utils::Logging::Log::Error("Failed to open the WS (" + std::string(Utils::Json::EnumToName(result)) + ")!",
                                   _log.Prefix());
        co_return false;
    }
    ListenAsync(token).Forget();
    co_return true;
}

Platform::Task<WebSocketListeningResult> WebSocketHandler::ListenAsync(Platform::CancellationToken token) {
    const auto alive = _alive;
    // The loop stays bound to this socket; after a reopen IsCurrentAndOpen turns false for it.
    const auto socket = _socket;
    // Lives in the coroutine's frame and is reused for each message, so the pointer stays valid
    // while ReceiveAsync is awaited.
    std::vector<char> buffer(BUFFER_LENGTH);
    while (IsCurrentAndOpen(socket) && !token.IsCancellationRequested()) {
        auto received = co_await ReceiveAsync(socket, buffer.data(), token);
        if (!*alive) co_return WebSocketListeningResult::UnexpectedEnd;
        if (token.IsCancellationRequested()) break;
        // Must precede the Failed test: a busy read is marked failed as well, and that break leads
        // to Close, which would cut the connection under the other loop.
        if (received.Error == WebSocketError::Busy) {
            // Another loop reads this connection; it stays with that loop.
            _log.Error("Web socket reception finished unexpectedly!");
            co_return WebSocketListeningResult::UnexpectedEnd;
        }
        // A read that failed ends the loop: retrying it at once would never yield to the frame.
        if (received.Failed) break;
        auto text = std::move(received.Text);
        if (SocketMessageText::IsBlank(text)) continue;
        // JSON-shaped text passes unchanged even when secrets are set. Text that does not decipher
        // goes on as the empty text, since the blank test is already behind it.
        if (_decryptor && !SocketMessageText::IsJsonShaped(text)) text = _decryptor->Decrypt(text);
        if (!Deliver(std::move(text))) co_return WebSocketListeningResult::UnexpectedEnd;
    }
    // A loop that outlived its connection leaves the newer one alone.
    if (_socket == socket) Close();
    // Close runs state observers and OnClose, either of which may destroy the handler.
    if (!*alive) co_return WebSocketListeningResult::UnexpectedEnd;
    if (token.IsCancellationRequested()) {
        _log.Info("Web socket reception finished normally.");
        co_return WebSocketListeningResult::Success;
    }
    _log.Error("Web socket reception finished unexpectedly!");
    co_return WebSocketListeningResult::UnexpectedEnd;
}

namespace {
// One count for the whole process. Relaxed order is enough, because no other data is published
// through it.
std::atomic<uint64_t> g_socketReceived{0};
}  // namespace

SocketActivity SocketActivity::Now() { return {g_socketReceived.load(std::memory_order_relaxed)}; }
void SocketActivity::CountReceived() { g_socketReceived.fetch_add(1, std::memory_order_relaxed); }

// Subscribers of the raw stream come first, then the derived class. The result says whether the
// handler still exists, not whether the message was handled; a false makes ListenAsync leave at
// once.
bool WebSocketHandler::Deliver(std::string text) {
    const auto alive = _alive;
    // A failing subscriber costs its message, not the connection.
    try {
        _rawReceptionEvent.OnNext(text);
        if (*alive) OnRawReception(text);
    } catch (const std::exception& failure) {
        if (*alive) _log.Error("Handling a received message failed (" + KindOf(failure) + " : " + failure.what() + ").");
    }
    return *alive;
}

// Gathers one whole message, however many reads it takes. Problems are logged here and reported
// through Failed and Error rather than thrown, so ListenAsync needs no handler of its own.
Platform::Task<WebSocketHandler::Received> WebSocketHandler::ReceiveAsync(std::shared_ptr<Platform::WebSocketClient> socket,
                                                                         char* buffer, Platform::CancellationToken token) {
    const auto alive = _alive;
    Received received;
    std::string bytes;
    try {
        for (;;) {
            const auto read = co_await socket->ReceiveAsync(buffer, BUFFER_LENGTH, token);
            if (!*alive) co_return received;
            if (!read.Ok()) {
                received.Failed = true;
                received.Error = read.Error;
                const std::string message = std::string(Platform::ToString(read.Error)) + ": " + read.Message;
                if (read.Error == WebSocketError::Disposed) {
                    _log.Error("Reception WebSocket has been disposed (" + message + ").");
                } else if (read.Error == WebSocketError::InvalidState) {
                    _log.Error("Reception WebSocket is not connected (" + message + ").");
                } else {
                    _log.Error("Reception WebSocket failure (" + message + ").");
                }
                break;
            }
            bytes.append(buffer, read.Count);
            // A close message ends the gathering without waiting for an end mark.
            if (read.EndOfMessage || read.MessageType == Platform::WebSocketMessageType::Close) break;
            if (socket->State() != WebSocketState::Open || token.IsCancellationRequested()) break;
        }
    } catch (const Platform::OperationCanceledException& canceled) {
        if (!*alive) co_return received;
        received.Failed = true;
        const std::string line = "Reception has been cancelled (" + std::string(canceled.what()) + ").";
        // Asked for by the listener (its screen was left, the socket is being closed): a normal end, not a fault.
        if (token.IsCancellationRequested()) {
            _log.Info(line);
        } else {
            _log.Error(line);
        }
    } catch (const std::exception& failure) {
        if (!*alive) co_return received;
        received.Failed = true;
        _log.Error("Reception failed (" + KindOf(failure) + " : " + failure.what() + ").");
    }
    // Decoding waits for all the bytes, as a character may be split between reads: C3 at the end
    // of one and A9 at the start of the next together make "é".
    received.Text = SocketMessageText::Decode(bytes);
    co_return received;
}

// True only when the socket reports the send as done. A cancellation is logged and gives false; it
// does not reach the caller from here.
Platform::Task<bool> WebSocketHandler::SendAsync(std::string message, bool isEndOfMessage, Platform::CancellationToken token) {
    // Keeps the client alive through the send, even if Close drops the member meanwhile.
    const auto socket = _socket;
    if (!socket || socket->State() != WebSocketState::Open) {
        _log.Error("WebSocket is not connected, won't send! (" + message + ")");
        co_return false;
    }
    const auto alive = _alive;
    try {
        const auto sent = co_await socket->SendAsync(std::move(message), isEndOfMessage, token);
        if (!*alive) co_return false;
        if (sent.Ok()) co_return true;
        const std::string text = std::string(Platform::ToString(sent.Error)) + ": " + sent.Message;
        if (sent.Error == WebSocketError::Disposed) {
            _log.Error("Send WebSocket has been closed (" + text + ").");
        } else if (sent.Error == WebSocketError::InvalidState) {
            _log.Error("Send WebSocket is not connected (" + text + ").");
        } else {
            _log.Error("Send WebSocket failure (" + text + ").");
        }
    } catch (const Platform::OperationCanceledException& canceled) {
        if (*alive) _log.Error("Send has been canceled (" + std::string(canceled.what()) + ").");
    } catch (const std::exception& failure) {
        if (*alive) _log.Error("Send failed (" + KindOf(failure) + " : " + failure.what() + ").");
    }
    co_return false;
}

void WebSocketHandler::Close() {
    // Taken before the state is published: an observer that reopens gets a socket this call leaves alone.
    auto socket = std::move(_socket);
    _socket = nullptr;
    const auto alive = _alive;
    try {
        // An observer's exception stops here, so that the socket is still disposed and OnClose
        // still runs.
        _state.SetValue(ConnectionState::Disconnected);
    } catch (const std::exception& failure) {
        if (*alive) _log.Error("A state observer failed (" + KindOf(failure) + " : " + failure.what() + ").");
    }
    // Works on the local pointer, so the socket is released even if an observer destroyed the
    // handler.
    if (socket) socket->Dispose();
    if (*alive) OnClose();
}

// Unlike Close, this sets no Disconnected state and does not call OnClose: both streams end before
// the socket does.
void WebSocketHandler::Dispose() {
    _rawReceptionEvent.Dispose();
    _state.Dispose();
    if (_socket) _socket->Dispose();
}

}  // namespace VMR::Core::Systems::Network::WebSocket
