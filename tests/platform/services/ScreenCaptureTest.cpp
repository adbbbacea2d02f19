/*
 * Checks that a screenshot request is carried out on a later frame, written as a PNG and reported
 * through a callback. Tests ask for a capture, step the loop, then read the file back through the
 * image codec. The picture comes from a frame source if one is set; otherwise it has the size of
 * the screen. Screen, application path and frame source are static, so the fixture resets them
 * after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(320, 180); }
    void TearDown() override {
        Screen::Reset();
        Application::Reset();
        ScreenCapture::SetFrameSource({});
    }

    TestLoop _loop;
    TempDirectory _dir;
};

}  // namespace

TEST_F(ScreenCaptureTest, CaptureAppearsOnALaterFrameAsAPngOfTheScreenSize) {
    // The "shots" folder is not created by the test; the capture has to make it.
    const auto target = _dir.Path() / "shots" / "screenshot.png";
    ScreenCapture::CaptureScreenshot(target.string());
    EXPECT_FALSE(std::filesystem::exists(target));

    ASSERT_TRUE(_loop.RunUntil([&] { return std::filesystem::exists(target); }, 3));
    const auto image = ImageCodec::Decode(ReadAll(target));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 320);
    EXPECT_EQ(image->Height(), 180);
    EXPECT_EQ(image->GetPixel(10, 10).A, 255);
    // Once the finished picture is in place, no partial file may be left beside it.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".partial"));
}

TEST_F(ScreenCaptureTest, CaptureShowsTheFrameSourceEnlargedBySuperSize) {
    ScreenCapture::SetFrameSource([] {
        RgbaImage frame(2, 1);
        frame.SetPixel(0, 0, {255, 0, 0, 255});
        frame.SetPixel(1, 0, {0, 0, 255, 255});
        return frame;
    });
    // A relative capture path is resolved against this folder, so it has to be set before the
    // request.
    Application::SetPersistentDataPath(_dir.Path().string());
    ScreenCapture::CaptureScreenshot("bug-report/screenshot.png", 2);
    _loop.StepFrames(1);

    const auto image = ImageCodec::DecodePng(ReadAll(_dir.Path() / "bug-report" / "screenshot.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->Height(), 2);
    // With a factor of 2 the 2x1 frame becomes 4x2, each pixel turning into a 2x2 block: (1, 1)
    // comes from source pixel 0 and (2, 0) from source pixel 1.
    EXPECT_EQ(image->GetPixel(1, 1), (RgbaImage::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image->GetPixel(2, 0), (RgbaImage::Pixel{0, 0, 255, 255}));
}

TEST_F(ScreenCaptureTest, ACaptureThatCannotBeWrittenReportsItsFailure) {
    // A folder where the file should go.
    const auto target = _dir.Path() / "screenshot.png";
    std::filesystem::create_directories(target);
    // Optional, so that a callback that never ran (empty) can be told from one that reported
    // failure (false).
    std::optional<bool> written;
    ScreenCapture::CaptureScreenshot(target.string(), 1, [&](bool ok) { written = ok; });
    _loop.StepFrames(2);
    EXPECT_EQ(written, std::optional<bool>(false));
    const auto good = _dir.Path() / "good.png";
    // Reuses the same variable: its change from false to true shows the callback ran again, and
    // that one failed capture does not block the next.
    ScreenCapture::CaptureScreenshot(good.string(), 1, [&](bool ok) { written = ok; });
    _loop.StepFrames(2);
    EXPECT_EQ(written, std::optional<bool>(true));
    EXPECT_TRUE(std::filesystem::exists(good));
}
