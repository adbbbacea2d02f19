#pragma once

namespace VMR::Platform {
class GameObject;
class PointerEventData;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Passes a tap that an element on top took (a drag surface, a swipe pager) on to the layer below it: the
// first hit under the pointer, other than the element itself, that carries a button or a `Clickable`
// gets one click. A tap never goes past an element that would refuse it: a button that is not
// interactable (its own switch, or a canvas group above), a `Clickable` with `IsInteractable` clear, or an
// element that a click guard is blocking (the guard on the hit object or on one of its parents, found
// where it lies even while its switch keeps it out of ray casts) stops the walk without a click.
// Masked-out elements are never hit, so nothing scrolled out of view can be reached this way.
class ClickPassThrough {
public:
    // True when an element below received the click.
    static bool PassClickToLayerBelow(const Platform::GameObject& self, const Platform::PointerEventData& eventData);
};

}  // namespace VMR::Core::UI
