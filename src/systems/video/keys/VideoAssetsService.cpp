/*
 * Picks the video key for a card's animation by asking for a level and stepping down until the
 * remote side has the video. Level 0 is refused with an error and an empty key.
 */
#include "systems/video/keys/VideoAssetsService.h"

#include "systems/video/system/VideosSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Video {

using Utils::Logging::Log;

std::string VideoAssetsService::GetAnimationKey(std::string_view cardIan, int animationLvl, bool isFull,
                                                bool clampAnimation) const {
    if (animationLvl == 0) {
        Log::Error("Trying to load an animation lvl 0 video !", LOG);
        return {};
    }
    // With clamping, level 5 becomes 2; if that video is missing, level 1 is tried and the loop
    // stops there.
    int level = clampAnimation ? (animationLvl < 2 ? 1 : 2) : animationLvl;
    std::string key = _videosLib.GetCardVideoKey(cardIan, level, isFull);
    while (!_video.IsExistingRemotely(key) && level > 1) {
        Log::Info("Card " + std::string(cardIan) + " has missing video for animation level " + std::to_string(level) +
                      ", trying to load level " + std::to_string(level - 1) + ".",
                  LOG);
        --level;
        key = _videosLib.GetCardVideoKey(cardIan, level, isFull);
    }
    // The loop can also end on a missing level 1, hence this last check.
    return _video.IsExistingRemotely(key) ? key : std::string();
}

}  // namespace VMR::Core::Services::Video
