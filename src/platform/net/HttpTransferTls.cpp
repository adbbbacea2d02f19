#include "platform/net/HttpTransfer.h"

namespace VMR::Platform::HttpDetail {

asio::awaitable<HttpResponse> TransferTls(Exchange& ex, beast::ssl_stream<beast::tcp_stream>& stream, const NetUrl& url, const HttpHeaders& headers) {
    return Transfer(ex, stream, url, headers);
}

}  // namespace VMR::Platform::HttpDetail
