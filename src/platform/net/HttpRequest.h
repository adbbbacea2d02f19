#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/net/HttpHeaders.h"

namespace VMR::Platform {

struct HttpRequest {
    static constexpr size_t DefaultMaxResponseBytes = 64u * 1024u * 1024u;
    static constexpr int DefaultMaxRedirects = 5;

    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    // Seconds for the whole exchange; none means no limit of the client's own.
    std::optional<double> TimeoutSeconds;
    // Followed for GET only.
    int MaxRedirects = DefaultMaxRedirects;
    // A body kept in memory larger than this fails the request instead of growing without bound.
    size_t MaxResponseBytes = DefaultMaxResponseBytes;

    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.Url = std::move(url);
        return request;
    }
    static HttpRequest Post(std::string url, std::string body, std::string contentType) {
        HttpRequest request;
        request.Method = "POST";
        request.Url = std::move(url);
        request.Body = std::move(body);
        request.Headers.Set("Content-Type", std::move(contentType));
        return request;
    }
};

}  // namespace VMR::Platform
