/*
 * Names the text files and maps the device locale to a served language. File names join the
 * prefix, category and language code with dashes, and a locale without texts of its own falls back
 * to English.
 */
#include "shell/localization/LocalizationUtils.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <cstring>

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Services::Localization {

using DTO::TcgCommon::LanguageCode;

// The order matters: files are merged in this sequence, so a key found in both "common" and
// "profile" ends with the text from "profile".
const std::vector<std::string>& LocalizationUtils::CATEGORIES() {
    static const std::vector<std::string> categories = {
        "common", "entity", "adventure", "auth", "card-info", "error", "play",
        "collection", "dashboard", "inventory", "mission", "shop", "profile",
    };
    return categories;
}

std::string LocalizationUtils::GetFileCode(LanguageCode language) {
    return Utils::StringUtils::SanitizeEnum(language, true);
}

std::string LocalizationUtils::GetFileName(LanguageCode language, std::string_view category, bool includeExtension) {
    std::string name = std::string(PREFIX) + "-" + std::string(category) + "-" + GetFileCode(language);
    if (includeExtension) name += EXTENSION;
    return name;
}

LanguageCode LocalizationUtils::GetDeviceLanguage() { return GetDeviceLanguage(icu::Locale::getDefault()); }

LanguageCode LocalizationUtils::GetDeviceLanguage(const icu::Locale& systemLocale) {
    const std::string language = systemLocale.getLanguage();
    if (language == "zh") {
        // Only the simplified script is served; a traditional one (by script or by region) reads English.
        icu::Locale full = systemLocale;
        // ICU calls do nothing when handed a failed status, so it must start at zero.
        UErrorCode status = U_ZERO_ERROR;
        full.addLikelySubtags(status);
        // Filling in the likely script lets a region decide: zh_TW becomes Hant and reads English,
        // zh_CN becomes Hans.
        const char* script = U_SUCCESS(status) ? full.getScript() : systemLocale.getScript();
        if (script && std::strcmp(script, "Hant") == 0) return LanguageCode::EN_EN;
        return LanguageCode::ZH_CN;
    }
    // Only the language part counts from here on, so pt_BR also gets PT_PT.
    if (language == "fr") return LanguageCode::FR_FR;
    if (language == "de") return LanguageCode::DE_DE;
    if (language == "it") return LanguageCode::IT_IT;
    if (language == "ja") return LanguageCode::JA_JP;
    if (language == "ko") return LanguageCode::KO_KR;
    if (language == "pt") return LanguageCode::PT_PT;
    if (language == "es") return LanguageCode::ES_ES;
    return LanguageCode::EN_EN;
}

}  // namespace VMR::Core::Services::Localization
