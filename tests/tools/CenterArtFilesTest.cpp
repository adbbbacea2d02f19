/*
 * Checks loading and saving of the two JSON maps used for centring card art: display data and
 * pivots. The fixture directs the application's data path to a temporary folder, so the paths the
 * code builds lead there, and drives a loop until each task completes. Loading tolerates missing
 * and broken files, while saving depends on the editor flag, which the saving tests set first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"
#include "tools/centerart/CenterArtFiles.h"

namespace VMR::Core::Tools::CenterArt {
namespace {

using Services::Cards::CardDisplayData;

class CenterArtFilesTest : public ::testing::Test {
protected:
    // The data path is static, so it is set before each test body and reset afterwards; otherwise
    // the next test would look in a folder that may be gone.
    CenterArtFilesTest() { Platform::Application::SetReadOnlyDataPath(Temp.Path().string()); }
    ~CenterArtFilesTest() override { Platform::Application::Reset(); }

    // Uses EXPECT because GoogleTest's ASSERT macros only work in functions that return void, and
    // this one must return the task's result.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Tests::LogCapture Logs;
    TempDirectory Temp;
    Platform::TestLoop Loop;
};

TEST_F(CenterArtFilesTest, SavesAskedOneAfterAnotherLeaveTheLatestMapOnDisk) {
    Platform::Application::SetEditor(true);
    const auto path = CenterArtFiles::PathOf(CenterArtFiles::DATA_FILE);
    EXPECT_EQ(path, (Temp.Path() / "card-display-data.json").string());

    // As after three Next presses: each save starts before the previous one is written.
    CardDisplayDataMap entries;
    // The tasks are collected without waiting, so the saves overlap. If an older one could finish
    // last, the file would hold only "A" or "A" and "B", and the count of three below would fail.
    std::vector<Platform::Task<bool>> saves;
    for (const char* ian : {"A", "B", "C"}) {
        entries[ian] = CardDisplayData{0.5f, 0.5f, std::vector<int32_t>{}, 0.25f};
        saves.push_back(CenterArtFiles::SaveDisplayDataAsync(path, entries, {}));
    }
    for (const auto& save : saves) EXPECT_TRUE(Await(save));

    const auto loaded = Await(CenterArtFiles::LoadDisplayDataAsync(path, {}));
    ASSERT_EQ(loaded.size(), 3u);
    for (const auto& [ian, entry] : entries) {
        ASSERT_EQ(loaded.count(ian), 1u) << ian;
        EXPECT_FLOAT_EQ(loaded.at(ian).FoilStrength, entry.FoilStrength) << ian;
    }
    // The empty layer list must survive the trip through the file as present but empty. Coming
    // back absent would mean that no choice had been made.
    ASSERT_TRUE(loaded.at("C").FoilLayers);
    EXPECT_TRUE(loaded.at("C").FoilLayers->empty());
}

// Goes through three states of the same file: absent, not JSON, and valid. The first two give an
// empty map without an exception. Each temporary stream closes at the end of its statement, so the
// text is on disk before the load begins.
TEST_F(CenterArtFilesTest, MissingOrBrokenFilesLoadAsEmptyMaps) {
    EXPECT_TRUE(Await(CenterArtFiles::LoadPivotsAsync(CenterArtFiles::PathOf(CenterArtFiles::PIVOT_FILE), {})).empty());
    std::ofstream(Temp.Path() / "art-pivot.json") << "{ not json";
    EXPECT_TRUE(Await(CenterArtFiles::LoadPivotsAsync(CenterArtFiles::PathOf(CenterArtFiles::PIVOT_FILE), {})).empty());
    std::ofstream(Temp.Path() / "art-pivot.json") << R"({"1020110001001":{"X":0.25,"Y":0.75}})";
    const auto pivots = Await(CenterArtFiles::LoadPivotsAsync(CenterArtFiles::PathOf(CenterArtFiles::PIVOT_FILE), {}));
    ASSERT_EQ(pivots.count("1020110001001"), 1u);
    EXPECT_FLOAT_EQ(pivots.at("1020110001001").X, 0.25f);
    EXPECT_FLOAT_EQ(pivots.at("1020110001001").Y, 0.75f);
}

// Outside the editor a save reports false, creates no file and logs exactly one error, so the
// caller can tell that nothing was stored.
TEST_F(CenterArtFilesTest, APlayersRunNeverWritesTheDataFolder) {
    Platform::Application::SetEditor(false);
    const auto path = CenterArtFiles::PathOf(CenterArtFiles::PIVOT_FILE);
    EXPECT_FALSE(Await(CenterArtFiles::SavePivotsAsync(path, PivotMap{{"A", {0.5f, 0.5f}}}, {})));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(Logs.LinesAt(Platform::LogLevel::Error).size(), 1u);
    EXPECT_NE(Logs.LinesAt(Platform::LogLevel::Error)[0].find("Not saved outside a developer run"), std::string::npos);
}

}  // namespace
}  // namespace VMR::Core::Tools::CenterArt
