/*
 * Draws a card into an off-screen frame and compares the pixels read back with what the card
 * should show: its own cell of the artwork texture, the border sprite, and credit text that
 * contrasts with its background. In both tests control runs the same way: a canvas, a card built
 * under it, a paint task run to its end, one step of the loop, then a frame read. Changes made to
 * the border afterwards need another step and another read. Rectangles measure y upwards while
 * frame rows count from the top, so pixel lookups flip y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "cards/display/CardViewTemplates.h"
#include "cards/display/DisplayWorld.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/Contrast.h"
#include "support/FrameFile.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using Pixel = RgbaImage::Pixel;

constexpr int WIDTH = 400;
constexpr int HEIGHT = 500;

// The colour of a texture at a point of its page, in pixels, filtered between the four nearest texels
// as the renderer's sampler does.
Pixel TexelAt(const Texture2D& texture, float px, float py) {
    const auto& rgba = texture.Pixels();
    auto texel = [&](int x, int y, int channel) {
        // The four neighbours can fall outside the page: px 0 gives fx -0.5 and x0 -1, which is
        // held at column 0, so an edge texel repeats instead of reading out of bounds.
        x = std::clamp(x, 0, texture.Width() - 1);
        y = std::clamp(y, 0, texture.Height() - 1);
        return static_cast<float>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4 +
                                       static_cast<size_t>(channel)]);
    };
    // Texel centres lie at half pixels. px 0.5 gives fx 0 and ax 0, texel 0 unmixed; px 1.0 gives
    // fx 0.5, an even mix of texels 0 and 1.
    const float fx = px - 0.5f;
    const float fy = py - 0.5f;
    // Rounds down rather than towards zero, so that fx -0.5 gives x0 -1 and a weight of 0.5; a
    // plain cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - static_cast<float>(x0);
    const float ay = fy - static_cast<float>(y0);
    uint8_t out[4];
    for (int c = 0; c < 4; ++c) {
        const float top = texel(x0, y0, c) * (1 - ax) + texel(x0 + 1, y0, c) * ax;
        const float bottom = texel(x0, y0 + 1, c) * (1 - ax) + texel(x0 + 1, y0 + 1, c) * ax;
        out[c] = static_cast<uint8_t>(std::lround(top * (1 - ay) + bottom * ay));
    }
    return {out[0], out[1], out[2], out[3]};
}

// Each colour channel must be within the tolerance, the limit included. Alpha is not compared.
bool Near(Pixel a, Pixel b, int tolerance = 6) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

std::string Show(Pixel p) {
    return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B) + "," + std::to_string(p.A);
}

// The screen rectangle of an element of an overlay canvas: {left, bottom, right, top}.
std::array<float, 4> ScreenRect(GameObject& object) {
    const auto corners = RectTransform::Ensure(object).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// An off-screen display of WIDTH by HEIGHT over the cards' world.
class CardRenderTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the display
    // without checking it. The world has to be ready first, since the display opens over its
    // shell.
    void SetUp() override {
        ASSERT_TRUE(world.Ready());
        display = Display::Open(world.Extras->Shell.World);
    }
    // Closes the display while the world it draws still exists.
    void TearDown() override { display.reset(); }

    struct ScreenSize {
        ScreenSize() {
            Screen::Reset();
            Screen::SetSize(WIDTH, HEIGHT);
        }
        ~ScreenSize() { Screen::Reset(); }
    };
    TestLoop loop;
    // Members are built in order and destroyed in reverse, so the screen has its size before the
    // world is built and is reset only after the world is gone.
    ScreenSize screen;
    Tests::DisplayWorld world{loop};
    std::unique_ptr<Display> display;
};

TEST_F(CardRenderTest, APaintedCardShowsItsArtworkInTheArtRectAndItsBorderOnTheFrame) {
    ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);

    auto& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    auto& card = CardViewTemplates::BuildNewCard("Card", canvasRect, world.Settings);
    auto model = Tests::MakeCard("1020110001001");
    model->OwnerUuid = "player-1";
    auto paint = world.Display().DisplayCardAsync(model, &card, false, {}, std::nullopt, std::nullopt, std::nullopt, false, true);
    ASSERT_TRUE(world.Finish(paint));
    // The paint has finished, but the frame read next has to come from a step taken after it.
    loop.Step();
    const RgbaImage frame = display->ReadFrame();
    // With VMR_KEEP_FRAMES set to a folder, the frame is also written there as a picture to look
    // at.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) Tests::WritePng(frame, std::string(keep) + "/painted-card.png");
    // Turns a point measured from the bottom into a frame row: in a frame 500 high, y 0 reads row
    // 499 and y 499 reads row 0.
    auto at = [&](float x, float y) { return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y)); };

    auto* art = UiTreeQuery::FindByPath(card.GetGameObject(), "Data/Art");
    auto* border = UiTreeQuery::FindByPath(card.GetGameObject(), "Data/Border");
    ASSERT_TRUE(art && border);
    const auto artRect = ScreenRect(*art);
    // The artwork's own cell of the texture it shares with the other cards' artworks.
    const auto sprite = world.Extras->Extras().GetSmallArtworkSprite("1020110001001");
    const auto artwork = sprite->GetTexture();
    const Rect cell = sprite->GetRect();
    // Were the cell as wide as the texture, the search below would accept a colour from anywhere
    // in it and prove nothing about neighbouring artworks.
    ASSERT_LT(cell.width, static_cast<float>(artwork->Width())) << "the artworks share one texture";
    // Where the frame shows a flat patch of colour, that colour is one of the artwork's own cell: none of
    // the other artworks packed beside it shows through.
    const auto inCell = [&](Pixel colour) {
        // Adding a half samples each texel at its centre, where TexelAt returns it unmixed.
        for (int y = static_cast<int>(cell.y); y < static_cast<int>(cell.y + cell.height); ++y)
            for (int x = static_cast<int>(cell.x); x < static_cast<int>(cell.x + cell.width); ++x)
                if (Near(TexelAt(*artwork, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), colour, 8)) return true;
        return false;
    };
    int checked = 0;
    // A grid of 49 points, from one eighth to seven eighths of each side, which keeps off the
    // artwork's edges.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            const float x = artRect[0] + (artRect[2] - artRect[0]) * static_cast<float>(i) / 8.0f;
            const float y = artRect[1] + (artRect[3] - artRect[1]) * static_cast<float>(j) / 8.0f;
            const Pixel artPixel = at(x, y);
            bool flat = true;
            // A point counts as flat when the four pixels two away on the diagonals match it
            // closely. Elsewhere filtering may mix neighbouring texels into a colour that no
            // single texel holds.
            for (const float dx : {-2.0f, 2.0f})
                for (const float dy : {-2.0f, 2.0f}) flat = flat && Near(at(x + dx, y + dy), artPixel, 2);
            if (!flat) continue;
            ++checked;
            EXPECT_TRUE(inCell(artPixel)) << Show(artPixel) << " at " << x << "," << y << " is not of the artwork's cell";
        }
    // Without this minimum, a frame with no flat points would pass the loop above with nothing
    // compared.
    EXPECT_GE(checked, 8) << "too few flat points of the artwork to compare";
    const Pixel artTexel = TexelAt(*artwork, cell.x + cell.width / 2.0f, cell.y + cell.height / 2.0f);

    // The frame: beside the artwork, where the border is the only picture.
    const auto frameRect = ScreenRect(*border);
    ASSERT_EQ(card.GetParts().Border->SpriteName(), "card-border-fire");
    // The middle of the strip between the card's edge and the artwork shows the border sprite: shaded,
    // never the artwork's colour, and plain white once the border has no sprite.
    const float stripX = std::floor((frameRect[0] + artRect[0]) / 2.0f);
    const float stripY = std::floor((artRect[1] + artRect[3]) / 2.0f);
    const Pixel framePixel = at(stripX, stripY);
    // Near needs all three channels close, so one channel more than 30 away is enough to tell the
    // colours apart. Black would suggest nothing was drawn there, white a border without its
    // sprite.
    EXPECT_FALSE(Near(framePixel, artTexel, 30)) << Show(framePixel);
    EXPECT_FALSE(Near(framePixel, Pixel{0, 0, 0, 255}, 30)) << Show(framePixel);
    EXPECT_FALSE(Near(framePixel, Pixel{255, 255, 255, 255}, 30)) << Show(framePixel);
    // The same point turning white without the sprite shows that the shade read before came from
    // the sprite and not from something lying over it.
    card.GetParts().Border->SetSprite(nullptr);
    loop.Step();
    const RgbaImage bare = display->ReadFrame();
    const Pixel barePixel = bare.GetPixel(static_cast<int>(stripX), bare.Height() - 1 - static_cast<int>(stripY));
    EXPECT_TRUE(Near(barePixel, Pixel{255, 255, 255, 255})) << Show(barePixel);
}

// The credit lines read on a light frame as on a dark one, each on a line of its own under the name plate.
TEST_F(CardRenderTest, TheCreditLinesStandOutOnLightAndDarkFramesOneLineApart) {
    auto& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    auto& card = CardViewTemplates::BuildNewCard("Card", canvasRect, world.Settings);
    auto model = Tests::MakeCard("1020110001001");
    auto paint = world.Display().DisplayCardAsync(model, &card, false, {}, std::nullopt, std::nullopt, std::nullopt, false, true);
    ASSERT_TRUE(world.Finish(paint));
    const auto& parts = card.GetParts();
    const auto plate = ScreenRect(parts.NameBackground->GetGameObject());
    const auto whole = ScreenRect(card.GetGameObject());
    // Holds the lowest edge reached so far, first the plate's bottom and then each line's. The
    // list below must therefore run from the top line down.
    float above = plate[1];
    for (const auto* line : {&parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright}) {
        const auto box = ScreenRect((*line)->GetGameObject());
        SCOPED_TRACE((*line)->GetGameObject().Name());
        EXPECT_LE(box[3], above) << "overlaps the line or plate above it";
        EXPECT_GE(box[1], whole[1]) << "runs off the card";
        // The box must exceed the letters' size by 15 percent: a font size of 10 needs a height of
        // 11.5.
        EXPECT_GE(box[3] - box[1], (*line)->FontSize() * 1.15f) << "no room between lines";
        above = box[1];
    }
    for (const Color frameColour : {Color::White(), Color(0.55f, 0.90f, 0.80f, 1.0f), Color(0.10f, 0.10f, 0.12f, 1.0f)}) {
        // Without a sprite the border is a plain fill, so the frame takes exactly the colour under
        // test.
        card.GetParts().Border->SetSprite(nullptr);
        card.GetParts().Border->SetColor(frameColour);
        loop.Step();
        const RgbaImage frame = display->ReadFrame();
        for (const auto* line : {&parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright}) {
            SCOPED_TRACE((*line)->GetGameObject().Name());
            // Beside the centred letters, on what lies under them.
            const auto box = ScreenRect((*line)->GetGameObject());
            // Two pixels in from the box's left end, at half its height, where centred text leaves
            // the background bare.
            const Pixel behind = frame.GetPixel(static_cast<int>(box[0]) + 2, frame.Height() - 1 - static_cast<int>((box[1] + box[3]) * 0.5f));
            const Color ink = (*line)->GetColor();
            EXPECT_GE(Tests::Contrast(ink, behind), 4.5) << "behind it: " << Show(behind);
        }
    }
}

}  // namespace
