#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/HttpHeaders.h"

namespace VMR::Platform {

// Why an exchange gave no usable response. A cancellation is not among them: it ends the task canceled.
enum class HttpError {
    None,
    InvalidUrl,
    UnsupportedScheme,
    ResolveFailed,
    ConnectFailed,
    TlsFailed,
    SendFailed,
    ReceiveFailed,
    Timeout,
    TooManyRedirects,
    InsecureRedirect,
    ResponseTooLarge,
    FileFailed,
};

std::string_view ToString(HttpError error);

struct HttpResponse {
    // 0 when no response arrived.
    int Status = 0;
    HttpHeaders Headers;
    // The body kept in memory (empty for a download written to its file).
    std::string Body;
    // The address that answered, after redirects.
    std::string FinalUrl;
    uint64_t BytesReceived = 0;
    HttpError Error = HttpError::None;
    std::string ErrorMessage;

    bool HasResponse() const { return Error == HttpError::None; }
    bool IsSuccessStatus() const { return Error == HttpError::None && Status >= 200 && Status <= 299; }

    static HttpResponse Failure(HttpError error, std::string message) {
        HttpResponse response;
        response.Error = error;
        response.ErrorMessage = std::move(message);
        return response;
    }
};

}  // namespace VMR::Platform
