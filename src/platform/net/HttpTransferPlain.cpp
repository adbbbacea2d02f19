/*
 * Runs the shared Transfer and SendOnIdle over an unencrypted TCP stream, passing the arguments on
 * unchanged and adding no step of its own.
 */
#include "platform/net/HttpTransfer.h"

namespace VMR::Platform::HttpDetail {

asio::awaitable<HttpResponse> TransferPlain(Exchange& ex, beast::tcp_stream& stream, const NetUrl& url, const HttpHeaders& headers) {
    return Transfer(ex, stream, url, headers);
}

void SendOnIdlePlain(std::shared_ptr<Exchange> ex, beast::tcp_stream& stream, const NetUrl& url, const std::string& hostHeader) {
    SendOnIdle(std::move(ex), stream, url, hostHeader);
}

}  // namespace VMR::Platform::HttpDetail
