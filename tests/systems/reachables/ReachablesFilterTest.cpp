/*
 * Checks which file names the filter lets through up front. Each case hands its own filter a list
 * of featured identifiers, or none, and asks about records that differ only in name. Tables pair
 * names with verdicts, and the malformed names are also checked by the line they log, which shows
 * the name lowered.
 */
#include <gtest/gtest.h>

#include "ReachablesFixture.h"
#include "systems/reachables/logic/filter/ReachablesFilterManager.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using Logic::Filter::ReachablesFilterData;
using Logic::Filter::ReachablesFilterManager;
using Structure::Reachable;

class ReachablesFilterTest : public ReachablesFixture {
protected:
    // Size and checksum are the same for each name, so a verdict can only come from the name.
    static bool Kept(const ReachablesFilterManager& filter, const char* filename) {
        return filter.IsKept(Reachable(filename, 1, "X"));
    }
};

TEST_F(ReachablesFilterTest, OnlyTheFirstFullVariantOfAFeaturedCardGoesUpFront) {
    ReachablesFilterManager filter;
    filter.SetFilterData(ReachablesFilterData{{"1234567890123"}});
    // A name starting with a 13-digit identifier is split at its dashes: the identifier must be
    // featured, the second part must be 1 and the third exactly "full". In
    // "1234567890123-1-full.webm" the third part is "full.webm", so it is refused, while the same
    // name without an extension passes.
    const std::pair<const char*, bool> cases[] = {
        {"1234567890123-1-full-opaque.webm", true},
        {"1234567890123-1-full", true},
        {"1234567890123-2-full-opaque.webm", false},
        {"1234567890123-1-full.webm", false},
        {"1234567890123-1-FULL-opaque.webm", true},  // the name is compared in lower case
        {"9999999999999-1-full-opaque.webm", false},
        {"opening-chest.webm", false},
        {"Opening-chest.webm", false},
        {"lore.json", true},
        {"123456789012-1-full.webm", true},  // 12 digits: not a card identifier
    };
    for (const auto& [name, kept] : cases) EXPECT_EQ(Kept(filter, name), kept) << name;
    EXPECT_TRUE(filter.IsFeatured("1234567890123"));

    // Letters are compared and looked up lowered whatever the alphabet of the rest of the name.
    filter.SetFilterData(ReachablesFilterData{{"1234567890123", "1234567890123x"}});
    // "OPENINGS" is refused without a dash, so the prefix alone decides, and "FULLY" fails because
    // the whole part is compared. \xC3\xA9 is é in UTF-8; its literal is split before "cran"
    // because the c would otherwise be read as another hex digit.
    const std::pair<const char*, bool> lettered[] = {
        {"OPENING-chest.webm", false},
        {"OPENINGS.webm", false},
        {"OPENIN.webm", true},
        {"1234567890123X-1-Full-opaque.webm", true},
        {"1234567890123Y-1-full-opaque.webm", false},
        {"1234567890123-1-FULLY-opaque.webm", false},
        {"\xC3\xA9" "cran.webm", true},
        {"OPENING-\xC3\xA9.webm", false},
        {"1234567890123-1-FULL-\xC3\x89.webm", true},
        {"1234567890123X-1-full-\xC3\xA9.webm", true},
        {"1234567890123-2-full-\xC3\xA9.webm", false},
    };
    for (const auto& [name, kept] : lettered) EXPECT_EQ(Kept(filter, name), kept) << name;
    EXPECT_FALSE(filter.IsFeatured("9999999999999"));
}

TEST_F(ReachablesFilterTest, CardNamesWithTooFewPartsAreRefusedWithALine) {
    ReachablesFilterManager filter;
    filter.SetFilterData(ReachablesFilterData{{"1234567890123"}});
    // Splitting gives only two parts, the identifier and "full.webm", so there is no third part to
    // compare.
    EXPECT_FALSE(Kept(filter, "1234567890123-full.webm"));
    EXPECT_TRUE(Logged("ReachablesFilterManager | Card 1234567890123-full.webm has an invalid format!"));
    // The line shows the name lowered, in any alphabet.
    EXPECT_FALSE(Kept(filter, "1234567890123-FULL.WEBM"));
    EXPECT_TRUE(Logged("ReachablesFilterManager | Card 1234567890123-full.webm has an invalid format!"));
    // Both spellings log the same lowered text, hence two matching lines.
    EXPECT_EQ(CountLogged("Card 1234567890123-full.webm has an invalid format!"), 2u);
    EXPECT_FALSE(Kept(filter, "1234567890123-\xC3\x89.WEBM"));
    EXPECT_TRUE(Logged("ReachablesFilterManager | Card 1234567890123-\xC3\xA9.webm has an invalid format!"));
}

TEST_F(ReachablesFilterTest, WithoutFilterDataNoCardFileIsKept) {
    ReachablesFilterManager filter;
    EXPECT_FALSE(Kept(filter, "1234567890123-1-full-opaque.webm"));
    EXPECT_FALSE(Kept(filter, "opening-x.webm"));
    EXPECT_TRUE(Kept(filter, "screen-intro.webm"));
    // Data with no identifiers behaves like no data: nothing is featured.
    filter.SetFilterData(ReachablesFilterData{});
    EXPECT_FALSE(filter.IsFeatured("1234567890123"));
}

}  // namespace
}  // namespace VMR::Tests
