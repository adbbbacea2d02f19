// The connection's opening under its deadline; the handshakes it awaits compile in their own unit.
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

extern template asio::awaitable<WebSocketResult> ConnectionOf<TlsStream>::Handshake(ConnectionOf<TlsStream>&,
                                                                                    const NetUrl&);
template asio::awaitable<void> ConnectionOf<TlsStream>::Connect(std::shared_ptr<ConnectionOf<TlsStream>>, NetUrl,
                                                             TaskCompletionSource<WebSocketResult>);

}  // namespace VMR::Platform::WebSocketDetail
