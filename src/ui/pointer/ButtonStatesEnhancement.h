/*
 * Holds the settings, the recorded resting state and the one cancellation source behind the hover
 * and press easing. Settings are copied with the component, while the resting state is filled in
 * by Awake and read by the handlers. The handlers only move targets; the two coroutines bring the
 * visible values towards them.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/EventHandlers.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CanvasGroup;
class GameObject;
class Graphic;
class Selectable;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Smooth hover and press feedback on a selectable: its graphics blend towards a hover colour, a
// background fades in under it while hovered, and it shrinks a little while pressed. Every change eases
// frame by frame and the next one takes over from where it stands.
class ButtonStatesEnhancement : public Platform::Behaviour,
                                public Platform::IPointerEnterHandler,
                                public Platform::IPointerExitHandler,
                                public Platform::IPointerDownHandler,
                                public Platform::IPointerUpHandler {
public:
    static constexpr std::string_view LOG = "ButtonStatesEnhancement";
    static constexpr float BACKGROUND_FADE_SECONDS = 0.15f;
    // Compared with the distance between whole scale vectors: a gap of 0.0005 on all three axes
    // counts as about 0.00087 and ends the easing.
    static constexpr float SCALE_TOLERANCE = 0.001f;
    // Both tolerances must be met in the same frame for a transition to end; the values then stay
    // where they are, this close to the target.
    static constexpr float COLOR_TOLERANCE = 0.01f;

    ButtonStatesEnhancement() = default;
    ButtonStatesEnhancement(const ButtonStatesEnhancement& other);
    ~ButtonStatesEnhancement() override;

    // Set before the object first becomes active, as an editor would.
    void SetGraphicsToColor(std::vector<Platform::Graphic*> graphics);
    void SetBackground(Platform::GameObject* background, Platform::CanvasGroup* group);
    void SetHoverColor(Platform::Color color) { _hoverColor = color; }
    void SetPressedScale(float scale) { _pressedScale = scale; }
    void SetScaleLerpSpeed(float speed) { _scaleLerpSpeed = speed; }
    void SetColorLerpSpeed(float speed) { _colorLerpSpeed = speed; }

    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // One graphic with the colour it rests at and the colour it is heading for.
    struct Tint {
        Platform::Handle<Platform::Graphic> Graphic;
        // Read once in Awake; exit and disabling go back to it, so a colour given to the graphic
        // later is not kept.
        Platform::Color Original;
        Platform::Color Target;
    };

    // False until Awake has completed, and whenever the selectable is gone or not interactable;
    // each pointer handler asks it first.
    bool Ready() const;
    void StartTransition();
    Platform::Task<> TransitionAsync(Platform::CancellationToken token);
    Platform::Task<> FadeBackgroundAsync(float target, Platform::CancellationToken token);
    // Null when the graphic has no tint yet. The pointer goes into `_tints`, so it does not
    // outlast a change of that vector.
    Tint* Find(const Platform::Graphic* graphic);

    // Input to Awake, which turns it into `_tints`; the easing itself reads only the tints.
    std::vector<Platform::Handle<Platform::Graphic>> _graphicsToColor;
    Platform::Handle<Platform::GameObject> _backgroundOnHover;
    Platform::Handle<Platform::CanvasGroup> _backgroundCanvasGroup;
    Platform::Color _hoverColor = Platform::Color(0.0f, 0.0f, 0.0f, 1.0f);
    float _pressedScale = 0.95f;
    // Multiplied by the frame time to give the share of the remaining gap closed in that frame; 0
    // would leave the scale where it is and the transition running.
    float _scaleLerpSpeed = 10.0f;
    float _colorLerpSpeed = 10.0f;
    Platform::Vector3 _originalScale = Platform::Vector3::One();
    // Where the running transition is heading: the resting scale, or that scale times
    // `_pressedScale` while pressed.
    Platform::Vector3 _targetScale = Platform::Vector3::One();
    Platform::Handle<Platform::Selectable> _target;
    std::vector<Tint> _tints;
    // Starts true, so a component whose Awake gave up ignores pointer events and OnDisable.
    bool _inert = true;
    // Replaced at each transition; the transition and the fade started with it share its token.
    std::unique_ptr<Platform::CancellationTokenSource> _transitionToken = std::make_unique<Platform::CancellationTokenSource>();
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::UI
