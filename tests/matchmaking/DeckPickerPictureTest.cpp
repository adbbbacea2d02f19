/*
 * Draws the deck picker into an offscreen display, reads one frame back and looks at its pixels.
 * The places to look at come from the UI tree rather than from fixed numbers: an object's world
 * corners become a box, and At turns a point of that box into a pixel of the frame. The selection
 * stays pending meanwhile and is ended by a quit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "matchmaking/PickerWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::Picker {
namespace {

struct PickerBox {
    float X0, Y0, X1, Y1;
};

// Corners 0 and 2 lie diagonally opposite, the lower left and the upper right, which is enough for
// an upright box. The cast to a reference throws if the object has no RectTransform.
PickerBox PickerBoxOf(const Platform::GameObject& object) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class DeckPickerPictureTest : public PickerWorld {
protected:
    // World y grows upwards while the frame's rows count downwards, so y is flipped: in a frame
    // 720 high, y 10 reads row 709. The point must lie inside the frame, as nothing is clamped
    // here.
    Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    }
};

TEST_F(DeckPickerPictureTest, ThreeDecksSitSideBySideOnScreenWithOnlyTheRememberedOneMarked) {
    auto display = Platform::Display::Open(Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    Start("deck-gale");
    // Asked directly and not through Pick, which would return the remembered deck without opening
    // the overlay.
    auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), {});
    ASSERT_TRUE(Listed());
    Loop.StepFrames(3);
    const auto frame = display->ReadFrame();
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/deck-picker.png");

    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto box = PickerBoxOf(*tiles[i]);
        EXPECT_GE(box.X0, 0.0f);
        EXPECT_LE(box.X1, 1280.0f);
        EXPECT_GE(box.Y0, 0.0f);
        EXPECT_LE(box.Y1, 720.0f);
        if (i > 0) {
            EXPECT_LE(PickerBoxOf(*tiles[i - 1]).X1, box.X0) << "tiles never overlap";
        }
        // The mark's place: green on the remembered tile only.
        const auto mark = PickerBoxOf(*Platform::UiTreeQuery::FindByPath(*tiles[i], "Deck/Check"));
        const auto pixel = At(frame, (mark.X0 + mark.X1) * 0.5f, (mark.Y0 + mark.Y1) * 0.5f);
        // Thresholds instead of one exact colour leave room for blending; a white pixel fails on
        // its red part.
        const bool green = pixel.G > 180 && pixel.R < 100;
        EXPECT_EQ(green, i == 1) << "tile " << i << " (" << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B) << ")";
    }
    // The names are drawn: light pixels on each tile's panel.
    for (auto* tile : tiles) {
        const auto name = PickerBoxOf(*Platform::UiTreeQuery::FindByPath(*tile, "Deck/Info/Name"));
        int light = 0;
        // The box is shrunk by one pixel on each side, so that its border does not count as text.
        for (float y = name.Y0 + 1; y < name.Y1 - 1; y += 1)
            for (float x = name.X0 + 1; x < name.X1 - 1; x += 1) {
                const auto p = At(frame, x, y);
                light += (p.R > 200 && p.G > 200 && p.B > 200) ? 1 : 0;
            }
        EXPECT_GT(light, 10);
    }
    FooterQuit();
    EXPECT_TRUE(Finish(pick));
}

}  // namespace
}  // namespace VMR::Tests::Picker
