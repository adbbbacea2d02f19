/*
 * Tests how the helpers scene's JSON record is loaded from a data folder: the shipped file, copies
 * of it with one field damaged, and a folder with no file. A usable record comes back filled. Each
 * refused one must come back empty and log exactly one error that names the file.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "contracts/LogCapture.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/RecordFile.h"

namespace VMR::Tests::DuelHelpers {
namespace {

using HelpersRecord = Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord;

TEST(PlayHelpersSceneRecordTest, TheShippedRecordReadsWithUsableValues) {
    const auto record = HelpersRecord::Load(SourceDir() + "/data");
    ASSERT_TRUE(record);
    EXPECT_GT(record->DragFactor, 0.0f);
    EXPECT_LT(record->FanBottom, 0.0f);
    // Compared after conversion, so two entries that are written differently but give the same
    // colour would fail.
    EXPECT_NE(HelpersRecord::ColorOf(record->PositiveSelectionColor), HelpersRecord::ColorOf(record->NegativeSelectionColor));
}

// Value is JSON text and is parsed before use, so a string needs its own quotes: "0.9" becomes a
// number and "\"high\"" a string.
struct BadRecordCase {
    const char* Name;
    const char* Field;
    const char* Value;  // null: the field is left out
};

class PlayHelpersSceneBadRecordTest : public ::testing::TestWithParam<BadRecordCase> {};

// The shipped record with one field changed: the start is refused with one line naming the file.
TEST_P(PlayHelpersSceneBadRecordTest, ARecordTheViewsCannotUseIsRefusedWithOneLineNamingTheFile) {
    // Starting from the shipped record keeps the other fields valid, so the changed field is the
    // only reason for a refusal.
    auto json = boost::json::parse(*Core::Utils::RecordFile::ReadText(SourceDir() + "/data/" + HelpersRecord::FILE, "test")).as_object();
    if (GetParam().Value)
        json[GetParam().Field] = boost::json::parse(GetParam().Value);
    else
        json.erase(GetParam().Field);
    TempDirectory folder;
    // An output stream does not create folders, so the record's subfolder has to exist before the
    // file is opened.
    std::filesystem::create_directories(folder.Path() / "duel");
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before Load reads it.
    std::ofstream(folder.Path() / HelpersRecord::FILE) << boost::json::serialize(json);
    LogCapture logs;
    EXPECT_FALSE(HelpersRecord::Load(folder.Path().string()));
    const auto errors = logs.LinesAt(Platform::LogLevel::Error);
    // Has to stop the test on failure, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PlayHelpersScene.json"), std::string::npos) << errors[0];
}

// Each row breaks a different rule: a field left out, too few colour channels, a channel of 2, a
// blank string, a height of zero, a positive FanBottom where the shipped one is negative, and text
// in place of a number.
INSTANTIATE_TEST_SUITE_P(
    Fields, PlayHelpersSceneBadRecordTest,
    ::testing::Values(BadRecordCase{"MissingDragFactor", "DragFactor", nullptr},
                      BadRecordCase{"ColourOfThreeNumbers", "PositiveSelectionColor", "[1, 0, 0]"},
                      BadRecordCase{"ColourAboveOne", "ShadeColor", "[0, 0, 0, 2]"},
                      BadRecordCase{"BlankIcon", "NegativeSelectionIcon", "\"  \""},
                      BadRecordCase{"CardWithoutArea", "CardSize", "[300, 0]"},
                      BadRecordCase{"FanUpsideDown", "FanBottom", "0.9"},
                      BadRecordCase{"TextForANumber", "TitleY", "\"high\""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlayHelpersSceneRecordTest, AMissingRecordIsRefusedWithOneLineNamingTheFile) {
    TempDirectory folder;
    LogCapture logs;
    EXPECT_FALSE(HelpersRecord::Load(folder.Path().string()));
    const auto errors = logs.LinesAt(Platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PlayHelpersScene.json"), std::string::npos);
}

}  // namespace
}  // namespace VMR::Tests::DuelHelpers
