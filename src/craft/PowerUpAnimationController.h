#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Animator;
class CanvasGroup;
class Image;
class Mask;
class Text;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The show over the craft panel once the server has powered a card up: doors, three charge layers,
// the gold gauge, the counted power with its shockwave, the card's bounce and reflection. It plays
// no sound and changes no data.
class PowerUpAnimationController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PowerUpAnimationController";

    struct Parts {
        Platform::Handle<Platform::Animator> DoorAnimator;
        std::string DoorOpenAnimationClip, DoorCloseAnimationClip;
        Platform::Handle<Platform::Image> BottomShaderRenderer, MiddleShaderRenderer, TopShaderRenderer,
            ShockwaveRenderer;
        Platform::Handle<Platform::Mask> Mask;
        Platform::Handle<Platform::Text> CardPowerText, CardPowerGainText;
        std::vector<Platform::Handle<Platform::CanvasGroup>> HideableElements;
        Platform::Handle<Platform::Transform> CardDisplayerTransform;
        std::vector<Platform::Handle<Platform::Image>> ArtworkDisplayers;
        Platform::Handle<Platform::Image> GoldFluidImage;
    };

    PowerUpAnimationController() = default;
    PowerUpAnimationController(const PowerUpAnimationController&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Task<> RunAnimation(int currentPower, int newPower, Platform::CancellationToken token);
    void ResetAnimation();
    void SetUIElementsAlpha(float normalizedTime);
    Platform::Task<> OpenDoorAnimation(Platform::CancellationToken token);
    Platform::Task<> CloseDoorAnimation(Platform::CancellationToken token);
    Platform::Task<> AnimationClipPlayed(std::string clip, Platform::CancellationToken token);
    Platform::Task<> HideShadersAnimation(Platform::CancellationToken token);
    Platform::Task<> ShowShadersAnimation(Platform::CancellationToken token);
    Platform::Task<> GoldFluidSetPower(float targetPower, Platform::CancellationToken token);
    Platform::Task<> PowerGainAnimation(int start, int end, Platform::CancellationToken token);
    Platform::Task<> PowerGainIn(int start, int end, Platform::CancellationToken token);
    Platform::Task<> PowerGainOut(Platform::CancellationToken token);
    Platform::Task<> CardBounce(Platform::CancellationToken token);
    Platform::Task<> CardReflect(Platform::CancellationToken token);
    // The number shown for an eased progress of the count: halves go to the even integer.
    static int CountedPower(int start, int end, float eased);

protected:
    void Awake() override;

private:
    void SetLayer(const Platform::Handle<Platform::Image>& layer, std::string_view property, float value);
    Platform::Task<> FadeControls(bool in, Platform::CancellationToken token);

    Parts _parts;
    Platform::Vector3 _cardPowerGainTextStartPosition;
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
