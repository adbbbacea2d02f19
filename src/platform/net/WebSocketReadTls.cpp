// The connection's reading of messages into its inbox.
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

template asio::awaitable<void> ConnectionOf<TlsStream>::ReadLoop(std::shared_ptr<ConnectionOf<TlsStream>>);

}  // namespace VMR::Platform::WebSocketDetail
