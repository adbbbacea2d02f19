#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class GameObject;
class Renderer;
class Texture;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget {

// The booster wrapper the player tears: two halves whose shader shows the tear, the logo and the
// dissolve, the card inside that flies out, and two effects. It only renders; the opening sequence drives
// it, and its clones start from copies of its materials so no two wrappers share a half.
class BoosterAnimationWidget : public Platform::Component {
public:
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    static constexpr std::string_view SLIDER = "_Slider";
    static constexpr std::string_view LOGO_DISSOLVE = "_LogoDissolve";
    static constexpr std::string_view DISSOLVE = "_Dissolve";
    static constexpr float NOT_TORN = -1.0f;
    static constexpr float SLIDE_SECONDS = 2.0f;
    static constexpr float LOGO_SECONDS = 0.5f;
    static constexpr float TOP_SECONDS = 0.3f;
    static constexpr float CARD_SECONDS = 0.5f;
    static constexpr float BOTTOM_SECONDS = 0.5f;
    static constexpr int CARD_AFTER_MS = 100;
    static constexpr float CARD_FLIGHT = 30.0f;
    // Six back, twelve and a half left and three down, in world axes.
    static constexpr Platform::Vector3 SLIDE_OFFSET{-12.5f, -3.0f, -6.0f};

    struct Parts {
        Platform::Handle<Platform::Transform> CardTransform;
        Platform::Handle<Platform::Renderer> BoosterTopRenderer;
        Platform::Handle<Platform::Renderer> BoosterBottomRenderer;
        Platform::Handle<Platform::Renderer> CardRenderer;
        Platform::Handle<Platform::GameObject> OpenVfx;
        Platform::Handle<Platform::GameObject> IdleVfx;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetBoosterTexture(std::shared_ptr<Platform::Texture> texture);
    void SetCardBackTexture(std::shared_ptr<Platform::Texture> texture);
    void SetSliderValue(float value);
    void SetLogoDissolve(float dissolve);
    void SetIdleVfxActive(bool active);
    // Back to untouched: not torn, whole, logo shown, effects hidden, card inside, at its resting place.
    void Reset();

    // Completes when the bottom half has dissolved, about 1.1 s after the delay; the slide runs on to 2 s.
    Platform::Task<> OpenAnimation(bool isFirstBooster, int millisecondDelay, Platform::CancellationToken token);
    Platform::Task<> BackwardSlidingAnimation(Platform::CancellationToken token);
    Platform::Task<> DissolveLogoAnimation(Platform::CancellationToken token);
    Platform::Task<> TopDissolveAnimation(Platform::CancellationToken token);
    Platform::Task<> CardFlyingAnimation(Platform::CancellationToken token);
    Platform::Task<> BottomDissolveAnimation(Platform::CancellationToken token);

    Platform::Vector3 StartPosition() const { return _startPosition; }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SetHalves(std::string_view property, float value);
    static void SetFloatOf(Platform::Renderer* renderer, std::string_view property, float value);

    Parts _parts;
    Platform::Vector3 _startPosition{0.0f, 0.0f, 0.0f};
    bool _hasStartPosition = false;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget
