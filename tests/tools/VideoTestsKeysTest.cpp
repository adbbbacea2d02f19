/*
 * Checks how video keys are picked for a number of slots, using a real key service over a video
 * system whose remote content is a plain map. A test first serves the keys that should exist, then
 * asks for the slots and compares the keys and the log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "systems/video/FolderVideosSystem.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/keys/VideosLibrary.h"
#include "tools/videotests/VideoTestsKeys.h"
#include "tools/videotests/VideoTestsLayout.h"

namespace VMR::Core::Tools::VideoTests {
namespace {

class VideoTestsKeysTest : public ::testing::Test {
protected:
    // Makes one key count as an existing video; a key that was not served is one the lookup cannot
    // find.
    void Serve(const std::string& key) { Videos.Remote[key] = {1.0f, "00"}; }

    Tests::LogCapture Logs;
    // The pattern is filled with IAN, level and size, so 1020110001001 at level 2 in small becomes
    // "1020110001001-2-small".
    Services::Video::VideosLibrary Library{"{0}-{1}-{2}", "small", "full"};
    Systems::Video::Files::VideoMaterialsLibrary Materials;
    FolderVideosSystem Videos{Materials};
    Services::Video::VideoAssetsService Keys{Library, Videos};
};

TEST_F(VideoTestsKeysTest, EachSlotAsksLevelTwoSmallFallsBackAndLogsTheIansWithoutVideo) {
    const auto& ians = VideoTestsLayout::TestIans();
    Serve(ians[0] + "-2-small");
    // With both sizes present, the expected small key shows that small is the one asked for.
    Serve(ians[0] + "-2-full");
    Serve(ians[1] + "-1-small");  // level 1 only
    Serve(ians[3] + "-2-small");
    // ians[2] has no video at all.

    const auto keys = VideoTestsKeys::ForSlots(4, Keys);
    // An IAN without video keeps its place as an empty string, so key i still belongs to slot i.
    EXPECT_EQ(keys, (std::vector<std::string>{ians[0] + "-2-small", ians[1] + "-1-small", "", ians[3] + "-2-small"}));
    EXPECT_EQ(Logs.LinesAt(Platform::LogLevel::Error),
              (std::vector<std::string>{"VideoTestsManager | Can't find a video for random IAN " + ians[2]}));
    const auto infos = Logs.LinesAt(Platform::LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "VideoTestsManager | Key is : " + ians[1] + "-1-small"), 1);
}

TEST_F(VideoTestsKeysTest, ABoardOfSixteenAndAHandOfSixEachStartAtTheFirstIan) {
    for (const auto& ian : VideoTestsLayout::TestIans()) Serve(ian + "-2-small");
    const auto board = VideoTestsKeys::ForSlots(16, Keys);
    // The second call begins again at the first IAN instead of going on from the seventeenth.
    const auto hand = VideoTestsKeys::ForSlots(6, Keys);
    ASSERT_EQ(board.size(), 16u);
    ASSERT_EQ(hand.size(), 6u);
    EXPECT_EQ(board.front(), hand.front());
    EXPECT_EQ(board[15], VideoTestsLayout::TestIans()[15] + "-2-small");
    EXPECT_EQ(hand[5], VideoTestsLayout::TestIans()[5] + "-2-small");
}

}  // namespace
}  // namespace VMR::Core::Tools::VideoTests
