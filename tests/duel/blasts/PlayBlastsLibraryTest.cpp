/*
 * Loads the blast icon library from the repository's own JSON and checks which sprite, material or
 * colour each lookup gives, including for odd levels and unknown blasts. The fixture loads the
 * assets first, because the library resolves its sprite names against them. The second half writes
 * damaged copies of that JSON to a temporary folder and expects each load to fail with one log
 * line naming the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/LogCapture.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;

const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

std::string NameOf(const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }

class PlayBlastsLibraryTest : public ::testing::Test {
protected:
    PlayBlastsLibraryTest() {
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow. The guard below keeps a failed load from being dereferenced.
        EXPECT_TRUE(assets);
        if (assets) Assets = std::move(*assets);
        auto library = PlayBlastsLibrary::Load(DATA + "/PlayBlastsLibrary.json", Assets);
        EXPECT_TRUE(library);
        if (library) Library = std::move(*library);
    }

    Tests::LogCapture Log;
    Core::Services::Addressables::EditorAssets Assets;
    PlayBlastsLibrary Library;
};

TEST_F(PlayBlastsLibraryTest, IconsByBlastAndLevel) {
    struct Case {
        SpecialAttack Blast;
        int Level;
        std::string Icon;
    };
    // Levels outside 1 to 3 fall back to the first icon: 0, -1 and 4 all end in "-1". A blast with
    // no icons of its own gives "icon-sanone", even for a value outside the enum such as 99.
    for (const Case& c : {Case{SpecialAttack::SA_FIREBALL, 0, "blast-fireball-1"}, Case{SpecialAttack::SA_FIREBALL, 2, "blast-fireball-2"},
                          Case{SpecialAttack::SA_GRAVITATIONAL_WAVE, 3, "blast-wave-3"}, Case{SpecialAttack::SA_HACK, 4, "blast-hack-1"},
                          Case{SpecialAttack::SA_DRONE_COMMAND, -1, "blast-drone-1"}, Case{SpecialAttack::SA_DRAW_OF_FATE, 3, "blast-draw-of-fate-3"},
                          Case{SpecialAttack::SA_NONE, 2, "icon-sanone"}, Case{static_cast<SpecialAttack>(99), 1, "icon-sanone"}})
        EXPECT_EQ(NameOf(Library.GetIcon(c.Blast, c.Level)), c.Icon) << static_cast<int>(c.Blast) << "/" << c.Level;

    EXPECT_EQ(Library.GetIcon(std::nullopt, nullptr), nullptr);
    // The highest level wins, not the first or last: {1, 3, 2} gives level 3. An empty list counts
    // as level 1.
    const std::vector<int> levels = {1, 3, 2};
    EXPECT_EQ(NameOf(Library.GetIcon(SpecialAttack::SA_HACK, &levels)), "blast-hack-3");
    const std::vector<int> none;
    EXPECT_EQ(NameOf(Library.GetIcon(SpecialAttack::SA_HACK, &none)), "blast-hack-1");
    EXPECT_EQ(NameOf(Library.GetWave(2)), "blast-wave-2");
    EXPECT_EQ(Library.GetMaterial(true), nullptr);
    ASSERT_TRUE(Library.GetMaterial(false));
    EXPECT_EQ(Library.GetMaterial(false), Assets.FindMaterial("greyscale"));
    EXPECT_NE(Library.GetCostColor(true), Library.GetCostColor(false));
}

TEST_F(PlayBlastsLibraryTest, AnUnknownSpriteOrABadColourRefusesTheRecord) {
    TempDirectory folder;
    for (const std::string& broken : {std::string(R"("HackLevel2": "blast-nothing")"), std::string(R"("EnabledCostColor": [1, 1])")}) {
        std::ifstream in(DATA + "/PlayBlastsLibrary.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The key keeps its quotes, so the search matches the whole name and not part of a longer
        // one.
        const auto key = broken.substr(0, broken.find(':'));
        const auto start = text.find(key);
        ASSERT_NE(start, std::string::npos);
        text.replace(start, text.find('\n', start) - start, broken + ",");
        // The replacement ends in a comma, which would be invalid JSON on the last entry, so a
        // comma before the closing brace is dropped.
        if (text.find(",\n}") != std::string::npos) text.replace(text.find(",\n}"), 2, "\n");
        const auto path = (folder.Path() / "PlayBlastsLibrary.json").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(path, std::ios::trunc) << text;
        Log.Lines.clear();
        EXPECT_FALSE(PlayBlastsLibrary::Load(path, Assets)) << broken;
        ASSERT_EQ(Log.Lines.size(), 1u) << broken;
        EXPECT_NE(Log.Lines[0].second.find(path), std::string::npos) << Log.Lines[0].second;
    }
}

}  // namespace
