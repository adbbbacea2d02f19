/*
 * Reads one account from a Solana node over JSON-RPC. GetAccountInfoAsync builds the request,
 * SendRequest serializes and posts it, and HandleResult turns the answer into a result whose flags
 * tell an HTTP failure from a node error or an unreadable body. The readers in RpcClientDetail
 * throw on a bad shape and rely on the try block in HandleResult, so a new reader belongs under
 * that block too.
 */
#include "wallet/solana/RpcClient.h"

#include <boost/beast/http/status.hpp>
#include <boost/json.hpp>

#include "platform/net/HttpClient.h"
#include "utils/json/EnumTable.h"
#include "wallet/solana/JsonConverters.h"

namespace VMR::Core::Services::Solana::Substitute {

namespace json = boost::json;
using namespace Stolen;

namespace RpcClientDetail {

// Throws on a shape it does not know: the caller turns any failure into one reason.
const json::value& Member(const json::object& object, std::string_view name) {
    // The returned reference points into the parsed document and must not outlive it.
    const auto* member = object.if_contains(name);
    if (!member) throw std::runtime_error("missing " + std::string(name));
    return *member;
}

AccountInfo ReadAccount(const json::object& object) {
    AccountInfo account;
    // to_number throws rather than wrap or round, so a negative or fractional amount fails the
    // whole read.
    account.Lamports = Member(object, "lamports").to_number<uint64_t>();
    account.Owner = std::string(Member(object, "owner").as_string());
    account.Executable = Member(object, "executable").as_bool();
    account.RentEpoch = Member(object, "rentEpoch").to_number<uint64_t>();
    std::string problem;
    auto data = JsonConverters::AccountDataConverter::Read(Member(object, "data"), &problem);
    // HandleResult replaces this text with UNABLE_TO_PARSE, so it does not reach the caller.
    if (!data) throw std::runtime_error(problem);
    account.Data = std::move(*data);
    return account;
}

ResponseValue<AccountInfo> ReadResponseValue(const json::object& result) {
    ResponseValue<AccountInfo> value;
    // A missing context is tolerated and leaves Slot at 0, but a context object without a slot
    // throws.
    if (const auto* context = result.if_contains("context"); context && context->is_object())
        value.Context.Slot = Member(context->as_object(), "slot").to_number<uint64_t>();
    const json::value& account = Member(result, "value");
    // The member must be there, but null is a proper answer: the account does not exist, and the
    // call still counts as handled, with Value empty.
    if (!account.is_null()) value.Value = ReadAccount(account.as_object());
    return value;
}

}  // namespace RpcClientDetail

RpcClient::RpcClient(std::string url, double timeLimitSeconds)
    : _url(std::move(url)), _timeLimitSeconds(timeLimitSeconds), _httpClient(std::make_unique<Platform::HttpClient>()) {}

// Defined here, where HttpClient is a complete type. The header only declares it, and unique_ptr
// cannot delete an incomplete type.
RpcClient::~RpcClient() = default;

std::optional<KeyValue> RpcClient::HandleCommitment(Commitment parameter, Commitment defaultValue) {
    if (parameter == defaultValue) return std::nullopt;
    return KeyValue{"commitment", std::string(Utils::Json::EnumToName(parameter))};
}

JsonRpcRequest RpcClient::BuildRequest(std::string method, std::optional<std::vector<RpcParameter>> parameters) {
    // Each request takes a new id from this client's generator.
    return JsonRpcRequest(_idGenerator.GetNextId(), std::move(method), std::move(parameters));
}

std::string RpcClient::Serialize(const JsonRpcRequest& request) {
    json::object body{{"jsonrpc", request.Jsonrpc}, {"id", request.Id}, {"method", request.Method}};
    // Without parameters the member is left out, not sent as null or as an empty array.
    if (request.Params) {
        json::array params;
        for (const auto& parameter : *request.Params) {
            if (const auto* text = std::get_if<std::string>(&parameter)) {
                params.emplace_back(*text);
            } else {
                json::object config;
                // A repeated key keeps its last value. A config holding encoding and base64
                // becomes {"encoding":"base64"}, at the place it has in the list.
                for (const auto& member : std::get<ConfigObjectValue>(parameter)) config[member.Key] = member.Value;
                params.emplace_back(std::move(config));
            }
        }
        body["params"] = std::move(params);
    }
    return json::serialize(body);
}

Platform::Task<RpcClient::AccountResult> RpcClient::GetAccountInfoAsync(std::string pubKey, Commitment commitment,
                                                                         BinaryEncoding encoding) {
    const auto config = ConfigObject::Create(KeyValue::Create("encoding", std::string(Utils::Json::EnumToName(encoding))),
                                             HandleCommitment(commitment, Commitment::Finalized));
    auto request = BuildRequest("getAccountInfo", Parameters::Create(std::optional<std::string>(std::move(pubKey)), config));
    // The request moves into the coroutine's own parameter, so the coroutine holds no reference to
    // this function's locals.
    return SendRequest(std::move(request));
}

Platform::Task<RpcClient::AccountResult> RpcClient::SendRequest(JsonRpcRequest request) {
    const std::string body = Serialize(request);
    auto http = Platform::HttpRequest::Post(_url, body, "application/json");
    http.TimeoutSeconds = _timeLimitSeconds;
    // The task uses this object's HTTP client while it waits, so the RpcClient must outlive it.
    const Platform::HttpResponse response = co_await _httpClient->SendAsync(std::move(http));
    AccountResult result;
    if (!response.HasResponse()) {
        // No answer at all (refused, unreachable, timed out): the call's exception result. Named by its kind
        // only: the transport's own message may quote the endpoint, which can carry a provider's key.
        result = AccountResult(AccountResult::EXCEPTION_STATUS, std::string(Platform::ToString(response.Error)), false);
    } else {
        result = HandleResult(response);
    }
    // Set after both branches, since each one assigns a whole new result.
    result.RawRpcRequest = body;
    co_return result;
}

RpcClient::AccountResult RpcClient::HandleResult(const Platform::HttpResponse& response) {
    AccountResult result(response.Status,
                         std::string(boost::beast::http::obsolete_reason(static_cast<boost::beast::http::status>(response.Status))),
                         response.IsSuccessStatus());
    // Stored before parsing, so an unreadable body still reaches the caller.
    result.RawRpcResponse = response.Body;
    try {
        const json::value parsed = json::parse(response.Body);
        const json::object& object = parsed.as_object();
        // The status is not looked at here, because a non-2xx body may hold the node's own error.
        // A null result counts as absent: {"result":null} alone ends in SOMETHING_WRONG.
        if (const auto* answer = object.if_contains("result"); answer && !answer->is_null()) {
            result.Result = RpcClientDetail::ReadResponseValue(answer->as_object());
            result.WasRequestSuccessfullyHandled = true;
            return result;
        }
        if (const auto* error = object.if_contains("error"); error && error->is_object()) {
            // HTTP 200 with {"error":{"code":-32602,"message":"bad"}} gives Reason "bad" and
            // ServerErrorCode -32602. The HTTP flag stays true, yet WasSuccessful() is false.
            const auto& content = error->as_object();
            result.Reason = std::string(RpcClientDetail::Member(content, "message").as_string());
            result.ServerErrorCode = RpcClientDetail::Member(content, "code").to_number<int32_t>();
        } else if (const auto* message = object.if_contains("errorMessage"); message && message->is_string()) {
            result.Reason = std::string(message->as_string());
        } else {
            result.Reason = AccountResult::SOMETHING_WRONG;
        }
    } catch (const std::exception&) {
        // Leaves no half-read answer behind; the HTTP status and the raw body are kept.
        result.Result.reset();
        result.WasRequestSuccessfullyHandled = false;
        result.Reason = AccountResult::UNABLE_TO_PARSE;
    }
    return result;
}

}  // namespace VMR::Core::Services::Solana::Substitute
