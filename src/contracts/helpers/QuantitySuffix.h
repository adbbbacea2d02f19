#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Utils {

// Suffixes of shortened quantities in the current language.
struct QuantitySuffix {
    DTO::TcgCommon::LanguageCode CurrentLanguageCode{};
    std::string ThousandSuffix;
    std::string MillionSuffix;
    std::string BillionSuffix;
};

}  // namespace VMR::Core::Utils
