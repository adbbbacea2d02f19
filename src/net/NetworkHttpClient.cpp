/*
 * Completes outgoing requests with default headers and, where permitted, the bearer, then passes
 * them to the shared HTTP client. SendAsync and DownloadAsync both go through Prepare;
 * SendAnonymousAsync fills in the headers itself so that no authorization header remains.
 */
#include "net/NetworkHttpClient.h"

#include "net/NetworkUtils.h"

namespace VMR::Core::Systems::Network {

Platform::HttpRequest NetworkHttpClient::Prepare(Platform::HttpRequest request) const {
    for (const auto& [name, value] : _defaultHeaders.Entries()) {
        if (!request.Headers.Contains(name)) request.Headers.Add(name, value);
    }
    const std::string authorization(NetworkUtils::HEADER_ACCESS_TOKEN_NAME);
    // Three conditions must hold: a bearer is set, no authorization header came from the request
    // or the defaults, and the address is authorised.
    if (_bearer && !request.Headers.Contains(authorization) && _authorized.Allows(request.Url)) {
        request.Headers.Set(authorization, NetworkUtils::BearerValue(*_bearer));
    }
    return request;
}

Platform::Task<Platform::HttpResponse> NetworkHttpClient::SendAsync(Platform::HttpRequest request,
                                                                    Platform::CancellationToken token) {
    return _http.SendAsync(Prepare(std::move(request)), std::move(token));
}

Platform::Task<Platform::HttpResponse> NetworkHttpClient::SendAnonymousAsync(Platform::HttpRequest request,
                                                                             Platform::CancellationToken token) {
    const std::string authorization(NetworkUtils::HEADER_ACCESS_TOKEN_NAME);
    for (const auto& [name, value] : _defaultHeaders.Entries()) {
        // The default headers may hold an authorization entry as well, so it is left out here.
        if (name != authorization && !request.Headers.Contains(name)) request.Headers.Add(name, value);
    }
    // Removes one the caller set itself, which Prepare would have kept.
    request.Headers.Remove(authorization);
    return _http.SendAsync(std::move(request), std::move(token));
}

Platform::Task<Platform::HttpResponse> NetworkHttpClient::DownloadAsync(Platform::HttpRequest request,
                                                                        std::filesystem::path file,
                                                                        std::shared_ptr<Platform::HttpProgress> progress,
                                                                        Platform::CancellationToken token) {
    return _http.DownloadAsync(Prepare(std::move(request)), std::move(file), std::move(progress), std::move(token));
}

}  // namespace VMR::Core::Systems::Network
