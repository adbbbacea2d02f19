/*
 * Turns pointer enter and exit into a reactive flag that outsiders can read but not set. Disabling
 * the element clears the flag, and destroying it disposes the property.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Core::UI {

// Whether the pointer is over the element, as an observable flag. While not interactable the flag keeps
// its last value.
class Hoverable : public Platform::Behaviour, public Platform::IPointerEnterHandler, public Platform::IPointerExitHandler {
public:
    Hoverable() = default;
    // A copy takes over the interactable setting but starts with its own flag, not hovered.
    Hoverable(const Hoverable& other)
        : Platform::Behaviour(other),
          Platform::IPointerEnterHandler(other),
          Platform::IPointerExitHandler(other),
          IsInteractable(other.IsInteractable) {}

    // Changing this does not touch the flag itself. If it turns false while the pointer is over
    // the element, the following exit is ignored and the flag stays true.
    bool IsInteractable = true;

    Platform::ReadOnlyReactiveProperty<bool> IsHovered() const { return _isHovered.AsReadOnly(); }

    void OnPointerEnter(Platform::PointerEventData&) override {
        if (IsInteractable) _isHovered.SetValue(true);
    }
    void OnPointerExit(Platform::PointerEventData&) override {
        if (IsInteractable) _isHovered.SetValue(false);
    }

protected:
    // A disabled element is treated as left by the pointer, under the same interactable condition
    // as a real exit.
    void OnDisable() override {
        if (IsInteractable) _isHovered.SetValue(false);
    }
    void OnDestroy() override { _isHovered.Dispose(); }

private:
    Platform::ReactiveProperty<bool> _isHovered{false};
};

}  // namespace VMR::Core::UI
