#pragma once

#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "systems/video/keys/VideosLibrary.h"

namespace VMR::Core::Systems::Video {
class VideosSystem;
}

namespace VMR::Core::Services::Video {

// Card animation video keys, falling back to lower levels the server has a video for.
class VideoAssetsService {
public:
    static constexpr const char* LOG = "VideoAssetsService";

    using Inject = Platform::Deps<VideosLibrary, Systems::Video::VideosSystem>;
    VideoAssetsService(VideosLibrary& videosLib, Systems::Video::VideosSystem& video)
        : _videosLib(videosLib), _video(video) {}

    // The key of the highest level at or below the one asked that the remote video manifest holds, or
    // the empty text. With clampAnimation, levels below 2 are tried as 1 and levels from 2 up as 2.
    std::string GetAnimationKey(std::string_view cardIan, int animationLvl, bool isFull, bool clampAnimation = true) const;

private:
    VideosLibrary& _videosLib;
    Systems::Video::VideosSystem& _video;
};

}  // namespace VMR::Core::Services::Video
