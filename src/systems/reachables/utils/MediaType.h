#pragma once

#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Reachables::Utils {

// Written by name in the media documents; its lower-case name is its folder and address segment.
enum class MediaType : int { Video = 0, Image = 1, Audio = 2, Text = 3, Unknown = 4 };

constexpr auto JsonEnumTable(MediaType) {
    using enum MediaType;
    return Core::Utils::Json::MakeEnumTable<MediaType>(
               {{Video, "Video"}, {Image, "Image"}, {Audio, "Audio"}, {Text, "Text"}, {Unknown, "Unknown"}})
        .ByName()
        .WithUnknown(Unknown);
}

// "Video", "Text"...
std::string_view MediaTypeName(MediaType type);
// "video", "text"...
std::string MediaTypeSegment(MediaType type);

}  // namespace VMR::Core::Systems::Reachables::Utils
