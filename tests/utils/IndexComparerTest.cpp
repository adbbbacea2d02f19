/*
 * Sorts with a comparer that ranks listed elements in list order and falls back on a lookup
 * function for the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "utils/extensions/IndexComparer.h"

using VMR::Core::Utils::Extensions::IndexComparer;

TEST(IndexComparer, ListedElementsFirstThenTheOthersByTheirCurrentIndex) {
    const std::map<std::string, int> current{{"c", 0}, {"b", 1}, {"a", 2}};
    // "c" has index 0 yet sorts last, because it is not in the list.
    IndexComparer<std::string> comparer([&current](const std::string& s) { return current.at(s); }, {"b", "a"}, 10);
    std::vector<std::string> items{"c", "b", "a"};
    std::sort(items.begin(), items.end(), comparer);
    EXPECT_EQ(items, (std::vector<std::string>{"b", "a", "c"}));

    EXPECT_LT(comparer.Compare("b", "a"), 0);
    EXPECT_GT(comparer.Compare("c", "a"), 0);
    EXPECT_EQ(comparer.Compare("a", "a"), 0);
}
