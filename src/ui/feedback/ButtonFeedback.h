/*
 * Holds what the animation needs between events: a button handle found on demand and the token
 * source of the latest bounce. Only the pointer handlers respect the button's setting; Bounce
 * makes no check of its own, so calling it directly animates a disabled button too.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::UI {

// Bounces its object's scale with the pointer: smaller while pressed, larger while hovered.
class ButtonFeedback : public Platform::Behaviour,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IPointerEnterHandler,
                       public Platform::IPointerExitHandler {
public:
    // The scales are absolute, not factors of the object's own scale: an object laid out at 2 goes
    // to 0.9 when pressed and to 1 on release.
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float HOVERED_SCALE = 1.1f;
    static constexpr float NORMAL_SCALE = 1.0f;
    static constexpr float BOUNCE_DURATION = 0.1f;

    ButtonFeedback() = default;
    // The button handle and the token source are not copied, so a copy looks for a button on its
    // own object and animates independently.
    ButtonFeedback(const ButtonFeedback& other)
        : Platform::Behaviour(other),
          Platform::IPointerDownHandler(other),
          Platform::IPointerUpHandler(other),
          Platform::IPointerEnterHandler(other),
          Platform::IPointerExitHandler(other) {}
    ~ButtonFeedback() override;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

    // True without a button on the object; otherwise the button's interactable setting.
    bool IsInteractable();
    void Bounce(float final);

protected:
    void OnDestroy() override;

private:
    Platform::Task<> BounceAsync(float final, Platform::CancellationToken token);

    Platform::Handle<Platform::Button> _btn;
    // Set after the first search even if it found nothing, so a button added later goes unnoticed.
    bool _buttonSearched = false;
    // Null until the first bounce and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
};

}  // namespace VMR::Core::UI
