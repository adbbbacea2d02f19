/*
 * Builds two-way tables between country codes and their English and native names from ICU's locale
 * list, then answers lookups from them. The name getters and lookups call InitStaticData first,
 * which fills the shared static tables once and returns at once after that. A code gets into the
 * tables only if its enum name is a two-letter region that some ICU locale uses.
 */
#include "contracts/helpers/CountryUtils.h"

#include <algorithm>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "utils/IcuText.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Utils {

using DTO::TcgCommon::CountryCode;

namespace {

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// K and V are given by the caller and M is deduced, so a string_view can search the name maps,
// whose std::less<> accepts it, without a temporary std::string.
template <class K, class V, class M>
std::optional<V> Find(const M& map, const K& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<RegionInfo> CountryUtils::GetRegionInfoFromTwoLetterName(std::string_view name) {
    const auto wanted = UpperAscii(name);
    if (wanted.size() != 2) return std::nullopt;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const auto& culture = locales[i];
        // A locale with a language alone has an empty country, so it never matches the two wanted
        // letters.
        if (UpperAscii(culture.getCountry()) != wanted) continue;
        // This locale holds a region and no language. It says which country to name, while the
        // argument of getDisplayCountry says in which language.
        const icu::Locale region("", wanted.c_str());
        icu::UnicodeString english;
        icu::UnicodeString native;
        region.getDisplayCountry(icu::Locale::getEnglish(), english);
        region.getDisplayCountry(culture, native);
        return RegionInfo{culture.getName(), wanted, ToUtf8(english), ToUtf8(native)};
    }
    return std::nullopt;
}

void CountryUtils::InitStaticData() {
    if (_init) return;
    // The flag is set last, so a run ended by an exception may leave the tables half filled;
    // clearing them lets the next run start over.
    _countryEnglishNames.clear();
    _countryNativeNames.clear();
    _countryCodeEnglishName.clear();
    _englishNameCountryCode.clear();
    _countryCodeNativeName.clear();
    _nativeNameCountryCode.clear();
    for (const auto& entry : Json::Detail::EnumTableOf<CountryCode>.Names) {
        const auto region = GetRegionInfoFromTwoLetterName(entry.Name);
        // A code without a region is left out of every table, so later lookups of it give absent.
        if (!region) continue;
        _countryEnglishNames.push_back(region->EnglishName);
        _countryNativeNames.push_back(region->NativeName);
        // The maps named countryCode... are keyed by name and yield the code; the other two go
        // from code to name.
        _countryCodeEnglishName.emplace(region->EnglishName, entry.Value);
        _englishNameCountryCode.emplace(entry.Value, region->EnglishName);
        _countryCodeNativeName.emplace(region->NativeName, entry.Value);  // the first code keeps a shared name
        _nativeNameCountryCode.emplace(entry.Value, region->NativeName);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getDefault(), status));
    // Orders names by the default locale's collation rules, so accented letters sort near their
    // base letters; without a usable collator it falls back to byte order.
    const auto less = [&](const std::string& a, const std::string& b) {
        if (!collator || U_FAILURE(status)) return a < b;
        UErrorCode compareStatus = U_ZERO_ERROR;
        return collator->compareUTF8(a, b, compareStatus) == UCOL_LESS;
    };
    std::sort(_countryEnglishNames.begin(), _countryEnglishNames.end(), less);
    std::sort(_countryNativeNames.begin(), _countryNativeNames.end(), less);
    _init = true;
}

std::vector<std::string> CountryUtils::CountryEnglishNames() {
    InitStaticData();
    return _countryEnglishNames;
}

std::vector<std::string> CountryUtils::CountryNativeNames() {
    InitStaticData();
    return _countryNativeNames;
}

std::optional<CountryCode> CountryUtils::GetCountryCodeFromEnglishName(std::string_view englishName) {
    InitStaticData();
    return Find<std::string_view, CountryCode>(_countryCodeEnglishName, englishName);
}

std::optional<std::string> CountryUtils::GetEnglishNameFromCountryCode(CountryCode countryCode) {
    InitStaticData();
    return Find<CountryCode, std::string>(_englishNameCountryCode, countryCode);
}

std::optional<CountryCode> CountryUtils::GetCountryCodeFromNativeName(std::string_view nativeName) {
    InitStaticData();
    return Find<std::string_view, CountryCode>(_countryCodeNativeName, nativeName);
}

std::optional<std::string> CountryUtils::GetNativeNameFromCountryCode(CountryCode countryCode) {
    InitStaticData();
    return Find<CountryCode, std::string>(_nativeNameCountryCode, countryCode);
}

}  // namespace VMR::Core::Utils
