/*
 * Stores a measured position for each cell of the board and gives it out only while the service is
 * marked ready. A question it can't answer gets the zero vector, not an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/scene/helpers/PlayCoordinatesService.h"

namespace PlayCoordinatesServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService;
using VMR::Platform::Vector3;
using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;

TEST(PlayCoordinatesServiceTest, PositionsAreGivenOnlyWhileReadyAndOnlyForCellsOnTheBoard) {
    const Vector3 measured(1.5f, -2.0f, 3.25f);
    struct Case {
        std::string Name;
        std::vector<Coordinates> Populated;
        std::vector<bool> Readiness;
        Coordinates Asked;
        Vector3 Expected;
    };
    // Readiness can be withdrawn: true followed by false hides the position again. Cells run from
    // 0 to 3, so (4;0) is ignored when populated and (-1;2) gives zero when asked, while (2;1) is
    // on the board but has no measurement.
    const std::vector<Case> cases{
        {"populated, not yet ready", {{1, 2}}, {}, {1, 2}, Vector3::Zero()},
        {"populated and ready", {{1, 2}}, {true}, {1, 2}, measured},
        {"ready, then not ready again", {{1, 2}}, {true, false}, {1, 2}, Vector3::Zero()},
        {"ready before the first populate", {}, {true}, {1, 2}, Vector3::Zero()},
        {"a cell populated off the board", {{4, 0}}, {true}, {4, 0}, Vector3::Zero()},
        {"a cell off the board asked", {{1, 2}}, {true}, {-1, 2}, Vector3::Zero()},
        {"a cell of the board not measured", {{1, 2}}, {true}, {2, 1}, Vector3::Zero()},
    };
    for (const auto& testCase : cases) {
        PlayCoordinatesService coordinates;
        for (const auto& cell : testCase.Populated) coordinates.Populate(cell, measured);
        for (const bool isReady : testCase.Readiness) coordinates.SetReady(isReady);
        EXPECT_EQ(coordinates.GetPosition(testCase.Asked), testCase.Expected) << testCase.Name;
    }
}

TEST(PlayCoordinatesServiceTest, TheGridOfPositionsExistsFromTheFirstPopulateAndKeepsTheFourByFourBoard) {
    PlayCoordinatesService coordinates;
    EXPECT_EQ(coordinates.Positions(), nullptr);
    EXPECT_FALSE(coordinates.IsReady());
    // A cell off the board still creates the grid but stores nothing in it, which the count at the
    // end confirms.
    coordinates.Populate({4, 0}, Vector3(9, 9, 9));
    ASSERT_NE(coordinates.Positions(), nullptr);
    EXPECT_EQ(coordinates.Positions()->Width(), 4);
    EXPECT_EQ(coordinates.Positions()->Height(), 4);
    coordinates.Populate({3, 3}, Vector3(1, 2, 3));
    // A second measurement of a cell replaces the first.
    coordinates.Populate({3, 3}, Vector3(4, 5, 6));
    EXPECT_EQ(coordinates.Positions()->Item({3, 3}), Vector3(4, 5, 6));
    std::vector<Vector3> cells(coordinates.Positions()->begin(), coordinates.Positions()->end());
    EXPECT_EQ(cells.size(), 16u);
    // Of the 16 cells just (3;3) is set; a stray (9;9;9) would bring the count down to 14.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector3::Zero()), 15);
}

}  // namespace PlayCoordinatesServiceTestSupport
