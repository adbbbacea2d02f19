/*
 * Checks lookups between country codes, English names, native names and two-letter region names,
 * together with the lists of names. Lookups that find nothing must give an absent value, not a
 * default code or an exception. The lists are tied back to the lookups by feeding each English
 * name into the reverse search.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contracts/helpers/CountryUtils.h"

using VMR::Core::Utils::CountryUtils;
using VMR::DTO::TcgCommon::CountryCode;

TEST(CountryUtilsTest, EnglishAndNativeNamesFromCultureData) {
    EXPECT_EQ(CountryUtils::GetEnglishNameFromCountryCode(CountryCode::JP), "Japan");
    EXPECT_EQ(CountryUtils::GetNativeNameFromCountryCode(CountryCode::JP), "\u65E5\u672C");
    EXPECT_EQ(CountryUtils::GetCountryCodeFromEnglishName("Japan"), CountryCode::JP);
    EXPECT_EQ(CountryUtils::GetCountryCodeFromNativeName("\u65E5\u672C"), CountryCode::JP);
    EXPECT_EQ(CountryUtils::GetEnglishNameFromCountryCode(CountryCode::FR), "France");
    EXPECT_EQ(CountryUtils::GetCountryCodeFromEnglishName("Germany"), CountryCode::DE);
}

TEST(CountryUtilsTest, UnknownNamesAndCodesAreAbsent) {
    EXPECT_EQ(CountryUtils::GetCountryCodeFromEnglishName("Atlantis"), std::nullopt);
    EXPECT_EQ(CountryUtils::GetCountryCodeFromNativeName(""), std::nullopt);
    EXPECT_EQ(CountryUtils::GetEnglishNameFromCountryCode(CountryCode::Unknown), std::nullopt);
    // "QQ" has the right length but names no region, while "J" is too short; both end as absent.
    EXPECT_EQ(CountryUtils::GetRegionInfoFromTwoLetterName("QQ"), std::nullopt);
    EXPECT_EQ(CountryUtils::GetRegionInfoFromTwoLetterName("J"), std::nullopt);
}

TEST(CountryUtilsTest, RegionLookupIgnoresCase) {
    const auto region = CountryUtils::GetRegionInfoFromTwoLetterName("jp");
    ASSERT_TRUE(region.has_value());
    // The result carries the upper-case form even though the lookup was made with "jp".
    EXPECT_EQ(region->TwoLetterISORegionName, "JP");
    EXPECT_EQ(region->EnglishName, "Japan");
}

TEST(CountryUtilsTest, NameListsAreSortedCopiesWithOneEntryPerFoundCode) {
    auto english = CountryUtils::CountryEnglishNames();
    const auto native = CountryUtils::CountryNativeNames();
    // A range, not an exact count, leaves room for codes that have no region data.
    EXPECT_GT(english.size(), 150u);
    EXPECT_LE(english.size(), 249u);
    EXPECT_EQ(english.size(), native.size());
    EXPECT_NE(std::find(english.begin(), english.end(), "Japan"), english.end());
    const auto japan = std::find(english.begin(), english.end(), "Japan") - english.begin();
    // If France were missing, its index would equal the list's size and the comparison below would
    // fail too.
    const auto france = std::find(english.begin(), english.end(), "France") - english.begin();
    EXPECT_LT(france, japan);
    // Emptying this copy must not touch the list that the next call returns.
    english.clear();
    EXPECT_FALSE(CountryUtils::CountryEnglishNames().empty());
    for (const auto& name : CountryUtils::CountryEnglishNames())
        EXPECT_TRUE(CountryUtils::GetCountryCodeFromEnglishName(name).has_value()) << name;
}
