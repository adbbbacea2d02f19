/*
 * Checks the table that gives each rank tier its icon, first built in memory, then loaded from the
 * shipped JSON, then from broken files. The shipped test goes beyond names: it cuts each sprite's
 * pixels out of its texture to show that the icon is drawn and differs from the others. Loading
 * resolves sprite names against EditorAssets, so the assets come first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "contracts/LogCapture.h"
#include "profile/rank/RankIconLibrary.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/json/Json.h"

namespace VMR::Tests {
namespace {

using Core::Services::Addressables::EditorAssets;
using Core::Services::Rank::RankIconLibrary;
using Core::Services::Rank::RankName;
using Core::Services::Rank::RankSprite;

std::shared_ptr<Platform::Sprite> Picture(const std::string& name) {
    return std::make_shared<Platform::Sprite>(name, nullptr, Platform::Rect(0, 0, 1, 1));
}

// The sprite's pixels, row by row, from its page.
std::vector<uint8_t> PixelsOf(const Platform::Sprite& sprite) {
    // Needs a sprite with a texture. The ones made by Picture have none and must not be passed
    // here.
    const auto& texture = *sprite.GetTexture();
    const Platform::Rect rect = sprite.GetRect();
    std::vector<uint8_t> pixels;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        // Pixels take four bytes each and lie row after row. On a page 64 pixels wide, a sprite at
        // x 16, y 16 starts at byte (16 * 64 + 16) * 4 = 4160. A 16 by 16 sprite gives 1024 bytes
        // in all.
        const auto row = texture.Pixels().begin() + (static_cast<ptrdiff_t>(y) * texture.Width() + static_cast<ptrdiff_t>(rect.x)) * 4;
        pixels.insert(pixels.end(), row, row + static_cast<ptrdiff_t>(rect.width) * 4);
    }
    return pixels;
}

TEST(RankIconLibraryTest, GetGivesTheFirstEntryOfTheTierAndNoneForAMissingTier) {
    const auto first = Picture("first-gold");
    // GOLD appears twice and not at the front, so the lookup has to match on the tier and stop at
    // the first hit.
    const RankIconLibrary library({{Picture("silver"), RankName::SILVER}, {first, RankName::GOLD}, {Picture("second-gold"), RankName::GOLD}});
    EXPECT_EQ(library.Get(RankName::GOLD), first);
    EXPECT_EQ(library.Get(RankName::SILVER)->Name, "silver");
    EXPECT_EQ(library.Get(RankName::CHAMPION), nullptr);
    EXPECT_EQ(RankIconLibrary().Get(RankName::UNRANKED), nullptr);
}

TEST(RankIconLibraryTest, TheShippedLibraryDrawsEveryTierWithAPictureOfItsOwn) {
    LogCapture logs;
    const std::string data = SourceDir() + "/data";
    auto assets = EditorAssets::Load(data);
    ASSERT_TRUE(assets.has_value());
    auto library = RankIconLibrary::Load(data + "/RankIconLibrary.json", *assets);
    ASSERT_TRUE(library.has_value());
    EXPECT_TRUE(logs.LinesAt(Platform::LogLevel::Error).empty());
    // Keyed by pixel content: two sprites with different names but the same image collapse into
    // one element.
    std::set<std::vector<uint8_t>> pictures;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<RankName>.Names) {
        const auto sprite = library->Get(entry.Value);
        ASSERT_NE(sprite, nullptr) << entry.Name;
        std::string expected = "rank-" + std::string(entry.Name);
        // GOLD becomes rank-gold. The cast to unsigned char is needed because std::tolower is
        // undefined for negative values other than EOF.
        for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(sprite->Name, expected);
        EXPECT_EQ(sprite->GetRect().width, 16.0f) << entry.Name;
        EXPECT_EQ(sprite->GetRect().height, 16.0f) << entry.Name;
        const auto pixels = PixelsOf(*sprite);
        bool drawn = false;
        // Alpha is the fourth byte of each pixel, at offsets 3, 7, 11 and so on. One pixel that is
        // not fully transparent is enough.
        for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) drawn = drawn || pixels[alpha] > 0;
        EXPECT_TRUE(drawn) << entry.Name << " is blank";
        pictures.insert(pixels);
    }
    // One picture for each of the eight tiers; the number has to grow with the enum.
    EXPECT_EQ(pictures.size(), 8u) << "two tiers share a picture";
}

TEST(RankIconLibraryTest, AMissingOrInvalidFileIsAbsentWithOneLineNamingIt) {
    struct Case {
        const char* Name;
        const char* Text;  // null: no file
    };
    // The last three cases each break one thing in an entry: a tier that is not known, no tier, or
    // a sprite name that is not found.
    const std::vector<Case> cases = {
        {"missing file", nullptr},
        {"not JSON", "{"},
        {"not an object", "[]"},
        {"no entry list", "{}"},
        {"a tier the client does not draw", R"({"Sprites": [{"Type": "LEGEND", "Sprite": "rank-gold"}]})"},
        {"an entry without its tier", R"({"Sprites": [{"Sprite": "rank-gold"}]})"},
        {"a sprite the sheet lacks", R"({"Sprites": [{"Type": "GOLD", "Sprite": "rank-legend"}]})"},
    };
    auto assets = EditorAssets::Load(SourceDir() + "/data");
    ASSERT_TRUE(assets.has_value());
    TempDirectory folder;
    const std::string path = (folder.Path() / "RankIconLibrary.json").string();
    for (const auto& c : cases) {
        std::filesystem::remove(path);
        if (c.Text) std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Text;
        LogCapture logs;
        EXPECT_FALSE(RankIconLibrary::Load(path, *assets).has_value()) << c.Name;
        const auto errors = logs.LinesAt(Platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << c.Name << ": " << errors[0];
    }
}

}  // namespace
}  // namespace VMR::Tests
