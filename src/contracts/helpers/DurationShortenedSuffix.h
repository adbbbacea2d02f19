#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Utils {

// Unit suffixes of a countdown in the current language.
struct DurationShortenedSuffix {
    DTO::TcgCommon::LanguageCode CurrentLanguageCode{};
    std::string DaySuffix;
    std::string HourSuffix;
    std::string MinuteSuffix;
    std::string SecondSuffix;
};

}  // namespace VMR::Core::Utils
