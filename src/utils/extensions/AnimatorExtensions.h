#pragma once

#include <string_view>

#include "platform/render/Animator.h"

namespace VMR::Core::Utils::Extensions {

class AnimatorExtensions {
public:
    // True while layer 0's current state has not reached the end of its first run.
    static bool IsPlaying(const Platform::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).NormalizedTime < 1.0f;
    }
    static bool IsPlaying(const Platform::Animator& animator, std::string_view stateName) {
        const auto state = animator.GetCurrentAnimatorStateInfo(0);
        return state.NormalizedTime < 1.0f && state.IsName(stateName);
    }
};

}  // namespace VMR::Core::Utils::Extensions
