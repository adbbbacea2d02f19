#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Mask;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The show over the craft panel once the server has awakened a card: doors, three charge layers and
// a front layer that grows and flashes white. It plays no sound and changes no data.
class AwakeningAnimationController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "AwakeningAnimationController";

    struct Parts {
        Platform::Handle<Platform::Animator> DoorAnimator;
        std::string DoorOpenAnimationClip, DoorCloseAnimationClip;
        Platform::Handle<Platform::Image> BottomShaderRenderer, MiddleShaderRenderer, TopShaderRenderer,
            FrontShaderRenderer;
        Platform::Handle<Platform::Mask> Mask;
        Platform::Handle<Platform::Text> CardPowerText, CardPowerGainText;
        std::vector<Platform::Handle<Platform::CanvasGroup>> HideableElements;
        Platform::Handle<Platform::Image> WhiteBg;
        Platform::Handle<Platform::GameObject> RewardBg;
    };

    AwakeningAnimationController() = default;
    AwakeningAnimationController(const AwakeningAnimationController&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The powers are accepted for the manager's sake; the show is the same for any.
    Platform::Task<> RunAnimation(int currentPower, int newPower, Platform::CancellationToken token);
    void ClearAnimation();
    void ResetAnimation();
    void SetUIElementsAlpha(float normalizedTime);
    Platform::Task<> OpenDoorAnimation(Platform::CancellationToken token);
    Platform::Task<> CloseDoorAnimation(Platform::CancellationToken token);
    Platform::Task<> AnimationClipPlayed(std::string clip, Platform::CancellationToken token);
    Platform::Task<> HideShadersAnimation(Platform::CancellationToken token);
    Platform::Task<> ShowShadersAnimation(Platform::CancellationToken token);

protected:
    void Awake() override;

private:
    void SetLayer(const Platform::Handle<Platform::Image>& layer, std::string_view property, float value);

    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
