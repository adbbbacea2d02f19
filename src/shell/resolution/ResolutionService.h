#pragma once

#include <string>
#include <string_view>

#include "platform/app/Screen.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Services::Resolution {

// Applies a screen resolution and mode, and reads and writes the texts the choices are stored as
// ("1920x1080", "16:9").
class ResolutionService {
public:
    static constexpr std::string_view LOG = "ResolutionService";
    static constexpr std::string_view RATIO_SEPARATOR = ":";
    static constexpr std::string_view RESOLUTION_SEPARATOR = "x";

    void SetResolution(int width, int height, bool fullscreen,
                       Platform::FullScreenMode fullscreenMode = Platform::FullScreenMode::ExclusiveFullScreen);
    // False and (0, 0) for anything but two numbers around the separator.
    static bool TryParse(std::string_view text, bool isResolution, Platform::Vector2& vector);
    static std::string SerializeRatio(Platform::Vector2 vector);
    static std::string SerializeResolution(Platform::Vector2 vector);
};

}  // namespace VMR::Core::Services::Resolution
