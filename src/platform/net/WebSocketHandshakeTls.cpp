// The connection's opening: the TCP connect, the TLS and WebSocket handshakes under one deadline.
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

template asio::awaitable<void> ConnectionOf<TlsStream>::Connect(std::shared_ptr<ConnectionOf<TlsStream>>, NetUrl,
                                                             TaskCompletionSource<WebSocketResult>);
template asio::awaitable<WebSocketResult> ConnectionOf<TlsStream>::Handshake(ConnectionOf<TlsStream>&, const NetUrl&);

}  // namespace VMR::Platform::WebSocketDetail
