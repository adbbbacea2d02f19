#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpHeaders.h"
#include "platform/net/TlsClientOptions.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace boost::asio {
class io_context;
}

namespace VMR::Platform {

enum class WebSocketState { None, Connecting, Open, CloseReceived, Closed, Aborted };
enum class WebSocketMessageType { Text, Binary, Close };
enum class WebSocketError {
    None,
    InvalidUrl,
    UnsupportedScheme,
    ResolveFailed,
    ConnectFailed,
    TlsFailed,
    HandshakeFailed,
    Timeout,
    InvalidState,
    Busy,
    SendFailed,
    ReceiveFailed,
    MessageTooBig,
    Disposed,
};

std::string_view ToString(WebSocketState state);
std::string_view ToString(WebSocketError error);

struct WebSocketResult {
    WebSocketError Error = WebSocketError::None;
    std::string Message;
    bool Ok() const { return Error == WebSocketError::None; }
};

struct WebSocketReceiveResult {
    size_t Count = 0;
    bool EndOfMessage = false;
    WebSocketMessageType MessageType = WebSocketMessageType::Text;
    WebSocketError Error = WebSocketError::None;
    std::string Message;
    bool Ok() const { return Error == WebSocketError::None; }
};

struct WebSocketOptions {
    static constexpr double DefaultKeepAliveSeconds = 15.0;
    static constexpr size_t DefaultMaxMessageBytes = 16u * 1024u * 1024u;

    // Sent with the opening handshake.
    HttpHeaders RequestHeaders;
    // Protocol pings after this long without traffic; a connection silent for twice as long is dropped.
    double KeepAliveSeconds = DefaultKeepAliveSeconds;
    // A longer incoming message closes the connection with an error.
    size_t MaxMessageBytes = DefaultMaxMessageBytes;
    // TCP, TLS and the handshake together.
    double ConnectTimeoutSeconds = 15.0;
    TlsClientOptions Tls;
};

// One client WebSocket on the frame loop's io_context: wss with peer and host verification, plain ws to
// loopback only. Incoming messages are read ahead in the background and handed out through ReceiveAsync
// in pieces of the caller's buffer; sends are queued and written one at a time. Failures come back as
// values; a cancellation ends the task canceled (a canceled receive leaves the connection open).
class WebSocketClient {
public:
    WebSocketClient();
    explicit WebSocketClient(boost::asio::io_context& io);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Read at ConnectAsync.
    WebSocketOptions& Options() { return _options; }

    WebSocketState State() const;

    // TCP, TLS and the handshake must complete within the connect time limit. Only once per client.
    Task<WebSocketResult> ConnectAsync(std::string url, CancellationToken token = {});
    // Copies up to `size` bytes of the current message; EndOfMessage on its last piece. A close frame
    // from the server gives Count 0 and MessageType Close.
    Task<WebSocketReceiveResult> ReceiveAsync(char* buffer, size_t size, CancellationToken token = {});
    // One text frame; `endOfMessage` false sends a fragment of a longer message.
    Task<WebSocketResult> SendAsync(std::string text, bool endOfMessage = true, CancellationToken token = {});
    // Starts the closing handshake; the server's close frame then arrives through ReceiveAsync.
    Task<WebSocketResult> CloseAsync(CancellationToken token = {});
    // Drops the connection at once, without a closing handshake. State becomes Aborted.
    void Abort();
    // Like Abort, but the state becomes Closed. Pending operations end with Disposed.
    void Dispose();

    struct Connection;

private:
    boost::asio::io_context& _io;
    WebSocketOptions _options;
    std::shared_ptr<Connection> _connection;
};

}  // namespace VMR::Platform
