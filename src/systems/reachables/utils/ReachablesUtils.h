#pragma once

#include <string>
#include <string_view>

#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Systems::Reachables::Utils {

class ReachablesUtils {
public:
    static constexpr std::string_view LOG = "ReachablesUtils";

    // ROOT_DIRECTORY / type segment: the folder holding one folder per discriminant.
    static std::string GetSelectionsDirectory(MediaType mediaType);
    // A media file's key: its name without the extension and without a trailing variant ("opaque",
    // "transparent", a colour, or a colour followed by a number).
    static std::string KeyFromFilename(std::string_view filename, char separator);
    // From the extension; Unknown (with an error line) when it names no media type.
    static MediaType DeductMediaType(std::string_view filename);
    // "#" followed by 3, 4, 6 or 8 hexadecimal digits.
    static bool IsHtmlColor(std::string_view text);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
