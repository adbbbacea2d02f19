// The connection's handshakes: the TCP connect, then TLS, then WebSocket.
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

template asio::awaitable<WebSocketResult> ConnectionOf<TlsStream>::Handshake(ConnectionOf<TlsStream>&, const NetUrl&);

}  // namespace VMR::Platform::WebSocketDetail
