/*
 * Derives facts about media files from their names alone, without opening them: the key shared by
 * a file's variants, its media type, and whether a text is a colour. The helpers cut the name at
 * its last dot, and the key is then found by dropping known variant parts from the end. The colour
 * test serves both as a public check and as the way to recognise a colour variant.
 */
#include "systems/reachables/utils/ReachablesUtils.h"

#include <charconv>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesPaths.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Utils {

using Core::Utils::StringUtils;

namespace {

// A dot counts only after the last slash, so "a.b/c" comes back whole. A dot at position 0 is kept
// too, since cutting there would leave an empty name.
std::string_view WithoutExtension(std::string_view filename) {
    const size_t slash = filename.find_last_of('/');
    const size_t dot = filename.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0 || (slash != std::string_view::npos && dot < slash)) return filename;
    return filename.substr(0, dot);
}

// The result keeps its dot, as in ".png", and is empty when the last path segment has none.
std::string_view Extension(std::string_view filename) {
    const size_t slash = filename.find_last_of('/');
    const size_t dot = filename.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return filename.substr(dot);
}

std::string JoinFirst(const std::vector<std::string_view>& parts, size_t count, char separator) {
    std::string joined;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

// The whole text has to be consumed, so "12a" fails. A value too large for long long also fails,
// and a leading minus passes while a plus does not.
bool IsInteger(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Variant parts carry no "#" in a file name, so one is added before the shared colour test.
bool IsColorPart(std::string_view part) { return ReachablesUtils::IsHtmlColor("#" + std::string(part)); }

}  // namespace

std::string ReachablesUtils::GetSelectionsDirectory(MediaType mediaType) {
    return ReachablesPaths::Join({ReachablesConsts::ROOT_DIRECTORY(), MediaTypeSegment(mediaType)});
}

// The length test comes first because front() on an empty view is undefined.
bool ReachablesUtils::IsHtmlColor(std::string_view text) {
    if (text.size() < 2 || text.front() != '#') return false;
    const auto digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
    for (const char c : digits) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

std::string ReachablesUtils::KeyFromFilename(std::string_view filename, char separator) {
    const auto name = WithoutExtension(filename);
    const auto parts = StringUtils::SplitViews(name, std::string_view(&separator, 1));
    if (parts.size() < 2) return std::string(name);
    const auto last = parts.back();
    // With '_' as separator, "card_opaque.png" and "card_ff0000.png" both give "card".
    if (last == ReachablesConsts::SUFFIX_OPAQUE || last == ReachablesConsts::SUFFIX_TRANSPARENT || IsColorPart(last))
        return JoinFirst(parts, parts.size() - 1, separator);
    // A number is dropped only behind a colour: "card_ff0000_2.png" gives "card", while
    // "card_level_2.png" keeps "card_level_2". The size check above guarantees that the
    // second-last part exists.
    if (IsInteger(last) && IsColorPart(parts[parts.size() - 2])) return JoinFirst(parts, parts.size() - 2, separator);
    return std::string(name);
}

MediaType ReachablesUtils::DeductMediaType(std::string_view filename) {
    // Lower-casing first makes "clip.MP4" match, and a name without an extension matches nothing
    // and ends at the error line.
    const std::string extension = StringUtils::ToLowerInvariant(Extension(filename));
    auto endsWith = [&](std::string_view suffix) { return std::string_view(extension).ends_with(suffix); };
    if (endsWith("webm") || endsWith("mp4") || endsWith("mov")) return MediaType::Video;
    if (endsWith("txt") || endsWith("json")) return MediaType::Text;
    if (endsWith("png") || endsWith("jpg") || endsWith("jpeg")) return MediaType::Image;
    if (endsWith("mp3")) return MediaType::Audio;
    Core::Utils::Logging::Log::Error(
        "No MediaType associated at extension " + extension + " for file " + std::string(filename), LOG);
    return MediaType::Unknown;
}

}  // namespace VMR::Core::Systems::Reachables::Utils
