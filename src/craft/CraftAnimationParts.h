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
    // A progress step that does nothing once its owner is gone: a scene may unload mid-run.
    template <class T, class F>
    static auto Guarded(T* owner, F step) {
        return [alive = Platform::Handle<T>(owner), step](float t) {
            if (alive)
                step(t);
        };
    }
    // Gives the image a material of its own, so that writes touch only it.
    static void OwnMaterial(const Platform::Handle<Platform::Image>& image);
    static float GetFloat(const Platform::Handle<Platform::Image>& image, std::string_view property);
    // Writes the value and marks the mask, so the masked graphics show it in the same frame.
    static void SetFloat(const Platform::Handle<Platform::Image>& image, std::string_view property,
                         float value, const Platform::Handle<Platform::Mask>& mask);
    static void SetAlpha(const std::vector<Platform::Handle<Platform::CanvasGroup>>& groups, float alpha);

    // The three charge layers under the card, bottom to top.
    struct ChargeLayers {
        Platform::Handle<Platform::Image> Bottom, Middle, Top;
    };
    // At rest: no power, half speeds, full radius, the border slid out.
    static void ResetChargeLayers(const ChargeLayers& layers, const Platform::Handle<Platform::Mask>& mask);
    // One layer charged linearly: power to 2 while its border slides in by `borderSlope`.
    static Platform::Task<> ChargeLayer(Platform::Handle<Platform::Image> layer, Platform::Handle<Platform::Mask> mask,
                                        float borderSlope, float seconds, Platform::CancellationToken token);
    // The layers shown one after the other, bottom first.
    static Platform::Task<> ShowChargeLayers(ChargeLayers layers, Platform::Handle<Platform::Mask> mask,
                                             Platform::CancellationToken token);

    enum class ClipWait { IgnoresTokenUntilClip, ObservesToken };
    // Sets the door trigger, then waits for the clip it leads to (below).
    static Platform::Task<> DoorAnimation(Platform::Handle<Platform::Animator> doors, std::string trigger,
                                          std::string clip, ClipWait mode, Platform::CancellationToken token,
                                          std::string_view logPrefix);
    // Waits until layer 0 plays exactly `clip`, then until its state has played once; a token cancelled
    // by then sets "Cancel". It ends when the animator is destroyed, and at once, logged, when no state
    // plays the clip, so a wrongly set-up door cannot hold a run for ever.
    static Platform::Task<> AnimationClipPlayed(Platform::Handle<Platform::Animator> animator,
                                                std::string clip, ClipWait mode,
                                                Platform::CancellationToken token,
                                                std::string_view logPrefix);
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
