/*
 * Finds the playing clip by looking up the name of the neighbouring animator's current state in
 * the map that SetStateClip fills.
 */
#include "platform/render/AnimatorClips.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"

namespace VMR::Platform {

bool AnimatorClips::HasClip(std::string_view clip) const {
    return std::any_of(_clips.begin(), _clips.end(),
                       [clip](const auto& entry) { return entry.second == clip; });
}

std::vector<AnimatorClips::ClipInfo> AnimatorClips::GetCurrentAnimatorClipInfo(int layer) const {
    const Animator* animator = GetGameObject().GetComponent<Animator>();
    // Layer 0 is the only one with clips; any other yields an empty list, as does an object
    // without an animator.
    if (!animator || layer != 0)
        return {};
    auto it = _clips.find(animator->GetCurrentAnimatorStateInfo(0).Name);
    // A state mapped to an empty clip name counts as having none.
    if (it == _clips.end() || it->second.empty())
        return {};
    return {ClipInfo{it->second, 1.0f}};
}

}  // namespace VMR::Platform
