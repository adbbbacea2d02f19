#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Utils {

// Two short transform animations of the duel's views.
class PlayFeedbackUtils {
public:
    // The largest scale a bump reaches.
    static constexpr float BUMP_MAX = 1.5f;

    // Up by a tenth of the current X scale (at most BUMP_MAX) in 0.1 s, then to finalScale in 0.1 s; the
    // scale is always uniform.
    static Platform::Task<> BumpAsync(Platform::Transform& target, float finalScale, Platform::CancellationToken token);
    // One turn about local Z while shrinking to nothing in 0.5 s, then the object is destroyed; a
    // cancelled roll leaves the object alive where it stood.
    static Platform::Task<> RollAndDestroyAsync(Platform::Transform& target, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils
