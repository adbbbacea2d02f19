/*
 * Runs the shared Transfer and SendOnIdle over a TLS stream layered on TCP, passing the arguments
 * on unchanged; no handshake is started here.
 */
#include "platform/net/HttpTransfer.h"

namespace VMR::Platform::HttpDetail {

asio::awaitable<HttpResponse> TransferTls(Exchange& ex, beast::ssl_stream<beast::tcp_stream>& stream, const NetUrl& url, const HttpHeaders& headers) {
    return Transfer(ex, stream, url, headers);
}

void SendOnIdleTls(std::shared_ptr<Exchange> ex, beast::ssl_stream<beast::tcp_stream>& stream, const NetUrl& url, const std::string& hostHeader) {
    SendOnIdle(std::move(ex), stream, url, hostHeader);
}

}  // namespace VMR::Platform::HttpDetail
