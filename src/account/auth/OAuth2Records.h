#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The device-code service's bodies and answers. Absent members of a body are left out of its JSON, and
// the bodies keep the member order of their tables.

struct OAuth2DeviceCodeInput {
    std::optional<std::string> ClientId;
    std::optional<std::string> Scope;
    std::optional<std::string> Provider;

    static const Utils::Json::RecordTable<OAuth2DeviceCodeInput>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2DeviceCodeInput> table{{
            Utils::Json::Field<&OAuth2DeviceCodeInput::ClientId>("ClientId", "client_id"),
            Utils::Json::Field<&OAuth2DeviceCodeInput::Scope>("Scope", "scope"),
            Utils::Json::Field<&OAuth2DeviceCodeInput::Provider>("Provider", "default_auth_provider"),
        }};
        return table;
    }
};

struct OAuth2DeviceCodeResponse {
    std::string DeviceCode;
    // The complete verification address carries it; the player never sees it alone.
    std::string UserCode;
    std::string Uri;
    int32_t ExpiresIn = 0;
    int32_t Interval = 0;

    static const Utils::Json::RecordTable<OAuth2DeviceCodeResponse>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2DeviceCodeResponse> table{{
            Utils::Json::Field<&OAuth2DeviceCodeResponse::DeviceCode>("DeviceCode", "device_code"),
            Utils::Json::Field<&OAuth2DeviceCodeResponse::UserCode>("UserCode", "user_code"),
            Utils::Json::Field<&OAuth2DeviceCodeResponse::Uri>("Uri", "verification_uri_complete"),
            Utils::Json::Field<&OAuth2DeviceCodeResponse::ExpiresIn>("ExpiresIn", "expires_in"),
            Utils::Json::Field<&OAuth2DeviceCodeResponse::Interval>("Interval", "interval"),
        }};
        return table;
    }
};

struct OAuth2DAccessTokenInput {
    std::optional<std::string> ClientId;
    std::optional<std::string> GrantType;
    std::optional<std::string> DeviceCode;

    static const Utils::Json::RecordTable<OAuth2DAccessTokenInput>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2DAccessTokenInput> table{{
            Utils::Json::Field<&OAuth2DAccessTokenInput::ClientId>("ClientId", "client_id"),
            Utils::Json::Field<&OAuth2DAccessTokenInput::GrantType>("GrantType", "grant_type"),
            Utils::Json::Field<&OAuth2DAccessTokenInput::DeviceCode>("DeviceCode", "device_code"),
        }};
        return table;
    }
};

struct OAuth2AccessTokenResponse {
    std::string AccessToken;
    std::string Bearer;
    // The expiry is read from the token itself.
    int32_t ExpiresIn = 0;

    static const Utils::Json::RecordTable<OAuth2AccessTokenResponse>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2AccessTokenResponse> table{{
            Utils::Json::Field<&OAuth2AccessTokenResponse::AccessToken>("AccessToken", "access_token"),
            Utils::Json::Field<&OAuth2AccessTokenResponse::Bearer>("Bearer", "token_type"),
            Utils::Json::Field<&OAuth2AccessTokenResponse::ExpiresIn>("ExpiresIn", "expires_in"),
        }};
        return table;
    }
};

struct OAuth2LoginCodeInput {
    std::optional<std::string> TagetClientId;

    static const Utils::Json::RecordTable<OAuth2LoginCodeInput>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2LoginCodeInput> table{{
            Utils::Json::Field<&OAuth2LoginCodeInput::TagetClientId>("TagetClientId", "target_client_id"),
        }};
        return table;
    }
};

struct OAuth2LoginCodeResponse {
    std::string LoginCode;

    static const Utils::Json::RecordTable<OAuth2LoginCodeResponse>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2LoginCodeResponse> table{{
            Utils::Json::Field<&OAuth2LoginCodeResponse::LoginCode>("LoginCode", "login_code"),
        }};
        return table;
    }
};

// Why a token request gave no token. The service refuses with the "error" member of a JSON answer; the
// caller polls again only while the authorisation is pending (more slowly after a slow-down).
enum class OAuth2TokenRefusal : int32_t {
    // Sent and refused for no reason the protocol names, or not answered at all.
    Failure = 0,
    Pending = 1,
    SlowDown = 2,
    Expired = 3,
    Denied = 4,
};

struct OAuth2ErrorResponse {
    std::string Error;

    static const Utils::Json::RecordTable<OAuth2ErrorResponse>& JsonTable() {
        static const Utils::Json::RecordTable<OAuth2ErrorResponse> table{{
            Utils::Json::Field<&OAuth2ErrorResponse::Error>("Error", "error"),
        }};
        return table;
    }
};

// The outcome of one token request: the token, or why there is none.
struct OAuth2AccessTokenResult {
    std::optional<OAuth2AccessTokenResponse> Response;
    OAuth2TokenRefusal Refusal = OAuth2TokenRefusal::Failure;

    bool HasToken() const { return Response.has_value(); }
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
