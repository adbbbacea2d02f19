#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace VMR::Platform {

class Animator;

// The clips the states of the animator beside it play, as an animation controller names them: what
// the current clip information of a layer reads. The controller has one layer and no blend trees, so
// a state plays at most one clip.
class AnimatorClips : public Component {
public:
    struct ClipInfo {
        std::string Clip;
        float Weight = 1.0f;
        bool operator==(const ClipInfo&) const = default;
    };

    void SetStateClip(std::string state, std::string clip) { _clips[std::move(state)] = std::move(clip); }
    bool HasClip(std::string_view clip) const;
    // Empty before the animator has entered a state and for a state without clip.
    std::vector<ClipInfo> GetCurrentAnimatorClipInfo(int layer = 0) const;

private:
    std::map<std::string, std::string, std::less<>> _clips;
};

}  // namespace VMR::Platform
