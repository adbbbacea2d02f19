#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "wallet/solana/JsonRpcRecords.h"

namespace VMR::Core::Services::Solana::Stolen {

// The outcome of one JSON-RPC call. Failures never throw: they come back here with their reason.
template <class T>
struct RequestResult {
    static constexpr const char* SOMETHING_WRONG = "Something wrong happened.";
    static constexpr const char* UNABLE_TO_PARSE = "Unable to parse json.";
    // The status a call ends with when no answer came (refused, unreachable, timed out).
    static constexpr int EXCEPTION_STATUS = 400;

    // 2xx
    bool WasHttpRequestSuccessful = false;
    // The body parsed and carried a result.
    bool WasRequestSuccessfullyHandled = false;
    bool WasSuccessful() const { return WasHttpRequestSuccessful && WasRequestSuccessfullyHandled; }
    // The HTTP reason phrase, replaced by the chain's error text or one of the texts above.
    std::string Reason;
    std::optional<T> Result;
    int HttpStatusCode = 0;
    int32_t ServerErrorCode = 0;
    // Never filled by this client.
    std::optional<Stolen::ErrorData> ErrorData;
    std::string RawRpcRequest;
    std::string RawRpcResponse;

    RequestResult() = default;
    RequestResult(int status, std::string reason, bool httpSuccess)
        : WasHttpRequestSuccessful(httpSuccess), Reason(std::move(reason)), HttpStatusCode(status) {}
};

}  // namespace VMR::Core::Services::Solana::Stolen
