#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Systems::Video {

namespace Native {
class NativePlayer;
}

// One diagnostics line on the state of a player.
class VideoMonitorExtensions {
public:
    // Empty for no player.
    static std::string Monitor(const Native::NativePlayer* player);
    // name (Native) : Prepared / Playing / Loop / 07% / 3.14s
    static std::string Format(std::string_view name, bool isPrepared, bool isPlaying, bool isLooping, int percentage,
                              float time, bool isVlc = false);
};

}  // namespace VMR::Core::Systems::Video
