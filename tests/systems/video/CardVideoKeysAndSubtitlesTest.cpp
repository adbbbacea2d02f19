/*
 * Checks how a card's video key is built and chosen, and how SRT subtitle text becomes timed cues.
 * The key tests share a fixture whose video system is a set of in-memory maps: a test registers
 * keys as present on the server, asks the service for an animation key, then compares both the key
 * and the captured log lines. The subtitle tests need no fixture and call the static parser
 * directly, first with lines, then with whole texts, then with single time stamps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "systems/video/FolderVideosSystem.h"
#include "systems/video/VideoFixture.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/subtitles/SRTUtils.h"
#include "support/TestPaths.h"

using namespace std::chrono_literals;
using VMR::Core::Services::SRT::SRTEntry;
using VMR::Core::Services::SRT::SRTUtils;
using VMR::Core::Services::Video::VideoAssetsService;
using VMR::Core::Services::Video::VideosLibrary;
using VMR::Core::Systems::Video::Files::VideoMaterialsLibrary;

namespace {

class CardVideoKeysTest : public VideoFixture {
protected:
    // Only the presence of the record matters to these tests; the size and hash are filler.
    void Serve(const std::string& key) { _videos.Remote[key] = {1.0f, "00"}; }

    // The pattern takes card id, level and variant in that order; the two words after it are the
    // variants for false and true.
    VideosLibrary _keys{"card-{0}-lvl{1}-{2}", "small", "full"};
    VideoMaterialsLibrary _materials;
    FolderVideosSystem _videos{_materials};
    // Members are built in declaration order, so this must stay below the library and video system
    // it is given, just as the video system must follow its materials.
    VideoAssetsService _service{_keys, _videos};
};

}  // namespace

TEST_F(CardVideoKeysTest, KeyFollowsThePatternOfTheShippedRecord) {
    const auto shipped = VideosLibrary::Load(::VMR::Tests::SourceDir() + "/data/VideosLibrary.json");
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(shipped.has_value());
    // The media names of card videos: "<IAN>-<level>-<variant>".
    EXPECT_EQ(shipped->GetCardVideoKey("1234567890123", 2, true), "1234567890123-2-full");
    EXPECT_EQ(shipped->GetCardVideoKey("1234567890123", 1, false), "1234567890123-1-small");
    EXPECT_EQ(_keys.GetCardVideoKey("1234567890123", 1, false), "card-1234567890123-lvl1-small");
    // A path with no file yields an empty optional instead of an exception.
    EXPECT_FALSE(VideosLibrary::Load((_samples->Path() / "none.json").string()).has_value());
}

TEST_F(CardVideoKeysTest, AnimationKeyFallsBackToLowerLevelsTheServerHas) {
    Serve("card-A-lvl1-full");
    Serve("card-A-lvl3-small");
    struct Case {
        int Level;
        bool IsFull;
        bool Clamp;
        const char* Expected;
        // Expected number of log lines, one for each step down to a lower level. With level 3,
        // small and clamping, the search starts at 2, logs the step to 1, finds nothing there and
        // ends with an empty key: one line.
        int SkippedLevels;
    };
    const Case cases[] = {
        {3, true, true, "card-A-lvl1-full", 1},     // tried as 2, then 1
        {3, true, false, "card-A-lvl1-full", 2},    // 3, 2, then 1
        {3, false, false, "card-A-lvl3-small", 0},
        {3, false, true, "", 1},                    // clamped to 2: level 3 is never asked
        {-4, true, true, "card-A-lvl1-full", 0},    // a negative level counts as 1
        {1, false, true, "", 0},                    // nothing at level 1, and no line about it
    };
    for (const Case& c : cases) {
        // Without this, lines from earlier cases would add to the count.
        _logs.Lines.clear();
        EXPECT_EQ(_service.GetAnimationKey("A", c.Level, c.IsFull, c.Clamp), c.Expected) << c.Level << c.Clamp;
        EXPECT_EQ(static_cast<int>(_logs.Lines.size()), c.SkippedLevels) << c.Level << c.Clamp;
    }
    _logs.Lines.clear();
    EXPECT_EQ(_service.GetAnimationKey("A", 3, true, false), "card-A-lvl1-full");
    ASSERT_FALSE(_logs.Lines.empty());
    // The first line names the level asked for and the next one down; the later step from 2 to 1
    // has its own line.
    EXPECT_EQ(_logs.Lines.front().second, "VideoAssetsService | Card A has missing video for animation level 3, trying to load level 2.");

    _logs.Lines.clear();
    // Level 0 is not raised to 1 as -4 is above: it gives an empty key and its own message,
    // although a level 1 video is served.
    EXPECT_EQ(_service.GetAnimationKey("A", 0, true), "");
    EXPECT_TRUE(Logged("VideoAssetsService | Trying to load an animation lvl 0 video !"));
}

TEST(SubtitlesTest, CuesAreReadInFileOrderWithEveryTextLine) {
    const std::vector<std::string> lines = {"1", "00:00:01,000 --> 00:00:02,500", "Hello", "", "2",
                                            "00:00:03,000 --> 00:00:04,000", "World", "and more", "", "",
                                            " 3 ", "00:01:00,000 --> 00:01:01,000", "Third"};
    const auto entries = SRTUtils::Parse(lines);
    // Guards the indexing below from a short result.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (SRTEntry{1, 1000ms, 2500ms, "Hello\n"}));
    EXPECT_EQ(entries[1], (SRTEntry{2, 3000ms, 4000ms, "World\nand more\n"}));
    // A second blank line starts a cue of its own: the number becomes its timing line, the rest its text.
    EXPECT_EQ(entries[2], (SRTEntry{0, 0ms, 0ms, "00:01:00,000 --> 00:01:01,000\nThird\n"}));
}

TEST(SubtitlesTest, WholeTextsAndMalformedCues) {
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<SRTEntry> Expected;
    };
    // The byte order mark is a separate literal because a hex escape would otherwise take the
    // following 7 as another of its digits.
    const std::vector<Case> cases = {
        {"crlf and bom", "\xEF\xBB\xBF" "7\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\n\r\n",
         {SRTEntry{7, 1000ms, 2000ms, "A\nB\n"}}},
        {"no spaces around the arrow", "1\n00:00:01,000-->00:00:02,000\nA\n", {SRTEntry{1, 0ms, 0ms, "A\n"}}},
        {"cue without text is dropped", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000",
         {SRTEntry{1, 1000ms, 2000ms, "A\n"}}},
        {"unreadable number", "x1\n00:00:01,000 --> 00:00:02,000\nA", {SRTEntry{0, 1000ms, 2000ms, "A\n"}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SRTUtils::Parse(std::string_view(c.Text)), c.Expected) << c.Name;
}

TEST(SubtitlesTest, TimingPieces) {
    struct Case {
        const char* Text;
        std::chrono::milliseconds Expected;
    };
    // Fields are read independently: an unreadable hour in "xx:01:02,003" counts as 0 while the
    // other fields stand, and 90 minutes simply add up to 1h 30min.
    const Case cases[] = {
        {"01:02:03,004", 1h + 2min + 3s + 4ms},
        {"00:00:01.500", 0ms},          // a point is no millisecond separator
        {"02:30:01.500", 2h + 30min},   // hours and minutes stay
        {"00:90:00,000", 1h + 30min},   // carried over
        {"00:00", 0ms},
        {"xx:01:02,003", 1min + 2s + 3ms},
        {"-1:00:00,000", -1h},
        {"99999999999:00:00,000", 0ms},  // out of range reads as 0
    };
    for (const Case& c : cases) EXPECT_EQ(SRTUtils::GetTimeSpanFromStringDuration(c.Text), c.Expected) << c.Text;
}
