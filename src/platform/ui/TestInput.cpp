#include "platform/ui/TestInput.h"

#include "platform/ui/EventSystem.h"

namespace VMR::Platform {

namespace {
UiInputEvent Pointer(UiInputEvent::Kind kind, int pointerId, Vector2 position, InputButton button) {
    UiInputEvent event;
    event.Type = kind;
    event.PointerId = pointerId;
    event.Position = position;
    event.Button = button;
    return event;
}
}  // namespace

void TestInput::PointerDown(int pointerId, Vector2 position, InputButton button) {
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerDown, pointerId, position, button));
}

void TestInput::PointerMove(int pointerId, Vector2 position) {
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerMove, pointerId, position, InputButton::Left));
}

void TestInput::PointerUp(int pointerId, Vector2 position, InputButton button) {
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerUp, pointerId, position, button));
}

void TestInput::Leave(int pointerId) {
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerLeave, pointerId, {}, InputButton::Left));
}

void TestInput::Scroll(Vector2 position, Vector2 delta, int pointerId) {
    UiInputEvent event = Pointer(UiInputEvent::Kind::Scroll, pointerId, position, InputButton::Left);
    event.ScrollDelta = delta;
    EventSystem::Enqueue(event);
}

void TestInput::Tap(Vector2 position, int pointerId, InputButton button) {
    PointerDown(pointerId, position, button);
    PointerUp(pointerId, position, button);
}

void TestInput::KeyDown(EditKey key) {
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Key;
    event.Key = key;
    EventSystem::Enqueue(event);
}

void TestInput::TypeText(std::string text) {
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Text;
    event.Characters = std::move(text);
    EventSystem::Enqueue(event);
}

void TestInput::Paste(std::string text) {
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Text;
    event.Characters = std::move(text);
    event.Pasted = true;
    EventSystem::Enqueue(event);
}

}  // namespace VMR::Platform
