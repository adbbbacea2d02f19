#pragma once

#include <functional>
#include <string>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

// Captures the screen into a PNG file at the end of a later frame, the way the engine does: the file
// appears whole (written aside, then renamed) once the frame it shows has been presented. Headless,
// nothing draws, so the frame is blank at the screen's size unless a frame source says otherwise. A
// relative target path is placed under the persistent data folder.
class ScreenCapture {
public:
    using FrameSource = std::function<RgbaImage()>;

    // What the screen shows (a renderer's or a test's picture); empty restores the blank frame.
    static void SetFrameSource(FrameSource source);

    // A scale factor above 1 enlarges the picture by that factor (nearest neighbour).
    // done, when given, hears whether the file was written, after the attempt.
    static void CaptureScreenshot(const std::string& path, int superSize = 1, std::function<void(bool)> done = {});
    // The current frame as it would be captured, at once.
    static RgbaImage CaptureScreenshotAsImage(int superSize = 1);
};

}  // namespace VMR::Platform
