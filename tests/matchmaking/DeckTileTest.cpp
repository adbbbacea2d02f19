/*
 * Builds deck tiles by hand in a small engine world and checks how they scale under the pointer
 * and how their setters change single elements. Tile puts the widget together with or without a
 * hover source, Hover plays the pointer events, and the test loop moves time on so that a tween
 * can be caught halfway. A separate test loads the tile's parameters from JSON, both the shipped
 * record and refused ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "matchmaking/DeckSelectionTileParameters.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/EventData.h"
#include <fstream>
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
using Core::Services::Matchmaking::DeckSelectionWidget;

constexpr float HOVER_SCALE = 1.2f;
constexpr float HOVER_SECONDS = 0.2f;

class DeckTileTest : public ::testing::Test {
protected:
    // Present gives the tile a working hover source, Disabled gives it one that is switched off,
    // and Absent leaves the part unset.
    enum class HoverSource { Present, Absent, Disabled };

    // Makes a root with one Deck child that holds the parts. The hover source sits on the root
    // while the scale is read from Deck, so the area that receives the pointer is not the object
    // that grows. Each call adds another tile to the same world.
    DeckSelectionWidget& Tile(HoverSource source = HoverSource::Present) {
        auto& root = RectTransform::Create("Tile");
        auto& deck = RectTransform::Create("Deck", root);
        auto part = [&deck](const char* name) -> GameObject& { return RectTransform::Create(name, deck).GetGameObject(); };
        DeckSelectionWidget::Parts parts;
        parts.DeckRect = &deck;
        parts.Name = part("Name").AddComponent<Text>();
        parts.Power = part("Power").AddComponent<Text>();
        parts.Blast = part("Blast").AddComponent<Image>();
        parts.Box = part("Box").AddComponent<Image>();
        parts.Info = part("Info").AddComponent<Image>();
        parts.Check = part("Check").AddComponent<Image>();
        if (source != HoverSource::Absent) {
            _hover = &root.GetGameObject().AddComponent<Core::UI::Hoverable>();
            if (source == HoverSource::Disabled) _hover->SetEnabled(false);
            parts.Hover = _hover;
        }
        parts.HoverScale = HOVER_SCALE;
        parts.HoverDuration = HOVER_SECONDS;
        // Added while inactive, so that its start runs only once the parts are set.
        root.GetGameObject().SetActive(false);
        auto& tile = root.GetGameObject().AddComponent<DeckSelectionWidget>();
        tile.SetParts(std::move(parts));
        root.GetGameObject().SetActive(true);
        // One step, so that the start of the freshly activated widget has run before a test uses
        // the tile.
        Loop.Step();
        return tile;
    }
    // Calls the handlers directly, without a pointer position or a hit test. It needs a tile with
    // a hover source, since _hover is null otherwise.
    void Hover(bool on) {
        PointerEventData data;
        if (on) _hover->OnPointerEnter(data);
        else _hover->OnPointerExit(data);
    }
    static float Scale(const DeckSelectionWidget& tile) { return tile.GetParts().DeckRect->LocalScale().x; }

    // The loop is declared before the engine that is built from it; members go in reverse order,
    // so the loop also outlives the engine.
    TestLoop Loop;
    Engine World{Loop.Loop()};
    Core::UI::Hoverable* _hover = nullptr;
};

// Leaves the tile halfway through the growth, at a size between 1 and 1.2, and checks that the way
// back begins there. A jump to 1.2 before shrinking would break the first check after the exit.
TEST_F(DeckTileTest, HoverOnAndOffQuicklyEndsAtOneFromTheSizeReached) {
    auto& tile = Tile();
    Hover(true);
    Loop.StepSeconds(HOVER_SECONDS * 0.5f);
    const float reached = Scale(tile);
    ASSERT_GT(reached, 1.0f);
    ASSERT_LT(reached, HOVER_SCALE);
    Hover(false);
    Loop.Step();
    // The way back starts where the first tween stopped, not from the full hover size.
    EXPECT_LE(Scale(tile), reached + 1e-4f);
    EXPECT_GT(Scale(tile), 1.0f);
    // A little longer than the tween lasts, so that the last step has surely landed on the end
    // value.
    Loop.StepSeconds(HOVER_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(Scale(tile), 1.0f);
    EXPECT_FLOAT_EQ(tile.GetParts().DeckRect->LocalScale().y, 1.0f);

    // A second hover must still reach the full size after an interrupted one.
    Hover(true);
    Loop.StepSeconds(HOVER_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(Scale(tile), HOVER_SCALE);
}

TEST_F(DeckTileTest, WithoutAnEnabledHoverSourceTheTileNeverScales) {
    for (HoverSource source : {HoverSource::Absent, HoverSource::Disabled}) {
        auto& tile = Tile(source);
        // Without a source there is nothing to send the event to. The disabled one does get it and
        // has to ignore it.
        if (_hover) Hover(true);
        tile.GetGameObject().GetComponent<RectTransform>();
        Loop.StepSeconds(HOVER_SECONDS + 0.1f);
        EXPECT_FLOAT_EQ(Scale(tile), 1.0f) << (source == HoverSource::Absent ? "absent" : "disabled");
        // Tile leaves this pointer alone when the source is absent, so it is cleared here to keep
        // one round from using another round's source.
        _hover = nullptr;
    }
}

TEST_F(DeckTileTest, SettersChangeOnlyTheirOwnElement) {
    auto& tile = Tile();
    // A reference into the widget, so the checks see each change without fetching the parts again.
    const auto& parts = tile.GetParts();
    const auto icon = Sprite::Create("icon", Texture2D::Create("icon", 2, 2));
    // A null icon hides the element; the icon set next has to switch it on again, not just replace
    // the picture.
    tile.SetBlast(nullptr);
    EXPECT_FALSE(parts.Blast->GetGameObject().ActiveSelf());
    tile.SetBlast(icon);
    EXPECT_TRUE(parts.Blast->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.Blast->GetSprite(), icon);

    struct PowerCase {
        int Power;
        const char* Shown;
    };
    // The number is shown as it is: no grouping in 12345, and a negative value is not raised to
    // zero.
    for (const PowerCase c : {PowerCase{0, "0"}, PowerCase{12345, "12345"}, PowerCase{-3, "-3"}}) {
        tile.SetPower(c.Power);
        EXPECT_EQ(parts.Power->GetText(), c.Shown);
    }
    tile.SetSelected(true);
    EXPECT_TRUE(parts.Check->GetGameObject().ActiveSelf());
    tile.SetSelected(false);
    EXPECT_FALSE(parts.Check->GetGameObject().ActiveSelf());
    // Hiding the name must leave its neighbours on, so the power and the info panel are checked
    // along with it.
    tile.ShowName(false);
    EXPECT_FALSE(parts.Name->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.Power->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.Info->GetGameObject().ActiveSelf());
}

// The shipped record must load with a scale of at least 1, so a hover cannot shrink the tile. A
// scale of 0, a negative duration and text in place of a number each make Load return nothing
// instead of falling back to defaults.
TEST(DeckSelectionTileParametersTest, TheShippedRecordLoadsAndAShrinkingOrNegativeRecordIsRefused) {
    using Core::Scenes::Transition::DeckSelection::DeckSelectionTileParameters;
    const auto shipped = DeckSelectionTileParameters::Load(SourceDir() + "/data/DeckSelectionTileParameters.json");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_GE(shipped->HoverScale, 1.0f);
    TempDirectory folder;
    const auto path = (folder.Path() / "tile.json").string();
    struct Case {
        const char* Json;
        bool Valid;
    };
    for (const Case c : {Case{R"({"HoverScale": 1.1, "HoverDuration": 0.1})", true}, Case{R"({"HoverScale": 0, "HoverDuration": 0.1})", false},
                         Case{R"({"HoverScale": 1.1, "HoverDuration": -1})", false}, Case{R"({"HoverScale": "big"})", false}}) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Load reads it. Opening it again empties the file, and no earlier record
        // remains.
        std::ofstream(path) << c.Json;
        EXPECT_EQ(DeckSelectionTileParameters::Load(path).has_value(), c.Valid) << c.Json;
    }
}

}  // namespace
}  // namespace VMR::Tests
