/*
 * Gives a media type's written name and the path segment that SanitizeEnum makes from it.
 */
#include "systems/reachables/utils/MediaType.h"

#include <array>

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Systems::Reachables::Utils {

std::string_view MediaTypeName(MediaType type) { return Core::Utils::Json::EnumToName(type); }

std::string MediaTypeSegment(MediaType type) {
    // Every path of the cache has one: the declared types' segments are made once.
    static const std::array<std::string, 5> segments = [] {
        std::array<std::string, 5> made;
        // Relies on the declared values running from 0 to 4 without a gap. A new type needs a
        // larger array and bound to be kept here.
        for (int i = 0; i < 5; ++i)
            made[static_cast<size_t>(i)] = Core::Utils::StringUtils::SanitizeEnum(MediaTypeName(static_cast<MediaType>(i)), true);
        return made;
    }();
    // The index is checked because an enum can hold an undeclared number; such a value gets its
    // segment made on each call.
    const auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(segments.size())) return segments[static_cast<size_t>(index)];
    return Core::Utils::StringUtils::SanitizeEnum(MediaTypeName(type), true);
}

}  // namespace VMR::Core::Systems::Reachables::Utils
