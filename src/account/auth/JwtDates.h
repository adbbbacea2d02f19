#pragma once

#include <cstdint>
#include <string_view>

#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The two dates an access token carries in its payload, in seconds since 1970 UTC.
struct JwtDates {
    static constexpr std::string_view LOG = "AuthManagerV2";

    int32_t ExpireTimestamp = 0;
    int32_t IssuedTimestamp = 0;

    Utils::DateTime ExpiresAt() const;
    Utils::DateTime IssuedAt() const;

    // There is no refresh token: a token is given up one day before it really expires, so the player
    // never starts a session that ends midway. A blank token, one that is no JWT, or one whose payload
    // does not read counts as expired. Logs the two dates and the verdict, never the token.
    static bool IsTokenExpired(std::string_view token, Utils::DateTime utcNow);

    static const Utils::Json::RecordTable<JwtDates>& JsonTable();
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
