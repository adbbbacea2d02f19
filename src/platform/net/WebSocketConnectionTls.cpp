#include "platform/net/WebSocketConnectionOf.h"

namespace VMR::Platform::WebSocketDetail {

std::shared_ptr<WebSocketClient::Connection> MakeTlsConnection(asio::io_context& io, const WebSocketOptions& options,
                                                               std::shared_ptr<asio::ssl::context> tls) {
    // The stream refers to the context; the deleter keeps it alive as long as the connection.
    return std::shared_ptr<WebSocketClient::Connection>(
        new ConnectionOf<asio::ssl::stream<beast::tcp_stream>>(io, options, *tls), [tls](WebSocketClient::Connection* c) { delete c; });
}

}  // namespace VMR::Platform::WebSocketDetail
