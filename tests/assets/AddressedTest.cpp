#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "assets/Addressed.h"
#include "contracts/LogCapture.h"

namespace {

using VMR::Core::Services::Addressables::AddressablesLibrary;
using VMR::Core::Services::Addressables::Addressed;
using Strings = std::vector<std::string>;

constexpr const char* STRING_KEY_WARNING =
    "Addressed | Using string as key type is not recommended, be cautious with the [] operator usages.";

TEST(AddressedTest, KeysAndAddressesAreFilledTogetherAndReplacedApart) {
    Addressed<int, std::string> table;
    table.Add(1, "first", "atlas/first");
    table.Add(1, "second", "atlas/second");
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.GetByKey(1), "second");
    EXPECT_EQ(table[1], "second");
    EXPECT_EQ(table.GetByAddress("atlas/first"), "first");
    EXPECT_EQ(table[std::string("atlas/second")], "second");
    EXPECT_TRUE(table.Contains(1));
    EXPECT_TRUE(table.Contains(std::string("atlas/first")));
    EXPECT_FALSE(table.Contains(2));
    EXPECT_FALSE(table.Contains(std::string("atlas/third")));
    EXPECT_THROW(table.GetByKey(2), std::out_of_range);
    EXPECT_THROW(table.GetByAddress("atlas/third"), std::out_of_range);

    // A pair key with an optional part, as the card extras use.
    Addressed<std::pair<int, std::optional<char>>, std::string> rounds;
    rounds.Add({1, std::nullopt}, "plain", "round-1");
    rounds.Add({1, 'a'}, "graded", "round-1-a");
    EXPECT_EQ(rounds.Count(), 2u);
    EXPECT_EQ(rounds.GetByKey({1, std::nullopt}), "plain");
}

TEST(AddressedTest, TextKeysWarnOncePerTable) {
    VMR::Tests::LogCapture log;
    Addressed<int, int> quiet;
    EXPECT_TRUE(log.Lines.empty());
    Addressed<std::string, int> first;
    Addressed<std::string, int> second;
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(log.Lines[0].second, STRING_KEY_WARNING);
    first.Add("key", 1, "address");
    first.Add("key", 2, "other");
    EXPECT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(first["key"], 2);
    EXPECT_TRUE(first.ContainsAddress("address"));
    EXPECT_EQ(first.GetByAddress("address"), 1);
}

TEST(AddressablesLibraryTest, SetLabelsDropsOnlyALeadingDefault) {
    struct Case {
        Strings Given;
        Strings Kept;
    };
    const std::vector<Case> cases = {
        {{"Default", "all", "font-default"}, {"all", "font-default"}},
        {{"DEFAULT"}, {}},
        {{"all", "default", "font-default"}, {"all", "default", "font-default"}},
        {{"defaults", "all"}, {"defaults", "all"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        AddressablesLibrary library;
        library.SetLabels(c.Given);
        EXPECT_EQ(library.Labels, c.Kept);
    }

    VMR::Tests::LogCapture log;
    AddressablesLibrary library;
    library.Labels = {"kept"};
    library.SetLabels(std::nullopt);
    EXPECT_EQ(library.Labels, Strings{"kept"});
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].second, "AddressablesLibrary | Given labels list is null.");
    library.SetCardsCount(141);
    EXPECT_EQ(library.CardsCount, 141);
}

}  // namespace
