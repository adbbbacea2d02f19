/*
 * Picks the video key for each slot of a list by asking the assets service about the slot's test
 * IAN.
 */
#include "tools/videotests/VideoTestsKeys.h"

#include "systems/video/keys/VideoAssetsService.h"
#include "tools/videotests/VideoTestsLayout.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::VideoTests {

std::vector<std::string> VideoTestsKeys::ForSlots(size_t count, const Services::Video::VideoAssetsService& keys) {
    std::vector<std::string> result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto& ian = VideoTestsLayout::IanForSlot(i);
        auto key = keys.GetAnimationKey(ian, VideoTestsLayout::ANIMATION_LEVEL, false, true);
        // Also true for an empty key. Clearing turns blanks into "", so callers need only test
        // empty().
        if (key.find_first_not_of(" \t") == std::string::npos) {
            Utils::Logging::Log::Error("Can't find a video for random IAN " + ian, LOG);
            key.clear();
        } else {
            Utils::Logging::Log::Info("Key is : " + key, LOG);
        }
        // Failed slots are pushed too, keeping result[i] in step with slot i.
        result.push_back(std::move(key));
    }
    return result;
}

}  // namespace VMR::Core::Tools::VideoTests
