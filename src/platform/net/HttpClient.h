#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpProgress.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/TlsClientOptions.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace VMR::Platform {

namespace HttpDetail {
struct Exchange;
struct LazyTls;
}

// HTTP/1.1 over the frame loop's io_context: https with peer and host verification, plain http to loopback
// only. Exchanges share a per-origin pool of persistent connections that resume TLS sessions. Failures
// come back as values in the response; a cancellation closes its own connection and ends the task
// canceled. Destroying the client cancels what it still has in flight. The task resumes in the update phase.
class HttpClient {
public:
    HttpClient();
    explicit HttpClient(TlsClientOptions tls);
    HttpClient(boost::asio::io_context& io, TlsClientOptions tls);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sent with every request unless the request sets the same field.
    HttpHeaders& DefaultHeaders() { return _defaultHeaders; }
    const HttpHeaders& DefaultHeaders() const { return _defaultHeaders; }

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    // Writes a success body to `file` (through a temporary file renamed into place); other answers keep
    // their body in memory and leave `file` untouched.
    Task<HttpResponse> DownloadAsync(HttpRequest request, std::filesystem::path file,
                                     std::shared_ptr<HttpProgress> progress = nullptr, CancellationToken token = {});

private:
    Task<HttpResponse> RunAsync(HttpRequest request, std::optional<std::filesystem::path> file,
                                std::shared_ptr<HttpProgress> progress, CancellationToken token);

    boost::asio::io_context& _io;
    std::shared_ptr<HttpDetail::LazyTls> _tls;
    HttpHeaders _defaultHeaders;
    // Exchanges still running; each one is owned by its own transfer, never by the client.
    std::vector<std::weak_ptr<HttpDetail::Exchange>> _inFlight;
};

}  // namespace VMR::Platform
