#pragma once

namespace VMR::Platform {
class GameObject;
class PointerEventData;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Passes a tap that an element on top took (a drag surface, a swipe pager) on to the layer below it: the
// first hit under the pointer, other than the element itself, that carries a button or a `Clickable`
// gets one click. A button that is not interactable (its own switch, or a canvas group above) or a
// `Clickable` with `IsInteractable` clear stops the walk without a click, as a tap on it would.
// Masked-out elements are never hit, so nothing scrolled out of view can be reached this way.
class ClickPassThrough {
public:
    // True when an element below received the click.
    static bool PassClickToLayerBelow(const Platform::GameObject& self, const Platform::PointerEventData& eventData);
};

}  // namespace VMR::Core::UI
