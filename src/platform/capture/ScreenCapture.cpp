#include "platform/capture/ScreenCapture.h"

#include <fstream>
#include <system_error>

#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {

constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1080;

struct CaptureSettings {
    ScreenCapture::FrameSource Frame;
    ScreenCapture::SizeSource Size;
    std::filesystem::path RelativeRoot;
};

CaptureSettings& Settings() {
    static CaptureSettings settings;
    return settings;
}

RgbaImage Enlarge(const RgbaImage& image, int factor) {
    RgbaImage large(image.Width() * factor, image.Height() * factor);
    for (int y = 0; y < large.Height(); ++y) {
        for (int x = 0; x < large.Width(); ++x) large.SetPixel(x, y, image.GetPixel(x / factor, y / factor));
    }
    return large;
}

void WriteCapture(const std::filesystem::path& target, int superSize) {
    const auto bytes = ImageCodec::EncodePng(ScreenCapture::CaptureScreenshotAsImage(superSize));
    if (bytes.empty()) {
        PlatformLog::Error("ScreenCapture: nothing to capture for " + target.string());
        return;
    }
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    auto partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            PlatformLog::Error("ScreenCapture: cannot write " + partial.string());
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        PlatformLog::Error("ScreenCapture: cannot move the capture to " + target.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
    }
}

}  // namespace

void ScreenCapture::SetFrameSource(FrameSource source) { Settings().Frame = std::move(source); }
void ScreenCapture::SetScreenSizeSource(SizeSource source) { Settings().Size = std::move(source); }
void ScreenCapture::SetRelativeRoot(std::filesystem::path root) { Settings().RelativeRoot = std::move(root); }

RgbaImage ScreenCapture::CaptureScreenshotAsImage(int superSize) {
    auto& settings = Settings();
    RgbaImage frame;
    if (settings.Frame) {
        frame = settings.Frame();
    } else {
        const auto [width, height] = settings.Size ? settings.Size() : std::pair{DefaultWidth, DefaultHeight};
        frame = RgbaImage(width, height);
        frame.Fill({0, 0, 0, 255});
    }
    return superSize > 1 ? Enlarge(frame, superSize) : frame;
}

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    std::filesystem::path target(path);
    if (target.is_relative() && !Settings().RelativeRoot.empty()) target = Settings().RelativeRoot / target;
    // The picture is the frame being drawn now, so it is taken when this frame ends, and written then.
    PlayerLoop::Current().Post(LoopStage::EndOfFrame, [target, superSize] { WriteCapture(target, superSize); });
}

}  // namespace VMR::Platform
