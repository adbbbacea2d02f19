/*
 * Builds unencrypted connections; including the loops header compiles their coroutines here, for
 * the TCP stream.
 */
#include "platform/net/WebSocketConnectionLoops.h"

namespace VMR::Platform::WebSocketDetail {

std::shared_ptr<WebSocketClient::Connection> MakePlainConnection(asio::io_context& io, const WebSocketOptions& options) {
    return std::make_shared<ConnectionOf<beast::tcp_stream>>(io, options);
}

}  // namespace VMR::Platform::WebSocketDetail
