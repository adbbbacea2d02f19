/*
 * Pins the pure layout arithmetic of the video test scene: which IAN a slot gets, what its card is
 * called and where it sits. No scene or loop is needed, since each result follows from the
 * arguments alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/videotests/VideoTestsLayout.h"

namespace VMR::Core::Tools::VideoTests {
namespace {

using L = VideoTestsLayout;

TEST(VideoTestsLayoutTest, TheNineteenTestIansAscendAndEachListWrapsAfterTheLast) {
    const auto& ians = L::TestIans();
    EXPECT_EQ(ians.front(), "1020110001001");
    EXPECT_EQ(ians[9], "1020110010001");
    EXPECT_EQ(ians.back(), "1020110019001");
    EXPECT_TRUE(std::is_sorted(ians.begin(), ians.end()));
    // A set drops duplicates, so a size of 19 proves that the IANs differ from each other.
    EXPECT_EQ(std::set<std::string>(ians.begin(), ians.end()).size(), 19u);
    EXPECT_EQ(L::IanForSlot(15), "1020110016001") << "the board's last slot";
    // With 19 IANs the slot number wraps: slot 19 gives index 0 again and slot 20 gives index 1.
    EXPECT_EQ(L::IanForSlot(19), ians.front());
    EXPECT_EQ(L::IanForSlot(20), ians[1]);
}

TEST(VideoTestsLayoutTest, BoardAndHandSlotsAreNamedAndPlacedWithTheSpacing) {
    const Platform::Vector2 slot{2, 3};
    struct BoardCase {
        int X, Y;
        std::string Name;
        float PositionX, PositionY;
    };
    // Neighbours are one slot size plus 0.5 apart. For a 2 by 3 slot the steps are 2.5 and 3.5, so
    // column 3 lies at 7.5 and row 2 at 7.
    const std::vector<BoardCase> board{{0, 0, "Card-0-0", 0, 0}, {3, 0, "Card-3-0", 7.5f, 0}, {1, 2, "Card-1-2", 2.5f, 7}};
    for (const auto& c : board) {
        EXPECT_EQ(L::BoardName("Card", c.X, c.Y), c.Name);
        const auto position = L::BoardPosition(c.X, c.Y, slot);
        EXPECT_FLOAT_EQ(position.x, c.PositionX) << c.Name;
        EXPECT_FLOAT_EQ(position.y, c.PositionY) << c.Name;
        EXPECT_EQ(position.z, 0.0f);
    }
    const auto boardShift = L::BoardContainerShift(slot);
    EXPECT_FLOAT_EQ(boardShift.x, -3.5f);
    EXPECT_FLOAT_EQ(boardShift.y, -5.0f);

    EXPECT_EQ(L::HandName("Card", 5), "Card-5");
    const auto last = L::HandPosition(5, slot);
    // The hand is a single row with the same step: 5 * 2.5 = 12.5, and y stays 0.
    EXPECT_FLOAT_EQ(last.x, 12.5f);
    EXPECT_EQ(last.y, 0.0f);
    const auto handShift = L::HandContainerShift(slot);
    EXPECT_FLOAT_EQ(handShift.x, -6.0f);
    EXPECT_FLOAT_EQ(handShift.y, -9.0f);
}

}  // namespace
}  // namespace VMR::Core::Tools::VideoTests
