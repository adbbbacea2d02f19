/*
 * Fixes the value behaviour of a board cell: its neighbours, order, arithmetic, hash and text. The
 * tests share no state and use literal cells, mostly on a 4 x 4 board. The sequence of the
 * neighbour lists is part of what is checked, not just their content.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "duel/scene/grid/Coordinates.h"

using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Cells = std::vector<Coordinates>;

TEST(CoordinatesTest, NeighboursAndDiagonalsComeInTheirFixedOrderInsideTheBoard) {
    EXPECT_EQ(Coordinates(0, 0).GetNeighbors(4, 4), (Cells{{0, 1}, {1, 0}}));
    // The order is y - 1, y + 1, x - 1, x + 1; a cell outside the board is left out and the rest
    // keep their places.
    EXPECT_EQ(Coordinates(1, 1).GetNeighbors(4, 4), (Cells{{1, 0}, {1, 2}, {0, 1}, {2, 1}}));
    EXPECT_EQ(Coordinates(3, 3).GetNeighbors(4, 4), (Cells{{3, 2}, {2, 3}}));
    EXPECT_EQ(Coordinates(0, 0).GetDiagonals(4, 4), (Cells{{1, 1}}));
    // Diagonals go by lower x first, then by lower y.
    EXPECT_EQ(Coordinates(1, 1).GetDiagonals(4, 4), (Cells{{0, 0}, {0, 2}, {2, 0}, {2, 2}}));
}

TEST(CoordinatesTest, NeighbourAndBoundsTests) {
    struct Case {
        Coordinates A;
        Coordinates B;
        bool Neighbours;
    };
    // Neither a diagonal cell nor the cell itself counts as a neighbour.
    for (const auto& c : {Case{{1, 1}, {2, 2}, false}, Case{{1, 1}, {1, 1}, false}, Case{{1, 1}, {1, 2}, true}})
        EXPECT_EQ(c.A.IsANeighbor(c.B), c.Neighbours) << c.A.ToString() << c.B.ToString();
    // The sizes are exclusive bounds: on a board of 4 the last index is 3.
    EXPECT_FALSE(Coordinates(4, 0).IsValid(4, 4));
    EXPECT_FALSE(Coordinates(0, -1).IsValid(4, 4));
    EXPECT_TRUE(Coordinates(3, 3).IsValid(4, 4));
}

TEST(CoordinatesTest, OrderIsByXThenY) {
    // x decides before y is looked at, so (3, 0) is greater than (0, 3).
    EXPECT_GT(Coordinates(3, 0), Coordinates(0, 3));
    EXPECT_LT(Coordinates(0, 3), Coordinates(1, 0));
    EXPECT_EQ(Coordinates(2, 2).CompareTo(Coordinates(2, 2)), 0);
    EXPECT_EQ(Coordinates(0, 3).CompareTo(Coordinates(1, 0)), -1);
    EXPECT_EQ(Coordinates::Min(Coordinates(1, 0), Coordinates(0, 5)), Coordinates(0, 5));
    EXPECT_EQ(Coordinates::Max(Coordinates(1, 0), Coordinates(0, 5)), Coordinates(1, 0));
}

TEST(CoordinatesTest, RotationDistanceAndArithmetic) {
    const Coordinates cell(1, 2);
    // Two quarter turns the same way negate both parts; opposite turns cancel out.
    EXPECT_EQ(cell.Rotate(true).Rotate(true), Coordinates(-1, -2));
    EXPECT_EQ(cell.Rotate(true).Rotate(false), cell);
    // With true a diagonal move counts as one step, giving max(2, 3) = 3; with false the parts add
    // up to 5.
    EXPECT_EQ(Coordinates::Distance({0, 0}, {2, 3}, true), 3);
    EXPECT_EQ(Coordinates::Distance({0, 0}, {2, 3}, false), 5);
    const Coordinates odd(5, -7);
    // Division rounds towards zero and the remainder keeps the sign: -7 = 2 * -3 - 1.
    EXPECT_EQ(odd / 2, Coordinates(2, -3));
    EXPECT_EQ(odd % 2, Coordinates(1, -1));
    // A zero divisor returns the cell unchanged instead of dividing.
    EXPECT_EQ(odd / 0, odd);
    EXPECT_EQ(odd % 0, odd);
    EXPECT_EQ(Coordinates(1, 2) + Coordinates(3, -1), Coordinates(4, 1));
    EXPECT_EQ(Coordinates(1, 2) - Coordinates(3, -1), Coordinates(-2, 3));
    EXPECT_EQ(Coordinates(1, -2) * 3, Coordinates(3, -6));
}

TEST(CoordinatesTest, HashEqualityAndText) {
    EXPECT_EQ(Coordinates(1, 0).GetHashCode(), 1);
    EXPECT_EQ(Coordinates(0, 1).GetHashCode(), 4);
    EXPECT_EQ(Coordinates(0, 0).GetHashCode(), 0);
    EXPECT_TRUE(Coordinates(2, 3).Equals(std::any(Coordinates(2, 3))));
    // An empty any and one holding another type compare as unequal, even when the text matches the
    // cell's own.
    EXPECT_FALSE(Coordinates(2, 3).Equals(std::any()));
    EXPECT_FALSE(Coordinates(2, 3).Equals(std::any(std::string("(2;3)"))));
    EXPECT_EQ(Coordinates(2, 3).ToString(), "(2;3)");
    EXPECT_EQ(Coordinates(-1, 0).ToString(), "(-1;0)");
    std::unordered_map<Coordinates, int> byCell{{{1, 2}, 7}};
    EXPECT_EQ(byCell.at(Coordinates(1, 2)), 7);
}
