/*
 * Checks two per-tier lookup tables of the leaderboard, one for colours and one for row
 * backgrounds. The first test builds them in memory and reads tiers that are present and absent.
 * The second loads the shipped JSON and walks the enum's name table, so a newly listed tier must
 * come with its data. The last one feeds broken files to both loaders. Backgrounds are resolved
 * against EditorAssets, which is why the assets load before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "contracts/LogCapture.h"
#include "profile/leaderboard/RankBackgroundLibrary.h"
#include "profile/leaderboard/RankColorLibrary.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/json/Json.h"

namespace VMR::Tests {
namespace {

using Core::Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary;
using Core::Scenes::Main::Leaderboard::Logic::RankColorLibrary;
using Core::Services::Addressables::EditorAssets;
using Core::Services::Rank::RankName;

std::shared_ptr<Platform::Sprite> RowPicture(const std::string& name) {
    return std::make_shared<Platform::Sprite>(name, nullptr, Platform::Rect(0, 0, 1, 1));
}

// Compares all four channels exactly, with no tolerance: the libraries have to hand back the
// stored floats unchanged, alpha included.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(RankLibrariesTest, LookupsGiveTheTierRecordOrBlackNoSpriteAndZero) {
    const RankColorLibrary colors({{RankName::GOLD, {1.0f, 0.8f, 0.2f, 0.5f}}, {RankName::SILVER, {1, 1, 1, 1}}});
    EXPECT_TRUE(SameColor(colors.GetColor(RankName::GOLD), {1.0f, 0.8f, 0.2f, 0.5f}));
    EXPECT_TRUE(SameColor(colors.GetColor(RankName::CHAMPION), {0, 0, 0, 1})) << "a tier without a colour is opaque black";
    EXPECT_TRUE(SameColor(RankColorLibrary().GetColor(RankName::UNRANKED), {0, 0, 0, 1}));

    const auto even = RowPicture("even");
    const auto odd = RowPicture("odd");
    // The record reads tier, even sprite, even opacity, odd sprite, odd opacity. True as the
    // second argument of a getter picks the even pair.
    const RankBackgroundLibrary backgrounds({{RankName::DIAMOND, even, 0.9f, odd, 0.4f}});
    EXPECT_EQ(backgrounds.GetSprite(RankName::DIAMOND, true), even);
    EXPECT_EQ(backgrounds.GetSprite(RankName::DIAMOND, false), odd);
    EXPECT_FLOAT_EQ(backgrounds.GetOpacity(RankName::DIAMOND, true), 0.9f);
    EXPECT_FLOAT_EQ(backgrounds.GetOpacity(RankName::DIAMOND, false), 0.4f);
    EXPECT_EQ(backgrounds.GetSprite(RankName::GOLD, true), nullptr);
    EXPECT_EQ(backgrounds.GetOpacity(RankName::GOLD, false), 0.0f);
}

TEST(RankLibrariesTest, TheShippedLibrariesCoverEveryTierWithOneColourExactlyWhite) {
    // Has to exist before the loads, so that the check for error lines covers all of them.
    LogCapture logs;
    const std::string data = SourceDir() + "/data";
    auto assets = EditorAssets::Load(data);
    ASSERT_TRUE(assets.has_value());
    auto colors = RankColorLibrary::Load(data + "/RankColorLibrary.json");
    auto backgrounds = RankBackgroundLibrary::Load(data + "/RankBackgroundLibrary.json", *assets);
    ASSERT_TRUE(colors.has_value());
    ASSERT_TRUE(backgrounds.has_value());
    EXPECT_TRUE(logs.LinesAt(Platform::LogLevel::Error).empty());
    int whites = 0;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<RankName>.Names) {
        const auto color = colors->GetColor(entry.Value);
        // A tier missing from the file reads as opaque black, so this check finds the gap. It also
        // means that no shipped tier may itself be opaque black.
        EXPECT_FALSE(SameColor(color, {0, 0, 0, 1})) << entry.Name << " has no colour";
        if (SameColor(color, {1, 1, 1, 1})) ++whites;
        const auto even = backgrounds->GetSprite(entry.Value, true);
        const auto odd = backgrounds->GetSprite(entry.Value, false);
        // Ends the test on a null sprite, because the name comparison below dereferences both.
        ASSERT_NE(even, nullptr) << entry.Name;
        ASSERT_NE(odd, nullptr) << entry.Name;
        EXPECT_NE(even->Name, odd->Name) << entry.Name << ": even and odd rows look alike";
        // Zero is what a tier without a record gives, so a shipped opacity has to be above it.
        EXPECT_GT(backgrounds->GetOpacity(entry.Value, true), 0.0f) << entry.Name;
        EXPECT_GT(backgrounds->GetOpacity(entry.Value, false), 0.0f) << entry.Name;
    }
    EXPECT_EQ(whites, 1) << "the screen's white rule needs one white tier to show";
    EXPECT_FALSE(SameColor(colors->GetColor(RankName::UNRANKED), {1, 1, 1, 1})) << "white tiers fall back to UNRANKED's colour";
}

TEST(RankLibrariesTest, AnInvalidFileIsAbsentWithOneLineNamingIt) {
    struct Case {
        const char* Name;
        bool Colors;       // which library reads the text
        const char* Text;  // null: no file
    };
    // A null text stands for a file that is not there. Two GOLD backgrounds with nothing else in
    // them are refused as well, so a repeated tier is an error even when its entries do not
    // conflict.
    const std::vector<Case> cases = {
        {"no colour file", true, nullptr},
        {"the empty placeholder", true, "{}"},
        {"a colour of two channels", true, R"({"Colors": [{"Type": "GOLD", "Color": [1, 1]}]})"},
        {"a colour of five channels", true, R"({"Colors": [{"Type": "GOLD", "Color": [1, 1, 1, 1, 1]}]})"},
        {"a tier coloured twice", true,
         R"({"Colors": [{"Type": "GOLD", "Color": [1, 1, 1]}, {"Type": "GOLD", "Color": [0, 0, 0]}]})"},
        {"a colour without its tier", true, R"({"Colors": [{"Color": [1, 1, 1]}]})"},
        {"no background file", false, nullptr},
        {"the empty background placeholder", false, "{}"},
        {"a picture the sheet lacks", false, R"({"Sprites": [{"Type": "GOLD", "BackgroundOdd": "no-such-row"}]})"},
        {"an opacity above 1", false, R"({"Sprites": [{"Type": "GOLD", "OpacityEven": 1.5}]})"},
        {"a negative opacity", false, R"({"Sprites": [{"Type": "GOLD", "OpacityOdd": -0.1}]})"},
        {"a tier with two backgrounds", false, R"({"Sprites": [{"Type": "GOLD"}, {"Type": "GOLD"}]})"},
        {"a tier the client does not draw", false, R"({"Sprites": [{"Type": "LEGEND"}]})"},
    };
    auto assets = EditorAssets::Load(SourceDir() + "/data");
    ASSERT_TRUE(assets.has_value());
    TempDirectory folder;
    const std::string path = (folder.Path() / "RankLibrary.json").string();
    for (const auto& c : cases) {
        // All cases share one path. Without the removal, a case with no file would read the text
        // left by the case before it. Removing a file that does not exist is no error here.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the loader opens it.
        if (c.Text) std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Text;
        // A new capture for each case keeps the count of error lines from adding up over the loop.
        LogCapture logs;
        const bool read = c.Colors ? RankColorLibrary::Load(path).has_value() : RankBackgroundLibrary::Load(path, *assets).has_value();
        EXPECT_FALSE(read) << c.Name;
        const auto errors = logs.LinesAt(Platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << c.Name << ": " << errors[0];
    }
}

}  // namespace
}  // namespace VMR::Tests
