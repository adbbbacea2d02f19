/*
 * Loads an image file into a texture. The path is checked first, the bytes are then read through
 * the file worker while the coroutine is suspended, and the decoding follows once they arrive. Bad
 * input ends in a logged line and a null result, whereas a failed read is thrown and comes out of
 * the await.
 */
#include "utils/Texture2DUtils.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "platform/image/ImageConversion.h"
#include "platform/io/FileBytes.h"
#include "platform/io/FileWorker.h"
#include "utils/FileUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFileInto(path, bytes))
        throw fs::filesystem_error("Cannot read the file", fs::path(path), std::make_error_code(std::errc::io_error));
    return bytes;
}

}  // namespace

Platform::Task<std::shared_ptr<Platform::Texture2D>> Texture2DUtils::CreateFromFile(std::string path,
                                                                                   Platform::CancellationToken token) {
    if (FileUtils::IsBlank(path)) {
        Logging::Log::Error("Given path is null or empty!", LOG);
        co_return nullptr;
    }
    std::error_code error;
    // The error_code form does not throw: a directory, a missing file or a failed query all give
    // false and take the same exit.
    if (!fs::is_regular_file(path, error)) {
        Logging::Log::Error("Given file path doesn't exist!", LOG);
        co_return nullptr;
    }
    // The lambda holds its own copy of the path, so the read does not depend on this coroutine's
    // frame.
    std::function<std::vector<uint8_t>()> read = [path] { return ReadBytes(path); };
    const auto bytes = co_await Platform::FileWorker::ReadAsync<std::vector<uint8_t>>(std::move(read), token);
    // The decoder gives the texture the picture's own size.
    auto texture = Platform::Texture2D::Create(fs::path(path).filename().string(), 2, 2);
    // Without this check a caller would receive the 2 by 2 starting texture as if it were the
    // picture.
    if (!Platform::ImageConversion::LoadImage(*texture, bytes)) {
        Logging::Log::Error("Failed to load image!", LOG);
        co_return nullptr;
    }
    co_return texture;
}

}  // namespace VMR::Core::Utils
