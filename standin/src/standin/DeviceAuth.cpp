#include "standin/DeviceAuth.h"

#include <boost/json.hpp>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
#include <optional>

namespace VMR::Standin {

namespace json = boost::json;

namespace {
std::string Base64Url(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(length));
    for (auto& c : encoded) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    return encoded;
}

std::optional<json::object> ParseObject(const std::string& body) {
    boost::system::error_code ec;
    auto value = json::parse(body, ec);
    if (ec || !value.is_object()) return std::nullopt;
    return value.as_object();
}

std::string Member(const json::object& object, const char* name) {
    const auto* value = object.if_contains(name);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

ServerReply OAuthError(const char* code, int status = 400) {
    return ServerReply::Json(json::serialize(json::object{{"error", code}}), status);
}
}  // namespace

std::string DeviceAuth::MakeJwt(const std::string& subject, long long lifetimeSeconds) {
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const std::string header = Base64Url(R"({"alg":"HS256","typ":"JWT"})");
    const std::string payload =
        Base64Url(json::serialize(json::object{{"sub", subject}, {"iat", now}, {"exp", now + lifetimeSeconds}}));
    const std::string signingInput = header + "." + payload;
    static constexpr char Key[] = "vmr-standin-signing-key";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    HMAC(EVP_sha256(), Key, sizeof Key - 1, reinterpret_cast<const unsigned char*>(signingInput.data()),
         signingInput.size(), digest, &digestLength);
    return signingInput + "." + Base64Url(std::string(reinterpret_cast<char*>(digest), digestLength));
}

DeviceAuth::Code* DeviceAuth::Find(const std::string& deviceCode) {
    if (_codes.empty()) return nullptr;
    if (deviceCode.empty()) return &_codes.back();
    for (auto& code : _codes) {
        if (code.DeviceCode == deviceCode) return &code;
    }
    return nullptr;
}

bool DeviceAuth::Approve(const std::string& deviceCode) {
    Code* code = Find(deviceCode);
    if (!code) return false;
    code->Approved = true;
    code->Denied = false;
    return true;
}

bool DeviceAuth::Deny(const std::string& deviceCode) {
    Code* code = Find(deviceCode);
    if (!code) return false;
    code->Denied = true;
    code->Approved = false;
    return true;
}

ServerReply DeviceAuth::ServeDevice(const ServerRequest& request) {
    ++_deviceRequests;
    if (request.Method != "POST") return OAuthError("invalid_request", 405);
    auto body = ParseObject(request.Body);
    if (!body || Member(*body, "client_id").empty()) return OAuthError("invalid_request");
    if (_deviceRefusals != 0) {
        if (_deviceRefusals > 0) --_deviceRefusals;
        return OAuthError("unauthorized_client");
    }
    Code code;
    const std::string number = std::to_string(_codes.size() + 1);
    code.DeviceCode = "standin-device-" + number;
    code.UserCode = "VMR-" + number;
    code.ClientId = Member(*body, "client_id");
    code.Scope = Member(*body, "scope");
    code.Provider = Member(*body, "default_auth_provider");
    _codes.push_back(code);
    return ServerReply::Json(json::serialize(json::object{
        {"device_code", code.DeviceCode},
        {"user_code", code.UserCode},
        {"verification_uri_complete", _verificationBase + "/device?user_code=" + code.UserCode},
        {"expires_in", 600},
        {"interval", 1},
    }));
}

ServerReply DeviceAuth::ServeToken(const ServerRequest& request) {
    ++_tokenRequests;
    if (request.Method != "POST") return OAuthError("invalid_request", 405);
    auto body = ParseObject(request.Body);
    if (!body) return OAuthError("invalid_request");
    if (Member(*body, "grant_type") != "device_code") return OAuthError("unsupported_grant_type");
    const std::string deviceCode = Member(*body, "device_code");
    Code* code = deviceCode.empty() ? nullptr : Find(deviceCode);
    if (!code || code->ClientId != Member(*body, "client_id")) return OAuthError("invalid_grant");
    ++code->Polls;
    if (!_refusal.empty() && _refusals != 0) {
        if (_refusals > 0) --_refusals;
        return OAuthError(_refusal.c_str());
    }
    if (code->Denied) return OAuthError("access_denied");
    if (_approval == Approval::Automatic && code->Polls > _pendingPolls) code->Approved = true;
    if (!code->Approved) return OAuthError("authorization_pending");
    const std::string token = _fixedToken.empty() ? MakeJwt("standin-user-" + code->DeviceCode, 7 * 24 * 3600) : _fixedToken;
    _issued.push_back(token);
    return ServerReply::Json(
        json::serialize(json::object{{"access_token", token}, {"token_type", "Bearer"}, {"expires_in", 7 * 24 * 3600}}));
}

ServerReply DeviceAuth::ServeLoginCode(const ServerRequest& request) {
    ++_loginCodeRequests;
    if (request.Method != "POST") return OAuthError("invalid_request", 405);
    const auto authorization = request.Headers.Get("Authorization");
    if (!authorization || authorization->rfind("Bearer ", 0) != 0 || authorization->size() <= 7) {
        return OAuthError("unauthorized", 401);
    }
    auto body = ParseObject(request.Body);
    if (!body || Member(*body, "target_client_id").empty()) return OAuthError("invalid_request");
    const std::string loginCode = "standin-login-" + std::to_string(_loginCodes.size() + 1);
    _loginCodes.push_back(loginCode);
    return ServerReply::Json(json::serialize(json::object{{"login_code", loginCode}}));
}

ServerReply DeviceAuth::ServeVerificationPage(const ServerRequest&) {
    return ServerReply::Text("The stand-in approves device codes by itself or when its test says so.\n");
}

}  // namespace VMR::Standin
