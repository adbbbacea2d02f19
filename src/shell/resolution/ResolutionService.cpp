/*
 * Passes a chosen size and mode to the screen, and converts ratios and resolutions between a pair
 * of numbers and text. The Serialize functions write the separators that TryParse looks for, so
 * the two sides have to change together.
 */
#include "shell/resolution/ResolutionService.h"

#include <charconv>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "utils/NumberText.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Resolution {

namespace {

bool ParseFloat(std::string_view text, float& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "1920px" stops at the "p" and is refused.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

void ResolutionService::SetResolution(int width, int height, bool fullscreen, Platform::FullScreenMode fullscreenMode) {
    Utils::Logging::Log::Info("Requested resolution : " + std::to_string(width) + "x" + std::to_string(height) + ".", LOG);
    // Without fullscreen the given mode is ignored and the window mode applies.
    Platform::Screen::SetResolution(width, height, fullscreen ? fullscreenMode : Platform::FullScreenMode::Windowed);
    if (fullscreen) Platform::Screen::SetFullScreenMode(fullscreenMode);
}

bool ResolutionService::TryParse(std::string_view text, bool isResolution, Platform::Vector2& vector) {
    // Cleared before any test, so each early return leaves (0, 0).
    vector = {0.0f, 0.0f};
    if (Utils::StringUtils::IsBlank(text)) return false;
    const char separator = isResolution ? RESOLUTION_SEPARATOR.front() : RATIO_SEPARATOR.front();
    const size_t at = text.find(separator);
    // Exactly one separator is allowed: "16:9" passes, "16:9:1" does not.
    if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos) return false;
    // Parsed into locals so that a bad second half, as in "1920x", does not leave the first number
    // in the result.
    float first = 0.0f;
    float second = 0.0f;
    if (!ParseFloat(text.substr(0, at), first) || !ParseFloat(text.substr(at + 1), second)) return false;
    vector = {first, second};
    return true;
}

std::string ResolutionService::SerializeRatio(Platform::Vector2 vector) {
    return Utils::ShortestText(vector.x) + std::string(RATIO_SEPARATOR) + Utils::ShortestText(vector.y);
}

std::string ResolutionService::SerializeResolution(Platform::Vector2 vector) {
    return Utils::ShortestText(vector.x) + std::string(RESOLUTION_SEPARATOR) + Utils::ShortestText(vector.y);
}

}  // namespace VMR::Core::Services::Resolution
