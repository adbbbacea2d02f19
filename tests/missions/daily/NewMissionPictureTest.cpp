#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "missions/daily/NewMissionSceneWorld.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Contrast.h"

namespace VMR::Tests::MissionServicesTesting {
namespace NewMissionPictureTest {

// The daily missions drawn off-screen on a 1920 x 1080 screen, the reference size of the canvas: a canvas
// point (x, y) from the centre is the screen pixel (960 + x, 540 + y), y from the bottom. The bar's track
// spans x from -760 to 440 at y 300.
class NewMissionPictureTest : public NewMissionSceneWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open());
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_MISSION_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(960 + x), frame.Height() - 1 - static_cast<int>(540 + y));
    }
    static bool Orange(const Platform::RgbaImage::Pixel& pixel) { return pixel.R > 200 && pixel.G > 130 && pixel.G < 200 && pixel.B < 60; }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(NewMissionPictureTest, BarIsOrangeUpToItsFillAndNotBeyond) {
    const auto frame = Frame("daily-missions");
    // 2 of 5 points: 40 % of the 1200 wide track, up to x = -280; the separators stand at 0.2 and 0.4.
    for (float x : {-750.0f, -600.0f, -400.0f, -300.0f}) {
        SCOPED_TRACE(x);
        const auto pixel = At(frame, x, 300);
        EXPECT_TRUE(Orange(pixel)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
    for (float x : {-260.0f, -100.0f, 200.0f, 430.0f}) {
        SCOPED_TRACE(x);
        const auto pixel = At(frame, x, 300);
        EXPECT_FALSE(Orange(pixel)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

// Each tile's picture follows its state (the claimed one is light): the description must stay readable
// over every one of them, on what is drawn right beside its box.
TEST_F(NewMissionPictureTest, EachTilesDescriptionStandsOutFromWhatIsDrawnBehindIt) {
    const auto frame = Frame("daily-missions-tiles");
    const size_t tiles = Children("MissionMain/MissionContainer").size();
    ASSERT_EQ(tiles, 4u);
    for (size_t i = 0; i < tiles; ++i) {
        SCOPED_TRACE(i);
        const auto& description = *TilePart(i, "Description").GetComponent<Platform::Text>();
        const auto corners = static_cast<const Platform::RectTransform&>(description.GetTransform()).GetWorldCorners();
        const auto behind = frame.GetPixel(static_cast<int>(corners[0].x) - 3,
                                           frame.Height() - 1 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
        const Platform::Color ink = description.GetColor();
        EXPECT_GE(Tests::Contrast(ink, behind), 4.5) << "behind it: " << int(behind.R) << "," << int(behind.G) << "," << int(behind.B);
    }
}

}  // namespace NewMissionPictureTest
}  // namespace VMR::Tests::MissionServicesTesting
