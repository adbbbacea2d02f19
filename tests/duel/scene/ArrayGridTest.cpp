/*
 * Pins the behaviour of ArrayGrid with two kinds of cell value: optional strings, where nullopt is
 * an empty cell, and Vector3, which has no empty state. Reads and writes off the board are silent,
 * while a refused move or swap returns false and logs one error. Lookups and walks visit the cells
 * in different orders, and the text form doubles as a snapshot for proving that a grid did not
 * change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/grid/ArrayGrid.h"
#include "platform/math/Vector3.h"

using VMR::Core::Scenes::Main::Play::Utils::Grid::ArrayGrid;
using VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using VMR::Platform::LogLevel;
using VMR::Platform::Vector3;

namespace ArrayGridTest {

using Text = std::optional<std::string>;

// The four cells each lie one step past a different side of the 4 by 4 board, so each bound is
// tested by itself.
TEST(ArrayGridTest, ReadsOutsideGiveTheDefaultAndWritesOutsideAreDropped) {
    VMR::Tests::LogCapture logs;
    ArrayGrid<Text> grid(4, 4);
    for (const auto& cell : std::vector<Coordinates>{{-1, 0}, {4, 0}, {0, -1}, {0, 4}}) {
        grid.SetItem(cell, "x");
        EXPECT_EQ(grid.Item(cell), std::nullopt) << cell.ToString();
    }
    EXPECT_TRUE(logs.Lines.empty());
    int occupied = 0;
    // Walks the real cells to show that a dropped write did not land elsewhere. An unchecked index
    // of x + 4*y would, for example, put (4;0) onto (0;1).
    grid.ForEach([&](const Text& value) { occupied += value.has_value(); });
    EXPECT_EQ(occupied, 0);

    // For a plain value type the default is the zero vector, so a caller cannot tell it from a
    // stored zero.
    ArrayGrid<Vector3> positions(4, 4);
    positions.SetItem({4, 0}, Vector3{1, 2, 3});
    EXPECT_EQ(positions.Item({4, 0}), Vector3{});
}

// Coordinates are checked before contents: a move from (-1;0) reports the coordinates, although
// reading that cell would also give no value. A move onto itself is refused by the "to" check,
// because the target still holds the piece being moved.
TEST(ArrayGridTest, MoveAndSwapRefusalsLogTheirLineAndLeaveTheGrid) {
    struct Case {
        const char* Name;
        bool IsSwap;
        Coordinates From;
        Coordinates To;
        const char* Line;
    };
    // "a" stands at (0;0) and "b" at (1;0); every other cell is empty.
    const Case cases[] = {
        {"move from off the board", false, {-1, 0}, {2, 2}, "Invalid coordinates for move!"},
        {"move onto off the board", false, {0, 0}, {0, 4}, "Invalid coordinates for move!"},
        {"move from an empty cell", false, {2, 2}, {3, 3}, "Invalid \"from\" value for move!"},
        {"move onto an occupied cell", false, {0, 0}, {1, 0}, "Invalid \"to\" value for move!"},
        {"move onto itself", false, {0, 0}, {0, 0}, "Invalid \"to\" value for move!"},
        {"swap from off the board", true, {4, 4}, {0, 0}, "Invalid coordinates for swap!"},
        {"swap with off the board", true, {0, 0}, {0, -1}, "Invalid coordinates for swap!"},
        {"swap from an empty cell", true, {2, 2}, {0, 0}, "Invalid \"from\" value for swap!"},
        {"swap with an empty cell", true, {0, 0}, {2, 2}, "Invalid \"to\" value for swap!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new capture and a new grid for each case keep the count of exactly one line and the
        // starting layout independent of the cases before.
        VMR::Tests::LogCapture logs;
        ArrayGrid<Text> grid(4, 4);
        grid.SetItem({0, 0}, "a");
        grid.SetItem({1, 0}, "b");
        const std::string before = grid.ToString();
        const bool changed = test.IsSwap ? grid.Swap(test.From, test.To) : grid.Move(test.From, test.To);
        EXPECT_FALSE(changed);
        EXPECT_EQ(grid.ToString(), before);
        // Fatal on purpose, since the next two checks index the first line.
        ASSERT_EQ(logs.Lines.size(), 1u);
        EXPECT_EQ(logs.Lines[0].first, LogLevel::Error);
        EXPECT_EQ(logs.Lines[0].second, std::string("ArrayGrid | ") + test.Line);
    }
}

// "a" goes from (0;0) to (3;3) and then trades places with "b" at (1;0).
TEST(ArrayGridTest, MoveAndSwapChangeTheCells) {
    ArrayGrid<Text> grid(4, 4);
    grid.SetItem({0, 0}, "a");
    grid.SetItem({1, 0}, "b");
    EXPECT_TRUE(grid.Move({0, 0}, {3, 3}));
    EXPECT_EQ(grid.Item({0, 0}), std::nullopt);
    EXPECT_EQ(grid.Item({3, 3}), "a");
    EXPECT_TRUE(grid.Swap({3, 3}, {1, 0}));
    EXPECT_EQ(grid.Item({3, 3}), "b");
    EXPECT_EQ(grid.Item({1, 0}), "a");
    // A swap of an occupied cell with itself succeeds and keeps the value, whereas a move onto
    // itself is refused.
    EXPECT_TRUE(grid.Swap({1, 0}, {1, 0}));
    EXPECT_EQ(grid.Item({1, 0}), "a");
}

// A grid of positions has no empty cell: a move always finds its target taken, a swap always exchanges.
TEST(ArrayGridTest, GridOfValuesRefusesEveryMoveWithTheToLineAndAlwaysSwaps) {
    VMR::Tests::LogCapture logs;
    ArrayGrid<Vector3> positions(4, 4);
    positions.SetItem({0, 0}, Vector3{1, 0, 0});
    // The cell (1;1) was never written, yet its zero vector counts as a value, so the target is
    // taken.
    EXPECT_FALSE(positions.Move({0, 0}, {1, 1}));
    EXPECT_EQ(logs.LinesAt(LogLevel::Error), std::vector<std::string>{"ArrayGrid | Invalid \"to\" value for move!"});
    EXPECT_EQ(positions.Item({0, 0}), (Vector3{1, 0, 0}));
    // The exchange carries the default vector back to (0;0), which is why that cell reads as zero
    // afterwards.
    EXPECT_TRUE(positions.Swap({0, 0}, {1, 1}));
    EXPECT_EQ(positions.Item({1, 1}), (Vector3{1, 0, 0}));
    EXPECT_EQ(positions.Item({0, 0}), Vector3{});
    // The underscore marks an empty cell in the text form, so its absence shows that no cell of
    // this grid counts as empty.
    EXPECT_EQ(positions.ToString().find('_'), std::string::npos);
}

// The two hits are placed so that the orders disagree. Lookups finish x = 0 over all y first and
// meet (0;3) before (2;0). Walks finish y = 0 over all x first and meet (2;0) before (0;3).
TEST(ArrayGridTest, LookupsGoColumnFirstWhileWalksGoRowFirst) {
    ArrayGrid<Text> grid(4, 4);
    grid.SetItem({2, 0}, "hit");
    grid.SetItem({0, 3}, "hit");
    const auto isHit = [](const Text& value) { return value == "hit"; };

    EXPECT_EQ(grid.GetFirstCoordinates(isHit), (Coordinates{0, 3}));
    EXPECT_EQ(grid.GetAllCoordinates(isHit), (std::vector<Coordinates>{{0, 3}, {2, 0}}));

    std::vector<Coordinates> walked;
    grid.For([&](const Coordinates& cell) {
        if (isHit(grid.Item(cell))) walked.push_back(cell);
    });
    EXPECT_EQ(walked, (std::vector<Coordinates>{{2, 0}, {0, 3}}));

    std::vector<Coordinates> all;
    std::vector<Coordinates> withValue;
    grid.ForWithValue([&](const Coordinates& cell, const Text& value) {
        all.push_back(cell);
        if (isHit(value)) withValue.push_back(cell);
    });
    EXPECT_EQ(withValue, walked);
    // In a walk the cell (x;y) has position x + 4*y, so position 1 is (1;0) and position 4 is
    // (0;1).
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[1], (Coordinates{1, 0}));
    EXPECT_EQ(all[4], (Coordinates{0, 1}));

    std::vector<Text> values;
    grid.ForEach([&](const Text& value) { values.push_back(value); });
    // Range iteration must give the same order as ForEach. The hits then stand at 2 + 4*0 = 2 and
    // 0 + 4*3 = 12.
    std::vector<Text> enumerated(grid.begin(), grid.end());
    EXPECT_EQ(enumerated, values);
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[2], "hit");
    EXPECT_EQ(values[12], "hit");
}

// A null pointer and an empty std::function are both taken as absent.
TEST(ArrayGridTest, AbsentPredicatesAndCallbacksFindNothingAndCallNothing) {
    ArrayGrid<Text> grid(4, 4);
    grid.SetItem({1, 1}, "a");
    EXPECT_EQ(grid.GetFirstCoordinates(nullptr), std::nullopt);
    EXPECT_EQ(grid.GetAllCoordinates(nullptr), std::nullopt);
    EXPECT_EQ(grid.GetAllCoordinates(std::function<bool(const Text&)>()), std::nullopt);
    // Absent, not empty, when nothing matches.
    EXPECT_EQ(grid.GetAllCoordinates([](const Text& value) { return value == "z"; }), std::nullopt);
    EXPECT_EQ(grid.GetFirstCoordinates([](const Text& value) { return value == "z"; }), std::nullopt);
    // The predicate sees empty cells too.
    EXPECT_EQ(grid.GetFirstCoordinates([](const Text& value) { return !value; }), (Coordinates{0, 0}));
    // There is no expectation to write here: calling an empty std::function throws
    // std::bad_function_call, which would fail the test.
    grid.For(nullptr);
    grid.ForWithValue(std::function<void(const Coordinates&, const Text&)>());
    grid.ForEach(nullptr);
}

// Row y = 1 is printed before y = 0, so "b" at (1;1) ends the first line and "a" at (0;0) starts
// the second. Each row ends with a line break, the last one included.
TEST(ArrayGridTest, TextFormPrintsTheHighestRowFirst) {
    ArrayGrid<Text> grid(2, 2);
    grid.SetItem({0, 0}, "a");
    grid.SetItem({1, 1}, "b");
    EXPECT_EQ(grid.ToString(), "_ | b\na | _\n");
    // The formatter dereferences its argument unchecked, so it relies on being called for occupied
    // cells only; empty ones print the underscore without it. An empty formatter falls back to the
    // default text.
    EXPECT_EQ(grid.ToString([](const Text& value) { return "<" + *value + ">"; }), "_ | <b>\n<a> | _\n");
    EXPECT_EQ(grid.ToString(std::function<std::string(const Text&)>()), "_ | b\na | _\n");
}

// Unequal sides show which argument is which: three columns in each line and two lines.
TEST(ArrayGridTest, ClearEmptiesEveryCell) {
    ArrayGrid<Text> grid(3, 2);
    grid.SetItem({2, 1}, "a");
    grid.Clear();
    EXPECT_EQ(grid.ToString(), "_ | _ | _\n_ | _ | _\n");
}

}  // namespace ArrayGridTest
