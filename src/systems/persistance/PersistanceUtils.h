#pragma once

#include <string_view>

namespace VMR::Core::Systems::Persistance {

class PersistanceUtils {
public:
    static constexpr std::string_view DEVICE_SETTINGS_FILENAME = "device-settings.json";
    static constexpr std::string_view ACCOUNT_SETTINGS_FILENAME = "account-settings.json";
    static constexpr std::string_view AUTH_DIRECTORY_NAME = "auth";
    static constexpr size_t MAX_ACCOUNT_ID_LENGTH = 64;

    // An account id names a folder under "auth" only when it is one harmless path segment: 1 to 64
    // letters, digits and "-" (every uuid passes; "..", separators and control characters never do).
    static constexpr bool IsSafeAccountId(std::string_view account) {
        if (account.empty() || account.size() > MAX_ACCOUNT_ID_LENGTH) return false;
        for (const char c : account) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!allowed) return false;
        }
        return true;
    }
};

}  // namespace VMR::Core::Systems::Persistance
