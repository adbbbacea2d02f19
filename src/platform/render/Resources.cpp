/*
 * Turns the PNG files of one data folder into sprites: it lists the files, sorts them, then
 * decodes them one by one into textures.
 */
#include "platform/render/Resources.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageConversion.h"
#include "platform/render/Texture.h"
#include "platform/io/FileBytes.h"

namespace VMR::Platform {

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(Application::ReadOnlyDataPath()) / fs::path(std::string(folder));
    std::vector<fs::path> files;
    std::error_code error;
    // The error code overloads keep a missing folder from throwing: the error is set at once and
    // the loop never runs.
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".png") files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It compares text:
    // "a10.png" comes before "a2.png".
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const fs::path& file : files) {
        const std::vector<uint8_t> bytes = ReadFileBytes(file);
        const std::string name = file.stem().string();
        auto texture = Texture2D::Create(name, 0, 0);
        std::string reason;
        if (!ImageConversion::LoadImage(*texture, bytes, &reason)) {
            PlatformLog::Warning("Resources: " + name + " in " + std::string(folder) + " is not a picture (" + reason + ")");
            continue;
        }
        // Has to follow the decoding, because Sprite::Create takes its region from the texture's
        // size at that moment.
        sprites.push_back(Sprite::Create(name, texture));
    }
    return sprites;
}

}  // namespace VMR::Platform
