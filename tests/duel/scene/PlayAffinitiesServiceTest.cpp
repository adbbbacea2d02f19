/*
 * Checks the service that keeps the links between neighbouring cells of the 4 x 4 board. The list
 * holds one entry per link, and Add and Remove swap that entry for a new one in place, which
 * observers receive as a replace event with index, old and new value. The fixture records these
 * events, so a test can compare event, list and log line of the same call. The last test covers
 * the link model itself, which sorts its two cells so that a link has a single form.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/services/PlayAffinitiesService.h"

namespace PlayAffinitiesServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::AffinityDirection;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayAffinityModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayAffinitiesService;
using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using State = VMR::DTO::TcgCommon::AffinityState;
using Link = PlayAffinitiesService::Link;
using Pair = std::pair<Coordinates, Coordinates>;

class PlayAffinitiesServiceTest : public ::testing::Test {
protected:
    PlayAffinitiesServiceTest() {
        Affinities.Initialize();
        // Replacements alone are recorded; entries appended to or erased from the list would not
        // appear in Replaced.
        Subscription = Affinities.Affinities().ObserveReplace().Subscribe(
            [this](const auto& replace) { Replaced.push_back(replace); });
    }
    ~PlayAffinitiesServiceTest() override {
        // The subscription's callback writes to this fixture, so it ends before the service is
        // disposed.
        Subscription.Dispose();
        Affinities.Dispose();
    }

    size_t IndexOf(const Coordinates& start, const Coordinates& end) const {
        // Matches the stored order of the cells and does not try them swapped: (1, 2) to (1, 1) is
        // not found. A missing link gives the list's size, which is why callers check the result
        // against 24.
        const auto& links = Affinities.Affinities().Items();
        for (size_t index = 0; index < links.size(); ++index)
            if (links[index]->Start == start && links[index]->End == end)
                return index;
        return links.size();
    }

    VMR::Tests::LogCapture Logs;
    PlayAffinitiesService Affinities;
    VMR::Platform::Disposable Subscription;
    std::vector<VMR::Platform::CollectionReplaceEvent<Link>> Replaced;
};

TEST_F(PlayAffinitiesServiceTest, TheBoardHas24InactiveLinksColumnByColumnRightNeighbourFirst) {
    std::vector<Pair> expected;
    // Each of the 4 rows has 3 links to the right and each of the 4 columns 3 links upwards, 12 +
    // 12 = 24. Cell (3, 3) adds none, so the last entry starts at (3, 2).
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            if (x < 3)
                expected.push_back({{x, y}, {x + 1, y}});
            if (y < 3)
                expected.push_back({{x, y}, {x, y + 1}});
        }
    }
    ASSERT_EQ(expected.size(), 24u);
    EXPECT_EQ(expected.front(), (Pair{{0, 0}, {1, 0}}));
    EXPECT_EQ(expected[1], (Pair{{0, 0}, {0, 1}}));
    EXPECT_EQ(expected.back(), (Pair{{3, 2}, {3, 3}}));
    std::vector<Pair> links;
    for (const auto& link : Affinities.Affinities()) {
        links.push_back({link->Start, link->End});
        // The state is optional; a link without one is inactive but stays in the list.
        EXPECT_FALSE(link->State);
        EXPECT_FALSE(link->IsConcord);
    }
    EXPECT_EQ(links, expected);
}

TEST_F(PlayAffinitiesServiceTest, AddAndRemoveReplaceTheLinkAtItsIndexWhicheverCellTheActionNamesFirst) {
    struct Case {
        Pair Added;
        Pair Removed;
    };
    const Coordinates low(1, 1);
    const Coordinates high(1, 2);
    // This is entry 10: column 0 supplies 7 links, cell (1, 0) two more, and the right-hand link
    // of (1, 1) comes before this one.
    const size_t index = IndexOf(low, high);
    ASSERT_LT(index, 24u);
    // Both calls in stored order, both swapped, and one of each: all three must hit the same
    // entry. Each round ends with Remove, so the next one starts from an inactive link again.
    for (const auto& testCase :
         {Case{{low, high}, {low, high}}, Case{{high, low}, {high, low}}, Case{{high, low}, {low, high}}}) {
        Replaced.clear();
        Affinities.Add(testCase.Added.first, testCase.Added.second, State::PLAYER, true);
        ASSERT_EQ(Replaced.size(), 1u);
        EXPECT_EQ(Replaced[0].Index, index);
        EXPECT_FALSE(Replaced[0].OldValue->State);
        // Start and End come out sorted even when the action named the higher cell first.
        EXPECT_EQ(Replaced[0].NewValue->Start, low);
        EXPECT_EQ(Replaced[0].NewValue->End, high);
        EXPECT_EQ(Replaced[0].NewValue->State, State::PLAYER);
        EXPECT_TRUE(Replaced[0].NewValue->IsConcord);
        EXPECT_EQ(Affinities.Affinities()[index], Replaced[0].NewValue);

        Affinities.Remove(testCase.Removed.first, testCase.Removed.second);
        ASSERT_EQ(Replaced.size(), 2u);
        // Removing replaces the entry at the same index with an inactive link, so the indices of
        // the other links do not shift.
        EXPECT_EQ(Replaced[1].Index, index);
        EXPECT_FALSE(Replaced[1].NewValue->State);
        EXPECT_FALSE(Replaced[1].NewValue->IsConcord);
    }
    EXPECT_EQ(Affinities.Affinities().Count(), 24u);
    const auto infos = Logs.LinesAt(VMR::Platform::LogLevel::Info);
    ASSERT_GE(infos.size(), 4u);
    EXPECT_EQ(infos[0],
              "PlayAffinitiesService | Affinity create from (1;1) to (1;2), state is PLAYER (concord)");
    EXPECT_EQ(infos[1], "PlayAffinitiesService | Affinity delete from (1;1) to (1;2)");
    // A round logs two lines, so index 2 is the Add of the second round. The line keeps the
    // caller's order of cells, although the stored link is sorted.
    EXPECT_EQ(infos[2],
              "PlayAffinitiesService | Affinity create from (1;2) to (1;1), state is PLAYER (concord)");
    EXPECT_TRUE(Logs.LinesAt(VMR::Platform::LogLevel::Error).empty());

    Affinities.Add({0, 0}, {0, 1}, State::OPPONENT, false);
    EXPECT_EQ(Logs.LinesAt(VMR::Platform::LogLevel::Info).back(),
              "PlayAffinitiesService | Affinity create from (0;0) to (0;1), state is OPPONENT (not concord)");
}

TEST_F(PlayAffinitiesServiceTest, APairThatIsNoLinkIsLoggedAndPublishesNothing) {
    // Two cells apart, diagonal, past the upper edge, the same cell twice, and below zero. Add and
    // Remove each log one error per pair, which makes the ten lines expected below.
    for (const auto& [start, end] : {Pair{{0, 0}, {2, 0}}, Pair{{0, 0}, {1, 1}}, Pair{{3, 3}, {4, 3}},
                                     Pair{{2, 2}, {2, 2}}, Pair{{-1, 0}, {0, 0}}}) {
        Affinities.Add(start, end, State::OPPONENT, false);
        Affinities.Remove(start, end);
    }
    EXPECT_TRUE(Replaced.empty());
    EXPECT_EQ(Logs.LinesAt(VMR::Platform::LogLevel::Error),
              std::vector<std::string>(10, "PlayAffinitiesService | Failed to find affinity to replace!"));
    // Replace itself takes the cells as they are.
    Affinities.Replace({1, 0}, {0, 0}, State::PLAYER, false);
    // The stored link runs from (0, 0) to (1, 0), so the swapped pair finds nothing; the sorting
    // that Add and Remove benefit from does not happen inside Replace.
    EXPECT_TRUE(Replaced.empty());
}

TEST(PlayAffinityModelTest, CellsAreOrderedSoThatAStoredLinkReadsLeftOrBottom) {
    struct Case {
        Coordinates First;
        Coordinates Second;
        Pair Stored;
        AffinityDirection Direction;
    };
    for (const auto& testCase : {Case{{2, 0}, {3, 0}, {{2, 0}, {3, 0}}, AffinityDirection::Left},
                                 Case{{3, 0}, {2, 0}, {{2, 0}, {3, 0}}, AffinityDirection::Left},
                                 Case{{2, 0}, {2, 1}, {{2, 0}, {2, 1}}, AffinityDirection::Bottom},
                                 Case{{2, 1}, {2, 0}, {{2, 0}, {2, 1}}, AffinityDirection::Bottom}}) {
        // The constructor puts the lower cell first, so both spellings of a pair give one stored
        // form. A link between columns reads as Left, one within a column as Bottom and vertical.
        const PlayAffinityModel link(testCase.First, testCase.Second, std::nullopt, false);
        EXPECT_EQ((Pair{link.Start, link.End}), testCase.Stored);
        EXPECT_EQ(link.GetDirection(), testCase.Direction)
            << testCase.First.ToString() << testCase.Second.ToString();
        EXPECT_EQ(link.IsVertical(), testCase.Direction == AffinityDirection::Bottom);
    }
    const PlayAffinityModel link({1, 2}, {1, 1}, State::OPPONENT, true);
    EXPECT_EQ(link.ToString(), "Affinity from (1;1) to (1;2) is : OPPONENT");
    // WithState and WithConcord return changed copies: the copy without a state keeps its concord
    // flag, and the original still has its OPPONENT state afterwards.
    const auto deleted = link.WithState(std::nullopt);
    EXPECT_EQ(deleted.ToString(), "Affinity from (1;1) to (1;2) is : DELETED");
    EXPECT_TRUE(deleted.IsConcord);
    EXPECT_FALSE(link.WithConcord(false).IsConcord);
    EXPECT_EQ(link.WithConcord(false).State, State::OPPONENT);
}

}  // namespace PlayAffinitiesServiceTestSupport
