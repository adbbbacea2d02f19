#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Utils {

// A region as the platform's culture data describes it.
struct RegionInfo {
    // The specific culture the record was made from, for example "ja_JP".
    std::string Name;
    std::string TwoLetterISORegionName;
    std::string EnglishName;
    // The region's name in that culture's language.
    std::string NativeName;
};

// Country codes to English or native names and back, from the platform's culture data. The tables are
// built on first use (on the main thread) and only read afterwards. Unknown names and codes give absent.
class CountryUtils {
public:
    static std::vector<std::string> CountryEnglishNames();
    static std::vector<std::string> CountryNativeNames();
    static std::optional<DTO::TcgCommon::CountryCode> GetCountryCodeFromEnglishName(std::string_view englishName);
    static std::optional<std::string> GetEnglishNameFromCountryCode(DTO::TcgCommon::CountryCode countryCode);
    static std::optional<DTO::TcgCommon::CountryCode> GetCountryCodeFromNativeName(std::string_view nativeName);
    static std::optional<std::string> GetNativeNameFromCountryCode(DTO::TcgCommon::CountryCode countryCode);
    // The region of the first specific culture, in the platform's order, whose region is this code.
    static std::optional<RegionInfo> GetRegionInfoFromTwoLetterName(std::string_view name);
    static void InitStaticData();

private:
    static inline bool _init = false;
    static inline std::vector<std::string> _countryEnglishNames;
    static inline std::vector<std::string> _countryNativeNames;
    static inline std::map<std::string, DTO::TcgCommon::CountryCode, std::less<>> _countryCodeEnglishName;
    static inline std::map<DTO::TcgCommon::CountryCode, std::string> _englishNameCountryCode;
    static inline std::map<std::string, DTO::TcgCommon::CountryCode, std::less<>> _countryCodeNativeName;
    static inline std::map<DTO::TcgCommon::CountryCode, std::string> _nativeNameCountryCode;
};

}  // namespace VMR::Core::Utils
