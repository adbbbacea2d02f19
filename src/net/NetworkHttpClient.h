#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "net/AuthorizedEndpoints.h"
#include "platform/net/HttpClient.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {

// The plain HTTP client of the client's few non-GraphQL calls (bug reports, device-code sign-in, media
// downloads, patch notes). It sends the user agent with every request and the bearer token only to the
// authorised endpoints, so media and other third-party addresses never see it. No cookie is sent.
class NetworkHttpClient {
public:
    NetworkHttpClient(Platform::HttpClient& http, const AuthorizedEndpoints& authorized)
        : _http(http), _authorized(authorized) {}
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    Platform::HttpHeaders& DefaultHeaders() { return _defaultHeaders; }
    const Platform::HttpHeaders& DefaultHeaders() const { return _defaultHeaders; }
    void SetBearer(std::string token) { _bearer = std::move(token); }
    void RemoveBearer() { _bearer.reset(); }
    bool HasBearer() const { return _bearer.has_value(); }

    // The request as it would go out: default headers where the request sets none, the bearer where
    // allowed. A header the caller set itself is kept.
    Platform::HttpRequest Prepare(Platform::HttpRequest request) const;

    Platform::Task<Platform::HttpResponse> SendAsync(Platform::HttpRequest request, Platform::CancellationToken token = {});
    // With the default headers only: no bearer, whatever the address (requests that must name no account).
    Platform::Task<Platform::HttpResponse> SendAnonymousAsync(Platform::HttpRequest request,
                                                              Platform::CancellationToken token = {});
    Platform::Task<Platform::HttpResponse> DownloadAsync(Platform::HttpRequest request, std::filesystem::path file,
                                                         std::shared_ptr<Platform::HttpProgress> progress = nullptr,
                                                         Platform::CancellationToken token = {});

private:
    Platform::HttpClient& _http;
    const AuthorizedEndpoints& _authorized;
    Platform::HttpHeaders _defaultHeaders;
    std::optional<std::string> _bearer;
};

}  // namespace VMR::Core::Systems::Network
