#include "systems/video/players/VideoMonitorExtensions.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "systems/video/players/NativePlayer.h"

namespace VMR::Core::Systems::Video {

namespace {

// The float's stored value to two decimals, halves to the even neighbour. A float times 100 is exact in
// a double, so the rounding sees the stored value and not a product rounded once more.
std::string TwoDecimals(float value) {
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
    return std::string(buffer, result.ptr);
}

std::string AtLeastTwoDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string VideoMonitorExtensions::Monitor(const Native::NativePlayer* player) {
    if (!player) return {};
    const std::string name = std::filesystem::path(player->Path).stem().string();
    const int percentage = static_cast<int>(std::nearbyint(player->Progress() * 100.0f));
    return Format(name, player->IsPrepared, player->IsPlaying(), player->IsLooping, percentage, player->Time());
}

std::string VideoMonitorExtensions::Format(std::string_view name, bool isPrepared, bool isPlaying, bool isLooping,
                                           int percentage, float time, bool isVlc) {
    std::string line(name);
    line += isVlc ? " (VLC) : " : " (Native) : ";
    line += isPrepared ? "Prepared" : "Unloaded";
    line += isPlaying ? " / Playing" : " / Paused";
    line += isLooping ? " / Loop / " : " / Single / ";
    line += AtLeastTwoDigits(percentage);
    line += "% / ";
    line += TwoDecimals(time);
    line += "s";
    return line;
}

}  // namespace VMR::Core::Systems::Video
