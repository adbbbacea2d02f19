#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "dashboard/DashboardWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardPictureTest {

// The home screen drawn off-screen on a 1920 x 1080 screen, its canvas's reference size: a canvas point
// (x, y) from the centre is the screen pixel (960 + x, 540 + y), y from the bottom.
class DashboardPictureTest : public DashboardWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open());
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    void TearDown() override { _display.reset(); }
    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_DASHBOARD_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(960 + x), frame.Height() - 1 - static_cast<int>(540 + y));
    }
    static bool Near(const Platform::RgbaImage::Pixel& pixel, int r, int g, int b) {
        return std::abs(pixel.R - r) < 12 && std::abs(pixel.G - g) < 12 && std::abs(pixel.B - b) < 12;
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(DashboardPictureTest, CarouselCardsStandApartAndPlayTheExperienceAndTheDotsShow) {
    const auto frame = Frame("dashboard");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"the selected card's frame", 0, 20, 46, 61, 87},
        {"the gap between two cards", 280, 20, 20, 28, 41},
        {"the next card's frame", 560, 20, 46, 61, 87},
        // Three entries, the first selected: nothing stands on its left.
        {"no card on the left", -560, 20, 20, 28, 41},
        {"the Play button", -150, -292, 237, 158, 41},
        {"the experience bar, 82 % filled", -760, 442, 77, 199, 242},
        {"the experience bar's empty end", -490, 442, 15, 20, 31},
        {"the mission dot", 486, 504, 235, 56, 56},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

}  // namespace DashboardPictureTest
}  // namespace VMR::Tests::DashboardTesting
