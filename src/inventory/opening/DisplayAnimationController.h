#pragma once

#include <array>
#include <memory>
#include <vector>

#include "inventory/opening/DisplayAnimationType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Animator;
class Button;
class Camera;
class Collider;
class GameObject;
class Renderer;
class Text;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget {
class BoosterAnimationWidget;
}

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {

// The objects of one display-box variant: the box, its surface ("_MainTex", "_Alpha"), the boosters drawn
// inside it ("_BaseMap"), its opening animator and its effects.
struct DisplayBoxParts {
    Platform::Handle<Platform::GameObject> RootObject;
    Platform::Handle<Platform::Renderer> Renderer;
    std::vector<Platform::Handle<Platform::Renderer>> BoosterRenderers;
    Platform::Handle<Platform::Animator> AnimController;
    Platform::Handle<Platform::GameObject> VfxObject;
};

// The view of the display opening: the three boxes, the front booster and its tear line, the container of
// the boosters behind it, both buttons, the tear hint and the hidden card the stack is cloned from. The
// manager drives it; it only runs the hint on its own.
class DisplayAnimationController : public Platform::MonoBehaviour {
public:
    static constexpr float HINT_IN_SECONDS = 0.2f;
    static constexpr int HINT_HOLD_MS = 100;
    static constexpr float HINT_OUT_SECONDS = 0.6f;

    struct Parts {
        Platform::Handle<Platform::Button> CardButton;
        // By variant: DISPLAY_24, DISPLAY_48, DISPLAY_96.
        std::array<DisplayBoxParts, 3> Displays;
        Platform::Handle<Widget::BoosterAnimationWidget> UniqueBoosterWidget;
        // The tear line, from one end to the other.
        std::vector<Platform::Handle<Platform::Collider>> SlidingOpenColliders;
        Platform::Handle<Platform::Transform> DuplicatedBoosterContainer;
        Platform::Handle<Platform::Button> SkipButton;
        Platform::Handle<Platform::Text> TearOpenTxt;
        Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> CardDisplayerTemplate;
        // The overlay's own camera: the tear's rays go through it while no scene has registered a main camera.
        Platform::Handle<Platform::Camera> OverlayCamera;
    };

    DisplayAnimationController() = default;
    DisplayAnimationController(const DisplayAnimationController& other);
    ~DisplayAnimationController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Null for a value outside the three variants.
    const DisplayBoxParts* Display(Asset::DisplayAnimationType type) const;

    // Starts or stops the pulsing "tear" hint; a start restarts a running hint from its first cycle.
    void SetTearOpenPulseActive(bool active);

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> PulseAsync(Platform::CancellationToken token);
    void SetHintAlpha(float alpha);

    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _hint = std::make_unique<Platform::CancellationTokenSource>();
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene
