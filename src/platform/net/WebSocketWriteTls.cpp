// The connection's sending of its outbox, closing frame included.
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

template asio::awaitable<void> ConnectionOf<TlsStream>::WriteLoop(std::shared_ptr<ConnectionOf<TlsStream>>);

}  // namespace VMR::Platform::WebSocketDetail
