#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

#include "../OffscreenWorld.h"
#include "BugReportWorld.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Image.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// The form drawn off-screen over a main scene of one known colour, and the report's screenshot of it.
class BugReportRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::BugReportWorld> {
protected:
    static constexpr Color GREEN{0.1f, 0.7f, 0.3f, 1.0f};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        Boot();
        Get(MAIN, "MainCanvas/Below").GetComponent<Image>()->SetColor(GREEN);
        Loop.Step();
    }
    static bool Greenish(RgbaImage::Pixel pixel) { return pixel.G > 140 && pixel.R < 80 && pixel.B < 120; }
    // For a look at the picture: set VMR_FRAME_DIR.
    static void Keep(const RgbaImage& image, const std::string& name) {
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) Tests::WritePng(image, std::string(folder) + "/" + name);
    }
};

TEST_F(BugReportRenderTest, TheScreenshotShowsTheSceneWithoutTheFormAndTheFormDrawsOverTheScene) {
    OpenForm();
    const RgbaImage form = Frame();
    Keep(form, "bug-report-form.png");
    // The panel in the middle, the shaded scene beside it.
    const auto panel = At(form, WIDTH / 2, HEIGHT / 2);
    EXPECT_FALSE(Greenish(panel));
    EXPECT_LT(panel.G, 80);
    const auto shaded = At(form, 30, 30);
    EXPECT_GT(shaded.G, shaded.R);
    EXPECT_LT(shaded.G, 140);

    FillAndSend("Stuck", "The board froze", true);
    ASSERT_TRUE(AwaitOutcome());
    ASSERT_EQ(Server.Bugs().Reports().size(), 1u);
    const auto archive = ArchiveOf(Server.Bugs().Reports()[0]);
    ASSERT_TRUE(archive.count("screenshot.jpg"));
    const auto& jpeg = archive.at("screenshot.jpg");
    auto shot = ImageCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()));
    ASSERT_TRUE(shot);
    Keep(*shot, "bug-report-screenshot.png");
    EXPECT_EQ(shot->Width(), WIDTH);
    EXPECT_EQ(shot->Height(), HEIGHT);
    // The plain scene everywhere: where the panel now is, and at the corner.
    EXPECT_TRUE(Greenish(At(*shot, WIDTH / 2, HEIGHT / 2)));
    EXPECT_TRUE(Greenish(At(*shot, 30, 30)));
    EXPECT_TRUE(Greenish(At(*shot, WIDTH / 2, HEIGHT - 80)));
}

}  // namespace
