/*
 * Checks the calculations behind the art centring tool without files or a scene: turning a click
 * into a pivot and back, taking the IAN from a sprite name, building an entry, and choosing which
 * sprites still need work. The tests hang together through the foil layer list, where an empty
 * list means a choice was made and an absent one means the sprite is still open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/centerart/CenterArtRules.h"
#include "utils/JSON.h"

namespace VMR::Core::Tools::CenterArt {
namespace {

using Services::Cards::CardDisplayData;
using Services::Cards::Pivot;

// A pivot is the local point divided by the area size plus one half. For (-100, 150) in 400 x 600
// that is 100 / 400 = 0.25 and 450 / 600 = 0.75. DotOf must undo PivotOf, so a stored pivot puts
// the dot back where it was clicked.
TEST(CenterArtRulesTest, AClickBecomesAPivotInFractionsOfTheArtArea) {
    const Platform::Vector2 area{400, 600};
    struct Case {
        Platform::Vector2 Local;
        float X, Y;
    };
    // Local points count from the area's centre.
    const std::vector<Case> cases{{{0, 0}, 0.5f, 0.5f}, {{-200, -300}, 0.0f, 0.0f}, {{200, 300}, 1.0f, 1.0f},
                                  {{-100, 150}, 0.25f, 0.75f}};
    for (const auto& c : cases) {
        const auto dot = CenterArtRules::DotFromLocalPoint(c.Local, area);
        const auto pivot = CenterArtRules::PivotOf(dot, area);
        EXPECT_FLOAT_EQ(pivot.X, c.X) << c.Local.x << "," << c.Local.y;
        EXPECT_FLOAT_EQ(pivot.Y, c.Y) << c.Local.x << "," << c.Local.y;
        const auto back = CenterArtRules::DotOf(pivot, area);
        EXPECT_FLOAT_EQ(back.x, dot.x);
        EXPECT_FLOAT_EQ(back.y, dot.y);
    }
    // An area without size gives pivot 0, 0 instead of a division by zero.
    const auto flat = CenterArtRules::PivotOf({10, 10}, {0, 0});
    EXPECT_EQ(flat.X, 0.0f);
    EXPECT_EQ(flat.Y, 0.0f);
}

// A name without a dash is returned whole, and one that begins with a dash gives an empty IAN.
TEST(CenterArtRulesTest, TheIanIsTheSpriteNameUpToItsFirstDash) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1020110001001-full", "1020110001001"}, {"1020110001001-a-b", "1020110001001"}, {"1020110001001", "1020110001001"},
        {"-x", ""}};
    for (const auto& [sprite, ian] : cases) EXPECT_EQ(CenterArtRules::GetIanFromSpriteName(sprite), ian) << sprite;
}

// The difference must also reach the JSON: the field is written as [] and not left out, or the
// card would return to the work list after a reload.
TEST(CenterArtRulesTest, NoLayerToggledStoresAnEmptyListNotAnAbsentOne) {
    const auto entry = CenterArtRules::EntryOf({200, 300}, {400, 600}, {}, 0.7f);
    ASSERT_TRUE(entry.FoilLayers);
    EXPECT_TRUE(entry.FoilLayers->empty());
    std::string json;
    ASSERT_TRUE(Utils::JSON::TrySerialize(entry, json));
    EXPECT_NE(json.find(R"("FoilLayers":[])"), std::string::npos) << json;
}

TEST(CenterArtRulesTest, EntriesWithFoilLayersLeaveTheWorkListUntilAReset) {
    CardDisplayDataMap entries;
    entries["A"] = CardDisplayData{0.1f, 0.2f, std::vector<int32_t>{}, 0.5f};  // chosen: no foil layer
    entries["B"] = CardDisplayData{0.3f, 0.4f, std::vector<int32_t>{0, 2}, 1.0f};
    entries["C"] = CardDisplayData{0.5f, 0.6f, std::nullopt, -1.0f};  // reset earlier
    const std::vector<std::string> sprites{"A-full", "B-full", "C-full", "D-full"};
    // "C" is open because its layers are absent, "D" because it has no entry at all. "A" is done
    // although its list is empty. The result keeps the order of the sprites.
    EXPECT_EQ(CenterArtRules::WorkList(sprites, entries), (std::vector<std::string>{"C-full", "D-full"}));

    // The reset drops the layers and sets the reset strength but keeps the pivots, so only the
    // foil choices have to be made again. All four sprites are then back on the list.
    CenterArtRules::ClearFoilData(entries);
    EXPECT_EQ(CenterArtRules::WorkList(sprites, entries), sprites);
    EXPECT_FLOAT_EQ(entries["B"].PivotX, 0.3f);
    EXPECT_FLOAT_EQ(entries["B"].PivotY, 0.4f);
    EXPECT_FALSE(entries["B"].FoilLayers);
    EXPECT_EQ(entries["B"].FoilStrength, CenterArtRules::RESET_FOIL_STRENGTH);
}

}  // namespace
}  // namespace VMR::Core::Tools::CenterArt
