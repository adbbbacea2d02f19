#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utils/IcuLocaleFwd.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Localization {

// The text files of a language: 13 categories in a fixed order (a later category's text wins), one file
// per category named "localization-" + category + "-" + the language's file code.
class LocalizationUtils {
public:
    static constexpr std::string_view PREFIX = "localization";
    static constexpr std::string_view EXTENSION = ".json";
    static constexpr std::string_view COMMON = "common";

    static const std::vector<std::string>& CATEGORIES();

    // en-en, ja-jp...: the enum name in lower case with "-" for "_".
    static std::string GetFileCode(DTO::TcgCommon::LanguageCode language);
    static std::string GetFileName(DTO::TcgCommon::LanguageCode language, std::string_view category,
                                   bool includeExtension);

    // The supported language for the device's system language (ICU's default locale).
    static DTO::TcgCommon::LanguageCode GetDeviceLanguage();
    // Everything unknown, English and traditional Chinese give EN_EN.
    static DTO::TcgCommon::LanguageCode GetDeviceLanguage(const icu::Locale& systemLocale);
};

}  // namespace VMR::Core::Services::Localization
