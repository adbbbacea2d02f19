/*
 * Checks that number and element pairs are picked out of free text, in order and without the
 * middle number.
 */
#include <gtest/gtest.h>

#include "utils/DeckParser.h"

using VMR::Core::Utils::DeckParser;

TEST(DeckParserTest, ExtractsNumberElementPairsInOrder) {
    using Pairs = std::vector<std::string>;
    // Nine digits, a lower-case element or an empty middle number prevent a match; trailing
    // letters do not.
    const std::pair<const char*, Pairs> cases[] = {
        {"1234567890:3:FIRE, then 0987654321:1:WATER", {"1234567890:FIRE", "0987654321:WATER"}},
        {"deck v2\n1111111111:12:AIR\n222222222:1:DARK\n3333333333:2:LIFE", {"1111111111:AIR", "3333333333:LIFE"}},
        {"1234567890:3:fire", {}},
        {"1234567890::FIRE", {}},
        {"", {}},
        {"1234567890:3:EARTHx", {"1234567890:EARTH"}},
    };
    for (const auto& [input, pairs] : cases) EXPECT_EQ(DeckParser::ExtractIanElementPairs(input), pairs) << input;
}
