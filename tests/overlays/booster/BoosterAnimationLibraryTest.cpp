/*
 * Checks how the booster and chest animation libraries load from JSON, and that the project's own
 * data files agree with each other. The first two tests write small files into a temporary folder
 * to pin down key matching, defaults and refusals. The last two read the data folder and follow
 * keys across the booster, chest and display libraries. Loading chests also takes the
 * EditorAssets, so those tests load them first and stop if that fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/libraries/EditorAssets.h"
#include "contracts/LogCapture.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "platform/render/Material.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

using namespace VMR;
using Core::Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary;
using Core::Scenes::Transition::BoosterAnimation::Asset::ChestAnimationLibrary;

namespace {

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned. An existing file of that name is overwritten.
std::string Write(const TempDirectory& folder, const std::string& name, const std::string& text) {
    const auto path = folder.Path() / name;
    std::ofstream(path) << text;
    return path.string();
}

TEST(BoosterAnimationLibraryTest, KeysAreExactTextAndTheFirstEntryOfAKeyWins) {
    TempDirectory folder;
    const auto path = Write(folder, "BoosterAnimationLibrary.json", R"({ "BoosterAnimations": [
        { "Key": "starter-pack", "BackgroundColor": [0.1, 0.2, 0.3], "CardBackTexture": { "Name": "back-a", "Color": [1, 0, 0, 1] } },
        { "Key": "Starter-Pack", "BackgroundColor": [0.4, 0.5, 0.6, 1] },
        { "Key": "starter-pack", "BackgroundColor": [0.7, 0.8, 0.9, 1] } ] })");
    auto library = BoosterAnimationLibrary::Load(path);
    ASSERT_TRUE(library);
    // The list of keys keeps duplicates and file order, although a lookup can only reach the first
    // of the two starter-pack entries; the 0.7 background is never returned.
    EXPECT_EQ(library->BoosterAnimationKeys(), (std::vector<std::string>{"starter-pack", "Starter-Pack", "starter-pack"}));
    const auto* first = library->GetBoosterAnimationByKey("starter-pack");
    ASSERT_NE(first, nullptr);
    // The file gives three channels, and the missing alpha becomes 1.
    EXPECT_EQ(first->BackgroundColor, Platform::Color(0.1f, 0.2f, 0.3f, 1.0f));
    ASSERT_NE(first->CardBackTexture, nullptr);
    EXPECT_EQ(first->CardBackTexture->Name, "back-a");
    // Unset: no booster picture, the outline's bright default.
    EXPECT_EQ(first->BoosterTexture, nullptr);
    EXPECT_EQ(first->BoosterOutlineColor, Platform::Color(1.5f, 1.5f, 1.5f, 1.0f));
    EXPECT_EQ(library->GetBoosterAnimationByKey("Starter-Pack")->BackgroundColor, Platform::Color(0.4f, 0.5f, 0.6f, 1.0f));
    // Case matters: this spelling matches neither entry, and an unknown key gives null.
    EXPECT_EQ(library->GetBoosterAnimationByKey("STARTER-PACK"), nullptr);
}

TEST(BoosterAnimationLibraryTest, BadRecordsAreRefusedWithOneLineNamingTheFile) {
    TempDirectory folder;
    auto assets = Core::Services::Addressables::EditorAssets::Load(Tests::SourceDir() + "/data");
    ASSERT_TRUE(assets);
    struct Case {
        // Also used as the file name, which is how the test recognises the file in the log line.
        const char* Name;
        bool Chest;
        const char* Text;
        bool Loads;
    };
    // A colour takes three or four channels, so two are refused. A chest may leave out its
    // material, but one that names an unknown material makes the whole file fail.
    const Case cases[] = {
        {"two channels", false, R"({ "BoosterAnimations": [ { "Key": "a", "GodRaysColor": [1, 1] } ] })", false},
        {"no such material", true, R"({ "ChestAnimations": [ { "Key": "a", "BoosterKey": "a", "ChestMaterial": "nowhere" } ] })", false},
        {"no material", true, R"({ "ChestAnimations": [ { "Key": "a", "BoosterKey": "a", "NeonLineColor": [0, 1, 1] } ] })", true},
        {"not an object", false, R"([1, 2])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Created anew for each case, so the count of one line below covers this load alone.
        Tests::LogCapture logs;
        const auto path = Write(folder, std::string(c.Name) + ".json", c.Text);
        // The two libraries are different types, so each result is reduced to whether it holds a
        // value.
        const bool loaded = c.Chest ? ChestAnimationLibrary::Load(path, *assets).has_value()
                                    : BoosterAnimationLibrary::Load(path).has_value();
        EXPECT_EQ(loaded, c.Loads);
        if (c.Loads) continue;
        ASSERT_EQ(logs.Lines.size(), 1u);
        EXPECT_NE(logs.Lines[0].second.find(c.Name), std::string::npos) << logs.Lines[0].second;
    }
}

TEST(BoosterAnimationLibraryTest, TheShippedChestsEachNameABoosterLook) {
    auto assets = Core::Services::Addressables::EditorAssets::Load(Tests::SourceDir() + "/data");
    ASSERT_TRUE(assets);
    auto boosters = BoosterAnimationLibrary::Load(Tests::SourceDir() + "/data/BoosterAnimationLibrary.json");
    auto chests = ChestAnimationLibrary::Load(Tests::SourceDir() + "/data/ChestAnimationLibrary.json", *assets);
    ASSERT_TRUE(boosters && chests);
    // Without this, an empty chest file would pass, as the loop below would check nothing.
    ASSERT_FALSE(chests->_chestAnimations.empty());
    for (const auto& chest : chests->_chestAnimations) {
        SCOPED_TRACE(chest.Key);
        EXPECT_NE(boosters->GetBoosterAnimationByKey(chest.BoosterKey), nullptr);
    }
}

// Each shipped chest type opens one way: its display box, its chest and then its booster, or its booster alone.
TEST(BoosterAnimationLibraryTest, TheShippedTypesOpenThroughADisplayAChestAndBoosterOrABoosterAlone) {
    auto assets = Core::Services::Addressables::EditorAssets::Load(Tests::SourceDir() + "/data");
    ASSERT_TRUE(assets);
    auto boosters = BoosterAnimationLibrary::Load(Tests::SourceDir() + "/data/BoosterAnimationLibrary.json");
    auto chests = ChestAnimationLibrary::Load(Tests::SourceDir() + "/data/ChestAnimationLibrary.json", *assets);
    auto displays = Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary::Load(Tests::SourceDir() +
                                                                                                   "/data/DisplayAnimationLibrary.json");
    // All three are dereferenced below, displays inside the lambda, so the test stops here if one
    // did not load.
    ASSERT_TRUE(boosters && chests && displays);
    auto isDisplay = [&](const std::string& key) {
        for (const auto& model : displays->Models())
            if (model.Key == key) return true;
        return false;
    };
    struct Case {
        const char* key;
        bool display, chest, booster;
    };
    // Each key is looked up unchanged in all three libraries: starter-pack is no display but is
    // both a chest and a booster, while prana-bundle is found only among the displays. The chest's
    // BoosterKey is not followed here; the test before this one does that.
    for (const Case& c : {Case{"prana-bundle", true, false, false}, Case{"starter-pack", false, true, true},
                          Case{"season-two-pack", false, true, true}, Case{"booster-pack", false, false, true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(isDisplay(c.key), c.display);
        EXPECT_EQ(chests->GetChestAnimationByKey(c.key) != nullptr, c.chest);
        EXPECT_EQ(boosters->GetBoosterAnimationByKey(c.key) != nullptr, c.booster);
    }
}

}  // namespace
