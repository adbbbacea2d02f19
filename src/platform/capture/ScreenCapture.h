#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

// Captures the screen into a PNG file at the end of a later frame, the way the engine does: the file
// appears whole (written aside, then renamed) once the frame it shows has been presented. Headless,
// nothing draws, so the frame is blank at the screen's size unless a frame source says otherwise.
class ScreenCapture {
public:
    using FrameSource = std::function<RgbaImage()>;
    using SizeSource = std::function<std::pair<int, int>()>;

    // What the screen shows (a renderer's or a test's picture); empty restores the blank frame.
    static void SetFrameSource(FrameSource source);
    // The screen size for the blank frame.
    static void SetScreenSizeSource(SizeSource source);
    // Where a relative target path goes (the persistent data folder).
    static void SetRelativeRoot(std::filesystem::path root);

    // A scale factor above 1 enlarges the picture by that factor (nearest neighbour).
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    // The current frame as it would be captured, at once.
    static RgbaImage CaptureScreenshotAsImage(int superSize = 1);
};

}  // namespace VMR::Platform
