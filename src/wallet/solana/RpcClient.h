#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/Task.h"
#include "wallet/solana/RequestResult.h"
#include "wallet/solana/RpcParameters.h"

namespace VMR::Platform {
class HttpClient;
struct HttpResponse;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Solana::Substitute {

// A minimal JSON-RPC 2.0 client of a chain node with the one method the client reads with. Its own HTTP
// client carries no default header: neither the game's bearer nor its cookies ever reach a node. Each call
// is POSTed to the endpoint itself with "Content-Type: application/json" and ends within the time limit;
// failures come back as values.
class RpcClient {
public:
    using AccountResult = Stolen::RequestResult<Stolen::ResponseValue<Stolen::AccountInfo>>;

    RpcClient(std::string url, double timeLimitSeconds);
    ~RpcClient();
    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    const std::string& Url() const { return _url; }

    Platform::Task<AccountResult> GetAccountInfoAsync(std::string pubKey, Stolen::Commitment commitment = Stolen::Commitment::Finalized,
                                                      Stolen::BinaryEncoding encoding = Stolen::BinaryEncoding::Base64);

    // The body a request is sent as.
    static std::string Serialize(const Stolen::JsonRpcRequest& request);
    // What an HTTP answer to a getAccountInfo call reads as.
    static AccountResult HandleResult(const Platform::HttpResponse& response);

private:
    // Absent for the default commitment, which the node applies unasked.
    static std::optional<Stolen::KeyValue> HandleCommitment(Stolen::Commitment parameter, Stolen::Commitment defaultValue);
    Stolen::JsonRpcRequest BuildRequest(std::string method, std::optional<std::vector<Stolen::RpcParameter>> parameters);
    Platform::Task<AccountResult> SendRequest(Stolen::JsonRpcRequest request);

    std::string _url;
    double _timeLimitSeconds;
    Stolen::IdGenerator _idGenerator;
    std::unique_ptr<Platform::HttpClient> _httpClient;
};

}  // namespace VMR::Core::Services::Solana::Substitute
