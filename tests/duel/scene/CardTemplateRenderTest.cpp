/*
 * Draws one duel card off-screen and judges the picture by counting pixels of expected colours
 * inside boxes of the frame. The fixture builds the camera, the card template and an active copy
 * of it; Paint gives the copy a model, rune sprites and a glow, Shot steps the loop and stores the
 * frame it reads back, and Count looks at that stored frame. A test therefore changes the card,
 * calls Shot and then counts, because a count describes the last shot and not the card's present
 * state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/display/CardMaterials.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardTextSprites.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/RunesDisplayer3D.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSpriteSet.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"

using namespace VMR;
using Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D;
using Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D;
using Platform::Color;
using Platform::RgbaImage;
using Pixel = Platform::RgbaImage::Pixel;

namespace {

// The camera's size is derived from the height, but the boxes in the tests are literal pixels, so
// a new frame size means reworking those boxes too.
constexpr int CARD_SHOT_WIDTH = 300;
constexpr int CARD_SHOT_HEIGHT = 400;

// Builds a 4 x 4 sprite of one colour, 16 pixels of four bytes each. Sampling it at a different
// place or scale gives the same colour, so a painted part can be recognised by colour alone.
std::shared_ptr<Platform::Sprite> CardShotSolid(const std::string& name, Pixel pixel) {
    auto texture = Platform::Texture2D::Create(name, 4, 4);
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {pixel.R, pixel.G, pixel.B, pixel.A});
    texture->SetPixels(std::move(rgba));
    return Platform::Sprite::Create(name, std::move(texture));
}

// One painted duel card off-screen: an orthographic camera at 100 pixels per card unit, the card filling
// the middle of a 300 x 400 frame.
class CardTemplateRenderTest : public testing::Test {
protected:
    // The screen, the data path and the default text sprites are set through static calls and so
    // reach beyond this fixture; the destructor resets the screen and the text sprites.
    CardTemplateRenderTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(CARD_SHOT_WIDTH, CARD_SHOT_HEIGHT);
        Platform::Application::SetReadOnlyDataPath(Tests::SourceDir() + "/data");
        display = Platform::Display::Open(engine);
        Core::Services::Cards::CardTextSprites::InstallAsDefault();
        auto& cameraObject = engine.CreateGameObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->Orthographic = true;
        // Half the visible height in units: 400 / 200 = 2, so 4 units span 400 pixels. The float
        // divisor keeps the fraction for heights that are no multiple of 200.
        camera->OrthographicSize = CARD_SHOT_HEIGHT / 200.0f;
        // The glow checks count every pixel with a channel above 40 as lit, which works only
        // against a background cleared to black.
        camera->BackgroundColor = Color::Black();
        camera->ClearFlags = Platform::CameraClearFlags::SolidColor;
        auto& scene = engine.CreateGameObject("Scene");
        auto& prototype = CardTemplate3D::Build(scene.GetTransform(), CardTemplate3D::Variant::Duel, camera);
        // The tests draw a copy, so whatever the template sets up has to survive Instantiate to be
        // seen in the frame.
        auto& copy = Platform::Instantiate(prototype.GetGameObject(), scene.GetTransform());
        copy.SetActive(true);
        // The cast yields null when the copy carries another kind of displayer; SetUp turns that
        // into a failure before a test body uses the pointer.
        card = dynamic_cast<PlayCardDisplayer3D*>(copy.GetComponent<Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D>());
        loop.Step();
    }
    ~CardTemplateRenderTest() override {
        // Closes the display before the screen settings are reset; left to member destruction it
        // would outlive this body.
        display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
        Platform::Screen::Reset();
    }
    // Fatal assertions need a function returning void, so what the constructor built is checked
    // here. When one of them fails, the test body does not run.
    void SetUp() override {
        ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
        ASSERT_NE(card, nullptr);
    }

    void Paint() {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Name = "Ember";
        model->Artist = "A. Painter";
        // 1200 over a base of 1000 is what makes the power line green, the colour the tests search
        // for.
        model->CurrentPower = 1200;
        model->BasePower = 1000;
        Core::Scenes::Main::NewCollection::CardSprites sprites;
        // Two runes should select the medium container. The three containers differ in colour, so
        // a wrong choice shows up as red or magenta in the frame.
        sprites.RunesSprites = std::vector<std::shared_ptr<Platform::Sprite>>{CardShotSolid("rune", {255, 255, 0, 255}),
                                                                             CardShotSolid("rune", {255, 255, 0, 255})};
        sprites.RunesContainerSprite = std::make_shared<Core::Scenes::Main::NewCollection::CardSprites::Sizes>();
        sprites.RunesContainerSprite->Small = CardShotSolid("small", {255, 0, 0, 255});
        sprites.RunesContainerSprite->Medium = CardShotSolid("medium", {0, 0, 255, 255});
        sprites.RunesContainerSprite->Big = CardShotSolid("big", {255, 0, 255, 255});
        Core::Scenes::Main::NewCollection::CardMaterials materials;
        card->DisplayModel(model, &sprites, materials, false, false);
        card->SetGlowing(true);
    }
    // Steps the loop once so that changes to the card reach the picture, then keeps the frame for
    // Count. With VMR_FRAME_DIR set, the frame is also written to that folder as a PNG called
    // after the name; otherwise the name has no effect.
    RgbaImage Shot(const std::string& name) {
        loop.Step();
        frame = display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) Tests::WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // Pixels of a box (y from the bottom, right and top exclusive) that pass the test.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            // The image's rows run from the top while the boxes count from the bottom: in a frame
            // of 400 rows, y = 0 reads row 399 and y = 379 reads row 20.
            for (int x = x0; x < x1; ++x) count += test(frame.GetPixel(x, frame.Height() - 1 - y)) ? 1 : 0;
        }
        return count;
    }
    // The channels are compared one by one with the limit included: at tolerance 12 a red of 89
    // accepts 77 to 101.
    static bool Near(Pixel p, int r, int g, int b, int tolerance = 12) {
        return std::abs(p.R - r) <= tolerance && std::abs(p.G - g) <= tolerance && std::abs(p.B - b) <= tolerance;
    }
    int Everywhere(const std::function<bool(Pixel)>& test) const { return Count(0, 0, CARD_SHOT_WIDTH, CARD_SHOT_HEIGHT, test); }

    // The loop is declared before the engine because the engine is constructed from it, and it is
    // destroyed after it for the same reason.
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
    std::unique_ptr<Platform::Display> display;
    // Both pointers refer to components of the engine's objects and own nothing.
    Platform::Camera* camera = nullptr;
    PlayCardDisplayer3D* card = nullptr;
    RgbaImage frame;
};

// White text fails this test on red and blue, so the power and the name cannot be mistaken for
// each other.
const auto IsGreenInk = [](Pixel p) { return p.G > 150 && p.R < 80 && p.B < 80; };
const auto IsWhiteInk = [](Pixel p) { return p.R > 200 && p.G > 200 && p.B > 200; };
// The artist mark's placeholder colour.
const auto IsArtistMark = [](Pixel p) { return std::abs(p.R - 235) < 14 && std::abs(p.G - 224) < 14 && std::abs(p.B - 199) < 14; };
// The dark face, lit.
const auto IsFrontFace = [](Pixel p) { return std::abs(p.R - 51) < 10 && std::abs(p.G - 56) < 10 && std::abs(p.B - 74) < 10; };
// The three frame tests exclude one another: blue needs little red, red needs little blue, magenta
// needs plenty of both. The yellow runes fail all three on green.
const auto IsBlueFrame = [](Pixel p) { return p.B > 200 && p.R < 40 && p.G < 40; };
const auto IsRedFrame = [](Pixel p) { return p.R > 200 && p.G < 40 && p.B < 40; };
const auto IsMagentaFrame = [](Pixel p) { return p.R > 200 && p.B > 200 && p.G < 40; };
const auto IsLit = [](Pixel p) { return p.R > 40 || p.G > 40 || p.B > 40; };

TEST_F(CardTemplateRenderTest, APaintedDuelCardShowsItsPowerLinesRunesGlowDissolveAndBack) {
    Paint();
    // In bytes these are about (242, 140, 26) and (255, 179, 51), both within the limits of
    // isOrange below.
    card->SetGlowColors({0.95f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.7f, 0.2f, 1.0f});
    Shot("duel-card");
    // The power over its base is green, at the long size, in the top-left corner.
    EXPECT_FLOAT_EQ(card->GetParts().Power->FontSize(), 18.0f);
    EXPECT_GT(Count(30, 320, 120, 380, IsGreenInk), 20);
    // The name (white) and the artist line with its mark in front of it.
    EXPECT_GT(Count(25, 90, 275, 120, IsWhiteInk), 20);
    EXPECT_GT(Count(25, 60, 150, 85, IsArtistMark), 10);
    // Two runes: the medium frame alone.
    EXPECT_GT(Everywhere(IsBlueFrame), 300);
    EXPECT_EQ(Everywhere(IsRedFrame), 0);
    EXPECT_EQ(Everywhere(IsMagentaFrame), 0);
    // The glow as a rim around the card (which covers 25..275 x 25..375).
    const auto glowRim = [&] { return Everywhere(IsLit) - Count(25, 25, 275, 375, IsLit); };
    // The lambda reads the stored frame on each call, so the same expression measures the
    // dissolved card later. The card's box takes 250 x 350 = 87500 of the 120000 pixels, leaving
    // 32500 in which a rim can appear.
    const int rim = glowRim();
    EXPECT_GT(rim, 4000);
    // In the side's colours.
    const auto isOrange = [](Pixel p) { return p.R > 200 && p.G > 100 && p.G < 190 && p.B < 80; };
    // At least nine tenths of the rim must be orange, in whole numbers: a rim of 5000 needs more
    // than 4500 such pixels.
    EXPECT_GT(Everywhere(isOrange) - Count(25, 25, 275, 375, isOrange), rim * 9 / 10);
    // The band has 250 x 110 = 27500 pixels, so well over half must show the face. This count is
    // the reference for the dissolved shot.
    const int face = Count(25, 190, 275, 300, IsFrontFace);
    EXPECT_GT(face, 15000);

    card->SetDissolve(0.5f);
    Shot("duel-card-dissolved");
    const int faceLeft = Count(25, 190, 275, 300, IsFrontFace);
    const int rimLeft = glowRim();
    // Without the cast the integer division would give 0 for any partial loss. Between 30 and 70
    // percent may remain, as the dissolve need not remove exactly half.
    EXPECT_NEAR(static_cast<double>(faceLeft) / face, 0.5, 0.2);
    EXPECT_NEAR(static_cast<double>(rimLeft) / rim, 0.5, 0.2);

    // The dissolve is undone first, so that holes in the card cannot lower the count of the back's
    // fill.
    card->SetDissolve(0.0f);
    card->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    Shot("duel-card-back");
    // The back's fill in the middle; no front, no label seen through it.
    EXPECT_GT(Count(100, 150, 200, 250, [](Pixel p) { return Near(p, 89, 31, 38); }), 9000);
    EXPECT_EQ(Everywhere(IsFrontFace), 0);
    EXPECT_EQ(Everywhere(IsGreenInk), 0);
}

TEST_F(CardTemplateRenderTest, TheArtworkFillsTheFaceWithItsOwnPartOfASharedAtlas) {
    Paint();
    Shot("duel-card-without-art");
    const auto isRed = [](Pixel p) { return p.R > 120 && p.G < 60 && p.B < 60; };
    const auto isCyan = [](Pixel p) { return p.G > 120 && p.B > 120 && p.R < 60; };
    // No red before the artwork is set, so the red counted afterwards must come from it.
    EXPECT_EQ(Count(25, 190, 275, 300, isRed), 0);
    // An atlas of two artworks side by side: red on the left, cyan on the right; the card's is the left one.
    auto atlas = Platform::Texture2D::Create("atlas", 8, 4);
    std::vector<uint8_t> rgba;
    // Columns 0 to 3 are (200, 0, 0) and columns 4 to 7 are (0, 200, 200). All rows are equal, so
    // the vertical direction of the texture does not matter.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 4 ? 200 : 0), static_cast<uint8_t>(x < 4 ? 0 : 200),
                                    static_cast<uint8_t>(x < 4 ? 0 : 200), 255});
    atlas->SetPixels(std::move(rgba));
    auto* art = card->ArtDisplayer();
    ASSERT_NE(art, nullptr);
    art->DisplayClassicArt(std::make_shared<Platform::Sprite>("left", atlas, Platform::Rect(0, 0, 4, 4)));
    Shot("duel-card-with-art");
    // The face between the power badge and the name plate shows the art, and only its part of the atlas.
    EXPECT_GT(Count(25, 190, 275, 300, isRed), 15000);
    // A single cyan pixel would mean that sampling went past the sprite's 4 x 4 rectangle into its
    // neighbour.
    EXPECT_EQ(Everywhere(isCyan), 0);
    // The labels still read over it.
    EXPECT_GT(Count(30, 320, 120, 380, IsGreenInk), 20);
}

}  // namespace
