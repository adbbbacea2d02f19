// The payload read of an access token: its middle part decoded from URL-safe Base64 and its expiry read
// from the JSON inside, as the sign-in scene does with a saved token. Base64 text that is not valid is
// refused with its format error only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "account/auth/JwtDates.h"
#include "utils/Base64Utils.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"

namespace {

namespace Json = VMR::Core::Utils::Json;
using VMR::Core::Utils::Base64FormatError;
using VMR::Core::Utils::Base64Utils;

struct Claims {
    std::optional<int64_t> Exp;
    std::optional<std::string> Sub;
    static const Json::RecordTable<Claims>& JsonTable() {
        static const Json::RecordTable<Claims> table{{
            Json::Field<&Claims::Exp>("Exp", "exp"),
            Json::Field<&Claims::Sub>("Sub", "sub"),
        }};
        return table;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    // Whatever the token, the verdict is given without throwing; a token that is not one has expired.
    const bool expired = VMR::Core::Scenes::Main::Auth::Logic::JwtDates::IsTokenExpired(
        text, VMR::Core::Utils::DateTimeFormat::UtcNow());
    FUZZ_CHECK(expired || text.find('.') != std::string::npos);
    if (const auto payload = Base64Utils::DecodeJwtPayload(text)) {
        Claims claims;
        (void)VMR::Core::Utils::JSON::TryDeserialize(*payload, claims);
        // The payload re-encoded in the token's alphabet without padding is read back the same.
        std::string encoded = Base64Utils::Base64Encode(*payload);
        for (auto& c : encoded) c = c == '+' ? '-' : c == '/' ? '_' : c;
        while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
        const auto again = Base64Utils::DecodeJwtPayload("header." + encoded + ".signature");
        FUZZ_CHECK(again && *again == *payload, encoded);
    }
    try {
        const auto decoded = Base64Utils::Base64Decode(text);
        FUZZ_CHECK(Base64Utils::Base64Decode(Base64Utils::Base64Encode(decoded)) == decoded);
    } catch (const Base64FormatError&) {
    }
    try {
        const auto bytes = Base64Utils::DecodeBytes(text);
        FUZZ_CHECK(Base64Utils::DecodeBytes(Base64Utils::EncodeBytes(bytes)) == bytes);
    } catch (const Base64FormatError&) {
    }
    return 0;
}
