#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Utils {

class Texture2DUtils {
public:
    static constexpr std::string_view LOG = "Texture2DUtils";

    // A PNG or JPEG file as a texture of the picture's size; nothing, with one error line, for a blank
    // path, a missing file or bytes that are no picture. A read error fails the task.
    static Platform::Task<std::shared_ptr<Platform::Texture2D>> CreateFromFile(std::string path,
                                                                              Platform::CancellationToken token);
};

}  // namespace VMR::Core::Utils
