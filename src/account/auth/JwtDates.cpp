/*
 * Judges an access token by its own text: the middle part is cut out, decoded from Base64 and read
 * as JSON, and its expiry is compared with the time the caller passes in. A step that fails ends
 * the check early with the verdict expired.
 */
#include "account/auth/JwtDates.h"

#include <chrono>
#include <string>

#include "utils/Base64Utils.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

namespace {

// Counts from the 1970 epoch in whole seconds, then converts to the tick unit of DateTime: 86400
// becomes midnight UTC on 2 January 1970.
Utils::DateTime FromUnixSeconds(int32_t seconds) {
    return std::chrono::time_point_cast<Utils::Ticks>(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
}

}  // namespace

const Utils::Json::RecordTable<JwtDates>& JwtDates::JsonTable() {
    static const Utils::Json::RecordTable<JwtDates> table{{
        Utils::Json::Field<&JwtDates::ExpireTimestamp>("ExpireTimestamp", "exp"),
        Utils::Json::Field<&JwtDates::IssuedTimestamp>("IssuedTimestamp", "iat"),
    }};
    return table;
}

Utils::DateTime JwtDates::ExpiresAt() const { return FromUnixSeconds(ExpireTimestamp); }

Utils::DateTime JwtDates::IssuedAt() const { return FromUnixSeconds(IssuedTimestamp); }

bool JwtDates::IsTokenExpired(std::string_view token, Utils::DateTime utcNow) {
    if (Utils::JSON::IsBlank(token)) return true;
    const size_t dot = token.find('.');
    if (dot == std::string_view::npos) return true;
    const size_t end = token.find('.', dot + 1);
    // For "aa.bbb.cc" the dots are at 2 and 6, so 6 - 2 - 1 = 3 characters are taken from index 3.
    // With a single dot, all the text after it is the payload.
    const auto payload = token.substr(dot + 1, end == std::string_view::npos ? std::string_view::npos : end - dot - 1);
    std::string text;
    try {
        text = Utils::Base64Utils::Base64Decode(payload);
    } catch (const Utils::Base64FormatError&) {
        return true;
    }
    JwtDates dates;
    if (!Utils::JSON::TryDeserialize(text, dates)) return true;
    // The limit itself counts as expired: with an expiry of 172800 seconds, the token is given up
    // from 86400 on.
    const bool expired = utcNow >= dates.ExpiresAt() - std::chrono::hours(24);
    Utils::Logging::Log::Info("Token issued at " + Utils::DateTimeFormat::ToIso8601(dates.IssuedAt()) + " and will expire at " +
                                  Utils::DateTimeFormat::ToIso8601(dates.ExpiresAt()) +
                                  " (is expired with 1d of delta: " + (expired ? "True" : "False") + ")",
                              LOG);
    return expired;
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
