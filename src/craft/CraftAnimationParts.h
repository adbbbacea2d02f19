#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Animator;
class CanvasGroup;
class Image;
class Mask;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Craft::Scene {

// What the two craft animations share: the shader layers' own materials, the mask told of each
// write, the controls' alpha and the door waits.
class CraftAnimationParts {
public:
    // Gives the image a material of its own, so that writes touch only it.
    static void OwnMaterial(const Platform::Handle<Platform::Image>& image);
    static float GetFloat(const Platform::Handle<Platform::Image>& image, std::string_view property);
    // Writes the value and marks the mask, so the masked graphics show it in the same frame.
    static void SetFloat(const Platform::Handle<Platform::Image>& image, std::string_view property,
                         float value, const Platform::Handle<Platform::Mask>& mask);
    static void SetAlpha(const std::vector<Platform::Handle<Platform::CanvasGroup>>& groups, float alpha);

    enum class ClipWait { IgnoresTokenUntilClip, ObservesToken };
    // Waits until layer 0 plays exactly `clip`, then until its state has played once; a token cancelled
    // by then sets "Cancel". It ends when the animator is destroyed, and at once, logged, when no state
    // plays the clip, so a wrongly set-up door cannot hold a run for ever.
    static Platform::Task<> AnimationClipPlayed(Platform::Handle<Platform::Animator> animator,
                                                std::string clip, ClipWait mode,
                                                Platform::CancellationToken token,
                                                std::string_view logPrefix);
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
