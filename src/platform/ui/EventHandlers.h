/*
 * Declares small interfaces for UI notifications, so a component opts in to just those it
 * implements and the dispatcher finds it by dynamic_cast. Pointer notifications carry the
 * pointer's own record by reference, while selection, submit and cancel take the base type. Text
 * input stands apart: its handlers are called directly with a key or string and no record.
 */
#pragma once

#include <string>

namespace VMR::Platform {

class BaseEventData;
class PointerEventData;

// The notifications the event system delivers; a component takes one by implementing its interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component implementing several of these interfaces holds one
// IEventSystemHandler base and converts to it without ambiguity.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    // Also sent when a drag begins on an object other than the pressed one, so the pointer may
    // still be down.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    // Sent at the press, after UseDragThreshold was set to true: clearing it here lets the drag
    // begin on the first movement.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    // Goes to the object under the pointer, before the dragged object gets OnEndDrag.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

// Keys and typed text go to the selected object when it takes them (a focused input field).
enum class EditKey { Backspace, Delete, Return, Escape, Tab, Left, Right, Home, End };
// A consumed Return or Escape is not turned into submit or cancel.
class ITextInputHandler : public virtual IEventSystemHandler {
public:
    // True when the key was consumed.
    virtual bool OnEditKey(EditKey key) = 0;
    virtual void OnTextInput(const std::string& text, bool pasted) = 0;
};

}  // namespace VMR::Platform
