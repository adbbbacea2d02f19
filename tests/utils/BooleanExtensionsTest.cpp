/*
 * Checks the status words and the truth tables of And and Or when the left operand may be absent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "utils/extensions/BooleanExtensions.h"

using VMR::Core::Utils::Extensions::BooleanExtensions;

TEST(BooleanExtensions, StatusWord) {
    EXPECT_EQ(BooleanExtensions::AsStatus(true), "success");
    EXPECT_EQ(BooleanExtensions::AsStatus(false), "failure");
}

TEST(BooleanExtensions, AbsentStaysAbsentWhateverTheOtherOperand) {
    struct Case {
        std::optional<bool> Value;
        bool Other;
        std::optional<bool> And;
        std::optional<bool> Or;
    };
    // Absence wins even where the other operand would settle the answer in three-valued logic:
    // absent And false is absent, not false, and absent Or true is absent, not true.
    const std::vector<Case> cases{
        {std::nullopt, true, std::nullopt, std::nullopt},
        {std::nullopt, false, std::nullopt, std::nullopt},
        {true, true, true, true},
        {true, false, false, true},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BooleanExtensions::And(c.Value, c.Other), c.And);
        EXPECT_EQ(BooleanExtensions::Or(c.Value, c.Other), c.Or);
    }
}
