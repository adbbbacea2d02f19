/*
 * Turns the current frame into a PNG file. CaptureScreenshot resolves the target path and posts a
 * job for the end of the frame; that job fetches the picture through CaptureScreenshotAsImage,
 * encodes it and writes it out. The one piece of shared state is the frame source, asked anew at
 * each capture.
 */
#include "platform/capture/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {

// Built on first use, so a source can be set even during another file's static initialisation. It
// starts empty, and no lock guards it.
ScreenCapture::FrameSource& Frame() {
    static ScreenCapture::FrameSource source;
    return source;
}

// Integer division maps each block of factor by factor target pixels to one source pixel: with
// factor 2, columns 6 and 7 both read column 3.
RgbaImage Enlarge(const RgbaImage& image, int factor) {
    RgbaImage large(image.Width() * factor, image.Height() * factor);
    for (int y = 0; y < large.Height(); ++y) {
        for (int x = 0; x < large.Width(); ++x) large.SetPixel(x, y, image.GetPixel(x / factor, y / factor));
    }
    return large;
}

bool WriteCapture(const std::filesystem::path& target, int superSize) {
    const auto bytes = ImageCodec::EncodePng(ScreenCapture::CaptureScreenshotAsImage(superSize));
    if (bytes.empty()) {
        PlatformLog::Error("ScreenCapture: nothing to capture for " + target.string());
        return false;
    }
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    // Kept beside the target, so the rename stays within one folder: "shot.png" is written as
    // "shot.png.partial".
    auto partial = target;
    partial += ".partial";
    {
        // The stream has its own block, so it is closed before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            PlatformLog::Error("ScreenCapture: cannot write " + partial.string());
            out.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        PlatformLog::Error("ScreenCapture: cannot move the capture to " + target.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace

void ScreenCapture::SetFrameSource(FrameSource source) { Frame() = std::move(source); }

RgbaImage ScreenCapture::CaptureScreenshotAsImage(int superSize) {
    RgbaImage frame;
    if (Frame()) frame = Frame()();
    // Before the first drawn frame the screen is blank.
    if (frame.IsEmpty()) {
        frame = RgbaImage(Screen::Width(), Screen::Height());
        frame.Fill({0, 0, 0, 255});
    }
    return superSize > 1 ? Enlarge(frame, superSize) : frame;
}

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize, std::function<void(bool)> done) {
    std::filesystem::path target(path);
    const std::string& persistent = Application::PersistentDataPath();
    // Without a persistent folder, a relative path stays relative to the working directory.
    if (target.is_relative() && !persistent.empty()) target = std::filesystem::path(persistent) / target;
    // The picture is the frame being drawn now, so it is taken when this frame ends, and written then.
    PlayerLoop::Current().Post(LoopStage::EndOfFrame, [target, superSize, done = std::move(done)] {
        const bool written = WriteCapture(target, superSize);
        if (done) done(written);
    });
}

}  // namespace VMR::Platform
